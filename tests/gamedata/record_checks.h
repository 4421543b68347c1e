#pragma once
// Checks every record type passes: a full record loads and saves back byte for byte, and the same
// record with surplus bytes from a newer writer loads the same and leaves the stream just after it.
#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"

template <class R>
void expectFaithfulRecord(const ByteBuilder& payload)
{
    const Bytes record = payload.record();
    {
        SCOPED_TRACE("exact record");
        MemFile f(record);
        R rec;
        EXPECT_EQ(rec.load(f), 0);
        EXPECT_EQ(f.tell(), long(record.size()));
        EXPECT_EQ(savedBytes(rec), record);
    }
    {
        SCOPED_TRACE("record with a surplus tail");
        ByteBuilder longer = payload;
        longer.raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        Bytes bytes = longer.record();
        bytes.push_back(0xEE);  // the next record's first byte
        MemFile f(bytes);
        R rec;
        EXPECT_EQ(rec.load(f), 0);
        EXPECT_EQ(f.tell(), long(bytes.size()) - 1);
        EXPECT_EQ(savedBytes(rec), record);
    }
}
