#pragma once

// The program's one memory figure, the number it compares with the device's 8 MB heap: the bytes
// the framework's heap has in use plus the bytes of the data blocks (pixel surfaces, picture
// pixels, sounds) that live outside it. On the device the block registry takes its blocks' bytes
// from the C runtime rather than from the private heap, so the heap's own count misses the largest
// part of what the program holds; the registries of tools and tests take them from the heap, where
// they are already counted and are not added twice.
//
// The peak is followed as it happens, for each heap apart (tests and benchmarks nest heaps of their
// own inside the program's): every growth of the heap's bytes or of the blocks outside it is noted.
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
    // The highest InUse of the heap since it was made or its peak restarted, the blocks counted as
    // they were at that moment (not as they are when the peak is read: a form that closed since
    // still counts with its surfaces); 0 for no heap.
    static u64 Peak(const Heap* heap);
    // The figure's peak starts again from what is in use now: a run that measures a step of its
    // own.
    static void RestartPeak(const Heap* heap);
    // Takes the figure as it is now into the heap's peak. The heap calls it as its bytes grow and
    // the block registry, on the current heap, as its blocks outside the heap grow.
    static void Note(const Heap* heap);
    // The heap is going: its peak is no longer followed.
    static void Forget(const Heap* heap);
    // The bytes as a percentage of DeviceHeap.
    static double PercentOfDevice(double bytes);
    // The bytes of the current registry's blocks that the heap does not count.
    static u64 BlocksOutsideHeap();
};
