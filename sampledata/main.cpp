// orv3_sampledata: writes the free sample data beside the editor.
//
//     orv3_sampledata art <folder>     the Art folder of placeholder sprite sheets, <folder>/Art
//
// Each step is its own command, so the build runs each when its generator changes.
#include <cstdio>
#include <cstring>
#include <string>

#include "sampledata/art_writer.h"

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "art") == 0)
    {
        std::string message;
        switch (writeSampleArt(argv[2], message))
        {
        case ArtWriteResult::Written: return 0;
        case ArtWriteResult::LeftForeignArt: std::printf("orv3_sampledata: %s\n", message.c_str()); return 0;
        case ArtWriteResult::Failed: std::fprintf(stderr, "orv3_sampledata: %s\n", message.c_str()); return 1;
        }
    }
    std::fprintf(stderr, "usage: %s art <folder>\n", argc > 0 ? argv[0] : "orv3_sampledata");
    return 2;
}
