/*
 * Replaces the global new and delete with forms that call malloc and free and record each block's
 * requested size in front of it, so that delete can take that size off the live total. Allocate
 * raises the live bytes, the peak and the allocation count; Release lowers only the live bytes. As
 * a result, the peak holds the highest point since the last RestartPeak.
 */
#include "bench/ObjectCounter.h"

#include <cstdlib>
#include <cstring>
#include <new>

// Each block carries its size in a header of 16 bytes, which keeps the alignment new promises.
// Only the plain forms are replaced; over-aligned new and delete keep the library's own pair.

namespace
{
constexpr std::size_t HeaderSize = 16;

u64 live = 0;
u64 peak = 0;
u64 allocations = 0;

void* Allocate(std::size_t size)
{
    // A request of zero bytes still takes a header of its own, so new of nothing gets a distinct
    // block.
    auto* raw = static_cast<unsigned char*>(std::malloc(HeaderSize + size));
    if (!raw)
        return nullptr;
    // Release reads this size back from the block's address minus HeaderSize, so every block freed
    // here must have come from Allocate.
    std::memcpy(raw, &size, sizeof size);
    live += size;
    if (live > peak)
        peak = live;
    ++allocations;
    return raw + HeaderSize;
}

void Release(void* block)
{
    // Deleting null does nothing, as delete must.
    if (!block)
        return;
    unsigned char* raw = static_cast<unsigned char*>(block) - HeaderSize;
    std::size_t size;
    std::memcpy(&size, raw, sizeof size);
    // New of 40 bytes followed by its delete takes live from 0 to 40 and back to 0, while the peak
    // stays at 40.
    live -= size;
    std::free(raw);
}
} // namespace

u64 ObjectCounter::Live()
{
    return live;
}

u64 ObjectCounter::Peak()
{
    return peak;
}

u64 ObjectCounter::Allocations()
{
    return allocations;
}

void ObjectCounter::RestartPeak()
{
    peak = live;
}

void* operator new(std::size_t size)
{
    if (void* block = Allocate(size))
        return block;
    // Only the plain forms throw; the nothrow forms pass Allocate's null straight back.
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void operator delete(void* block) noexcept
{
    Release(block);
}

void operator delete[](void* block) noexcept
{
    Release(block);
}

// The sized forms ignore the size they are given and use the one in the header.
void operator delete(void* block, std::size_t) noexcept
{
    Release(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    Release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}
