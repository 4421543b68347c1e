#pragma once
// What a part's Load answers to the document's load loop: it read its sections and stops at one
// it does not own (declined: the file stands at that section's first byte), it met the end of the
// file, or it found one of its own sections malformed (the file is refused; what the part read
// is not to be used). A nonzero answer ends the loop.
enum ESectionLoad : int
{
    SECTIONLOAD_DECLINED = 0,
    SECTIONLOAD_END = 1,
    SECTIONLOAD_CORRUPT = 2,
};
