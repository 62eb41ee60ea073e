#pragma once

// A computer player. Its whole turn runs inside its turn start: after the economy of the turn its
// council deliberates and acts for it, and a turn the council left open ends there. A computer
// always fights for an attacked land.
//
// Offers and demands that reach a computer are weighed at its turn start by its council's
// diplomacy advisor, through the three Consider operations; an offer it does not accept answers
// itself with a rejection when the computer's turn ends.

#include "world/players/Player.h"

class DemandRecord;
class ProposeAllianceRecord;
class ProposePeaceRecord;

class CPUPlayer : public Player
{
public:
    static constexpr const char* ClassNameText = "CPUPlayer";

    // A computer player at the world's "CPU" level (none when the world lacks it).
    explicit CPUPlayer(Character* character);
    CPUPlayer(u32 id, LoadTag tag);

    // Always 1: the land is defended by battle.
    u8 Defend(Land* land) override;
    void StartTurn() override;
    // Repaints and, unless the preference "FastMoves" is set, pauses 500 ms so that a person can
    // follow the computer's moves; then ends the turn.
    void EndTurn() override;

    // Weigh an offer or a demand for this player (the council's diplomacy advisor) and accept it
    // (the record's Accept) when the advisor agrees.
    void ConsiderAlliance(ProposeAllianceRecord& offer);
    void ConsiderPeace(ProposePeaceRecord& offer);
    void ConsiderDemand(DemandRecord& demand);
};
