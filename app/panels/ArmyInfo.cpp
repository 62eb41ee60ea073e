/*
 * Keeps at most one source for the panel, an army or a scouting report: each setter clears the
 * other and redraws through UpdateInfo, and ShownArmy prefers the army.
 */
#include "app/panels/ArmyInfo.h"

#include "app/panels/ArmyInfoLook.h"
#include "world/players/LandIntel.h"

ArmyInfo::ArmyInfo(Frame* parent, const Node& node) : QuantityPanel(parent, node, "NoForces", "UnknownForces")
{
}

const Army* ArmyInfo::ShownArmy() const
{
    if (army)
        return army;
    return intel ? &intel->GetArmy() : nullptr;
}

void ArmyInfo::SetArmy(const Army* shown)
{
    army = shown;
    intel = nullptr;
    UpdateInfo();
}

void ArmyInfo::SetIntel(const LandIntel* report)
{
    intel = report;
    army = nullptr;
    UpdateInfo();
}

const char* ArmyInfo::LookKind() const
{
    return ArmyInfoLook::KindName;
}
