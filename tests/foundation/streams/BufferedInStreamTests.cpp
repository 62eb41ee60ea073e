/*
 * Checks that BufferedInStream over a SlowFile returns the base's bytes from any position, that
 * small reads in a row refill once per buffer, and which streams report HoldsItsBytes.
 */
#include "foundation/streams/BufferedInStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/WindowStream.h"
#include "tests/foundation/support/SlowFile.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Byte i is i*7 + i/251, truncated to char. The i/251 term shifts the sequence every 251 bytes, so
// byte 256 is 1 rather than repeating byte 0.
std::string Pattern(u32 size)
{
    std::string bytes(size, '\0');
    for (u32 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}
} // namespace

TEST(BufferedInStreamTest, ReadsWhatTheBaseHoldsWhereverItIsAsked)
{
    const std::string bytes = Pattern(1000);
    struct Step
    {
        i32 seekTo; // -1: read on from where the last read ended
        u32 count;
        u32 expected;
    };
    // Across the 64-byte buffer's edges, larger than the buffer, backwards, at and past the end.
    const Step steps[] = {{0, 10, 10},    {-1, 100, 100}, {-1, 30, 30}, {500, 64, 64}, {40, 5, 5},
                          {-1, 200, 200}, {990, 50, 10},  {1000, 4, 0}, {2000, 4, 0},  {63, 2, 2}};
    // The same steps must give the same bytes both with capacity 0 and with a 64-byte buffer.
    for (u32 capacity : {0u, 64u})
    {
        SlowFile file(bytes, 13);
        BufferedInStream stream(file, capacity);
        EXPECT_EQ(stream.Size(), 1000u);
        for (const Step& step : steps)
        {
            if (step.seekTo >= 0)
                stream.Seek(step.seekTo, Stream::FromStart);
            u32 at = stream.Tell();
            // Others may move the base between reads.
            file.Seek(3, Stream::FromStart);
            // One extra '#' past the request catches a read that writes more than it reports.
            std::vector<char> got(step.count + 1, '#');
            EXPECT_EQ(stream.Read(got.data(), step.count), step.expected) << capacity << " at " << at;
            EXPECT_EQ(std::string(got.data(), step.expected),
                      bytes.substr(at < 1000 ? at : 1000, step.expected));
            EXPECT_EQ(got[step.expected], '#');
            EXPECT_EQ(stream.Tell(), at + step.expected);
        }
    }
}

TEST(BufferedInStreamTest, SmallReadsInARowCostOneFillPerBuffer)
{
    const std::string bytes = Pattern(4096);
    SlowFile file(bytes, 4096);
    BufferedInStream stream(file, 1024);
    std::string read;
    char part[10];
    while (u32 got = stream.Read(part, sizeof part))
        read.append(part, got);
    EXPECT_EQ(read, bytes);
    // Four fills of 1,024 bytes, and the read that finds the end.
    EXPECT_EQ(file.seeks, 4u);
    EXPECT_LE(file.reads, 5u);
}

TEST(BufferedInStreamTest, OnlyStreamsOutsideMemoryAreBuffered)
{
    MemoryStream memory(16);
    WindowStream window(memory, 0, 8);
    SlowFile file("abc", 3);
    WindowStream fileWindow(file, 0, 2);
    EXPECT_TRUE(memory.HoldsItsBytes());
    EXPECT_TRUE(window.HoldsItsBytes());
    EXPECT_FALSE(file.HoldsItsBytes());
    EXPECT_FALSE(fileWindow.HoldsItsBytes());
}
