#pragma once

// What stands behind a window handle of the host stand-in: the window's class, procedure, size,
// visibility and update region. The backend owns every window; a window handle is valid while the
// backend lists it. One further kind of window stands for the main window of another process that
// holds our class (a second start finds it with FindWindowW); it only takes SetForegroundWindow.
//
// The update region is kept as its bounding rectangle, which is what GetUpdateRect reports; a
// validated rectangle removes what it covers when the rest is still one rectangle, else nothing.

#include "platform/host/WinTypes.h"

#include <string>

struct HostWindow
{
    std::u16string className;
    std::u16string title;
    WNDPROC procedure = nullptr;
    int width = 0;
    int height = 0;
    bool visible = false;
    bool minimized = false;
    bool hasUpdate = false;
    RECT update{0, 0, 0, 0};
    // Stands for another process's window of this class.
    bool remote = false;
    // The backend's own window, if it makes one.
    void* native = nullptr;

    // Adds the rectangle (null: the whole window), clipped to the window, to the update region.
    void Invalidate(const RECT* rect);
    // Removes the rectangle (null: everything) from the update region.
    void Validate(const RECT* rect);
    // Paints are due while the window is shown, not minimised, and has something to update.
    bool NeedsPaint() const { return visible && !minimized && hasUpdate; }
};
