/*
 * Checks MemoryStream's buffer handling: a stream starts with no buffer and allocates on the first
 * write, reads stop at the size, seeks resolve from each origin, and gaps are filled with zeros.
 * It also covers writes that would wrap 32 bits, refused growth or initial allocation, and the
 * capacity operations.
 */
#include "foundation/streams/MemoryStream.h"
#include "tests/support/HeapCheck.h"

#include "tests/foundation/support/StreamBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(MemoryStream, ZeroCapacityHasNoBufferUntilTheFirstWrite)
{
    MemoryStream stream;
    EXPECT_EQ(stream.Data(), nullptr);
    EXPECT_EQ(stream.Capacity(), 0u);
    EXPECT_TRUE(stream.IsEof());

    const char text[] = "abcdefghij";
    EXPECT_EQ(stream.Write(text, 10), 10u);
    // The first write allocates the count plus a 256-byte reserve: 10 + 256 = 266.
    EXPECT_EQ(stream.Capacity(), 10u + 256u);
    EXPECT_EQ(stream.Size(), 10u);
    EXPECT_EQ(stream.Tell(), 10u);

    // Small writes within the reserve do not reallocate.
    u8* before = stream.Data();
    // 256 one-byte writes fill the reserve exactly to 266, so the buffer pointer does not change.
    for (int i = 0; i < 256; ++i)
        stream.WriteU8(static_cast<u8>(i));
    EXPECT_EQ(stream.Data(), before);
    EXPECT_EQ(stream.Capacity(), 266u);
}

TEST(MemoryStream, ReadsWhatWasWrittenAndNothingBeyondTheSize)
{
    // Capacity 4 is too small for 5 bytes, so the write must grow the buffer.
    MemoryStream stream(4);
    ASSERT_EQ(stream.Write("hello", 5), 5u);
    stream.Rewind();
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 8), 5u);
    EXPECT_STREQ(buffer, "hello");
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(stream.Read(buffer, 8), 0u);
    stream.Seek(100, Stream::FromStart);
    EXPECT_EQ(stream.Read(buffer, 8), 0u);
    EXPECT_TRUE(stream.IsEof());
}

TEST(MemoryStream, SeekOrigins)
{
    struct Case
    {
        u32 start;
        i32 offset;
        int origin;
        u32 expected;
    };
    // From position 5 in a 10-byte stream: FromEnd -2 gives 8, FromEnd +4 gives 14 past the end,
    // and FromCurrent -5 gives 0. Origins 3 and -1 leave the position at 5.
    const Case cases[] = {
        {5, 3, Stream::FromStart, 3},
        {5, 2, Stream::FromCurrent, 7},
        {5, -5, Stream::FromCurrent, 0},
        {5, -2, Stream::FromEnd, 8},
        {5, 4, Stream::FromEnd, 14},
        {5, 9, 3, 5},
        {5, 9, -1, 5},
        {5, 50, Stream::FromStart, 50},
    };
    MemoryStream stream;
    ASSERT_EQ(stream.Write("0123456789", 10), 10u);
    for (const Case& c : cases)
    {
        stream.Seek(static_cast<i32>(c.start), Stream::FromStart);
        stream.Seek(c.offset, c.origin);
        EXPECT_EQ(stream.Tell(), c.expected) << c.start << " " << c.offset << " " << c.origin;
    }
    stream.Seek(2, Stream::FromStart);
    stream.Skip(5);
    EXPECT_EQ(stream.Tell(), 7u);
    stream.SkipBack(3);
    EXPECT_EQ(stream.Tell(), 4u);
}

TEST(MemoryStream, WriteBeyondTheEndFillsTheGapWithZeros)
{
    MemoryStream stream;
    ASSERT_EQ(stream.Write("ab", 2), 2u);
    // Seeking to 6 past a size of 2 and writing one byte makes the size 7, with bytes 2 to 5 set
    // to zero.
    stream.Seek(6, Stream::FromStart);
    ASSERT_EQ(stream.Write("z", 1), 1u);
    EXPECT_EQ(stream.Size(), 7u);
    EXPECT_EQ(Contents(stream), (std::vector<u8>{'a', 'b', 0, 0, 0, 0, 'z'}));
}

TEST(MemoryStream, WriteThatWouldPassTheThirtyTwoBitRangeIsRefused)
{
    MemoryStream stream;
    ASSERT_EQ(stream.Write("ab", 2), 2u);
    u32 capacity = stream.Capacity();
    // position + count + 256 would wrap around to a tiny capacity.
    for (u32 position : {0xFFFFFFF0u, 0xFFFFFF00u, 0xFFFFFFFFu})
    {
        stream.Seek(static_cast<i32>(position), Stream::FromStart);
        EXPECT_EQ(stream.Write("0123456789abcdef", 16), 0u) << position;
        EXPECT_TRUE(stream.WriteFailed());
        EXPECT_EQ(stream.Capacity(), capacity);
        EXPECT_EQ(stream.Size(), 2u);
    }
}

TEST(MemoryStream, FailedGrowthKeepsBufferAndContents)
{
    MemoryStream stream;
    ASSERT_EQ(stream.Write("abc", 3), 3u);
    u8* data = stream.Data();
    u32 capacity = stream.Capacity();

    HeapCheck::TestHeap().FailAfter(0);
    std::vector<u8> big(1000, 7);
    // The 1000 bytes do not fit the 259-byte buffer, and with growth refused nothing is written,
    // not even the part that would fit.
    EXPECT_EQ(stream.Write(big.data(), 1000), 0u);
    HeapCheck::TestHeap().FailAfter(-1);

    EXPECT_TRUE(stream.WriteFailed());
    EXPECT_EQ(stream.Data(), data);
    EXPECT_EQ(stream.Capacity(), capacity);
    EXPECT_EQ(stream.Tell(), 3u);
    EXPECT_EQ(Contents(stream), (std::vector<u8>{'a', 'b', 'c'}));
}

TEST(MemoryStream, FailedInitialAllocationLeavesAnEmptyUsableStream)
{
    HeapCheck::TestHeap().FailAfter(0);
    // A refused initial allocation leaves capacity 0 and no buffer. Once the heap is restored, the
    // first write allocates as usual.
    MemoryStream stream(100);
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(stream.Capacity(), 0u);
    EXPECT_EQ(stream.Data(), nullptr);
    EXPECT_EQ(stream.Write("x", 1), 1u);
}

TEST(MemoryStream, CapacityOperations)
{
    MemoryStream stream;
    ASSERT_EQ(stream.Write("0123456789", 10), 10u);

    stream.Seek(4, Stream::FromStart);
    // Truncate at 4 cuts both size and capacity to 4.
    stream.Truncate();
    EXPECT_EQ(stream.Capacity(), 4u);
    EXPECT_EQ(stream.Size(), 4u);
    EXPECT_EQ(Contents(stream), (std::vector<u8>{'0', '1', '2', '3'}));

    ASSERT_TRUE(stream.SetCapacity(20));
    EXPECT_EQ(stream.Size(), 4u);
    stream.SetSize(50);
    // SetSize is clamped to the capacity, so 50 becomes 20.
    EXPECT_EQ(stream.Size(), 20u);
    stream.SetSize(4);
    // Compact shrinks the capacity to the size, 4.
    EXPECT_TRUE(stream.Compact());
    EXPECT_EQ(stream.Capacity(), 4u);

    // A capacity below the size cuts both the size and the position to 2.
    ASSERT_TRUE(stream.SetCapacity(2));
    EXPECT_EQ(stream.Size(), 2u);
    EXPECT_EQ(stream.Tell(), 2u);

    stream.Rewind();
    // Truncate at position 0 frees the buffer.
    stream.Truncate();
    EXPECT_EQ(stream.Data(), nullptr);
    EXPECT_EQ(stream.Size(), 0u);

    ASSERT_EQ(stream.Write("xy", 2), 2u);
    stream.Clear();
    EXPECT_EQ(stream.Data(), nullptr);
    EXPECT_EQ(stream.Capacity(), 0u);
    EXPECT_EQ(stream.Size(), 0u);
    EXPECT_EQ(stream.Tell(), 0u);
}
