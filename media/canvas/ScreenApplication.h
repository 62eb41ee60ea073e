#pragma once

// How the screen canvas reaches the application that draws on it, which lives in the user-interface
// layer above. That layer installs one ScreenApplication at start-up; with none installed (tests,
// tools, the platform on its own) a turned or resized screen tells nobody.
//
// The installer keeps ownership. Installing into an occupied slot is a fault of the installer;
// destroying the installed hook uninstalls it.

class ScreenApplication
{
public:
    ScreenApplication() = default;
    ScreenApplication(const ScreenApplication&) = delete;
    ScreenApplication& operator=(const ScreenApplication&) = delete;
    virtual ~ScreenApplication();

    // Marks the whole screen for repainting.
    virtual void InvalidateScreen();
    // Repaints what is marked, at once.
    virtual void Update();
    // The screen canvas has a new size: the application takes it and lays its forms out again.
    virtual void ScreenChanged();

    static ScreenApplication* Current() { return current; }
    // The slot must be empty.
    static void Install(ScreenApplication* application);

private:
    static ScreenApplication* current;
};
