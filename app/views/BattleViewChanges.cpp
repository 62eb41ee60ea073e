#include "app/views/BattleViewChanges.h"

#include "app/views/BattleViewLayout.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "foundation/memory/Prefetch.h"

namespace
{
// The rectangle covering both; either may be empty.
Rect Covering(const Rect& one, const Rect& other)
{
    if (one.IsEmpty())
        return other;
    if (other.IsEmpty())
        return one;
    Rect both = one;
    both.Unite(other);
    return both;
}

// The pixels the union of the two adds to theirs (negative where they overlap).
i32 Waste(const Rect& one, const Rect& other)
{
    return Covering(one, other).Area() - one.Area() - other.Area();
}
} // namespace

void BattleViewChanges::Forget()
{
    known = false;
}

bool BattleViewChanges::Take(const BattleViewLayout& layout, const FieldDrawing& drawing, const Rect& visible)
{
    within = visible;
    count = 0;
    flashes = false;
    drawn.Clear();
    const u8 n = BattleMap::Current() ? layout.GetSize() : 0;
    const u32 cells = u32(n) * n;
    const bool compare = known && size == n;
    known = false;
    if (!compare)
    {
        size = n;
        if (!looks.Fill(cells, CellLook()))
            return false;
    }
    // The cells' objects are asked for all at once before they are read, so that the reads
    // overlap rather than wait one after another: the frame's copies and drawings have pushed
    // most of them out of the cache since the last frame.
    if (!objects.Resize(cells))
        return false;
    for (u8 viewY = 0; viewY < n; ++viewY)
        for (u8 viewX = 0; viewX < n; ++viewX)
        {
            FieldObject* object = layout.ScreenToField(viewX, viewY);
            objects[u32(viewY) * n + viewX] = object;
            Prefetch(object);
        }
    CellLook now;
    for (u8 viewY = 0; viewY < n; ++viewY)
        for (u8 viewX = 0; viewX < n; ++viewX)
        {
            FieldObject* object = objects[u32(viewY) * n + viewX];
            now.Clear();
            if (object && object->NeedsRedraw())
            {
                object->DescribeLook(drawing, now);
                flashes = flashes || object->GetFlash() != 0;
                if (!now.IsEmpty() && !drawn.Append(Drawn{object, now.Bounds(), viewY}))
                    return false;
            }
            CellLook& last = looks[u32(viewY) * n + viewX];
            if (compare && !now.Matches(last))
                AddPart(Covering(last.Bounds(), now.Bounds()));
            last = now;
        }
    known = n > 0;
    return compare;
}

void BattleViewChanges::AddPart(Rect rect)
{
    rect.Intersect(within);
    if (rect.IsEmpty())
        return;
    // The rectangle joins the part whose union with it adds the fewest pixels, when that adds none
    // or when there is no room for another part.
    u16 best = 0;
    i32 least = 0;
    for (u16 i = 0; i < count; ++i)
        if (const i32 waste = Waste(parts[i], rect); i == 0 || waste < least)
        {
            least = waste;
            best = i;
        }
    if (count > 0 && (least <= 0 || count == MaxParts))
        parts[best] = Covering(parts[best], rect);
    else
        parts[count++] = rect;
}
