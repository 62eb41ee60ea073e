/*
 * Proposes nothing, keeps the base's votes of 0, returns 1 from Act, and rates only the lands the
 * player owns, by whether they hold a fortress.
 */
#include "world/council/DefenseAdvisor.h"

#include "world/map/Land.h"
#include "world/players/Player.h"

DefenseAdvisor::DefenseAdvisor(Council& council) : Advisor(council, "Defense", "DefenseAdvisor") {}

DefenseAdvisor::~DefenseAdvisor() = default;

void DefenseAdvisor::Assess(const CouncilSummary&) {}

u32 DefenseAdvisor::Act()
{
    return 1;
}

void DefenseAdvisor::Propose() {}

i8 DefenseAdvisor::RateLand(Land& land)
{
    if (Player::OwnerOf(&land) != player)
        return 0;
    return land.GetFortress() ? 1 : -1;
}
