#pragma once

// The running session as the players see it.
//
// Players ask the session who is the current player, which turn it is, who else plays and how
// they stand with each other, and tell it when a turn has ended. The session (a higher piece of
// the world that owns the players) installs itself here while it exists and uninstalls before it
// is destroyed. With none installed a player stands alone: there is no current player, the turn
// counter is 1, there are no other players and no relations, and the end of a turn tells nobody.

#include "foundation/Types.h"

class Player;
class Relation;

class PlayerSession
{
public:
    virtual ~PlayerSession();

    // The player whose turn it is; null between games.
    virtual Player* GetCurrentPlayer() const = 0;
    // 1 during the first round of turns.
    virtual u16 GetTurnCounter() const = 0;
    // The players in turn order, vanished ones included.
    virtual u16 PlayerCount() const = 0;
    virtual Player* PlayerAt(u16 index) const = 0;
    // Every relation of the session, one per pair of players.
    virtual u16 RelationCount() const = 0;
    virtual Relation* RelationAt(u16 index) const = 0;
    // Called by the end of a player's turn; the session then moves on to the next player.
    virtual void SetTurnEnded() = 0;

    static PlayerSession* Current() { return current; }
    static void Install(PlayerSession* session) { current = session; }

private:
    static PlayerSession* current;
};

// Shortcuts that hold without a session: no current player, turn 1, no people playing.
Player* CurrentPlayer();
u16 CurrentTurn();
// The people at the device who are still in the game.
u8 CountLiveHumans();
