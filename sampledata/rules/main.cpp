// orv3_samplerules: writes the free sample rules beside the editor.
//
//     orv3_samplerules rules <folder>     <folder>/orv3mod.qsx, the default rules file, with the
//                                          rules identity file orv3id.mb; <folder>/Art must hold
//                                          the sample art (the pages load their icon sheets)
//
// It links the editor and the rules editor, so it is its own tool: the build runs it again
// whenever either changes, and the art tool stays free of them.
#include <cstdio>
#include <cstring>
#include <string>

#include "sampledata/rules/sample_rules.h"

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "rules") == 0)
    {
        std::string message;
        switch (writeSampleRules(argv[2], message))
        {
        case RulesWriteResult::Written: return 0;
        case RulesWriteResult::LeftForeignRules: std::printf("orv3_samplerules: %s\n", message.c_str()); return 0;
        case RulesWriteResult::Failed: std::fprintf(stderr, "orv3_samplerules: %s\n", message.c_str()); return 1;
        }
    }
    std::fprintf(stderr, "usage: %s rules <folder>\n", argc > 0 ? argv[0] : "orv3_samplerules");
    return 2;
}
