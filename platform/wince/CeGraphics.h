#pragma once

// The graphics manager of the device. Making it makes the display, the one screen canvas
// (CeDisplay); deleting it deletes the screen canvas.

#include "foundation/CurrentInstance.h"
#include "media/graphics/GraphicsManager.h"

class CeGraphics : public GraphicsManager, public CurrentInstance<CeGraphics>
{
public:
    CeGraphics();
    ~CeGraphics() override;

    using CurrentInstance<CeGraphics>::Current;
};
