#pragma once

// A row of the lands dialog: one of the current player's lands ("LandInfo"), its production
// ("ProductionInfo") and its guard level, in "SecuredLabel" while the land cannot revolt and in
// "WarningLabel" otherwise (the other one hidden). A tap on the row shows the land on the map and
// closes the dialog; the map screen installs how the land is shown (SetLandPicker), and without it
// the tap only closes the dialog.

#include "app/controls/RowControl.h"
#include "ui/components/ChildBindings.h"

class Label;
class Land;
class LandInfo;
class SuppliesInfo;

class LandControl : public RowControl
{
public:
    static constexpr const char* ClassNameText = "LandControl";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    using LandPicker = void (*)(Land* land);

    // The row joins the parent; the land is not owned.
    LandControl(Frame* parent, Land* land);

    void BindChildren() override;

    Land* GetLand() const { return land; }

    static void SetLandPicker(LandPicker picker);

protected:
    void Act() override;

private:
    Land* land;
    LandInfo* landInfo = nullptr;
    SuppliesInfo* productionInfo = nullptr;
    Label* securedLabel = nullptr;
    Label* warningLabel = nullptr;
};
