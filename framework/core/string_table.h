#pragma once
// The program's numbered texts: messages, list entries, labels, undo labels and command prompts.
// The table is constant data, ready before any static constructor runs.
#include <cstddef>
#include <cstdint>

struct MFC_StringEntry
{
    uint16_t id;
    const char* text;
};

// The text of an id, or "<unknown string>" for every id without an entry (0, negative and
// ids above 0xFFFF included). Never NULL; the text is shared, read-only data.
const char* MFC_GetString(int id);

// The whole table, sorted by id (for checks over all entries).
const MFC_StringEntry* MFC_GetStringTable(size_t* pCount);
