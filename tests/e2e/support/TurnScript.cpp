/*
 * Builds a run's script text one line per step, each line prefixed by its delay as "+MS ", and
 * returns the script itself so steps chain. Menu, Glance and EndTurn are fixed chains of the
 * simple steps, with their default delays.
 */
#include "tests/e2e/support/TurnScript.h"

namespace
{
std::string After(int ms)
{
    return "+" + std::to_string(ms) + " ";
}
} // namespace

TurnScript& TurnScript::Tap(const std::string& target, int after)
{
    text += After(after) + "tap @" + target + "\n";
    return *this;
}

TurnScript& TurnScript::Hold(const std::string& target, int ms, int after)
{
    // Two lines: the press `after` ms after the step before, then the release `ms` later, both at
    // the same target.
    text += After(after) + "down @" + target + "\n" + After(ms) + "up @" + target + "\n";
    return *this;
}

TurnScript& TurnScript::Key(int key, int after)
{
    text += After(after) + "key " + std::to_string(key) + "\n";
    return *this;
}

TurnScript& TurnScript::Type(const std::string& typed, int after)
{
    // Each byte, read as unsigned, becomes its own "char" line with the same delay, so "ab" gives
    // "char 97" and then "char 98".
    for (const unsigned char c : typed)
        text += After(after) + "char " + std::to_string(c) + "\n";
    return *this;
}

TurnScript& TurnScript::Wait(const std::string& form, int most, int after)
{
    text += After(after) + "wait @" + form + " " + std::to_string(most) + "\n";
    return *this;
}

TurnScript& TurnScript::Shot(const std::string& name, int after)
{
    text += After(after) + "shot " + shots + "/" + prefix + name + ".png\n";
    return *this;
}

TurnScript& TurnScript::Close(int after)
{
    text += After(after) + "close\n";
    return *this;
}

TurnScript& TurnScript::Menu(const std::string& item)
{
    return Tap("MapScreen.TitleBar.MenuButton").Tap("GameMenu.*." + item);
}

TurnScript& TurnScript::Glance(const std::string& tap, const std::string& form, const std::string& shot)
{
    if (!tap.empty())
        Tap(tap);
    // With an empty `tap` only the wait, the picture, the close and the wait for the map are
    // written, for a dialog something else opens.
    return Wait(form, 3000).Shot(shot).Key(27).Wait("MapScreen", 3000);
}

TurnScript& TurnScript::EndTurn(int most)
{
    return Tap("MapScreen.SideBar.TurnButton")
        .Wait("MessageBox", 2000)
        .Tap("MessageBox.ButtonsFrame.YesButton")
        .Wait("TurnDialog", most);
}
