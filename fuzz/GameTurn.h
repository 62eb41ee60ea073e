#pragma once

// A person's turn in a game the harness runs, for the fuzz targets that play one after a start-up
// of fuzzed data: the turn button, "Yes" when the game asks before it ends the turn, then the
// computers' turns until a person's turn comes (or the game is over, or 20 s have passed on the
// game's clock). A step whose target is not there (no question) is skipped; a window left open
// closes after the harness's grace.

#include "tests/app/support/GameHarness.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <cstdlib>
#include <string>

// True when the start-up went through; one that did not, refusing the data or the stored choices,
// must say why.
inline bool Started(const GameHarness& game)
{
    if (game.IsRunning())
        return true;
    if (game.Failure().empty())
        std::abort();
    return false;
}

// Whether the computers' turns are played to their end, or the input ends once the person's turn
// has (the first computer's turn may have begun by then).
enum class Computers
{
    Play,
    Leave
};

inline void PlayTurn(GameHarness& game, Computers computers = Computers::Play)
{
    std::string error;
    // The question comes up while the tap is handled, so its answer is in the tap's script: a
    // script of its own would start only once the harness had closed the question unanswered.
    (void)game.Play("0 tap @MapScreen.SideBar.TurnButton\n+300 tap @MessageBox.ButtonsFrame.YesButton\n",
                    error);
    const Session* session = Session::Current();
    if (computers == Computers::Leave || !session || !game.IsRunning())
        return;
    // The turn is a person's again: the next round's, or another person's of this one.
    const u16 turn = session->GetTurnCounter();
    const Player* ended = session->GetCurrentPlayer();
    (void)game.PlayUntil(
        "+20000 wait @MapScreen 1000\n",
        [turn, ended]
        {
            const Session* now = Session::Current();
            const Player* player = now ? now->GetCurrentPlayer() : nullptr;
            return !now ||
                   (player && player->IsHuman() && (player != ended || now->GetTurnCounter() != turn));
        },
        error);
}
