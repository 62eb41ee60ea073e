#pragma once

// What a player's turn in a soak game changed, as event lines: attacks, battles, captures, records
// that arrived, scouting reports, trades, vanished players; and what it broke of the rules of
// troops, goods and money.
//
// The turn is seen at three moments: when the watch is made, before the hand-over; when the start
// of turn is done (Begun, from the screens' BeginTurn: income, upkeep, incidents and the market's
// rebuild are behind it); and when the turn ends (Ended, from DisableMapScreen).
// - The start: a land's troops (its garrison, and the player's campaign army on its location) rise
//   only where an incident of this turn struck, as the player's records of it show.
// - The actions, from the start's end to the turn's end: all troops rise at most by the turn's
//   recruits; every good, summed over all treasuries and the player's market, never rises (goods
//   only move between treasury and market or are spent); all players' money rises at most by what
//   the goods the market took in fetch at its selling prices. What the market gave and took is a
//   trade of the player's.
//
// A battle that the runner had to break off at its bound of ticks never ended: that too is broken.
//
// The watch hooks itself into the screens while it lives, so that they call Begun and Ended.

#include "foundation/Types.h"

#include <map>
#include <string>
#include <vector>

class CountingRunner;
class Land;
class Player;
class Session;
class SoakScreens;
class String;

// The events of a whole game by kind, and the rounds in which a player had two allies.
struct SoakTotals
{
    std::map<std::string, unsigned> events;
    unsigned twoAllyPlayers = 0;
};

class TurnWatch
{
public:
    TurnWatch(const Session& session, SoakScreens& screens);
    ~TurnWatch();

    TurnWatch(const TurnWatch&) = delete;
    TurnWatch& operator=(const TurnWatch&) = delete;

    void Begun(const Session& session);
    void Ended(const Session& session);

    // The rules the turn broke, one line each.
    const std::vector<std::string>& Broken() const { return broken; }
    // Appends the turn's events to `out` and counts them; the screens' attacks and the runner's
    // battles are taken, and a battle the runner broke off is a broken rule.
    void Events(const Session& session, CountingRunner& runner, std::vector<std::string>& out,
                SoakTotals& totals);

    // The player's name in events: its character's identifier, or "?".
    static const char* NameOf(const Player* player);

private:
    struct State
    {
        std::map<std::string, std::string> owners;
        std::map<std::string, unsigned> records;
        std::map<std::string, unsigned> seen;
        std::map<std::string, bool> vanished;
        // Between turns every campaign army stands in its location's garrison.
        std::map<Land*, u32> troops;
    };

    // All troops (the garrisons and the current player's campaign army, which its start of turn
    // took out of its garrison), the turn's recruits, every supply summed over all treasuries, and
    // the current player's market goods.
    struct Ledger
    {
        Ledger() = default;
        explicit Ledger(const Session& session);

        u32 troops = 0;
        u32 recruited = 0;
        std::vector<u32> treasuries;
        std::vector<u32> goods;
    };

    static std::string Inline(const String& text);
    static void Take(const Session& session, State& state);
    static void Add(std::vector<std::string>& out, SoakTotals& totals, const std::string& kind,
                    const std::string& line);

    SoakScreens& screens;
    State before;
    Ledger begun;
    std::vector<std::string> trades;
    std::vector<std::string> broken;
};
