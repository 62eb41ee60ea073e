#pragma once

// An off-screen canvas whose pixels are a data block of the block registry, owned by the canvas:
// the surface every form draws into. Lock and Unlock lock the block. Every resize zeroes the
// block; without a registry, or when the block cannot be made or resized, the canvas has no pixels.

#include "media/canvas/OffscreenCanvas.h"

class DataBlock;

class BlockCanvas : public OffscreenCanvas
{
public:
    BlockCanvas() = default;
    explicit BlockCanvas(const Size& size) { Resize(size); }
    ~BlockCanvas() override;

    void Lock() override;
    void Unlock() override;
    bool Resize(const Size& size) override;

    DataBlock* Block() const { return block; }

private:
    void ReleaseBlock();

    DataBlock* block = nullptr;
};
