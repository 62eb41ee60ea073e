#include "platform/wince/CeGraphics.h"

#include "platform/wince/CeDisplay.h"

CeGraphics* CeGraphics::current = nullptr;

CeGraphics::CeGraphics()
{
    current = this;
    new CeDisplay;
}

CeGraphics::~CeGraphics()
{
    delete ScreenCanvas::Current();
    if (current == this)
        current = nullptr;
}
