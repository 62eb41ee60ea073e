#pragma once

// A prior proposal about an army for a target that no advisor makes today; it has no title and
// does nothing.

#include "world/council/TargetedProposal.h"
#include "world/military/Army.h"

class Land;

class ArmyTargetProposal : public TargetedProposal
{
public:
    ArmyTargetProposal(Advisor* advisor, Land* land);
    ~ArmyTargetProposal() override;

    i8 Vote(Advisor& voter) override;
    u32 Perform() override;

    // Sets the flag and copies the army.
    void SetArmy(const Army& value);
    u8 GetFlag() const { return flag; }
    const Army& GetArmy() const { return army; }

private:
    u8 flag = 0;
    Army army;
};
