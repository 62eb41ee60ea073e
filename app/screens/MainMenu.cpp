#include "app/screens/MainMenu.h"

#include "app/GameApplication.h"
#include "app/screens/MainScreen.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/session/HallOfFame.h"

namespace
{
constexpr BoundChild MainMenuChildren[] = {
    {"NewGameButton", true}, {"SwitchButton", true}, {"FameButton", true},
    {"OrvendaLogo", false},  {"LumoraLogo", false},
};
} // namespace

const ChildBindings MainMenu::Bindings(MainMenuChildren, &Frame::Bindings);

MainMenu::MainMenu(Frame* parent, const Node& node) : Frame(parent, node)
{
    visible = 0;
}

void MainMenu::BindChildren()
{
    newGameButton = FindChild("NewGameButton");
    switchButton = FindChild("SwitchButton");
    fameButton = FindChild("FameButton");
    orvendaLogo = FindChild("OrvendaLogo");
    lumoraLogo = FindChild("LumoraLogo");
}

void MainMenu::OnShow()
{
    Frame::OnShow();
    UpdateButtons();
}

void MainMenu::UpdateButtons()
{
    const GameApplication* game = GameApplication::Current();
    if (switchButton)
        switchButton->SetEnabled(game && game->HasSwitchGame());
    const HallOfFame* fame = HallOfFame::Current();
    const MainScreen* screen = MainScreen::Current();
    if (fameButton)
        fameButton->SetEnabled(fame && !fame->IsEmpty() && screen && screen->FindPage("FameMenu"));
    const bool odd = (PreferenceCatalogue::GetInteger("PlayedGames") & 1) != 0;
    if (orvendaLogo)
        orvendaLogo->SetVisible(!odd);
    if (lumoraLogo)
        lumoraLogo->SetVisible(odd);
}
