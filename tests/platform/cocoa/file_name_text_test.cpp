// File names (the file system's UTF-8 bytes) shown as the program's 8-bit texts and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/cocoa/file_name_text.h"

namespace {

TEST(FileNameText, UtfEightNamesBecomeTheProgramsEightBitTextsAndBack)
{
    struct Case {
        const char* name;  // bytes on the disk
        const char* text;  // what a title or a message holds
    } cases[] = {
        {"plain name.qsx", "plain name.qsx"},
        {"Zo\xc3\xab \xc3\x84rger \xc3\xa9.qsx", "Zo\x91 \x80rger \x8e.qsx"},
        {"/home/zo\xc3\xab/\xc3\xbf.qsx", "/home/zo\x91/\xd8.qsx"},
        // Characters the 8-bit set lacks: one '?' each, whatever their length; the euro it holds.
        {"\xe6\x97\xa5\xe6\x9c\xac \xe2\x82\xac \xf0\x9f\x97\xba.qsx", "?? \xdb ?.qsx"},
        // Bytes that begin no valid sequence are a name of an 8-bit encoding: kept as they are.
        {"caf\xe9.qsx", "caf\xe9.qsx"},
        {"\xc3", "\xc3"},
        {"\xc0\xaf \xe0\x80\xaf \xed\xa0\x80", "\xc0\xaf \xe0\x80\xaf \xed\xa0\x80"},
        {"\xc3\x28", "\xc3("},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NSTextFromFileName(c.name), c.text) << c.name;
    for (const char* text : {"plain name.qsx", "Zo\x91 \x80rger \x8e.qsx", "\xff\x80"})
        EXPECT_EQ(NSTextFromFileName(NSFileNameFromText(text)), text);
    EXPECT_EQ(NSFileNameFromText("Zo\x91 \x80rger \x8e.qsx"), "Zo\xc3\xab \xc3\x84rger \xc3\xa9.qsx");
}

}  // namespace
