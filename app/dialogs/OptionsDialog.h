#pragma once

// The options of the fortress shown in the fortress view (the current battle map's): dig its moat,
// raze it, and its two supply flags (automatic supply, priority). It lives in its form-cache slot;
// the fortress view's "Options" action opens it. One exists at a time.
//
// The moat button is enabled only when the fortress lacks its moat, its blueprint has one and the
// current player's treasury covers the moat's cost, which "MoatCost" shows (hidden when there is no
// moat to dig). The raze button is enabled only when the player holds another fortress;
// "ScrapInfo" shows what razing gives back. Both ask first ("DigMoatConfirm", "RazeConfirm").
// Where an action is not possible, the optional labels "MoatNote" and "RazeNote" say why (the
// "World" texts "MoatDug", "MoatNone", "MoatTooDear" and "LastFortress"); otherwise they hide.
//
// DigMoat rebuilds the fortress view around the dug moat, which therefore shows at once; the moat
// is paid only when it was dug. Raze leaves the fortress view for the map before the fortress goes,
// so that no battle or field outlives it.
//
// Actions: "DigMoat", "Raze" (besides the common dialog's).
//
// Required children (besides the common dialog's): "MoatButton", "RazeButton", "MoatCost" and
// "ScrapInfo" (supplies panels), "AutoCheck" and "PriorityCheck" (check boxes).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "world/economy/Stock.h"

class CheckBox;
class Label;
class Fortress;
class SuppliesInfo;

class OptionsDialog : public CommonDialog, public CurrentInstance<OptionsDialog>
{
public:
    explicit OptionsDialog(const Node& node);
    ~OptionsDialog() override;

    using CurrentInstance<OptionsDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    void OnShow() override;
    // Closes and stores both check boxes in the fortress's flags.
    void Accept() override;
    void DigMoat();
    void Raze();

    const Stock& GetSalvage() const { return salvage; }

private:
    Stock salvage{Stock::Unmade{}};
    Component* moatButton = nullptr;
    Component* razeButton = nullptr;
    SuppliesInfo* moatCost = nullptr;
    SuppliesInfo* scrapInfo = nullptr;
    CheckBox* autoCheck = nullptr;
    CheckBox* priorityCheck = nullptr;
    Label* moatNote = nullptr;
    Label* razeNote = nullptr;
};
