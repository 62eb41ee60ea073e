#include "foundation/streams/MemoryStream.h"
#include "foundation/text/KeyText.h"
#include "tests/foundation/support/StoredBytes.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{
// A stream that hands out one byte per Read, so that the typed readers take their slow path.
class TrickleStream : public InStream
{
public:
    explicit TrickleStream(const Bytes& bytes) : bytes(bytes) {}
    u32 Read(void* buffer, u32 count) override
    {
        if (count == 0 || position >= bytes.size())
            return 0;
        static_cast<u8*>(buffer)[0] = bytes[position++];
        return 1;
    }
    void Seek(i32 offset, int origin) override
    {
        u32 target = 0;
        if (SeekTarget(offset, origin, position, static_cast<u32>(bytes.size()), target))
            position = target;
    }
    u32 Tell() const override { return position; }
    u32 Size() const override { return static_cast<u32>(bytes.size()); }

private:
    Bytes bytes;
    u32 position = 0;
};

// What a reading left: the text (none for a null one), whether the stream failed, where it stands.
struct Outcome
{
    std::optional<std::string> text;
    bool failed;
    u32 position;

    bool operator==(const Outcome&) const = default;
};

std::optional<std::string> TextOf(const char* text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

Outcome ThroughString(InStream& stream)
{
    String text;
    stream.ReadString(text);
    return {TextOf(text.CStr()), stream.ReadFailed(), stream.Tell()};
}

Outcome ThroughKey(InStream& stream)
{
    KeyText key(stream);
    EXPECT_EQ(key.IsEmpty(), !key.CStr() || !key.CStr()[0]);
    return {TextOf(key.CStr()), stream.ReadFailed(), stream.Tell()};
}

Bytes Stored(u16 capacity, const std::string& buffer)
{
    return Bytes{u8(capacity & 0xFF), u8(capacity >> 8)} + buffer;
}

std::string Letters(std::size_t n)
{
    std::string text;
    for (std::size_t i = 0; i < n; i++)
        text += char('a' + i % 26);
    return text;
}
} // namespace

// A key text reads every stored form, whole, cut short or odd, as ReadString reads it into a new
// String: the same text, the same failure and the same position, from a stream in memory and from
// one read a byte at a time, and with the stream failed before or not.
TEST(KeyText, ReadsWhatReadStringReads)
{
    std::string nul(1, '\0');
    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"no buffer", Stored(0, "") + std::string("x")},
        {"empty text", Stored(1, nul)},
        {"short text", Stored(6, "Oakum" + nul) + std::string("rest")},
        {"text ending before its buffer", Stored(6, "ab" + nul + "cd" + nul)},
        {"buffer without NUL", Stored(4, "abcd")},
        {"the longest kept inside", Stored(64, Letters(63) + nul)},
        {"one byte longer", Stored(65, Letters(64) + nul)},
        {"long without NUL", Stored(300, Letters(300))},
        {"count cut short", Bytes{5}},
        {"nothing at all", Bytes{}},
        {"short text cut short", Stored(9, "ab")},
        {"long text cut short", Stored(200, Letters(150))},
    };
    for (const Case& c : cases)
        for (bool failedBefore : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (failedBefore ? ", failed before" : ""));
            MemoryStream first;
            MemoryStream second;
            Fill(first, c.bytes);
            Fill(second, c.bytes);
            TrickleStream slow(c.bytes);
            if (failedBefore)
            {
                first.MarkReadFailed();
                second.MarkReadFailed();
                slow.MarkReadFailed();
            }
            Outcome expected = ThroughString(first);
            EXPECT_EQ(ThroughKey(second), expected);
            EXPECT_EQ(ThroughKey(slow), expected);
        }
}

TEST(KeyText, ALongTextTheHeapRefusesIsSkippedWithoutText)
{
    MemoryStream stream;
    Fill(stream, Stored(100, Letters(99) + std::string(1, '\0')) + Stored(3, "ok" + std::string(1, '\0')));
    HeapCheck::TestHeap().FailAfter(0);
    {
        KeyText skipped(stream);
        EXPECT_EQ(skipped.CStr(), nullptr);
        // Short texts need no heap.
        KeyText next(stream);
        EXPECT_STREQ(next.CStr(), "ok");
    }
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_FALSE(stream.ReadFailed());
}
