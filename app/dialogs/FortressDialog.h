#pragma once

// Orders a fortress on the selected land: the player chooses one of the world's blueprints in the
// combo box "Blueprints" (items named by the blueprint's id, in the world's order) and sees its
// plan, description and author (hidden when it has none), its price and the materials its pieces
// are made of, with or without a moat ("MoatCheck", enabled only for a blueprint that has one), and
// how many turns the land's builders take: the work over the rate at which the player's builders
// repair a fortress there each turn (Player::RepairRate).
//
// The player's option "LastBlueprint" remembers the blueprint last ordered and is selected at each
// showing; while it names none of the world's, nothing is selected, the panels stay empty and the
// dialog cannot be accepted. Accepting needs a blueprint, a fortress site without a fortress and a
// treasury that covers the price: the fortress is laid unfinished, the price paid (only once it is
// laid, and noted in the run's log), the dialog closes and the map screen gives way to the
// fortress's view. One exists at a
// time, living in its form-cache slot.
//
// Actions: "ShowBlueprint" (the selection of "Blueprints" changed) and "UpdateCost" ("MoatCheck"
// changed). Required children (besides the common dialog's): "Blueprints" (a combo box),
// "CostInfo" and "InputsInfo" (supplies panels), "TurnsLabel" (a label filled with the turns,
// "%d"), "Image", "DescriptionLabel", "AuthorLabel" (a label whose caption is a template of the
// author's text, "%s") and "MoatCheck" (a check box).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "world/economy/Stock.h"

class Blueprint;
class CheckBox;
class ComboBox;
class Image;
class Label;
class Land;
class Player;
class SuppliesInfo;

class FortressDialog : public CommonDialog, public CurrentInstance<FortressDialog>
{
public:
    static constexpr const char* LastBlueprintOption = "LastBlueprint";

    explicit FortressDialog(const Node& node);
    ~FortressDialog() override;

    using CurrentInstance<FortressDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    // The children, one item per blueprint of the world, the connections.
    void BindChildren() override;
    // The remembered blueprint selected and shown, then the common dialog's show.
    void OnShow() override;
    void Accept() override;

    void ShowBlueprint();
    void UpdateCost();

    // The turns the work takes at the rate (at least 1), rounded up; 65535 at most.
    static u16 Turns(u16 work, u8 rate);

    Blueprint* SelectedBlueprint() const { return blueprint; }
    const Stock& Cost() const { return cost; }
    const Stock& Materials() const { return materials; }
    ComboBox* Blueprints() const { return blueprints; }

private:
    // Whether the selected blueprint may be ordered on the land now: a fortress site without a
    // fortress, and a treasury that covers the price.
    bool MayBuild(const Player* player, const Land* land) const;
    bool WithMoat() const;
    // The order and its price in the run's log.
    void NotePayment(const Land& land) const;

    Blueprint* blueprint = nullptr;
    Stock cost;
    Stock materials;
    ComboBox* blueprints = nullptr;
    SuppliesInfo* costInfo = nullptr;
    SuppliesInfo* inputsInfo = nullptr;
    Label* turnsLabel = nullptr;
    Image* image = nullptr;
    Label* descriptionLabel = nullptr;
    Label* authorLabel = nullptr;
    CheckBox* moatCheck = nullptr;
};
