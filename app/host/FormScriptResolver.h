#pragma once

// What an input script (platform/host/HostScript.h) finds in the program: "@PATH" names a
// component by its dotted path from a form's name (Application::FindByPath), tapped in the middle
// of its visible part; it must be shown (its form open, it and its ancestors visible) and not
// wholly clipped away. A form is active when the Application says it is. Script points are the
// screen canvas's (turned with it, halved with a half-size display) and reach the window through
// the inverse of the canvas's own point mapping; a picture of the screen is the canvas's pixels,
// and the fit check at a picture is FitCheck over the forms shown.
//
// The programs and the form viewer install one (see Hook); the game derives from it to name more
// kinds of target ("land:ID") and hands the rest to Locate here.

#include "foundation/geometry/Rect.h"
#include "platform/host/ScriptResolver.h"

class Component;

class FormScriptResolver : public ScriptResolver
{
public:
    bool Locate(const std::string& target, int& x, int& y, std::string& why) override;
    // A component disabled (itself or a parent) or covered by a shown modal form (one above it over
    // the point Locate taps, or a modal dialog above it anywhere, which swallows presses outside
    // itself) is no place to press; a target that names no shown component is left to Locate.
    bool Pressable(const std::string& target, std::string& why) override;
    bool IsActive(const std::string& form) override;
    bool ScreenSize(int& width, int& height) override;
    void ToWindow(int& x, int& y) override;
    bool Capture(std::vector<std::uint16_t>& pixels, int& width, int& height) override;
    // The fit check (FitCheck) over the visible forms: "KEY  (DETAIL)" a failure.
    void CheckFit(std::vector<std::string>& failures) override;

private:
    // The component the path names, of the shown form of its name when there is one (else of the
    // first); null when none. `shown` and `area` (its visible part) as the check found them.
    static Component* Find(const std::string& target, bool& shown, Rect& area);
};
