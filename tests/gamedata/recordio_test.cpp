/*
 * Tests the record reader and writer on a small sample record and on the raw little-endian write
 * helpers. A record is a four-byte payload length followed by its fields; save writes the fields
 * in a fixed order and load asks for them in the same order, leaving a default wherever the
 * payload is too short. The tests build byte images by hand, load them, and check the values, the
 * result code and where the stream stands. Later ones cover implausible counts, cut streams,
 * failed writes, fixed-width text and argument checks.
 */
#include "gamedata/recordio.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <unistd.h>

#include <string>

#include "tests/gamedata/record_builder.h"

namespace {

// A small record with every kind of field: i32, text, i16, a counted i32 list, a byte.
struct Sample
{
    // The reader counts this down as fields are taken, so after a load it holds the surplus bytes,
    // not the length that was stored.
    uint32_t m_dwDataLength = 0;
    int32_t a = 7;
    TextField<8> name;
    int16_t s = -2;
    std::vector<int32_t> list;
    uint8_t b = 9;

    int save(FILE* f) const
    {
        RecordWriter w(f);
        w.writeInt(a);
        w.writeText(name);
        w.writeShort(s);
        w.writeInt(int32_t(list.size()));
        w.writeIntArray(list.data(), list.size());
        w.writeByte(b);
        return w.finish();
    }
    int load(FILE* f)
    {
        // The defaults above survive because each read leaves its target alone when the field does
        // not fit.
        RecordReader r(f, m_dwDataLength);
        r.readInt(a);
        r.readText(name);
        r.readShort(s);
        int32_t n = int32_t(list.size());
        // The 4 is the size of one element, which lets the reader judge the count against the
        // bytes left. Filling with -1 makes elements that were never read recognisable.
        if (r.readCount(n, 4))
            list.assign(size_t(n), -1);
        // All elements or none: a list that does not fit is not started. The product is formed in
        // 64 bits so that it cannot wrap.
        if (!list.empty() && r.fits(uint64_t(list.size()) * 4))
            r.readIntArray(list.data(), list.size());
        r.readByte(b);
        return r.finish();
    }
};

TEST(RecordIo, WritersAreLittleEndianAndLeaveTheValue)
{
    MemFile f;
    int n = 0x01020304;
    short sh = -2;
    int arr[2] = {1, -1};
    // With an element size of 1 the result counts bytes, hence 4 and not 1.
    EXPECT_EQ(fwrite_int(&n, 1, 4, f), 4u);
    EXPECT_EQ(fwrite_short(&sh, 1, 2, f), 2u);
    EXPECT_EQ(fwrite_int_array(arr, 1, 8, f), 8u);
    enum class E : int32_t { X = 3 } e = E::X;
    EXPECT_EQ(fwrite_enum(&e, 1, 4, f), 4u);
    // A writer that swapped bytes in place would show up here.
    EXPECT_EQ(n, 0x01020304);
    EXPECT_EQ(f.bytes(), (Bytes{4, 3, 2, 1, 0xFE, 0xFF, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}));
}

TEST(RecordIo, RoundTripWritesThePayloadLengthAndRecordsFollowWithoutGaps)
{
    Sample x;
    x.a = -5;
    x.name.set("abc");
    x.list = {10, 20, 30};
    MemFile f;
    ASSERT_EQ(x.save(f), 0);
    // Only the last byte differs, so both records have the same size and the second can be told
    // apart by b.
    x.b = 1;
    ASSERT_EQ(x.save(f), 0);
    const Bytes b = f.bytes();
    const Bytes one = ByteBuilder().i32(-5).text("abc", 8).i16(-2).i32(3).i32(10).i32(20).i32(30).u8(9).record();
    ASSERT_EQ(b.size(), 2 * one.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + long(one.size())), one);
    // 4 for a, 8 for the text, 2 for s, 4 for the count, 12 for three elements and 1 for b.
    EXPECT_EQ(i32At(b, 0), 31);

    std::rewind(f);
    Sample y, z;
    EXPECT_EQ(y.load(f), 0);
    EXPECT_EQ(f.tell(), long(one.size()));
    EXPECT_EQ(z.load(f), 0);
    EXPECT_EQ(y.a, -5);
    EXPECT_STREQ(y.name.c_str(), "abc");
    EXPECT_EQ(y.list, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(y.b, 9);
    EXPECT_EQ(z.b, 1);
    EXPECT_EQ(savedBytes(y), one);
}

TEST(RecordIo, LengthZeroKeepsEveryDefaultAndConsumesTheLengthWord)
{
    Bytes bytes = ByteBuilder().record();
    // An empty payload is just the length word; the 0xAA behind it must stay unread.
    bytes.push_back(0xAA);
    MemFile f(bytes);
    Sample x;
    EXPECT_EQ(x.load(f), 0);
    EXPECT_EQ(f.tell(), 4);
    EXPECT_EQ(x.a, 7);
    EXPECT_EQ(x.s, -2);
    EXPECT_EQ(x.b, 9);
}

TEST(RecordIo, LongerRecordSkipsItsSurplusExactly)
{
    Bytes bytes = ByteBuilder().i32(1).text("n", 8).i16(3).i32(0).u8(4).zeros(10).record();
    bytes.push_back(0xAA);
    MemFile f(bytes);
    Sample x;
    EXPECT_EQ(x.load(f), 0);
    EXPECT_EQ(f.tell(), long(bytes.size()) - 1);
    // The payload is 29 bytes and the known fields take 19.
    EXPECT_EQ(x.m_dwDataLength, 10u);
    EXPECT_EQ(x.b, 4);
}

TEST(RecordIo, RecordEndingAfterAFieldKeepsTheLaterDefaults)
{
    Sample x;
    EXPECT_EQ(loadFrom(x, ByteBuilder().i32(1).text("n", 8).record()), 0);
    EXPECT_EQ(x.a, 1);
    EXPECT_STREQ(x.name.c_str(), "n");
    EXPECT_EQ(x.s, -2);
    EXPECT_EQ(x.b, 9);
}

TEST(RecordIo, ASmallerLaterFieldIsReadWhereTheSkippedFieldWouldStart)
{
    // 3 bytes left: too few for the i32 and the text, enough for the i16 and then the byte.
    Sample x;
    // After the i16 one byte is left, so the list count is passed over as well and b takes that
    // byte.
    EXPECT_EQ(loadFrom(x, ByteBuilder().i16(0x0102).u8(5).record()), 0);
    EXPECT_EQ(x.a, 7);
    EXPECT_EQ(x.s, 0x0102);
    EXPECT_EQ(x.b, 5);
}

TEST(RecordIo, CountedListWhoseElementsDoNotFitKeepsDefaultElements)
{
    Sample x;
    // Five bytes follow the count but three elements need 12, so b takes the low byte of the i32 8
    // and the remaining four bytes are skipped as surplus.
    EXPECT_EQ(loadFrom(x, ByteBuilder().i32(1).text("", 8).i16(0).i32(3).i32(8).u8(6).record()), 0);
    EXPECT_EQ(x.list, (std::vector<int32_t>{-1, -1, -1}));
    // Nothing of the elements was consumed: the byte after the count is the next field's.
    EXPECT_EQ(x.b, 8);
}

TEST(RecordIo, HostileCountsNeverSizeAList)
{
    struct Case { int32_t count; size_t expected; };
    // One byte follows the count in each case. 4096 is still accepted as plausible and gives
    // default elements, while negative and larger counts become 0.
    for (const Case c : {Case{-1, 0}, Case{INT_MIN, 0}, Case{INT_MAX, 0}, Case{100000, 0}, Case{4096, 4096}}) {
        Sample x;
        EXPECT_EQ(loadFrom(x, ByteBuilder().i32(1).text("", 8).i16(0).i32(c.count).u8(6).record()), 0);
        EXPECT_EQ(x.list.size(), c.expected) << c.count;
        // A refused count is still consumed, otherwise b would read its first byte.
        EXPECT_EQ(x.b, 6) << c.count;
    }
}

TEST(RecordIo, HugeCountBehindAHugeLengthWordIsBoundedByTheStream)
{
    Sample x;
    // The elements would take 800,000,000 bytes, less than the claimed length, so the length word
    // alone would let the count through.
    const Bytes bytes = ByteBuilder().i32(1).text("", 8).i16(0).i32(200000000).u8(6).recordWithLength(0xFFFFFFF0u);
    EXPECT_NE(loadFrom(x, bytes), 0);
    EXPECT_TRUE(x.list.empty());
}

TEST(RecordIo, HugeCountIsBoundedByAStreamOverMemoryToo)
{
    // No file behind the stream: its end still bounds what a count may ask for.
    Bytes bytes = ByteBuilder().i32(1).text("", 8).i16(0).i32(10000000).u8(6).recordWithLength(0xFFFFFFF0u);
    FILE* pf = fmemopen(bytes.data(), bytes.size(), "rb");
    ASSERT_NE(pf, nullptr);
    Sample x;
    EXPECT_NE(x.load(pf), 0);
    EXPECT_TRUE(x.list.empty());
    EXPECT_EQ(x.b, 6);
    // fmemopen works on the vector's own memory, so the stream is closed before bytes is assigned
    // again.
    std::fclose(pf);

    // A count above the plausible that the stream does hold is still honoured.
    ByteBuilder big;
    big.i32(1).text("", 8).i16(0).i32(5000);
    for (int i = 0; i < 5000; ++i)
        big.i32(i);
    bytes = big.u8(6).record();
    pf = fmemopen(bytes.data(), bytes.size(), "rb");
    ASSERT_NE(pf, nullptr);
    Sample y;
    EXPECT_EQ(y.load(pf), 0);
    ASSERT_EQ(y.list.size(), 5000u);
    EXPECT_EQ(y.list[4999], 4999);
    EXPECT_EQ(y.b, 6);
    std::fclose(pf);
}

TEST(RecordIo, StreamEndingInsideTheLengthWordReadsAnEmptyRecord)
{
    // Half a length word must not pass for a length of 5.
    MemFile f(Bytes{5, 0});
    Sample x;
    EXPECT_NE(x.load(f), 0);
    EXPECT_EQ(x.m_dwDataLength, 0u);
    EXPECT_EQ(x.a, 7);
}

TEST(RecordIo, StreamEndingInsideARecordIsReportedAndKeepsTheCutField)
{
    Bytes bytes = ByteBuilder().i32(1).text("name", 8).i16(3).i32(0).u8(4).record();
    bytes.resize(4 + 4 + 5);  // cut inside the text
    Sample x;
    EXPECT_NE(loadFrom(x, bytes), 0);
    EXPECT_EQ(x.a, 1);
    EXPECT_STREQ(x.name.c_str(), "");
    EXPECT_EQ(x.s, -2);

    // Every known field present, but the surplus tail the length claims is missing.
    Bytes longer = ByteBuilder().i32(1).text("", 8).i16(3).i32(0).u8(4).zeros(8).record();
    // Five of the eight surplus bytes remain: b is read, yet the record still counts as cut.
    longer.resize(longer.size() - 3);
    Sample y;
    EXPECT_NE(loadFrom(y, longer), 0);
    EXPECT_EQ(y.b, 4);
}

TEST(RecordIo, ShortWriteIsReported)
{
    // On Linux this device opens normally and fails writes for lack of space. So small a record
    // would fit in the stdio buffer, so save has to notice the failure before fclose.
    FILE* pf = std::fopen("/dev/full", "w");
    ASSERT_NE(pf, nullptr);
    Sample x;
    EXPECT_NE(x.save(pf), 0);
    std::fclose(pf);

    // A stream in append mode needs no seek: the record lands whole after what is there.
    char szPath[] = "/tmp/recordio_appendXXXXXX";
    // mkstemp writes the chosen name over the X's, which is why the path is a writable array.
    const int fd = mkstemp(szPath);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "ab", 2), 2);
    close(fd);
    FILE* pa = std::fopen(szPath, "ab");
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(x.save(pa), 0);
    std::fclose(pa);
    {
        FILE* pr = std::fopen(szPath, "rb");
        ASSERT_NE(pr, nullptr);
        Bytes b(64);
        b.resize(std::fread(b.data(), 1, b.size(), pr));
        std::fclose(pr);
        Bytes expected = {'a', 'b'};
        const Bytes record = savedBytes(x);
        expected.insert(expected.end(), record.begin(), record.end());
        EXPECT_EQ(b, expected);
    }
    std::remove(szPath);

    // A stream open for reading only takes no writes.
    FILE* pr = std::fopen("/proc/self/exe", "r");
    ASSERT_NE(pr, nullptr);
    EXPECT_NE(x.save(pr), 0);
    std::fclose(pr);
}

TEST(RecordIo, TextSetterCutsAndClearsTheOldTail)
{
    TextField<8> t;
    t.set("abcdefghij");
    // Seven characters and the terminator fill the width of 8.
    EXPECT_STREQ(t.c_str(), "abcdefg");
    t.set("xy");
    EXPECT_EQ(Bytes(t.bytes, t.bytes + 8), (Bytes{'x', 'y', 0, 0, 0, 0, 0, 0}));
    t.set("abcdef");
    t.clearFirstByte();
    EXPECT_EQ(Bytes(t.bytes, t.bytes + 8), (Bytes{0, 'b', 'c', 'd', 'e', 'f', 0, 0}));
    // Source and target overlap, so clearing the field before copying would lose the text.
    t.set(t.c_str() + 1);  // from its own bytes
    EXPECT_STREQ(t.c_str(), "bcdef");
}

TEST(RecordIo, LoadedTextWithoutTerminatorStaysWithinItsWidth)
{
    Sample x;
    EXPECT_EQ(loadFrom(x, ByteBuilder().i32(1).text("12345678", 8).record()), 0);
    EXPECT_EQ(x.name.length(), 8u);
    EXPECT_STREQ(x.name.c_str(), "12345678");
    // Offset 15 is the last byte of the text, after the length word and a; it is saved back
    // unchanged, with no terminator forced in.
    EXPECT_EQ(savedBytes(x).at(4 + 4 + 7), '8');
}

TEST(RecordIo, ARecordCutAtAnyByteKeepsWhatCameBeforeTheCut)
{
    // A record short enough to be read in one go and one longer than that (a list of 100), cut
    // at every byte: the fields wholly before the cut are read, the others keep their values,
    // the record is reported cut, and the stream stands where the whole record would end.
    for (const size_t nList : {size_t(2), size_t(100)})
    {
        ByteBuilder rb;
        rb.i32(1).text("name", 8).i16(3).i32(int32_t(nList));
        for (size_t i = 0; i < nList; ++i)
            rb.i32(int32_t(i) + 10);
        const Bytes whole = rb.u8(4).record();
        const size_t nElementsEnd = 22 + 4 * nList;  // the length word included
        for (size_t k = 0; k < whole.size(); ++k)
        {
            SCOPED_TRACE(std::to_string(nList) + " elements, cut at " + std::to_string(k));
            MemFile f(Bytes(whole.begin(), whole.begin() + long(k)));
            Sample x;
            EXPECT_NE(x.load(f), 0);
            // Field ends counted from the start of the record: a at 8, the text at 16, s at 18 and
            // the count at 22.
            EXPECT_EQ(x.a, k >= 8 ? 1 : 7);
            EXPECT_STREQ(x.name.c_str(), k >= 16 ? "name" : "");
            EXPECT_EQ(x.s, k >= 18 ? 3 : -2);
            if (k >= 22)
            {
                ASSERT_EQ(x.list.size(), nList);
                // The last element is nList - 1 + 10, so 11 or 109. Until the whole list is there
                // it keeps the -1 from sizing.
                EXPECT_EQ(x.list[nList - 1], k >= nElementsEnd ? int32_t(nList) + 9 : -1);
            }
            else
            {
                EXPECT_TRUE(x.list.empty());
            }
            EXPECT_EQ(x.b, 9);
            // With the length word known, the stream moves to where the record should end, even
            // past the data; without it, it stays at the cut.
            EXPECT_EQ(f.tell(), long(k < 4 ? k : whole.size()));
        }
    }
}

TEST(RecordIo, AnUnfinishedRecordLeavesTheStreamAfterTheFieldsRead)
{
    MemFile f(ByteBuilder().i32(1).i32(2).record());
    uint32_t dwRemaining = 0;
    {
        // The inner scope destroys the reader without finish, and the position is checked only
        // afterwards: 4 for the length word and 4 for one i32, with the second i32 unread.
        RecordReader r(f, dwRemaining);
        int32_t n = 0;
        EXPECT_TRUE(r.readInt(n));
        EXPECT_EQ(n, 1);
    }
    EXPECT_EQ(f.tell(), 8);
}

TEST(RecordIoDeathTest, WritersCheckTheirArguments)
{
    int n = 0;
    // The pattern is a regular expression, so the star and the parentheses of the assertion text
    // are escaped. Here 1 times 2 is not the size of an int.
    EXPECT_DEATH(fwrite_int(&n, 1, 2, stdout), "nmemb \\* size == sizeof \\(int\\)");
    EXPECT_DEATH(fwrite_int(nullptr, 1, 4, stdout), "ptr != 0");
    uint32_t dw = 0;
    EXPECT_DEATH({ RecordReader r(nullptr, dw); }, "pfiFile != NULL.*RecordReader");
}

}  // namespace
