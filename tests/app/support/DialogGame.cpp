/*
 * Wraps a GameHarness started on a new game, finds the current session's players and lands through
 * static lookups, and runs map screen actions while a script plays inside what they open. The
 * constructor copies the setup into the harness setup and adds the preferences as one more fixture
 * document. Every later call reads the session, screens or harness current at that moment.
 */
#include "tests/app/support/DialogGame.h"

#include "app/screens/MapScreen.h"
#include "ui/actions/Action.h"
#include "world/map/Map.h"
#include "world/players/Player.h"
#include "world/rules/GameScreens.h"
#include "world/session/Session.h"

DialogGame::DialogGame(const Setup& setup)
{
    GameHarness::Setup game;
    game.width = setup.width;
    game.height = setup.height;
    game.options.newGame = true;
    game.files = setup.files;
    game.grace = setup.grace;
    game.bound = setup.bound;
    game.files.push_back({"Data/DialogGame.dat", setup.preferences.Record("DialogGame")});
    harness = std::make_unique<GameHarness>(game);
}

DialogGame::~DialogGame() = default;

bool DialogGame::IsRunning() const
{
    // Each check matters: a running harness may still show another screen or sit at a computer's
    // turn.
    return harness->IsRunning() && MapScreen::Current() && Current() && Current()->IsHuman();
}

std::string DialogGame::Failure() const
{
    if (!harness->IsRunning())
        return harness->Failure();
    // Reached when the harness runs but a screen or turn check in IsRunning failed.
    return "the game is not at the person's turn on the map screen";
}

Player* DialogGame::Current()
{
    Session* session = Session::Current();
    return session ? session->GetCurrentPlayer() : nullptr;
}

std::vector<Player*> DialogGame::Others()
{
    std::vector<Player*> others;
    // With no session the list stays empty.
    if (Session* session = Session::Current())
        for (Player* player : session->GetPlayers())
            if (player != Current())
                others.push_back(player);
    return others;
}

Land* DialogGame::FindLand(const std::function<bool(Land*)>& test)
{
    Session* session = Session::Current();
    // A missing session or map yields null without calling the test.
    if (!session || !session->GetMap())
        return nullptr;
    for (Land* land : session->GetMap()->GetLands())
        if (test(land))
            return land;
    return nullptr;
}

void DialogGame::Select(Land* land)
{
    if (GameScreens* screens = GameScreens::Current())
        screens->SelectLand(land);
}

bool DialogGame::RunAction(const char* action, const std::string& script, std::string& error)
{
    MapScreen* screen = MapScreen::Current();
    Action* found = screen ? screen->FindAction(action) : nullptr;
    if (!found)
    {
        error = std::string("the map screen has no action ") + action;
        return false;
    }
    // The action runs as PlayDuring's call, so a modal dialog it opens gets the script's input in
    // its own loop.
    return harness->PlayDuring(
        script, [found] { found->ExecuteNoArg(); }, error);
}

bool DialogGame::Play(const std::string& script, std::string& error)
{
    return harness->Play(script, error);
}
