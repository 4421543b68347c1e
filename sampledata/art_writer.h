#pragma once
// Writes the sample art set: every file of artFiles() under <folder>/Art, and a note that marks
// the folder as the sample set.
#include <string>

// The note written last into <folder>/Art; its presence says the folder holds sample art that
// may be written over.
extern const char* const kSampleArtNote;

enum class ArtWriteResult
{
    Written,
    // <folder>/Art holds files but not the note: the game's own art, or a user's, left as it is.
    LeftForeignArt,
    Failed,
};

// Draws and writes every art file. On Failed, message says what could not be written.
ArtWriteResult writeSampleArt(const std::string& folder, std::string& message);

// The file's pixels and palette, as written (for tests and previews).
struct ArtFile;
struct PcxImage;
PcxImage drawArtFile(const ArtFile& file);
