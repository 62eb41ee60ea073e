#pragma once

// The running session as the players see it.
//
// Players reach the session only through this hook: they ask who is the current player, which
// turn it is, who else plays and how they stand with each other, whether the console's debug flag
// ends human turns at once, and they tell it when a turn has ended and when the game should be
// saved. The session (a higher piece of the world that owns the players) installs itself here
// while it exists (see Hook). With none installed, and in the base, a player stands alone: there
// is no current player, the turn counter is 1, there are no other players and no relations, the
// debug flag is clear, and the end of a turn and the request to save tell nobody.

#include "foundation/Hook.h"
#include "foundation/Types.h"

class Player;
class Relation;

class PlayerSession : public Hook<PlayerSession>
{
public:
    // The player whose turn it is; null between games.
    virtual Player* GetCurrentPlayer() const;
    // 1 during the first round of turns.
    virtual u16 GetTurnCounter() const;
    // The players in turn order, vanished ones included.
    virtual u16 PlayerCount() const;
    virtual Player* PlayerAt(u16 index) const;
    // Every relation of the session, one per pair of players.
    virtual u16 RelationCount() const;
    virtual Relation* RelationAt(u16 index) const;
    // The relation of a and b in either order; null for a player with itself, a null player or
    // none. The council asks for it many times a turn: the base searches through RelationAt, a
    // session overrides it with a search of its own list, one call through the hook a lookup.
    virtual Relation* FindRelation(const Player* a, const Player* b) const;
    // While set, a human's turn ends as soon as it has started (a console command sets it).
    virtual u8 GetDebugFlag() const;
    // Called by the end of a player's turn; the session then moves on to the next player.
    virtual void SetTurnEnded();
    // Writes the running game to its save files (a human's turn start asks for it).
    virtual void SaveSession();
};

// Shortcuts that hold without a session: no current player, turn 1, no people playing.
Player* CurrentPlayer();
u16 CurrentTurn();
// The people at the device who are still in the game.
u8 CountLiveHumans();
