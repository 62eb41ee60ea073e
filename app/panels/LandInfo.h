#pragma once

// The panel of a land: the world's "Fortress" icon when the land has a fortress, else its "Land"
// icon, and the land's name, drawn by the "LandInfo" look.

#include "app/panels/InfoPanel.h"

class Land;

class LandInfo : public InfoPanel
{
public:
    static constexpr const char* ClassNameText = "LandInfo";

    LandInfo(Frame* parent, const Node& node);

    Land* GetLand() const { return land; }
    void SetLand(Land* shown);

protected:
    const char* LookKind() const override;

private:
    Land* land = nullptr;
};
