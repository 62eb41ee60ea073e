/*
 * Keeps named string and integer settings in memory, with every name and text value stored as a
 * NUL-terminated run inside one shared, growable block of text. Each entry holds only an offset
 * and a capacity into that block, so the block can be reallocated without fixing any pointers.
 * Entries are grown exactly when a value is set and by doubling when entries are read. The Read
 * method appends entries in the same order that the Write method emits them.
 */
#include "foundation/settings/MemorySettings.h"

#include "foundation/memory/Heap.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <cstring>
#include <utility>

namespace
{
// The largest buffer a String can have.
constexpr u32 MaxTextCapacity = 0xFFFF;

// True when the stream ran out while reading, counting only failures that began after `before`.
bool RanOut(const InStream& in, bool before)
{
    return !before && in.ReadFailed();
}
} // namespace

template <class Entry> bool MemorySettings::Entries<Entry>::MakeRoom(bool exact)
{
    if (count < capacity)
        return true;
    // The count is a u16, so 0xFFFF entries is a hard limit and no further growth is possible.
    if (capacity == 0xFFFF)
        return false;
    // Example: with exact growth, capacity 5 becomes 6; otherwise 3 becomes 8, 40000 becomes 80000
    // and is then clamped to 65535.
    u32 grown = exact ? u32(capacity) + 1 : capacity < 8 ? 8 : u32(capacity) * 2;
    if (grown > 0xFFFF)
        grown = 0xFFFF;
    auto* resized = static_cast<Entry*>(FrameworkRealloc(items, grown * u32(sizeof(Entry))));
    if (!resized)
        return false;
    items = resized;
    capacity = u16(grown);
    return true;
}

MemorySettings::~MemorySettings()
{
    FrameworkFree(strings.items);
    FrameworkFree(integers.items);
    FrameworkFree(texts);
}

bool MemorySettings::Matches(const Text& text, const char* name) const
{
    // If either side is missing, they match only when both are missing. An empty text has capacity
    // 1, so it never matches null.
    if (text.capacity == 0 || !name)
        return text.capacity == 0 && !name;
    return std::strcmp(texts + text.at, name) == 0;
}

MemorySettings::StringEntry* MemorySettings::FindString(const char* name) const
{
    for (u16 i = 0; i < strings.count; ++i)
        if (Matches(strings.items[i].name, name))
            return &strings.items[i];
    return nullptr;
}

MemorySettings::IntegerEntry* MemorySettings::FindInteger(const char* name) const
{
    for (u16 i = 0; i < integers.count; ++i)
        if (Matches(integers.items[i].name, name))
            return &integers.items[i];
    return nullptr;
}

bool MemorySettings::MakeTextRoom(u32 size, bool exact)
{
    if (size <= textsCapacity - textsUsed)
        return true;
    u64 needed = u64(textsUsed) + size;
    // Example: with 100 bytes used, capacity 128 and size 50, 150 bytes are needed. Doubling gives
    // 256, while exact growth gives 150.
    u64 grown = exact ? needed : textsCapacity < 64 ? 64 : u64(textsCapacity) * 2;
    // Doubling can fall short: with capacity 64, 60 used and size 200, 128 is raised to 260.
    if (grown < needed)
        grown = needed;
    // Offsets are 32-bit; a heap refuses far smaller blocks long before.
    if (grown > 0x7FFFFFFF)
        return false;
    auto* resized = static_cast<char*>(FrameworkRealloc(texts, u32(grown)));
    if (!resized)
        return false;
    texts = resized;
    textsCapacity = u32(grown);
    return true;
}

bool MemorySettings::AddText(const char* text, Text& out)
{
    if (!text)
    {
        out = Text();
        return true;
    }
    // The size includes the NUL, so "abc" takes 4 bytes. The 0xFFFF limit exists because the
    // capacity is a u16.
    std::size_t size = std::strlen(text) + 1;
    if (size > MaxTextCapacity || !MakeTextRoom(u32(size), true))
        return false;
    std::memcpy(texts + textsUsed, text, size);
    // The offset is taken after MakeTextRoom, because a realloc only moves the block and leaves
    // offsets valid.
    out.at = textsUsed;
    out.capacity = u16(size);
    textsUsed += u32(size);
    return true;
}

String& MemorySettings::GetString(String& out, const char* name, const char* defaultValue)
{
    if (StringEntry* entry = FindString(name))
    {
        // A copy of the whole buffer, as copying the String would make; `out` stays as it was when
        // the heap refuses the copy.
        if (entry->value.capacity == 0)
        {
            out.Clear();
            return out;
        }
        String copy(entry->value.capacity);
        if (copy.Data())
        {
            std::memcpy(copy.Data(), texts + entry->value.at, entry->value.capacity);
            out = std::move(copy);
        }
    }
    else
        out = String(defaultValue);
    return out;
}

i32 MemorySettings::GetInteger(const char* name, i32 defaultValue)
{
    IntegerEntry* entry = FindInteger(name);
    return entry ? static_cast<i32>(entry->value) : defaultValue;
}

void MemorySettings::SetString(const char* name, const char* value)
{
    if (StringEntry* entry = FindString(name))
    {
        // As String::Assign: no buffer for null, the text written into the buffer when it fits
        // (the bytes after its NUL stay), else a buffer of exactly its size.
        if (!value)
            entry->value = Text();
        else if (std::strlen(value) < entry->value.capacity)
            std::memcpy(texts + entry->value.at, value, std::strlen(value) + 1);
        else
        {
            // The entry's address may move with the block of texts; it is found again by index.
            u16 index = u16(entry - strings.items);
            Text grown;
            // If AddText fails, the entry keeps its old value.
            if (AddText(value, grown))
                strings.items[index].value = grown;
        }
        return;
    }
    // If the name was added but the value then failed, restoring textsUsed reclaims the name's
    // bytes. The entry is appended only after both texts succeed.
    u32 used = textsUsed;
    StringEntry entry;
    if (strings.MakeRoom(true) && AddText(name, entry.name) && AddText(value, entry.value))
        strings.items[strings.count++] = entry;
    else
        textsUsed = used;
}

void MemorySettings::SetInteger(const char* name, i32 value)
{
    if (IntegerEntry* entry = FindInteger(name))
    {
        entry->value = static_cast<u32>(value);
        return;
    }
    // The same rollback as SetString: no name bytes are left behind when the entry is not
    // appended.
    u32 used = textsUsed;
    IntegerEntry entry{Text(), static_cast<u32>(value)};
    if (integers.MakeRoom(true) && AddText(name, entry.name))
        integers.items[integers.count++] = entry;
    else
        textsUsed = used;
}

void MemorySettings::ReadText(InStream& in, Text& out)
{
    bool failedBefore = in.ReadFailed();
    u16 stored = in.ReadU16();
    out = Text();
    // A stored capacity of 0 gives no buffer, and so does a length that this read itself cut
    // short.
    if (stored == 0 || (!failedBefore && in.ReadFailed()))
        return;
    if (!MakeTextRoom(stored, false))
    {
        // The stored bytes are skipped so that the stream stays aligned on the next field.
        in.Skip(stored);
        return;
    }
    // The pointer is taken only after MakeTextRoom, because the realloc may move the block.
    char* buffer = texts + textsUsed;
    // A short stream leaves NULs in place of the missing bytes (and sets ReadFailed).
    in.ReadExact(buffer, stored);
    // Example: stored 4 holding "abcd" becomes "abc" followed by a NUL.
    if (!std::memchr(buffer, 0, stored))
        buffer[stored - 1] = 0;
    out.at = textsUsed;
    out.capacity = stored;
    textsUsed += stored;
}

void MemorySettings::Read(InStream& in)
{
    // Only failures that begin during this Read stop it; an earlier failure is ignored.
    bool failedBefore = in.ReadFailed();
    u16 count = in.ReadU16();
    for (u16 i = 0; i < count; ++i)
    {
        // If the heap refuses, reading stops and keeps the entries read so far.
        if (!strings.MakeRoom(false))
            return;
        u32 used = textsUsed;
        StringEntry entry;
        ReadText(in, entry.name);
        ReadText(in, entry.value);
        if (RanOut(in, failedBefore))
        {
            // A half-read entry is dropped and its text bytes are reclaimed.
            textsUsed = used;
            return;
        }
        strings.items[strings.count++] = entry;
    }
    // The integer list always follows the string list, in the same order that Write emits them.
    count = in.ReadU16();
    for (u16 i = 0; i < count; ++i)
    {
        if (!integers.MakeRoom(false))
            return;
        u32 used = textsUsed;
        IntegerEntry entry;
        ReadText(in, entry.name);
        entry.value = in.ReadU32();
        if (RanOut(in, failedBefore))
        {
            textsUsed = used;
            return;
        }
        integers.items[integers.count++] = entry;
    }
}

void MemorySettings::WriteText(OutStream& out, const Text& text) const
{
    const char* buffer = text.capacity ? texts + text.at : nullptr;
    // Writes one run of the u16 capacity followed by that many bytes. A text without a buffer
    // writes only its length, 0.
    out.WriteRun(2u + text.capacity,
                 [&](u8* at) { return StoreBytes(StoreU16(at, text.capacity), buffer, text.capacity); });
}

void MemorySettings::Write(OutStream& out) const
{
    out.WriteU16(strings.count);
    for (u16 i = 0; i < strings.count; ++i)
    {
        WriteText(out, strings.items[i].name);
        WriteText(out, strings.items[i].value);
    }
    out.WriteU16(integers.count);
    for (u16 i = 0; i < integers.count; ++i)
    {
        WriteText(out, integers.items[i].name);
        out.WriteU32(integers.items[i].value);
    }
}
