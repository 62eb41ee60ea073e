/*
 * Allocates the RGB565 entries from the framework heap, zeroes or copies them, and searches them
 * for the entry nearest to a colour.
 */
#include "media/color/Palette.h"

#include "foundation/memory/Heap.h"
#include "media/color/Color.h"

#include <cstring>

Palette::Palette(u16 count)
{
    if (count == 0)
        return;
    entries = static_cast<u16*>(FrameworkAlloc(u32(count) * 2));
    if (!entries)
        return;
    std::memset(entries, 0, u32(count) * 2);
    // The count is set only after the allocation succeeds, so a count of 0 or a failed allocation
    // leaves count 0 and every access reads black.
    this->count = count;
}

Palette::Palette(u16 count, const u16* source) : Palette(count)
{
    if (entries && source)
        std::memcpy(entries, source, u32(this->count) * 2);
}

Palette::~Palette()
{
    FrameworkFree(entries);
}

u8 Palette::Nearest(const Color& color) const
{
    if (count < 2)
        return 0;
    // Past index 255 no u8 can name an entry.
    u16 last = count > 256 ? 256 : count;
    // Example: over black and white, (200, 200, 200) is 120000 from black and 7312 from white
    // (which unpacks to 248, 252, 248), so the answer is 1.
    u32 best = color.Distance(Color(entries[0]));
    u8 answer = 0;
    for (u16 i = 1; i < last; ++i)
    {
        u32 distance = color.Distance(Color(entries[i]));
        if (distance < best)
        {
            if (distance == 0)
                return u8(i);
            best = distance;
            answer = u8(i);
        }
    }
    return answer;
}
