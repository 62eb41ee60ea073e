#pragma once

// The RGB565 colours of an 8-bit indexed picture. The entries come from the framework heap; a
// palette whose entries could not be had has count 0. Indexes are u8, and an index at or beyond
// the count reads as black and is not written, so any byte of a picture is a safe index.

#include "foundation/Types.h"

class Color;

class Palette
{
public:
    // Entries start black.
    explicit Palette(u16 count);
    // Copies count entries.
    Palette(u16 count, const u16* entries);
    ~Palette();

    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    u16 Count() const { return count; }
    const u16* Data() const { return entries; }
    u16 Get(u8 index) const { return index < count ? entries[index] : 0; }
    void Set(u8 index, u16 rgb565)
    {
        if (index < count)
            entries[index] = rgb565;
    }
    // Null for an index at or beyond the count.
    u16* EntryAddress(u8 index) { return index < count ? entries + index : nullptr; }

    // The index of the entry nearest to the colour by Color::Distance; ties keep the earlier entry,
    // and an exact match ends the search. 0 for a palette of fewer than two entries.
    u8 Nearest(const Color& color) const;

private:
    u16 count = 0;
    u16* entries = nullptr;
};
