#pragma once

// An off-screen canvas whose pixels are one buffer of the framework heap, owned by the canvas.

#include "media/canvas/OffscreenCanvas.h"

class HeapCanvas : public OffscreenCanvas
{
public:
    HeapCanvas() = default;
    explicit HeapCanvas(const Size& size) { Resize(size); }
    ~HeapCanvas() override;

    bool Resize(const Size& size) override;

private:
    u16* buffer = nullptr;
};
