/*
 * Lets the current player choose a blueprint for the selected land, then prices and builds it.
 * BindChildren fills the blueprint list once from the world, and OnShow selects the player's last
 * blueprint. ShowBlueprint and UpdateCost refresh the picture, texts, moat box, cost and turns
 * whenever the selection or moat changes. Accept lays the fortress, pays, logs the payment,
 * closes, and opens the allocate dialog over the new fortress.
 */
#include "app/dialogs/FortressDialog.h"

#include "app/GameApplication.h"
#include "app/MapScreenHook.h"
#include "app/dialogs/AllocateDialog.h"

#include "app/panels/SuppliesInfo.h"
#include "foundation/RunLog.h"
#include "foundation/settings/MemorySettings.h"
#include "foundation/text/String.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/forms/FormHold.h"
#include "world/fortress/Blueprint.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

namespace
{
using Act = MethodAction<FortressDialog>;

// The blueprint an item stands for: its tag is its place in the world's list, counted from 1.
Blueprint* BlueprintOf(const DropDownItem* item)
{
    const World* world = World::Current();
    return item && world && item->Tag() > 0 ? world->GetBlueprints().At(u16(item->Tag() - 1)) : nullptr;
}
} // namespace

const BoundChild FortressDialog::BoundChildren[] = {
    RequiredChild<&FortressDialog::blueprints>("Blueprints"),
    RequiredChild<&FortressDialog::costInfo>("CostInfo"),
    RequiredChild<&FortressDialog::inputsInfo>("InputsInfo"),
    RequiredChild<&FortressDialog::turnsLabel>("TurnsLabel", "d"),
    RequiredChild<&FortressDialog::image>("Image"),
    RequiredChild<&FortressDialog::descriptionLabel>("DescriptionLabel"),
    RequiredChild<&FortressDialog::authorLabel>("AuthorLabel", "s"),
    RequiredChild<&FortressDialog::moatCheck>("MoatCheck"),
};

const ChildBindings FortressDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

FortressDialog::FortressDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new Act("ShowBlueprint", this, &FortressDialog::ShowBlueprint));
    AddAction(new Act("UpdateCost", this, &FortressDialog::UpdateCost));
}

FortressDialog::~FortressDialog() = default;

void FortressDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // The panels hold pointers to the cost and materials members, which UpdateCost overwrites in
    // place.
    costInfo->SetStock(&cost);
    inputsInfo->SetStock(&materials);
    DropDownList* list = blueprints->List();
    if (const World* world = World::Current(); world && list)
    {
        const ObjectList<Blueprint>& all = world->GetBlueprints();
        // Each item's tag is its list index plus one, leaving 0 for no blueprint. Its name is the
        // blueprint's id, which OnShow searches for.
        for (u16 i = 0; i < all.Count(); ++i)
            if (DropDownItem* item = list->AddItem(all.At(i)->GetName(), nullptr, u32(i) + 1))
                item->SetName(all.At(i)->GetId());
    }
    blueprints->ConnectDefault(FindAction("ShowBlueprint"));
    moatCheck->ConnectDefault(FindAction("UpdateCost"));
}

void FortressDialog::OnShow()
{
    Player* player = CurrentPlayer();
    if (DropDownList* list = blueprints->List())
    {
        String last;
        if (player)
            player->GetOptions().GetString(last, LastBlueprintOption, "");
        // An empty or unset remembered id selects nothing, so the dialog opens with no blueprint
        // and nothing to accept.
        DropDownItem* remembered = last.CStr() && *last.CStr() ? list->FindItem(last.CStr(), 0) : nullptr;
        list->Selection().Set(remembered);
    }
    // The blueprint and cost are refreshed before the base dialog's own show step runs.
    ShowBlueprint();
    CommonDialog::OnShow();
}

bool FortressDialog::WithMoat() const
{
    return moatCheck && moatCheck->IsChecked();
}

void FortressDialog::ShowBlueprint()
{
    blueprint = BlueprintOf(blueprints ? blueprints->SelectedItem() : nullptr);
    if (image)
        image->SetPicture(blueprint ? blueprint->GetPicture() : nullptr);
    if (descriptionLabel)
        descriptionLabel->SetCaption(blueprint ? blueprint->GetDescription() : nullptr);
    if (authorLabel)
    {
        const char* author = blueprint ? blueprint->GetAuthor().CStr() : nullptr;
        const bool shown = author && *author;
        if (shown)
            authorLabel->SetCaption(nullptr, author);
        authorLabel->SetVisible(shown);
    }
    if (moatCheck)
    {
        // A blueprint without a moat clears and disables the box, so no moat cost carries over
        // from an earlier choice.
        const bool moat = blueprint && blueprint->GetMoat();
        if (!moat)
            moatCheck->Uncheck();
        moatCheck->SetEnabled(moat);
    }
    UpdateCost();
}

u16 FortressDialog::Turns(u16 work, u8 rate)
{
    const u16 step = rate ? rate : 1;
    // Rounds up: work 7 at rate 3 takes 2 turns plus 1 for the remainder, so 3. A rate of 0 counts
    // as 1.
    return u16(work / step + (work % step ? 1 : 0));
}

bool FortressDialog::MayBuild(const Player* player, const Land* land) const
{
    // Building is allowed only on a free fortress site whose cost the player's stock covers.
    return blueprint && player && land && land->HasFortressSite() && !land->GetFortress() &&
           player->GetStock().Covers(cost);
}

void FortressDialog::UpdateCost()
{
    Player* player = CurrentPlayer();
    Land* land = Session::GetSelectedLand();
    if (!player || !land || !blueprint)
    {
        // Nothing to price: empty panels, no turns, nothing to accept.
        cost.ClearToWorld();
        materials.ClearToWorld();
        if (turnsLabel)
            turnsLabel->SetVisible(false);
    }
    else
    {
        const bool moat = WithMoat();
        cost = blueprint->TotalCost(moat);
        materials = blueprint->TotalInputs();
        if (turnsLabel)
        {
            // Turns use the blueprint's work with or without the moat and the player's repair rate
            // on this land.
            turnsLabel->SetCaption(nullptr, i32(Turns(blueprint->TotalWork(moat), player->RepairRate(land))));
            turnsLabel->SetVisible(true);
        }
    }
    // The panels are given their stocks again after every change.
    if (costInfo)
        costInfo->SetStock(&cost);
    if (inputsInfo)
        inputsInfo->SetStock(&materials);
    if (Component* accept = AcceptButton())
        accept->SetEnabled(MayBuild(player, land));
}

void FortressDialog::NotePayment(const Land& land) const
{
    // "fortress Motte laid on Hobmere, paid Crowns=20 Timber=30" in the run's log.
    if (!RunLog::IsInstalled())
        return;
    const char* id = blueprint->GetId();
    const char* name = land.GetName().CStr();
    String paid = cost.ToText();
    // The cost text's line breaks become spaces so the note stays on one line.
    paid.ReplaceChar('\n', ' ');
    String line("fortress ");
    // Any failed append drops the whole note rather than writing part of it.
    bool written = line.CStr() && line.Append(id ? id : "") && line.Append(" laid on ") &&
                   line.Append(name ? name : "") && line.Append(", paid");
    if (!paid.IsEmpty())
        written = written && line.AppendChar(' ') && line.Append(paid.CStr());
    if (written)
        RunLog::Note(line.CStr());
}

void FortressDialog::Accept()
{
    Player* player = CurrentPlayer();
    Land* land = Session::GetSelectedLand();
    if (!MayBuild(player, land))
        return;
    // The choice is remembered before building, so OnShow offers it next time even when laying
    // fails.
    player->GetOptions().SetString(LastBlueprintOption, blueprint->GetId());
    // The land lays nothing where it cannot take a fortress; only a laid one is paid for.
    if (!land->BuildFortress(blueprint, WithMoat(), false))
        return;
    // Payment follows the successful build, using the cost last computed by UpdateCost.
    player->GetStock().Subtract(cost);
    NotePayment(*land);
    // Closing comes after payment and before the map and the allocate dialog are shown.
    Close();
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->ShowBuiltFortress();
    // Over the new fortress's view, the person gives it its supplies.
    if (GameApplication* game = GameApplication::Current())
        if (auto* allocate = dynamic_cast<AllocateDialog*>(game->Forms().ShowForm("AllocateDialog")))
            allocate->ShowFlagged();
}
