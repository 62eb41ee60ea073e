/*
 * Remembers the current heap and makes it current again after destroying its own.
 */
#include "bench/NestedHeap.h"

NestedHeap::NestedHeap() : outer(Heap::Current()), heap(std::make_unique<MallocHeap>()) {}

NestedHeap::~NestedHeap()
{
    heap.reset();
    if (outer)
        outer->MakeCurrent();
}
