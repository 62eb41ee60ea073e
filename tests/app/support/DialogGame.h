#pragma once

// A new game at the first person's first turn on the map screen, for the tests, fuzz targets and
// benchmarks of the game's dialogs: the whole application (GameHarness) on the screen asked for,
// started on the preferences asked for (NewGamePreferences: by default a person against three
// computers on Fenreach, without the turn dialog, at the quick pace, the screens turned as the
// display lies). It finds the players and the lands the dialogs are opened on and runs the map
// screen's actions with an input script playing inside the dialogs they open.
//
//     DialogGame game({});
//     game.Select(game.Person()->GetLocation());
//     std::string error;
//     game.RunAction("Recruit", "0 wait @RecruitDialog 1000\n+0 key 27\n", error);

#include "foundation/Types.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Land;
class Player;

class DialogGame
{
public:
    struct Setup
    {
        i16 width = 240;
        i16 height = 320;
        NewGamePreferences preferences = {.landscape = std::nullopt};
        // Further fixture documents, packed beside the game's preferences.
        std::vector<std::pair<std::string, std::string>> files;
        // What the harness lets go on after a script (GameHarness::Setup).
        DWORD grace = GameHarness::Grace;
        DWORD bound = 0;
    };

    explicit DialogGame(const Setup& setup);
    ~DialogGame();

    // Whether the game runs at a person's turn on the map screen; otherwise Failure says why.
    bool IsRunning() const;
    std::string Failure() const;
    GameHarness& Harness() { return *harness; }

    // The current player (the person while their turn is open).
    static Player* Current();
    // The players of the session other than the current one, in session order.
    static std::vector<Player*> Others();
    // The first land of the map, in map order, for which the test holds; null when none does.
    static Land* FindLand(const std::function<bool(Land*)>& test);
    // Selects the land on the map view, as a tap would.
    static void Select(Land* land);

    // Runs the map screen's action; the script's input reaches the dialogs it opens.
    bool RunAction(const char* action, const std::string& script, std::string& error);
    bool Play(const std::string& script, std::string& error);

private:
    std::unique_ptr<GameHarness> harness;
};
