/*
 * Implements the private-heap calls on top of malloc. HeapCreate records each PrivateHeap in a set
 * of live heaps. HeapAlloc puts a BlockHeader in front of every block, which links the block into
 * its heap's doubly linked list and keeps the size the caller asked for. The other calls find that
 * header by stepping back one header from the caller's pointer. Every call checks the handle
 * against the live set first, and allocation and growth pass through Refused, which consults the
 * current backend and the heap's maximum against inUse.
 */
#include "platform/host/WinMemory.h"

#include "platform/host/HostBackend.h"
#include "platform/host/LastError.h"

#include <cstdlib>
#include <unordered_set>

// A private heap is a list of blocks from the C runtime's allocator, each behind a header that
// links it into its heap and keeps the size it was asked for; destroying the heap frees whatever
// blocks are left, as on the device. A maximum size, when given, bounds the bytes in use.

namespace
{
struct BlockHeader;

// A maximum of 0 means no bound; inUse is the sum of the size fields of the blocks on the list,
// and blocks is the list's head, newest first.
struct PrivateHeap
{
    std::size_t maximum = 0;
    std::size_t inUse = 0;
    BlockHeader* blocks = nullptr;
};

// 32 bytes keep the blocks handed out aligned as malloc's are.
struct alignas(16) BlockHeader
{
    BlockHeader* previous;
    BlockHeader* next;
    // The byte count the caller asked for, not what malloc may round up to; HeapSize and the inUse
    // accounting both use it.
    std::size_t size;
    // Lets HeaderOf refuse a block that is handed to a heap other than its own.
    PrivateHeap* heap;
};

// A function-local static, so the set exists whenever the first heap call runs, whatever the order
// of static initialization.
std::unordered_set<PrivateHeap*>& LiveHeaps()
{
    static std::unordered_set<PrivateHeap*> heaps;
    return heaps;
}

// A handle counts only while it is in the live set, so after HeapDestroy the same pointer fails
// with ERROR_INVALID_HANDLE.
PrivateHeap* HeapOf(HANDLE handle)
{
    auto* heap = static_cast<PrivateHeap*>(handle);
    if (!heap || LiveHeaps().count(heap) == 0)
    {
        LastError::Set(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return heap;
}

BlockHeader* HeaderOf(PrivateHeap* heap, const void* block)
{
    if (!block)
        return nullptr;
    // HeapAlloc returns header + 1, so the header lies just before the block; a null block yields
    // null without setting an error.
    auto* header = reinterpret_cast<BlockHeader*>(const_cast<void*>(block)) - 1;
    if (header->heap != heap)
    {
        LastError::Set(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return header;
}

// Pushes at the head in constant time.
void Link(PrivateHeap* heap, BlockHeader* header)
{
    header->previous = nullptr;
    header->next = heap->blocks;
    if (heap->blocks)
        heap->blocks->previous = header;
    heap->blocks = header;
}

// A header with no previous is the head, so the head moves on to its next; the header's own links
// are left unchanged.
void Unlink(PrivateHeap* heap, BlockHeader* header)
{
    if (header->previous)
        header->previous->next = header->next;
    else
        heap->blocks = header->next;
    if (header->next)
        header->next->previous = header->previous;
}

bool Refused(PrivateHeap* heap, std::size_t more)
{
    HostBackend* backend = HostBackend::Current();
    // Example: maximum 100, inUse 80, more 30 gives 110 > 100, refused. A maximum of 0 skips the
    // bound, and the backend can refuse regardless of it.
    if ((backend && backend->RefusesAllocation()) || (heap->maximum && heap->inUse + more > heap->maximum))
    {
        LastError::Set(ERROR_NOT_ENOUGH_MEMORY);
        return true;
    }
    return false;
}
} // namespace

// Flags and initial size are ignored; only the maximum is kept.
HANDLE HeapCreate(DWORD, std::size_t, std::size_t maximumSize)
{
    HostBackend* backend = HostBackend::Current();
    if (backend && backend->RefusesHeap())
    {
        LastError::Set(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* heap = new PrivateHeap;
    heap->maximum = maximumSize;
    LiveHeaps().insert(heap);
    return heap;
}

BOOL HeapDestroy(HANDLE handle)
{
    PrivateHeap* heap = HeapOf(handle);
    if (!heap)
        return FALSE;
    // Frees every block still on the list, so blocks the caller never freed go with the heap.
    while (BlockHeader* header = heap->blocks)
    {
        Unlink(heap, header);
        std::free(header);
    }
    LiveHeaps().erase(heap);
    delete heap;
    return TRUE;
}

void* HeapAlloc(HANDLE handle, DWORD, std::size_t bytes)
{
    PrivateHeap* heap = HeapOf(handle);
    // The last test keeps sizeof(BlockHeader) + bytes from wrapping around in size_t.
    if (!heap || Refused(heap, bytes) || bytes > SIZE_MAX - sizeof(BlockHeader))
        return nullptr;
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + bytes));
    if (!header)
    {
        LastError::Set(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    header->size = bytes;
    header->heap = heap;
    Link(heap, header);
    heap->inUse += bytes;
    return header + 1;
}

void* HeapReAlloc(HANDLE handle, DWORD, void* block, std::size_t bytes)
{
    PrivateHeap* heap = HeapOf(handle);
    BlockHeader* header = heap ? HeaderOf(heap, block) : nullptr;
    if (!header)
    {
        if (heap && !block)
            LastError::Set(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Only growth counts against the maximum: shrinking 100 to 40 gives 0, growing 40 to 100 gives
    // 60.
    std::size_t more = bytes > header->size ? bytes - header->size : 0;
    if (Refused(heap, more) || bytes > SIZE_MAX - sizeof(BlockHeader))
        return nullptr;
    // Unlinked first because realloc may move the block, which would leave its neighbours pointing
    // at the old address; it is relinked on either outcome.
    Unlink(heap, header);
    auto* moved = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + bytes));
    if (!moved)
    {
        // The old block stays as it was.
        Link(heap, header);
        LastError::Set(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // realloc carries the header across, so moved->size still holds the old size: inUse 150, old
    // 40, new 100 gives 210.
    heap->inUse = heap->inUse - moved->size + bytes;
    moved->size = bytes;
    Link(heap, moved);
    return moved + 1;
}

BOOL HeapFree(HANDLE handle, DWORD, void* block)
{
    PrivateHeap* heap = HeapOf(handle);
    BlockHeader* header = heap ? HeaderOf(heap, block) : nullptr;
    if (!header)
        return heap && !block ? TRUE : FALSE;
    Unlink(heap, header);
    heap->inUse -= header->size;
    std::free(header);
    return TRUE;
}

std::size_t HeapSize(HANDLE handle, DWORD, const void* block)
{
    PrivateHeap* heap = HeapOf(handle);
    BlockHeader* header = heap ? HeaderOf(heap, block) : nullptr;
    // Answers (size_t)-1 on any failure, a null block included.
    return header ? header->size : static_cast<std::size_t>(-1);
}

void GlobalMemoryStatus(MEMORYSTATUS* status)
{
    // Writes nothing when the caller's length is smaller than the structure.
    if (!status || status->dwLength < sizeof *status)
        return;
    HostBackend* backend = HostBackend::Current();
    std::uint64_t available = backend ? backend->AvailableMemory() : 0;
    DWORD length = status->dwLength;
    *status = MEMORYSTATUS{};
    status->dwLength = length;
    // Clamped to 32 bits: 5 GiB reads as 0xFFFFFFFF.
    status->dwAvailPhys = available > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<DWORD>(available);
}
