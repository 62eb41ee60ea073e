#pragma once

// The game's dialogs over a running game (DialogGame): a new game of one person against computers,
// started on the person's first turn on the map screen, upright, without the turn dialog, at the
// quick pace. Each test starts the game it needs (the map, the number of players, the screen,
// whether acts are confirmed).

#include "tests/app/RecordingRunLog.h"
#include "tests/app/support/DialogGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Player;

class SessionFixture : public ::testing::Test
{
protected:
    struct Game
    {
        const char* map = "Fenreach";
        u16 players = 3;
        bool confirm = false;
        // Fixture documents packed beside the preferences.
        std::vector<std::pair<std::string, std::string>> files = {};
        i16 width = 240;
        i16 height = 320;
    };

    void Start(const Game& setup);
    void TearDown() override;

    // Plays the script while the call runs a modal window; a failed step or a window left open
    // fails the test.
    void During(const std::string& script, const std::function<void()>& call);
    // Runs the work once, the milliseconds after now, inside whatever loop runs then (a modal
    // window's, to look at it while it is open).
    static void After(u32 milliseconds, std::function<void()> work);
    // Plays the script into the main loop.
    void Play(const std::string& script);

    // An opaque backdrop over the map screen, so that a golden picture shows the dialog alone (the
    // game's own screens change on their own).
    void CoverScreen();
    // The screen 300 ms after the form opened within the call, against the golden picture
    // "<name>-<width>x<height>"; the script's steps before the shot come first, Escape after it.
    void Golden(const std::string& name, const char* form, const std::function<void()>& call,
                const std::string& before = "");

    // The run-log lines that tell a turn's end.
    size_t TurnEnds() const;

    RecordingRunLog log;
    std::unique_ptr<DialogGame> game;
    Player* person = nullptr;
    Game started;
};
