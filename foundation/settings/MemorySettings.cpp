#include "foundation/settings/MemorySettings.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <new>

namespace
{
// True when the copy got a buffer wherever the original has one.
bool Copied(const String& copy, const char* original)
{
    return !original || copy.CStr();
}

// The stored form of a String (String::Write): its capacity, then its whole buffer.
u32 StoredSize(const String& text)
{
    return 2u + text.Capacity();
}

u8* Store(u8* at, const String& text)
{
    return StoreBytes(StoreU16(at, text.Capacity()), text.Data(), text.Capacity());
}

// True when the stream ran out while reading, counting only failures that began after `before`.
bool RanOut(const InStream& in, bool before)
{
    return !before && in.ReadFailed();
}
} // namespace

StringPair* MemorySettings::FindString(const char* name) const
{
    for (StringPair* entry : strings)
    {
        if (entry->name.Equals(name))
            return entry;
    }
    return nullptr;
}

MemorySettings::IntegerEntry* MemorySettings::FindInteger(const char* name) const
{
    for (IntegerEntry* entry : integers)
    {
        if (entry->name.Equals(name))
            return entry;
    }
    return nullptr;
}

String& MemorySettings::GetString(String& out, const char* name, const char* defaultValue)
{
    if (StringPair* entry = FindString(name))
        out = entry->value;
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
    if (StringPair* entry = FindString(name))
    {
        entry->value.Assign(value);
        return;
    }
    auto* entry = new (std::nothrow) StringPair{String(name), String(value)};
    if (entry && Copied(entry->name, name) && Copied(entry->value, value))
        strings.Adopt(entry);
    else
        delete entry;
}

void MemorySettings::SetInteger(const char* name, i32 value)
{
    if (IntegerEntry* entry = FindInteger(name))
    {
        entry->value = static_cast<u32>(value);
        return;
    }
    auto* entry = new (std::nothrow) IntegerEntry{String(name), static_cast<u32>(value)};
    if (entry && Copied(entry->name, name))
        integers.Adopt(entry);
    else
        delete entry;
}

void MemorySettings::Read(InStream& in)
{
    bool failedBefore = in.ReadFailed();
    u16 count = in.ReadU16();
    for (u16 i = 0; i < count; ++i)
    {
        auto* entry = new (std::nothrow) StringPair;
        if (!entry)
            return;
        entry->name.Read(in);
        entry->value.Read(in);
        if (RanOut(in, failedBefore))
        {
            delete entry;
            return;
        }
        if (!strings.Adopt(entry))
            return;
    }
    count = in.ReadU16();
    for (u16 i = 0; i < count; ++i)
    {
        auto* entry = new (std::nothrow) IntegerEntry;
        if (!entry)
            return;
        entry->name.Read(in);
        entry->value = in.ReadU32();
        if (RanOut(in, failedBefore))
        {
            delete entry;
            return;
        }
        if (!integers.Adopt(entry))
            return;
    }
}

void MemorySettings::Write(OutStream& out) const
{
    // Every entry in one run, measured first.
    u64 size = 4;
    for (const StringPair* entry : strings)
        size += StoredSize(entry->name) + StoredSize(entry->value);
    for (const IntegerEntry* entry : integers)
        size += StoredSize(entry->name) + 4;
    // No stream holds more than 4 GB; settings that large cannot be written at all.
    if (size > 0xFFFFFFFFu)
    {
        out.MarkWriteFailed();
        return;
    }
    out.WriteRun(static_cast<u32>(size),
                 [this](u8* at)
                 {
                     at = StoreU16(at, strings.Count());
                     for (const StringPair* entry : strings)
                         at = Store(Store(at, entry->name), entry->value);
                     at = StoreU16(at, integers.Count());
                     for (const IntegerEntry* entry : integers)
                         at = StoreU32(Store(at, entry->name), entry->value);
                     return at;
                 });
}
