/*
 * Keeps its pixels in one framework-heap buffer, which is freed on destruction and at every
 * resize.
 */
#include "media/canvas/HeapCanvas.h"

#include "foundation/memory/Heap.h"

#include <cstring>

HeapCanvas::~HeapCanvas()
{
    FrameworkFree(buffer);
}

bool HeapCanvas::Resize(const Size& size)
{
    // The buffer is freed before allocating, so each resize gets fresh memory and a failed
    // allocation leaves no buffer.
    FrameworkFree(buffer);
    buffer = nullptr;
    if (IsEmptySize(size))
    {
        SetSurface(nullptr, size.width, size);
        return true;
    }
    const u32 bytes = u32(size.width) * u32(size.height) * 2;
    buffer = static_cast<u16*>(FrameworkAlloc(bytes));
    if (!buffer)
    {
        SetSurface(nullptr, 0, Size());
        return false;
    }
    std::memset(buffer, 0, bytes);
    SetSurface(buffer, size.width, size);
    return true;
}
