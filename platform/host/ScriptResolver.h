#pragma once

// What the input script (HostScript) asks of the program it plays into: where a named component
// is, which form is active, how the program's screen lies in the window, and the screen as the
// program draws it. The host knows none of that; the layer that shows forms installs one resolver
// (see Hook) and may extend what a target names (a game may add "land:ID" beside component paths).
//
// Points here are points of the screen as the program draws it: turned when the program turned its
// screen, halved where the display draws at half size. With nothing installed the script's points
// are the window's, targets resolve to nothing, no form is ever active and a picture of the screen
// is the display's own image.

#include "foundation/Hook.h"

#include <cstdint>
#include <string>
#include <vector>

class ScriptResolver : public Hook<ScriptResolver>
{
public:
    // The point to tap for the target (the text after '@'): the middle of the visible part of a
    // shown component. False with the reason ("no component ...", "... is hidden") in `why`.
    virtual bool Locate(const std::string& target, int& x, int& y, std::string& why);
    // True when the form of that name is the active one.
    virtual bool IsActive(const std::string& form);
    // The screen's size as the program draws it; false when the resolver does not know it.
    virtual bool ScreenSize(int& width, int& height);
    // The window point that shows the screen point; unchanged in the base.
    virtual void ToWindow(int& x, int& y);
    // The screen as the program draws it, RGB565 rows from the top; false when the resolver has no
    // screen to give (the display's own image is taken then).
    virtual bool Capture(std::vector<std::uint16_t>& pixels, int& width, int& height);
    // Where the forms shown do not fit the screen, one line each (the program's fit check); none in
    // the base.
    virtual void CheckFit(std::vector<std::string>& failures);
};
