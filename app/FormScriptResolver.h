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

#include "platform/host/ScriptResolver.h"

class FormScriptResolver : public ScriptResolver
{
public:
    bool Locate(const std::string& target, int& x, int& y, std::string& why) override;
    bool IsActive(const std::string& form) override;
    bool ScreenSize(int& width, int& height) override;
    void ToWindow(int& x, int& y) override;
    bool Capture(std::vector<std::uint16_t>& pixels, int& width, int& height) override;
    // The fit check (FitCheck) over the visible forms: "KEY  (DETAIL)" a failure.
    void CheckFit(std::vector<std::string>& failures) override;
};
