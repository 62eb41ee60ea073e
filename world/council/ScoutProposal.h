#pragma once

// A prior proposal to send scouts to a land. The attempt costs the difficulty level's "ScoutCost",
// paid before the scouts leave; when the treasury does not cover it nothing happens and the result
// is 0. Otherwise the result is the scouting's (1 when the scouts returned). Never ends the turn.

#include "world/council/TargetedProposal.h"

class Land;

class ScoutProposal : public TargetedProposal
{
public:
    ScoutProposal(Advisor* advisor, Land* land);
    ~ScoutProposal() override;

    // The same proposal aimed at another land.
    void Renew(Land* land);

    i8 Vote(Advisor& voter) override;
    u32 Perform() override;

protected:
    void Describe() const override;
};
