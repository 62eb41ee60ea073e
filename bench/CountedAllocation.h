#pragma once

// The ordinary allocation (operator new and delete), counted, for benchmarks that report the heap
// an operation takes beside the framework heap's peak: liveBytes and peakBytes. Included by exactly
// one file of a benchmark program, since it replaces the program's operators.

#include <cstddef>
#include <cstdlib>
#include <new>

// The ordinary allocation, counted: every block carries its size in front of it.
namespace
{
size_t liveBytes = 0;
size_t peakBytes = 0;
constexpr size_t Header = alignof(std::max_align_t);

void* Counted(size_t size)
{
    void* block = std::malloc(size + Header);
    if (!block)
        throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    liveBytes += size;
    if (liveBytes > peakBytes)
        peakBytes = liveBytes;
    return static_cast<char*>(block) + Header;
}

void Uncounted(void* pointer)
{
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - Header;
    liveBytes -= *static_cast<size_t*>(block);
    std::free(block);
}
} // namespace

void* operator new(size_t size)
{
    return Counted(size);
}
void* operator new[](size_t size)
{
    return Counted(size);
}
void operator delete(void* pointer) noexcept
{
    Uncounted(pointer);
}
void operator delete[](void* pointer) noexcept
{
    Uncounted(pointer);
}
void operator delete(void* pointer, size_t) noexcept
{
    Uncounted(pointer);
}
void operator delete[](void* pointer, size_t) noexcept
{
    Uncounted(pointer);
}

