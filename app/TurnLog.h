#pragma once

// What the run log (--log) notes of a game, for the scripts that play it and whoever reads a run:
//
//     turn N: NAME starts                  a player's turn begins (N the turn counter, NAME its
//     turn N: NAME ends                    character's name), and ends
//     state: player NAME, money M, troops T, field F, lands L, at ID[, gone][, cheat]
//                                          at every turn start, one line per player: its money,
//                                          every soldier it has (garrisons, recruits and the field
//                                          army), the field army alone, its lands and its
//                                          location (the land's id, "nowhere" without one);
//                                          "cheat" once a console command marked it
//     state: relation NAME, with NAME, level ID, rating R
//                                          then one line per pair of players, in session order:
//                                          their diplomacy level and rating
//     state: land ID, owner NAME, garrison G[, fortress], next to ID ID ...
//                                          then one line per land of the map ("owner free" for a
//                                          free land) with its neighbours
//     state: fortress ID, blueprint B, integrity I, store S|nothing[, supplied][, first]
//                                          then one line per land with a fortress: how far its
//                                          works stand (percent), the supplies allocated to
//                                          them and not yet spent ("Timber=5 Stone=2"), and
//                                          its options: supplied at every turn start, and
//                                          before the other fortresses
//     session: the game ends in victory|defeat
//     session: memory peak B bytes, cache peak C bytes
//                                          as the program ends: the memory figure's peak (the
//                                          heap and the data blocks outside it, at their highest
//                                          together) and the resource cache's
//
// Each call does nothing without a run log.

class TurnLog
{
public:
    // The turn line for the current player, and at a start the state after it.
    static void Turn(const char* what, bool withState);
    static void State();
    static void GameEnds(bool victory);
    static void Peaks();
};
