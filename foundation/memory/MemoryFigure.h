#pragma once

// The program's one memory figure, the number it compares with the device's 8 MB heap: the bytes
// the framework's heap has in use plus the bytes of the data blocks (pixel surfaces, picture
// pixels, sounds) that live outside it. On the device the block registry takes its blocks' bytes
// from the C runtime rather than from the private heap, so the heap's own count misses the largest
// part of what the program holds; the registries of tools and tests take them from the heap, where
// they are already counted and are not added twice.
//
// The memory indicator, the form cache's eviction and every benchmark that reports a share of the
// device's memory use this figure.

#include "foundation/Types.h"

class Heap;

class MemoryFigure
{
public:
    // The program memory the device gives the game, against which the figure is measured.
    static constexpr u32 DeviceHeap = 0x800000;

    // The heap's bytes in use plus the bytes of the current registry's blocks kept outside it;
    // 0 for no heap.
    static u64 InUse(const Heap* heap);
    // The same with the heap's peak in place of its bytes in use (the blocks as they are now).
    static u64 Peak(const Heap* heap);
    // The bytes as a percentage of DeviceHeap.
    static double PercentOfDevice(double bytes);
    // The bytes of the current registry's blocks that the heap does not count.
    static u64 BlocksOutsideHeap();
};
