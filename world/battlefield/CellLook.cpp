#include "world/battlefield/CellLook.h"

#include <cstdint>

void CellLook::Mix(u64 value)
{
    // A step of splitmix64 over the key and the value: any change in a value spreads over the key.
    u64 z = key ^ (value + Seed + (key << 6) + (key >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    key = z ^ (z >> 31);
}

void CellLook::Add(const void* shown, const void* through, u32 detail, const Rect& covered)
{
    Mix(u64(reinterpret_cast<std::uintptr_t>(shown)));
    Mix(u64(reinterpret_cast<std::uintptr_t>(through)));
    Mix(detail);
    Mix((u64(u16(covered.Left())) << 48) | (u64(u16(covered.Top())) << 32) |
        (u64(u16(covered.Width())) << 16) | u64(u16(covered.Height())));
    ++parts;
    if (covered.IsEmpty())
        return;
    if (bounds.IsEmpty())
        bounds = covered;
    else
        bounds.Unite(covered);
}

void CellLook::Clear()
{
    key = Seed;
    parts = 0;
    bounds = Rect();
}
