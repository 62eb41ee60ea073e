#pragma once

// The main menu page of the start screen: buttons for a new game, the switch to the parked game and
// the hall of fame, and the two logos. Every time it shows, the switch button is enabled only while
// a parked game exists, the fame button only while the hall of fame holds an entry and the start
// screen has its page, and one logo shows by the parity of the preference "PlayedGames" (even: the
// maker's "OrvendaLogo", odd: the framework's "LumoraLogo"). The page starts hidden: the start
// screen shows it.

#include "ui/components/ChildBindings.h"
#include "ui/components/Frame.h"

class MainMenu : public Frame
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    MainMenu(Frame* parent, const Node& node);

    void OnShow() override;

    // The buttons and logos as the game's state is now.
    void UpdateButtons();

    Component* NewGameButton() const { return newGameButton; }
    Component* SwitchButton() const { return switchButton; }
    Component* FameButton() const { return fameButton; }
    Component* OrvendaLogo() const { return orvendaLogo; }
    Component* LumoraLogo() const { return lumoraLogo; }

private:
    Component* newGameButton = nullptr;
    Component* switchButton = nullptr;
    Component* fameButton = nullptr;
    Component* orvendaLogo = nullptr;
    Component* lumoraLogo = nullptr;
};
