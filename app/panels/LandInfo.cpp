/*
 * Stores the shown land and lets the LandInfo look size and draw it.
 */
#include "app/panels/LandInfo.h"

#include "app/panels/LandInfoLook.h"

LandInfo::LandInfo(Frame* parent, const Node& node) : InfoPanel(parent, node) {}

void LandInfo::SetLand(Land* shown)
{
    land = shown;
    UpdateInfo();
}

const char* LandInfo::LookKind() const
{
    return LandInfoLook::KindName;
}
