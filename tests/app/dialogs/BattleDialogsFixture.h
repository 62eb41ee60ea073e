#pragma once

// A new game on Fenreach (DialogGame) of a person (Ysolde) against computer players, for the battle
// dialogs: the lands around the person, armies set by name, the person's option "QuickBattle", and
// a player's human flag turned so that one game plays the attacks of a person and of a computer.

#include "app/GameApplication.h"
#include "foundation/memory/MallocHeap.h"
#include "tests/app/dialogs/DialogGameFixture.h"
#include "world/players/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class Land;

class BattleDialogsFixture : public ::testing::Test, public DialogGameFixture
{
protected:
    // A single game of `players`, or a hotseat game of `players` (two people).
    void Start(bool hotseat = false, u16 players = 4, i16 width = 240, i16 height = 320);
    // The game that Start makes lives on a heap of this capacity, at which the form cache lets
    // every hidden form go (FormCache::IsMemoryLow).
    void UseSmallHeap();
    void TearDown() override;

    // A free neighbour of the person's location without a fortress, of another nation than the
    // person's (which could join without a fight).
    static Land* FreeNeighbour();
    // The first player other than the current one; none without.
    static Player* OtherPlayer();
    // A free neighbour of the current player's location (FreeNeighbour) given to the player, the
    // two at war, so that the current player may attack it; none without such a land.
    static Land* GiveNeighbourTo(Player* owner);
    // Empties the army, then sets the counts by unit type id.
    static void SetArmy(Army& army, std::initializer_list<std::pair<const char*, u16>> counts);
    // Whether the player counts as a person (its class stays what it is).
    static void SetHuman(Player& player, bool human);

    std::unique_ptr<MallocHeap> smallHeap;
};
