#pragma once

// How the screen canvas reaches the application that draws on it, which lives in the user-interface
// layer above. That layer installs one ScreenApplication at start-up (see Hook); with none
// installed (tests, tools, the platform on its own), and in the base, a turned or resized screen
// tells nobody.

#include "foundation/Hook.h"

class ScreenApplication : public Hook<ScreenApplication>
{
public:
    // Marks the whole screen for repainting.
    virtual void InvalidateScreen();
    // Repaints what is marked, at once.
    virtual void Update();
    // The screen canvas has a new size: the application takes it and lays its forms out again.
    virtual void ScreenChanged();
};
