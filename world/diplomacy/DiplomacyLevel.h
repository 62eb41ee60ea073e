#pragma once

// A level of the world's "Diplomacy" section: one band of relation ratings (0 to 100), the flags
// that say what players at that level may do to each other and the rating changes that events
// cause. The section lists its levels in rising order of their bands.

#include "foundation/Types.h"
#include "world/rules/Entity.h"

class Alteration;

class DiplomacyLevel : public Entity
{
public:
    explicit DiplomacyLevel(const Node* node);
    ~DiplomacyLevel() override;

    u8 GetMinimum() const { return minimum; }
    u8 GetMaximum() const { return maximum; }
    bool Holds(u8 rating) const { return minimum <= rating && rating <= maximum; }
    // How far the rating lies outside the band; 0 inside it.
    u8 DistanceTo(u8 rating) const;

    const Alteration& GetAlteration() const { return *alteration; }
    bool HasTradePact() const { return tradePact; }
    bool AllowsAttack() const { return allowAttack; }
    bool AllowsRobbery() const { return allowRobbery; }
    bool SharesScout() const { return shareScout; }
    bool AllowsPass() const { return allowPass; }

private:
    u8 minimum = 0;
    u8 maximum = 100;
    Alteration* alteration;
    bool tradePact = false;
    bool allowAttack = false;
    bool allowRobbery = false;
    bool shareScout = false;
    bool allowPass = false;
};
