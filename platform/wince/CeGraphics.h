#pragma once

// The graphics manager of the device. Making it makes the display, the one screen canvas
// (CeDisplay); deleting it deletes the screen canvas.

#include "media/graphics/GraphicsManager.h"

class CeGraphics : public GraphicsManager
{
public:
    CeGraphics();
    ~CeGraphics() override;

    static CeGraphics* Current() { return current; }

private:
    static CeGraphics* current;
};
