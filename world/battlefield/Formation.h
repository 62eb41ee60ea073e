#pragma once

// How the units of one troop branch stand when a side deploys ("Formations" of the world's battle
// field; a unit type names one under "Formation"). Each child of the formation's node is one slot
// in order, its first two values the slot's offset (dx, dy) from the group's centre, written for a
// group facing north: negative dy is towards the enemy. Unit k of a group takes slot k; a unit
// beyond the slots stands at the centre, and the deployment spreads such units to the nearest free
// cells.
//
// Offsets are signed bytes: values outside -128..127 are held there. The slots are a buffer of the
// framework heap, two bytes per slot.

#include "foundation/Types.h"

class Node;

class Formation
{
public:
    // How the deployment turns the offsets, by the direction the side faces: 0 north (as written),
    // 1 south (-dx, -dy), 2 west (dy, -dx), 3 east (-dy, dx).
    static constexpr u8 ModeCount = 4;

    explicit Formation(const Node* node);
    virtual ~Formation();

    Formation(const Formation&) = delete;
    Formation& operator=(const Formation&) = delete;

    // The offset of slot k; (0, 0) beyond the slots.
    virtual void GetOffset(u16 slot, i8& dx, i8& dy) const;
    // The cell of slot k for a group centred on (cx, cy) deploying in that mode on a grid of
    // `size` cells: the offset turned by the mode, each coordinate summed as a signed byte; below 0
    // it becomes 0, at or past the grid's side it becomes `size` (one beyond the last cell, which
    // the placing then brings inside).
    void GetPosition(u16 slot, u8 cx, u8 cy, u8 mode, u8 size, u8& x, u8& y) const;

    const char* GetName() const { return name; }
    u16 GetSlotCount() const { return count; }

private:
    const char* name = nullptr;
    i8* offsets = nullptr;
    u16 count = 0;
};
