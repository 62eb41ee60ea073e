/*
 * Makes the display on construction and deletes ScreenCanvas::Current on destruction.
 */
#include "platform/wince/CeGraphics.h"

#include "platform/wince/CeDisplay.h"

CeGraphics::CeGraphics()
{
    new CeDisplay;
}

CeGraphics::~CeGraphics()
{
    delete ScreenCanvas::Current();
}
