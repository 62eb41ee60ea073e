#pragma once

// A new game of a person against three computers on Fenreach, at the person's first turn on the
// map screen, for the tests, fuzz targets and benchmarks of the game's dialogs: the whole
// application (GameHarness) without the turn dialog, at the quick pace, with "ConfirmEndTurn" as
// asked. It finds the lands the dialogs are opened on and runs the map screen's actions with an
// input script playing inside the dialogs they open.
//
//     DialogGame game({});
//     game.Select(game.Person()->GetLocation());
//     std::string error;
//     game.RunAction("Recruit", "0 wait @RecruitDialog 1000\n+0 key 27\n", error);

#include "foundation/Types.h"
#include "tests/app/support/GameHarness.h"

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
        bool confirmEndTurn = false;
        // Further fixture documents, packed beside the game's preferences.
        std::vector<std::pair<std::string, std::string>> files;
        // What the harness lets go on after a script (GameHarness::Setup).
        DWORD grace = GameHarness::Grace;
        DWORD bound = 0;
    };

    explicit DialogGame(const Setup& setup);
    ~DialogGame();

    bool IsRunning() const;
    std::string Failure() const;
    GameHarness& Harness() { return *harness; }

    // The current player (the person while their turn is open).
    static Player* Current();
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
