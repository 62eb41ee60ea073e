#include "foundation/memory/HeapDataBlock.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/StoredFields.h"
#include "foundation/text/String.h"
#include "tests/support/HeapCheck.h"

#include "tests/foundation/support/StreamBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// An output that takes at most `room` bytes in all, like a disk that fills up.
class FullDisk : public OutStream
{
public:
    explicit FullDisk(u32 room) : room(room) {}
    u32 Write(const void* buffer, u32 count) override
    {
        u32 taken = count < room ? count : room;
        const u8* bytes = static_cast<const u8*>(buffer);
        written.insert(written.end(), bytes, bytes + taken);
        room -= taken;
        return taken;
    }
    std::vector<u8> written;
    u32 room;
};

std::vector<u8> BytePattern(u32 size)
{
    std::vector<u8> bytes(size);
    for (u32 i = 0; i < size; ++i)
        bytes[i] = static_cast<u8>(i * 7 + i / 251);
    return bytes;
}
} // namespace

TEST(TypedStream, WritesLittleEndianAndReadsBack)
{
    MemoryStream stream;
    stream.WriteU8(0xAB).WriteI16(-2).WriteU16(0x1234).WriteU32(0xDEADBEEF);
    EXPECT_EQ(Contents(stream), (std::vector<u8>{0xAB, 0xFE, 0xFF, 0x34, 0x12, 0xEF, 0xBE, 0xAD, 0xDE}));
    stream.Rewind();
    EXPECT_EQ(stream.ReadU8(), 0xABu);
    EXPECT_EQ(stream.ReadI16(), -2);
    EXPECT_EQ(stream.ReadU16(), 0x1234u);
    EXPECT_EQ(stream.ReadU32(), 0xDEADBEEFu);
    EXPECT_FALSE(stream.ReadFailed());
    EXPECT_FALSE(stream.WriteFailed());
}

TEST(TypedStream, ShortStreamGivesZeroForMissingBytesAndStickyFailure)
{
    struct Case
    {
        std::vector<u8> bytes;
        int width;
        u32 expected;
    };
    const Case cases[] = {
        {{}, 1, 0},
        {{0x01}, 2, 0x0001},
        {{}, 2, 0},
        {{0x01, 0x02}, 4, 0x0201},
        {{0x01, 0x02, 0x03}, 4, 0x030201},
    };
    for (const Case& c : cases)
    {
        MemoryStream stream;
        Fill(stream, c.bytes);
        u32 value = c.width == 1 ? stream.ReadU8() : c.width == 2 ? stream.ReadU16() : stream.ReadU32();
        EXPECT_EQ(value, c.expected);
        EXPECT_TRUE(stream.ReadFailed());
        // Sticky: a later read that succeeds does not clear it.
        stream.Rewind();
        stream.ReadU8();
        EXPECT_TRUE(stream.ReadFailed());
        stream.ClearReadFailed();
        EXPECT_FALSE(stream.ReadFailed());
    }
}

TEST(TypedStream, TextForms)
{
    MemoryStream stream;
    stream.WriteText("Land").WriteText("").WriteCText("").WriteCText("ab").WriteText(nullptr);
    // An empty text has a buffer of one NUL; a null text is a String without buffer: capacity 0.
    EXPECT_EQ(Contents(stream), (std::vector<u8>{5, 0, 'L', 'a', 'n', 'd', 0, 1, 0, 0, 'a', 'b', 0, 0}));

    stream.Rewind();
    String text;
    EXPECT_STREQ(stream.ReadString(text).CStr(), "Land");
    stream.ReadString(text);
    EXPECT_EQ(text.Length(), 0);
    EXPECT_NE(text.CStr(), nullptr);
    stream.Skip(2);
    stream.ReadString(text);
    EXPECT_EQ(text.CStr(), nullptr);
    EXPECT_FALSE(stream.ReadFailed());
}

// A stored text as the format has it: u16 length + 1, the bytes (at most 65534), a NUL.
std::vector<u8> StoredText(const std::string& text)
{
    std::size_t length = text.size() < 0xFFFE ? text.size() : 0xFFFE;
    std::vector<u8> bytes(length + 3, 0);
    bytes[0] = static_cast<u8>(length + 1);
    bytes[1] = static_cast<u8>((length + 1) >> 8);
    std::copy(text.begin(), text.begin() + std::ptrdiff_t(length), bytes.begin() + 2);
    return bytes;
}

// The bytes between a first and a last byte.
std::vector<u8> Framed(u8 first, const std::vector<u8>& bytes, u8 last)
{
    std::vector<u8> framed(bytes.size() + 2);
    framed.front() = first;
    std::copy(bytes.begin(), bytes.end(), framed.begin() + 1);
    framed.back() = last;
    return framed;
}

// Texts go into the buffer directly when they fit; every room the buffer can have left, and a
// position inside earlier content, give the same bytes as a stream that takes them one Write at a
// time.
TEST(TypedStream, TextsAreStoredAlikeWhateverRoomTheBufferHas)
{
    const std::string texts[] = {"", "a", "Land", std::string(40, 'n'), std::string(70000, 'x')};
    for (const std::string& text : texts)
    {
        std::vector<u8> expected = StoredText(text);
        for (u32 capacity = 0; capacity < 50; ++capacity)
        {
            MemoryStream stream(capacity);
            stream.WriteU8(9).WriteText(text.c_str()).WriteU8(8);
            std::vector<u8> framed = Framed(9, expected, 8);
            EXPECT_EQ(Contents(stream), framed) << text.size() << " bytes, capacity " << capacity;
            EXPECT_FALSE(stream.WriteFailed());
        }
        FullDisk disk(0xFFFFFFFF);
        disk.WriteText(text.c_str());
        EXPECT_EQ(disk.written, expected) << text.size();

        // Over content already there: only the text's own bytes change.
        MemoryStream over;
        std::vector<u8> content = BytePattern(static_cast<u32>(expected.size()) + 20);
        Fill(over, content);
        over.Seek(3, SEEK_SET);
        over.WriteText(text.c_str());
        std::copy(expected.begin(), expected.end(), content.begin() + 3);
        EXPECT_EQ(Contents(over), content) << text.size();
    }
}

// A run of fields goes into a memory stream's buffer, growing it once when it does not fit, or
// through one Write of a scratch copy on any other stream; a short stream or a refusing heap sets
// WriteFailed.
TEST(TypedStream, RunsOfFieldsStoreTheSameBytesAsSingleWrites)
{
    for (u32 fields : {1u, 3u, 127u, 128u, 129u, 1000u})
    {
        auto store = [fields](u8* at)
        {
            for (u32 i = 0; i < fields; ++i)
                at = StoreI16(StoreU8(at, u8(i)), i16(-i16(i)));
            return at;
        };
        MemoryStream single;
        for (u32 i = 0; i < fields; ++i)
            single.WriteU8(u8(i)).WriteI16(i16(-i16(i)));
        for (u32 capacity : {0u, 1u, 3 * fields, 3 * fields + 1})
        {
            MemoryStream stream(capacity);
            stream.WriteU8(0xEE);
            stream.WriteRun(3 * fields, store).WriteU8(0xEF);
            std::vector<u8> expected = Framed(0xEE, Contents(single), 0xEF);
            EXPECT_EQ(Contents(stream), expected) << fields << " fields, capacity " << capacity;
            EXPECT_FALSE(stream.WriteFailed());
        }
        FullDisk disk(0xFFFFFFFF);
        disk.WriteRun(3 * fields, store);
        EXPECT_EQ(disk.written, Contents(single)) << fields;
        EXPECT_FALSE(disk.WriteFailed());

        FullDisk full(3 * fields - 1);
        full.WriteRun(3 * fields, store);
        EXPECT_TRUE(full.WriteFailed()) << fields;
    }

    // The heap refuses the grown buffer, or the scratch copy of a long run: nothing is written.
    MemoryStream stream;
    stream.WriteU8(1);
    FullDisk disk(0xFFFFFFFF);
    HeapCheck::TestHeap().FailAfter(0);
    stream.WriteRun(2000, [](u8* at) { return at + 2000; });
    disk.WriteRun(2000, [](u8* at) { return at + 2000; });
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_TRUE(stream.WriteFailed());
    EXPECT_EQ(Contents(stream), (std::vector<u8>{1}));
    EXPECT_TRUE(disk.WriteFailed());
    EXPECT_TRUE(disk.written.empty());
}

TEST(TypedStream, ReadStringCutShortKeepsTheOldTextAndFails)
{
    MemoryStream stream;
    Fill(stream, {9, 0, 'a', 'b'});
    String text("old");
    stream.ReadString(text);
    EXPECT_TRUE(stream.ReadFailed());
    EXPECT_STREQ(text.CStr(), "old");
}

TEST(TypedStream, CopyMovesEveryByteAcrossChunkEdges)
{
    for (u32 size : {0u, 1u, 511u, 512u, 513u, 4096u, 4097u, 10000u})
    {
        std::vector<u8> bytes = BytePattern(size);
        MemoryStream source;
        Fill(source, bytes);
        MemoryStream viaCopyFrom;
        EXPECT_TRUE(viaCopyFrom.CopyFrom(source));
        EXPECT_EQ(Contents(viaCopyFrom), bytes) << size;

        source.Rewind();
        MemoryStream viaCopyTo;
        EXPECT_TRUE(source.CopyTo(viaCopyTo));
        EXPECT_EQ(Contents(viaCopyTo), bytes) << size;
        EXPECT_EQ(viaCopyTo.Data() == nullptr, size == 0);
    }
}

TEST(TypedStream, CopyReportsAShortWrite)
{
    std::vector<u8> bytes = BytePattern(5000);
    for (u32 room : {0u, 100u, 512u, 4999u})
    {
        MemoryStream source;
        Fill(source, bytes);
        FullDisk disk(room);
        EXPECT_FALSE(disk.CopyFrom(source)) << room;
        EXPECT_TRUE(disk.WriteFailed());

        source.Rewind();
        FullDisk other(room);
        EXPECT_FALSE(source.CopyTo(other)) << room;
        EXPECT_EQ(other.written, std::vector<u8>(bytes.begin(), bytes.begin() + room));
    }
    MemoryStream source;
    Fill(source, bytes);
    FullDisk enough(5000);
    EXPECT_TRUE(enough.CopyFrom(source));
    EXPECT_FALSE(enough.WriteFailed());
}

TEST(TypedStream, TypedWritesToAFullDiskSetWriteFailed)
{
    FullDisk disk(3);
    disk.WriteU16(1);
    EXPECT_FALSE(disk.WriteFailed());
    disk.WriteU32(2);
    EXPECT_TRUE(disk.WriteFailed());
    disk.ClearWriteFailed();
    disk.WriteText("a");
    EXPECT_TRUE(disk.WriteFailed());
}

TEST(TypedStream, ReadBlockStaysInsideTheBlock)
{
    struct Case
    {
        u32 offset;
        u32 count;
        u32 expected;
    };
    // A block of 8 bytes, a stream of 20.
    const Case cases[] = {
        {0, 8, 8}, {0, 20, 8}, {6, 5, 2}, {8, 1, 0}, {9, 4, 0}, {0xFFFFFFF0u, 0x20, 0}, {3, 0xFFFFFFFFu, 5},
    };
    for (const Case& c : cases)
    {
        HeapDataBlock block(0, 8);
        std::memset(block.Data(), 0xEE, 8);
        MemoryStream stream;
        Fill(stream, BytePattern(20));
        EXPECT_EQ(stream.ReadBlock(block, c.offset, c.count), c.expected) << c.offset << " " << c.count;
        EXPECT_EQ(stream.Tell(), c.expected);
    }
    HeapDataBlock block(0, 6);
    MemoryStream stream;
    Fill(stream, BytePattern(20));
    EXPECT_EQ(stream.ReadAll(block), 6u);
    EXPECT_EQ(std::vector<u8>(block.Data(), block.Data() + 6), std::vector<u8>(BytePattern(6)));
}
