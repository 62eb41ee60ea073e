#pragma once

// A heap of the host's own, current for the life of this object. The host stands in for the
// device's system, below the framework: what it does with the framework's file layer (the registry
// file, a screenshot) takes its buffers from here rather than from the program's heap, which may
// not exist yet or must not see the system's bookkeeping. The heap that was current before is
// current again afterwards. Nothing the framework allocates here may outlive the object.

class Heap;
class MallocHeap;

class PrivateHeap
{
public:
    PrivateHeap();
    ~PrivateHeap();

    PrivateHeap(const PrivateHeap&) = delete;
    PrivateHeap& operator=(const PrivateHeap&) = delete;

private:
    Heap* previous;
    MallocHeap* heap;
};
