#include "media/canvas/ScreenApplication.h"

#include <cassert>

ScreenApplication* ScreenApplication::current = nullptr;

ScreenApplication::~ScreenApplication()
{
    if (current == this)
        current = nullptr;
}

void ScreenApplication::InvalidateScreen() {}

void ScreenApplication::Update() {}

void ScreenApplication::ScreenChanged() {}

void ScreenApplication::Install(ScreenApplication* application)
{
    assert(application && !current);
    current = application;
}
