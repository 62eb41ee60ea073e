/*
 * Tests how a WindowStream shows a fixed offset and length of a base stream as a stream of its
 * own. Each test builds windows on a 20-byte MemoryStream that the fixture fills in SetUp. The
 * tests cover reads, seeks, end of stream, in-place byte pointers, block reads, nested windows,
 * and several windows sharing one base. The base is written once and never rewound, yet each
 * window reads from its own start.
 */
#include "foundation/memory/HeapDataBlock.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/WindowStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
class WindowStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char text[] = "0123456789ABCDEFGHIJ";
        ASSERT_EQ(base.Write(text, 20), 20u);
    }

    std::string ReadText(InStream& stream, u32 count)
    {
        std::string text(count, '\0');
        // Shrinks the string to the count actually read, so a short read at the window's end gives
        // a shorter string and a read at the end gives "".
        text.resize(stream.Read(text.data(), count));
        return text;
    }

    MemoryStream base;
};
} // namespace

TEST_F(WindowStreamTest, ReadsOnlyItsRange)
{
    WindowStream window(base, 5, 6);
    EXPECT_EQ(window.Size(), 6u);
    // The window covers base bytes 5..10, "56789A": after 4 bytes only 2 remain, so asking for 10
    // gives "9A".
    EXPECT_EQ(ReadText(window, 4), "5678");
    EXPECT_EQ(ReadText(window, 10), "9A");
    EXPECT_EQ(ReadText(window, 10), "");
    EXPECT_TRUE(window.IsEof());

    // FromEnd counts from the window's size of 6, so -3 lands at 3, which is base byte 8.
    window.Seek(-3, Stream::FromEnd);
    EXPECT_EQ(window.Tell(), 3u);
    EXPECT_EQ(ReadText(window, 2), "89");
    window.Seek(40, Stream::FromStart);
    EXPECT_EQ(ReadText(window, 2), "");
}

TEST_F(WindowStreamTest, WindowsOntoOneBaseReadAlternately)
{
    WindowStream first(base, 0, 5);
    WindowStream second(base, 10, 5);
    std::string a, b;
    // Alternating single-byte reads show that each window keeps its own position, although both
    // read the same base.
    for (int i = 0; i < 5; ++i)
    {
        a += ReadText(first, 1);
        b += ReadText(second, 1);
    }
    EXPECT_EQ(a, "01234");
    EXPECT_EQ(b, "ABCDE");
}

TEST_F(WindowStreamTest, EmptyWindowReadsNothing)
{
    WindowStream window(base, 4, 0);
    EXPECT_TRUE(window.IsEof());
    EXPECT_EQ(ReadText(window, 5), "");
    // With no bytes to read, ReadU8 gives 0 and records the failure.
    EXPECT_EQ(window.ReadU8(), 0u);
    EXPECT_TRUE(window.ReadFailed());
}

TEST_F(WindowStreamTest, BytesInPlaceLieInsideTheWindowAndTheBase)
{
    WindowStream window(base, 5, 6);
    EXPECT_TRUE(window.HoldsItsBytes());
    // BytesAt(offset, size) points into the base at window start + offset when offset + size stays
    // within the window's 6 bytes. A zero size at the very end still counts as inside.
    EXPECT_EQ(window.BytesAt(0, 6), base.Data() + 5);
    EXPECT_EQ(window.BytesAt(6, 0), base.Data() + 11);
    EXPECT_EQ(window.BytesAt(1, 6), nullptr);
    EXPECT_EQ(window.BytesAt(7, 0), nullptr);
    // An offset near the u32 limit plus a size of 2 must give null rather than wrap around into
    // the window.
    EXPECT_EQ(window.BytesAt(0xFFFFFFFFu, 2), nullptr);
    // BytesAt does not move the read position.
    EXPECT_EQ(window.Tell(), 0u);

    // A window that runs past the base's bytes has none in place there; reading gives what is there.
    WindowStream past(base, 15, 10);
    // This window covers base bytes 15..24, but the base ends at 20, so only 5 bytes are in place.
    EXPECT_EQ(past.BytesAt(0, 5), base.Data() + 15);
    EXPECT_EQ(past.BytesAt(0, 6), nullptr);
    EXPECT_EQ(ReadText(past, 3), "FGH");
    EXPECT_EQ(ReadText(past, 10), "IJ");
    EXPECT_EQ(ReadText(past, 10), "");

    // A window onto a window reads in place through both.
    WindowStream inner(window, 2, 3);
    // Offsets add up through both windows: 5 + 2 = base byte 7.
    EXPECT_EQ(inner.BytesAt(0, 3), base.Data() + 7);
    EXPECT_EQ(ReadText(inner, 10), "789");
}

TEST_F(WindowStreamTest, WindowsMadeAndDeletedInAnyOrderReadTheirOwnRanges)
{
    // More windows than are kept for reuse, deleted and made again in a mixed order.
    std::vector<InStream*> windows;
    for (u32 round = 0; round < 3; ++round)
    {
        // Tops the list back up to 7 windows, where window i covers base bytes i..i+2.
        for (u32 i = windows.size(); i < 7; ++i)
            windows.push_back(new WindowStream(base, i, 3));
        for (u32 i = 0; i < windows.size(); ++i)
            EXPECT_EQ(ReadText(*windows[i], 3), std::string("0123456789").substr(i, 3)) << round;
        for (u32 i = 0; i < windows.size(); ++i)
            windows[i]->Rewind();
        // Keeps the first 2 + round windows, so rounds delete 5, 4 and then 3 windows before
        // remaking them.
        for (u32 i = 2 + round; i < windows.size(); ++i)
            delete windows[i];
        windows.resize(2 + round);
    }
    for (InStream* window : windows)
        delete window;
}

TEST_F(WindowStreamTest, BlockReadsStopAtTheWindowsEnd)
{
    WindowStream window(base, 2, 5);
    HeapDataBlock block(0, 12);
    std::memset(block.Data(), '.', 12);
    // ReadAll fills the block from its start with the window's 5 bytes and leaves the rest as
    // dots.
    EXPECT_EQ(window.ReadAll(block), 5u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block.Data()), 12), "23456.......");
    EXPECT_EQ(window.Tell(), 5u);

    window.Rewind();
    // Writes at block offset 10: only 2 of the 4 requested bytes fit in the 12-byte block.
    EXPECT_EQ(window.ReadBlock(block, 10, 4), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block.Data()), 12), "23456.....23");
    // The window limits this read: after 2 bytes only 3 remain, whatever the count asked for.
    EXPECT_EQ(window.ReadBlock(block, 0, 100), 3u);
    EXPECT_EQ(window.Tell(), 5u);
}
