/*
 * Checks the text table that MFC_GetString searches by id and that MFC_GetStringTable hands out
 * whole with its entry count. Some tests walk the table for order and form; others compare chosen
 * entries with their exact texts, because many carry newline-separated fields or places such as %d
 * and %1. One string is built before main, so the lookup must also work that early. The tests
 * change no shared state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "framework/core/afx_string.h"
#include "framework/core/string_table.h"

namespace {

// Empty items between two newlines are kept, but a newline at the very end adds no item:
// "a\n\nb\n" gives "a", "" and "b". The result therefore can't show whether the last newline was
// there, and the list test looks at that character itself.
std::vector<std::string> splitLines(const char* text)
{
    std::vector<std::string> items;
    std::string current;
    for (const char* p = text; *p != '\0'; ++p)
    {
        if (*p == '\n')
        {
            items.push_back(current);
            current.clear();
        }
        else
        {
            current += *p;
        }
    }
    if (!current.empty())
        items.push_back(current);
    return items;
}

// Looked up while static objects are constructed, before main.
const CString earlyString(reinterpret_cast<const char*>(0xF003));

} // namespace

TEST(StringTable, UnknownIdsAnswerTheFixedText)
{
    // These lie in gaps, at the edges and outside 16 bits. 0xF1B8 is one past the last id, and
    // 0x10080 has 0x80, the first id, in its low 16 bits, so a lookup that cut the id to 16 bits
    // would wrongly find a text.
    for (int id : {0x81, 0, -1, 0x10000, 0x10080, 0xF107, 0xF125, 0xF1AF, 0xF1B8, 0xFFFF,
                   0x7FFFFFFF, static_cast<int>(0x80000000u)})
        EXPECT_STREQ(MFC_GetString(id), "<unknown string>") << std::hex << id;
}

TEST(StringTable, TwoHundredSixtySortedEntriesNoneEmptyAllAscii)
{
    size_t count = 0;
    const MFC_StringEntry* table = MFC_GetStringTable(&count);
    EXPECT_EQ(count, 260u);
    for (size_t i = 0; i < count; ++i)
    {
        if (i > 0)
        {
            // Strictly less, so this rules out duplicate ids as well as a wrong order.
            EXPECT_LT(table[i - 1].id, table[i].id);
        }
        ASSERT_NE(table[i].text, nullptr);
        EXPECT_GT(strlen(table[i].text), 0u);
        // Where plain char is signed, a byte above 0x7F is negative and would pass the comparison
        // without the cast.
        for (const char* p = table[i].text; *p != '\0'; ++p)
            EXPECT_TRUE(static_cast<unsigned char>(*p) < 0x80) << std::hex << table[i].id;
        // Compares addresses, not characters: the lookup hands back the table's own pointer, so
        // the two functions must read the same table.
        EXPECT_EQ(MFC_GetString(table[i].id), table[i].text);
    }
    EXPECT_EQ(table[0].id, 0x80);
    EXPECT_EQ(table[count - 1].id, 0xF1B7);
}

TEST(StringTable, SampleOfEachGroup)
{
    struct Case
    {
        int id;
        const char* text;
    } cases[] = {
        {0x82, "QSX File Version %d.%02d"},
        {0x85, "&Redo %s\tCtrl+Y"},
        {0x8B, "Orv3Edit Version %d.%02d"},
        {0x101, "Please enter no more than %d strings, separated by '%c', and no more than %d characters for each "
                "string."},
        {0x110, "None"},
        {0x120, "Any"},
        {0x147, "A building with that name already exists. Please enter a unique name for the building."},
        {0x16C, "Future Era"},
        {0x18E, "Changing era to %1 will cause %2 to be removed as a prerequisite for some technologies because %2 "
                "will no longer be available in these technologies' eras. Are you sure you want to change the era "
                "to %1?"},
        {0x1C3, "A world size with that name already exists. Please enter a unique name for the world size."},
        {0x1D9, "%s is already assigned to Player %d. Do you want to assign %s to Player %d instead?"},
        {0x419, "Bonus Grassland\nSnow-Capped Mountains\nPine Forest\n"},
        {0x700, "Edit Rules"},
        {0x711, "Toggle Map"},
        {0x800, "ERROR: Could not open file for reading."},
        {0x806, "ERROR: Could not locate Orvantia III. Please make sure the game has been properly installed and "
                "try again."},
        {0x900, "Rules Editor Enabled: Use caution as changes made using the rules editor can have unpredictable "
                "results."},
        {0xC00, "X:%d,Y:%d"},
        {0xC03, "River: 0x%02X"},
        {0xE00, "Player Start"},
        {0x1005, "Select an overlay:"},
        {0x2794, "&Undo %s\tCtrl+Z"},
        {0x2799, "High"},
        {0x2B22, "80% Ocean\n70% Ocean\n60% Ocean\nRandom\n"},
        {0x2C12, "Orv-Specific Abilities\nCulturally Linked Start\nRestarting Players\nPreserve Random Seed\n"},
        {0x2E16, "Toggle Default Rules"},
        {0x8007, "Edit the different unit stats\nEdit Units"},
        {0x808E, "The rules have been customized for this scenario\nCustom Rules"},
        {0xE709, "Brush: mmmmmmmmmmmmmmmmm,9"},
        {0xF002, "All Files (*.*)"},
        {0xF103, "Save changes to %1?"},
        {0xF104, "Failed to create empty document."},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(MFC_GetString(c.id), c.text) << std::hex << c.id;
}

TEST(StringTable, SharedTexts)
{
    EXPECT_STREQ(MFC_GetString(0x114), "Delete %s");
    EXPECT_STREQ(MFC_GetString(0x708), "Delete %s");
    EXPECT_STREQ(MFC_GetString(0x70A), "Delete %s");
    EXPECT_STREQ(MFC_GetString(0x115), "Clear Tile");
    EXPECT_STREQ(MFC_GetString(0x709), "Clear Tile");
    EXPECT_STREQ(MFC_GetString(0x693), "Edit the selected page\nEdit Rules");
    EXPECT_STREQ(MFC_GetString(0x694), MFC_GetString(0x693));
    EXPECT_STREQ(MFC_GetString(0x8023), "Edit the various types of citizens\nEdit Citizens");
    EXPECT_STREQ(MFC_GetString(0x8026), MFC_GetString(0x8023));
}

TEST(StringTable, UndoFolderHasARealBackslash)
{
    const char* text = MFC_GetString(0x2793);
    // Two characters for %s, one for the backslash and eight for TempUndo. A backslash lost to
    // escaping would give ten.
    EXPECT_EQ(strlen(text), 11u);
    EXPECT_STREQ(text, "%s\\TempUndo");
}

TEST(StringTable, ListsSplitIntoTheirItems)
{
    std::vector<std::string> overlays = splitLines(MFC_GetString(0x418));
    EXPECT_EQ(overlays, (std::vector<std::string>{"River", "Goody Hut", "Barbarian Camp", "Fortress", "Irrigation",
                                                  "Mine", "Railroad", "Road", "Pollution",
                                                  "Player Starting Location"}));
    const char* list = MFC_GetString(0x418);
    EXPECT_EQ(list[strlen(list) - 1], '\n');
    EXPECT_EQ(splitLines(MFC_GetString(0x2B14)),
              (std::vector<std::string>{"Desert", "Plains", "Grassland", "Tundra", "Flood Plain", "Hills", "Mountains",
                                        "Forest", "Jungle", "Coast", "Sea", "Ocean"}));
    EXPECT_EQ(splitLines(MFC_GetString(0x2B21)).size(), 16u);
    EXPECT_EQ(splitLines(MFC_GetString(0x2C10)).size(), 29u);
    // Every list entry ends with its newline.
    for (int id : {0x418, 0x419, 0x2B10, 0x2B11, 0x2B12, 0x2B13, 0x2B14, 0x2B18, 0x2B19, 0x2B21, 0x2B22, 0x2B23,
                   0x2B24, 0x2B25, 0x2B26, 0x2B27, 0x2C10, 0x2C11, 0x2C12})
    {
        const char* text = MFC_GetString(id);
        EXPECT_EQ(text[strlen(text) - 1], '\n') << std::hex << id;
    }
}

TEST(StringTable, DocumentStringHasSevenFields)
{
    std::string doc = MFC_GetString(0x80);
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;)
    {
        // Unlike splitLines, this loop also keeps an empty last field, so six newlines always make
        // seven fields. The position of a field is its meaning to the template code, so the empty
        // second one has to stay.
        size_t nl = doc.find('\n', start);
        fields.push_back(doc.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"Orv3Edit", "", "Orv3Ed", "Orv3 Scenario Files (*.qsx)", ".qsx",
                                                "Orv3Edit.Document", "Orv3Ed Document"}));
}

TEST(StringTable, EveryCommandPromptIsTipNewlineMenuText)
{
    size_t count = 0;
    const MFC_StringEntry* table = MFC_GetStringTable(&count);
    int prompts = 0;
    for (size_t i = 0; i < count; ++i)
    {
        if (table[i].id < 0x8007 || table[i].id > 0x808E)
            continue;
        ++prompts;
        std::string text = table[i].text;
        size_t nl = text.find('\n');
        // Stops the test here because the next search starts at nl + 1, and npos + 1 wraps round
        // to 0.
        ASSERT_NE(nl, std::string::npos) << std::hex << table[i].id;
        EXPECT_EQ(text.find('\n', nl + 1), std::string::npos) << std::hex << table[i].id;
        EXPECT_GT(nl, 0u);
        EXPECT_LT(nl + 1, text.size());
    }
    // The loop skips ids outside the range, so without this count it would pass even if the
    // prompts were gone.
    EXPECT_EQ(prompts, 41);
}

TEST(StringTable, ReadyDuringStaticInitialisation)
{
    // The pointer given to the constructor is the id 0xF003, not an address, and CString looks up
    // its text. The object lives in this file, so its construction may come before that of static
    // objects elsewhere.
    EXPECT_STREQ(earlyString, "Untitled");
}
