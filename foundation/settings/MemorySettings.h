#pragma once

// Preferences held in memory, for the owners that keep options of their own (each player, the
// world). It is never the current Settings: its owner creates and destroys it. The same class backs
// MemoryInstalledSettings, the installable store of tools and tests.
//
// Entries are kept in two lists in the order they were first set; names compare exactly. Every
// name and text value is held as a String would hold it (a buffer of its capacity, the text up to
// the first NUL, or no buffer at all), so that what is read is written again byte for byte. The
// buffers lie side by side in one block of texts, and the entries in one array per list: a store
// read from a save takes a few heap blocks, not a few per entry. Reading grows the blocks by
// doubling; setting grows them by exactly what the new entry or text needs, so that a store that
// is only set holds no spare room and a set the heap refuses changes nothing. A value that
// outgrows its buffer gets a new one at the end of the block; the old one stays unused until the
// store is destroyed (values are changed from the options screens, a few times in a game).
//
// Stored form (little-endian):
//   u16 string count, then per entry the stored String name and the stored String value
//   u16 integer count, then per entry the stored String name and a u32 value

#include "foundation/Types.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/Serializable.h"
#include "foundation/text/String.h"

class MemorySettings : public Settings, public Serializable
{
public:
    MemorySettings() = default;
    ~MemorySettings() override;

    String& GetString(String& out, const char* name, const char* defaultValue) override;
    i32 GetInteger(const char* name, i32 defaultValue) override;
    // Replaces the value of the entry of that name, or appends a new entry. When the heap fails the
    // store keeps what it had.
    void SetString(const char* name, const char* value) override;
    void SetInteger(const char* name, i32 value) override;

    u16 StringCount() const { return strings.count; }
    u16 IntegerCount() const { return integers.count; }

    // Appends every stored entry as read, without looking for an existing entry of the same name:
    // the owner reads into a newly made store. Stops at the end of the stream's data.
    void Read(InStream& in) override;
    void Write(OutStream& out) const override;

private:
    // A buffer in the block of texts: `capacity` bytes from `at`; capacity 0 is no buffer.
    struct Text
    {
        u32 at = 0;
        u16 capacity = 0;
    };
    struct StringEntry
    {
        Text name;
        Text value;
    };
    struct IntegerEntry
    {
        Text name;
        u32 value;
    };
    // The entries of one kind, in one block of the framework heap.
    template <class Entry> struct Entries
    {
        Entry* items = nullptr;
        u16 count = 0;
        u16 capacity = 0;

        // Room for one more entry at the end, exactly or by doubling; false when the heap refused
        // it or the list is full.
        [[nodiscard]] bool MakeRoom(bool exact);
    };

    StringEntry* FindString(const char* name) const;
    IntegerEntry* FindInteger(const char* name) const;
    // Whether the text equals `name` as String::Equals compares (a missing buffer equals only null).
    bool Matches(const Text& text, const char* name) const;
    // Room for `size` more bytes in the block of texts, exactly or by doubling; false when the
    // heap refused it.
    [[nodiscard]] bool MakeTextRoom(u32 size, bool exact);
    // A buffer exactly holding the text and its NUL, as String(text) makes it: no buffer for null.
    // False, with nothing changed, when it cannot be made (the heap, or a text too long for one).
    [[nodiscard]] bool AddText(const char* text, Text& out);
    // Reads one stored String into a new buffer, with String::Read's outcome for every form: no
    // buffer for capacity 0 or a stream already cut short, a buffer of zeros past a later cut, the
    // last byte made NUL when the text has none, and no buffer (the bytes skipped) when the heap
    // refuses the room.
    void ReadText(InStream& in, Text& out);
    void WriteText(OutStream& out, const Text& text) const;

    Entries<StringEntry> strings;
    Entries<IntegerEntry> integers;
    char* texts = nullptr;
    u32 textsUsed = 0;
    u32 textsCapacity = 0;
};
