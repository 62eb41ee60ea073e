/*
 * Caches the stored forms of a list of texts in one heap block, which starts with copies of the
 * text pointers and continues with the bytes WriteText would produce. Write asks Holds whether the
 * pointers match the block's; if not, Make rebuilds the block. Either way the stored bytes go out
 * in one WriteBytes, and when Make fails each text is written singly.
 */
#include "foundation/streams/StoredTexts.h"

#include "foundation/memory/Heap.h"
#include "foundation/streams/OutStream.h"

#include <cstring>

namespace
{
// The length WriteText stores a text with: a String holds at most 65,534 characters.
u32 StoredLength(const char* text)
{
    std::size_t length = std::strlen(text);
    // Capping at 0xFFFE keeps length + 1 within the u16 it is stored as: 65534 + 1 = 65535.
    return length > 0xFFFE ? 0xFFFE : static_cast<u32>(length);
}
} // namespace

StoredTexts::~StoredTexts()
{
    Forget();
}

void StoredTexts::Write(OutStream& stream, std::initializer_list<const char*> texts)
{
    auto count = static_cast<u32>(texts.size());
    if (Holds(texts.begin(), count) || Make(texts.begin(), count))
    {
        stream.WriteBytes(Bytes(), size);
        return;
    }
    // Reached when Make was refused; an empty list also lands here, since Make makes no block for
    // it, and writes nothing.
    for (const char* text : texts)
        stream.WriteText(text);
}

void StoredTexts::Forget()
{
    FrameworkFree(block);
    block = nullptr;
    keyCount = 0;
    size = 0;
}

bool StoredTexts::Holds(const char* const* texts, u32 count) const
{
    if (!block || count != keyCount)
        return false;
    const char* const* keys = reinterpret_cast<const char* const*>(block);
    for (u32 i = 0; i < count; ++i)
        if (keys[i] != texts[i])
            return false;
    return true;
}

bool StoredTexts::Make(const char* const* texts, u32 count)
{
    Forget();
    // A null text is its capacity 0 alone; any other its capacity, its bytes and a NUL.
    u64 bytes = 0;
    for (u32 i = 0; i < count; ++i)
        bytes += texts[i] ? StoredLength(texts[i]) + 3 : 2;
    u64 keys = u64(count) * sizeof(const char*);
    if (count == 0 || keys + bytes > 0xFFFFFFFFu)
        return false;
    block = static_cast<u8*>(FrameworkAlloc(static_cast<u32>(keys + bytes)));
    if (!block)
        return false;
    std::memcpy(block, texts, keys);
    keyCount = count;
    size = static_cast<u32>(bytes);
    u8* at = block + keys;
    for (u32 i = 0; i < count; ++i)
    {
        if (!texts[i])
        {
            at = StoreU16(at, 0);
            continue;
        }
        u32 length = StoredLength(texts[i]);
        at = StoreU8(StoreBytes(StoreU16(at, static_cast<u16>(length + 1)), texts[i], length), 0);
    }
    return true;
}
