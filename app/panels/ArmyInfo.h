#pragma once

// The panel of an army: its counts by unit type as icon-and-number items in a row that wraps,
// drawn by the "ArmyInfo" look. It shows either an army, or a player's scouting report of a land,
// whose army it shows with the report's age in turns. Without either it shows its null text
// ("UnknownForces" by default), and when every count is hidden its empty text ("NoForces").
//
// A filter list that is not empty limits the items to the unit types in it; its owner fills it,
// the panel never changes it.

#include "app/panels/QuantityPanel.h"
#include "foundation/containers/PointerArray.h"
#include "world/military/UnitType.h"

class Army;
class LandIntel;

class ArmyInfo : public QuantityPanel
{
public:
    static constexpr const char* ClassNameText = "ArmyInfo";

    ArmyInfo(Frame* parent, const Node& node);

    // The army, or the army of the scouting report; none without either.
    const Army* ShownArmy() const;
    const Army* GetArmy() const { return army; }
    const LandIntel* GetIntel() const { return intel; }
    // Shows the army (not owned) and forgets the report.
    void SetArmy(const Army* shown);
    // Shows the report (not owned) and forgets the army.
    void SetIntel(const LandIntel* report);
    PointerArray<UnitType>& Filter() { return filter; }
    const PointerArray<UnitType>& Filter() const { return filter; }

protected:
    const char* LookKind() const override;

private:
    const Army* army = nullptr;
    const LandIntel* intel = nullptr;
    PointerArray<UnitType> filter;
};
