/*
 * Binds the menu page's three required buttons and two optional logos from its record, and on each
 * show recomputes which buttons are enabled and which logo is visible from the game application,
 * hall of fame, start screen and the preference catalogue.
 */
#include "app/screens/MainMenu.h"

#include "app/GameApplication.h"
#include "app/screens/MainScreen.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/session/HallOfFame.h"

const BoundChild MainMenu::BoundChildren[] = {
    RequiredChild<&MainMenu::newGameButton>("NewGameButton"),
    RequiredChild<&MainMenu::switchButton>("SwitchButton"),
    RequiredChild<&MainMenu::fameButton>("FameButton"),
    OptionalChild<&MainMenu::orvendaLogo>("OrvendaLogo"),
    OptionalChild<&MainMenu::lumoraLogo>("LumoraLogo"),
};

const ChildBindings MainMenu::Bindings(BoundChildren, &Frame::Bindings);

MainMenu::MainMenu(Frame* parent, const Node& node) : Frame(parent, node)
{
    visible = 0;
}

void MainMenu::OnShow()
{
    Frame::OnShow();
    UpdateButtons();
}

void MainMenu::UpdateButtons()
{
    const GameApplication* game = GameApplication::Current();
    switchButton->SetEnabled(game && game->HasSwitchGame());
    const HallOfFame* fame = HallOfFame::Current();
    const MainScreen* screen = MainScreen::Current();
    fameButton->SetEnabled(fame && !fame->IsEmpty() && screen && screen->FindPage("FameMenu"));
    // Bit 0 of the count picks the logo: 4 played games gives even (first logo), 5 gives odd; the
    // logos are optional bindings and may be null, hence the checks below.
    const bool odd = (PreferenceCatalogue::GetInteger("PlayedGames") & 1) != 0;
    if (orvendaLogo)
        orvendaLogo->SetVisible(!odd);
    if (lumoraLogo)
        lumoraLogo->SetVisible(odd);
}
