/*
 * Checks DataBlockStream over a fixed HeapDataBlock: writes stop at the block's end and set
 * WriteFailed, Truncate leaves the block's size alone, and seeks may pass the end, where reads and
 * writes give 0. The typed round trip fills exactly 7 bytes (1 + 2 + 4).
 */
#include "foundation/memory/HeapDataBlock.h"
#include "foundation/streams/DataBlockStream.h"

#include <gtest/gtest.h>

#include <string>

TEST(DataBlockStream, ReadsAndWritesWithinTheBlockWhichNeverGrows)
{
    HeapDataBlock block(0, 6);
    DataBlockStream stream(block);
    EXPECT_EQ(stream.Size(), 6u);
    EXPECT_EQ(stream.Write("abcd", 4), 4u);
    EXPECT_FALSE(stream.WriteFailed());
    // Only 2 of the 4 bytes fit, since 4 + 2 makes the block's 6.
    EXPECT_EQ(stream.Write("efgh", 4), 2u);
    EXPECT_TRUE(stream.WriteFailed());
    EXPECT_EQ(stream.Tell(), 6u);
    EXPECT_EQ(stream.Write("x", 1), 0u);
    stream.Truncate();
    EXPECT_EQ(block.Size(), 6u);

    // 6 - 4 puts the position at 2, so the read gives the last four bytes, "cdef".
    stream.Seek(-4, Stream::FromEnd);
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 8), 4u);
    EXPECT_EQ(std::string(buffer), "cdef");
    EXPECT_TRUE(stream.IsEof());
    stream.Seek(100, Stream::FromStart);
    EXPECT_EQ(stream.Read(buffer, 8), 0u);
    EXPECT_EQ(stream.Write("x", 1), 0u);
    EXPECT_EQ(stream.Tell(), 100u);
}

TEST(DataBlockStream, TypedValuesRoundTrip)
{
    HeapDataBlock block(0, 7);
    DataBlockStream stream(block);
    stream.WriteU8(9).WriteU16(0xBEEF).WriteU32(123456789);
    stream.Rewind();
    EXPECT_EQ(stream.ReadU8(), 9u);
    EXPECT_EQ(stream.ReadU16(), 0xBEEFu);
    EXPECT_EQ(stream.ReadU32(), 123456789u);
    EXPECT_FALSE(stream.ReadFailed());
}
