#pragma once

// The advisor of order in the player's lands. When it acts it gathers every garrison it can reach
// into the campaign army, leaves a fifth of the army spread over the fortress lands, then walks
// the lands (fortress lands first) and leaves soldiers of random types on each until it no longer
// risks revolt, telling the council's console; last it marches the rest of the army to the first
// land it can reach. With two players left and the foe down to two lands within reach it keeps the
// army together instead.

#include "world/council/Advisor.h"

class SecurityAdvisor : public Advisor
{
public:
    explicit SecurityAdvisor(Council& council);
    ~SecurityAdvisor() override;

    u32 Act() override;

private:
    // With two players left: whether the other may be attacked, holds at most two lands and one
    // of them is within reach.
    bool FoeWithinReach();
};
