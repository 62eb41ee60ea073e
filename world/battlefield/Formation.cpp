/*
 * Reads a formation's slot offsets from its node into a heap buffer of two signed bytes per slot,
 * dx then dy. GetPosition takes a slot's offset through GetOffset, turns it by the facing mode and
 * places each coordinate on the grid with Held.
 */
#include "world/battlefield/Formation.h"

#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"

namespace
{
i8 Offset(i32 value)
{
    // Clamps rather than wraps: 200 gives 127 and -300 gives -128.
    return static_cast<i8>(value < -128 ? -128 : value > 127 ? 127 : value);
}

// The coordinate a signed-byte sum gives, held to the grid: 0 below it, `size` at or past it.
u8 Held(i32 centre, i32 offset, u8 size)
{
    i32 sum = static_cast<i8>(static_cast<u8>(centre + offset));
    if (sum < 0)
        return 0;
    return sum >= size ? size : static_cast<u8>(sum);
}
} // namespace

Formation::Formation(const Node* node)
{
    if (!node)
        return;
    name = node->GetName();
    u16 slots = node->ChildCount();
    if (slots == 0)
        return;
    offsets = static_cast<i8*>(FrameworkAlloc(u32(slots) * 2));
    // Without room the formation has no slots: every unit stands at the centre.
    if (!offsets)
        return;
    // count is set only once the buffer exists, so GetOffset's bounds check also keeps it from
    // reading a null buffer.
    count = slots;
    for (u16 i = 0; i < slots; i++)
    {
        const Node* slot = node->Child(i);
        offsets[2 * i] = Offset(slot->GetInteger(0, 0));
        offsets[2 * i + 1] = Offset(slot->GetInteger(1, 0));
    }
}

Formation::~Formation()
{
    FrameworkFree(offsets);
}

void Formation::GetOffset(u16 slot, i8& dx, i8& dy) const
{
    dx = slot < count ? offsets[2 * slot] : 0;
    dy = slot < count ? offsets[2 * slot + 1] : 0;
}

void Formation::GetPosition(u16 slot, u8 cx, u8 cy, u8 mode, u8 size, u8& x, u8& y) const
{
    i8 dx = 0;
    i8 dy = 0;
    GetOffset(slot, dx, dy);
    i32 turnedX = dx;
    i32 turnedY = dy;
    // Mode 2 turns the offset (3, -2) into (-2, -3); a mode of 4 or more keeps the offset as
    // written.
    switch (mode)
    {
    case 1:
        turnedX = -dx;
        turnedY = -dy;
        break;
    case 2:
        turnedX = dy;
        turnedY = -dx;
        break;
    case 3:
        turnedX = -dy;
        turnedY = dx;
        break;
    default:
        break;
    }
    x = Held(cx, turnedX, size);
    y = Held(cy, turnedY, size);
}
