#pragma once

// One run's input script for the whole-game driver, written line by line in the programs' script
// language: taps only at named targets ("@Form.Path", "@land:ID", "@GameMenu.*.Item"), keys,
// waits for forms, pictures and the close. Each step comes a little after the one before, so the
// program has painted and settled in between.

#include <string>
#include <utility>

class TurnScript
{
public:
    // Pictures go into the folder `shots` as PREFIXNAME.png.
    TurnScript(std::string shots, std::string prefix) : shots(std::move(shots)), prefix(std::move(prefix)) {}

    TurnScript& Tap(const std::string& target, int after = 300);
    // The stylus held down on the target for `ms` (a spin repeats meanwhile), then lifted there.
    TurnScript& Hold(const std::string& target, int ms, int after = 300);
    TurnScript& Key(int key, int after = 300);
    // The text's characters, one at a time, as hardware keys type them.
    TurnScript& Type(const std::string& typed, int after = 100);
    TurnScript& Wait(const std::string& form, int most = 5000, int after = 300);
    TurnScript& Shot(const std::string& name, int after = 300);
    TurnScript& Close(int after = 500);

    // The game menu's item chosen from the map screen's menu button.
    TurnScript& Menu(const std::string& item);
    // A dialog opened by the tap, pictured as `shot` and closed by Escape, back on the map screen.
    TurnScript& Glance(const std::string& tap, const std::string& form, const std::string& shot);
    // The turn button, the question whether the turn ends answered yes, then the next human turn
    // waited for (at most `most` ms: the computers' turns run between) until its turn dialog shows.
    TurnScript& EndTurn(int most);

    const std::string& Text() const { return text; }

private:
    std::string shots;
    std::string prefix;
    std::string text;
};
