#include "platform/host/files/PrivateHeap.h"

#include "foundation/memory/MallocHeap.h"

PrivateHeap::PrivateHeap() : previous(Heap::Current()), heap(new MallocHeap()) {}

PrivateHeap::~PrivateHeap()
{
    // A heap's destruction leaves no heap current; the previous one is made current after it.
    delete heap;
    if (previous)
        previous->MakeCurrent();
}
