#pragma once

// The advisor of the player's own lands. It changes nothing when it acts, but says it did, so that
// the summary is fresh for the next advisor; it rates the player's fortress lands above its open
// lands (1 and -1; 0 for a land of someone else), so that a land list rated by the whole council
// comes fortress lands first. The proposals spread armies through its GarrisonLands.

#include "world/council/Advisor.h"

class DefenseAdvisor : public Advisor
{
public:
    explicit DefenseAdvisor(Council& council);
    ~DefenseAdvisor() override;

    void Assess(const CouncilSummary& summary) override;
    u32 Act() override;
    void Propose() override;
    i8 RateLand(Land& land) override;
};
