/*
 * Keeps its pixels in a data block from the current registry. The block is reused across resizes
 * while it can take the new size, and is released on destruction, on an empty size, or when
 * resizing fails.
 */
#include "media/canvas/BlockCanvas.h"

#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"

#include <cstring>

BlockCanvas::~BlockCanvas()
{
    ReleaseBlock();
}

void BlockCanvas::ReleaseBlock()
{
    if (block)
        block->Release();
    block = nullptr;
}

void BlockCanvas::Lock()
{
    if (block)
        block->Lock();
}

void BlockCanvas::Unlock()
{
    if (block)
        block->Unlock();
}

bool BlockCanvas::Resize(const Size& size)
{
    if (IsEmptySize(size))
    {
        ReleaseBlock();
        SetSurface(nullptr, size.width, size);
        return true;
    }
    // Two bytes per pixel, so 320 x 240 needs 153600 bytes.
    const u32 bytes = u32(size.width) * u32(size.height) * 2;
    if (block && !block->SetSize(bytes))
        ReleaseBlock();
    else if (!block)
    {
        DataBlockRegistry* registry = DataBlockRegistry::Current();
        block = registry ? registry->Add(bytes) : nullptr;
    }
    if (!block)
    {
        SetSurface(nullptr, 0, Size());
        return false;
    }
    // Locked only while the block is zeroed; later drawing locks it through Lock.
    block->Lock();
    std::memset(block->Data(), 0, bytes);
    block->Unlock();
    SetSurface(reinterpret_cast<u16*>(block->Data()), size.width, size);
    return true;
}
