#include "app/dialogs/OptionsDialog.h"

#include "app/BattleScreenHook.h"
#include "app/MapScreenHook.h"
#include "app/panels/SuppliesInfo.h"
#include "battle/core/Battle.h"
#include "battle/core/FieldBattleRunner.h"
#include "battle/field/BattleMap.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/forms/FormHold.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/PlacedPiece.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/records/WorldText.h"
#include "world/rules/World.h"

namespace
{
// The land of the fortress view: the current battle map's, while its battle is the fortress view's
// (no invader side).
Land* FortressLand()
{
    BattleMap* map = BattleMap::Current();
    Battle* battle = Battle::Current();
    if (!map || !map->GetFortress() || (battle && battle->GetInvaderSide()))
        return nullptr;
    return map->GetLand();
}

Fortress* ShownFortress()
{
    Land* land = FortressLand();
    return land ? land->GetFortress() : nullptr;
}

// The moat the fortress may still dig, or none.
MoatPiece* MoatToDig(const Fortress* fortress)
{
    Blueprint* blueprint = fortress && !fortress->HasMoat() ? fortress->GetBlueprint() : nullptr;
    return blueprint ? blueprint->GetMoat() : nullptr;
}

bool Ask(const char* key)
{
    World* world = World::Current();
    return world && world->ShowMessage(key, 1) != 0;
}

void ShowStock(SuppliesInfo* panel, const Stock* stock)
{
    if (!panel)
        return;
    panel->SetStock(stock);
    panel->SetVisible(stock != nullptr);
}

// The note says why an action is not possible (the "World" text of the key), or is hidden without
// a key.
void ShowNote(Label* note, const char* key)
{
    if (!note)
        return;
    if (key)
        note->SetCaption(WorldText(key));
    note->SetVisible(key != nullptr);
}

// Why the fortress cannot dig a moat now, or none when it can.
const char* MoatObstacle(const Fortress* fortress, const Player* player)
{
    if (!fortress || !player)
        return nullptr;
    if (fortress->HasMoat())
        return "MoatDug";
    const MoatPiece* moat = MoatToDig(fortress);
    if (!moat)
        return "MoatNone";
    return player->GetStock().Covers(moat->GetCost()) ? nullptr : "MoatTooDear";
}

void RefreshTreasury()
{
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->RefreshStock();
}

// The fortress view's field and its battle end; the view keeps nothing of them. The battle runner
// holds them (FieldBattleRunner::ViewFortress), so that a session's end takes them away too.
void EndFortressView()
{
    if (BattleRunner* runner = BattleRunner::Current())
        runner->EndBattle();
}

// The fortress view of the land again: its field and its battle, and the battle screen's picture
// of them.
void StartFortressView(Land* land)
{
    if (auto* runner = dynamic_cast<FieldBattleRunner*>(BattleRunner::Current()))
        runner->ViewFortress(*land);
    if (BattleScreenHook* screen = BattleScreenHook::Current())
        screen->ReloadField();
}
} // namespace

const BoundChild OptionsDialog::BoundChildren[] = {
    RequiredChild<&OptionsDialog::moatButton>("MoatButton"),
    RequiredChild<&OptionsDialog::razeButton>("RazeButton"),
    RequiredChild<&OptionsDialog::moatCost>("MoatCost"),
    RequiredChild<&OptionsDialog::scrapInfo>("ScrapInfo"),
    RequiredChild<&OptionsDialog::autoCheck>("AutoCheck"),
    RequiredChild<&OptionsDialog::priorityCheck>("PriorityCheck"),
    OptionalChild<&OptionsDialog::moatNote>("MoatNote"),
    OptionalChild<&OptionsDialog::razeNote>("RazeNote"),
};

const ChildBindings OptionsDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

OptionsDialog::OptionsDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<OptionsDialog>("DigMoat", this, &OptionsDialog::DigMoat));
    AddAction(new MethodAction<OptionsDialog>("Raze", this, &OptionsDialog::Raze));
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::OnShow()
{
    CommonDialog::OnShow();
    Fortress* fortress = ShownFortress();
    Player* player = CurrentPlayer();
    MoatPiece* moat = player ? MoatToDig(fortress) : nullptr;
    ShowStock(moatCost, moat ? &moat->GetCost() : nullptr);
    const char* moatObstacle = MoatObstacle(fortress, player);
    moatButton->SetEnabled(moat && !moatObstacle);
    ShowNote(moatNote, moatObstacle);
    // What razing returns shows on the last fortress too, which cannot be razed: the note says so.
    const bool razable = fortress && player && player->CountFortresses() > 1;
    if (fortress && player)
        salvage = fortress->GetSalvageStock();
    ShowStock(scrapInfo, fortress && player ? &salvage : nullptr);
    razeButton->SetEnabled(razable);
    ShowNote(razeNote, fortress && player && !razable ? "LastFortress" : nullptr);
    autoCheck->SetChecked(fortress && fortress->GetSupplied() != 0);
    priorityCheck->SetChecked(fortress && fortress->GetPriority() != 0);
}

void OptionsDialog::Accept()
{
    Close();
    Fortress* fortress = ShownFortress();
    if (!fortress)
        return;
    if (autoCheck)
        fortress->SetSupplied(autoCheck->IsChecked() ? 1 : 0);
    if (priorityCheck)
        fortress->SetPriority(priorityCheck->IsChecked() ? 1 : 0);
}

void OptionsDialog::DigMoat()
{
    if (!Ask("DigMoatConfirm"))
        return;
    FormHold hold(this);
    Land* land = FortressLand();
    Fortress* fortress = land ? land->GetFortress() : nullptr;
    Player* player = CurrentPlayer();
    MoatPiece* moat = MoatToDig(fortress);
    if (!player || !moat || !player->GetStock().Covers(moat->GetCost()))
        return;
    // The field holds the fortress's piece objects, which the moat's digging makes anew.
    EndFortressView();
    if (fortress->AddMoat())
    {
        player->GetStock().Subtract(moat->GetCost());
        RefreshTreasury();
    }
    StartFortressView(land);
    Close();
}

void OptionsDialog::Raze()
{
    if (!Ask("RazeConfirm"))
        return;
    FormHold hold(this);
    Land* land = FortressLand();
    Player* player = CurrentPlayer();
    if (!land || !player || player->CountFortresses() <= 1)
        return;
    Close();
    // Nothing may hold the fortress when it goes.
    EndFortressView();
    land->RemoveFortress();
    // The battle screen gives way to the map screen.
    if (BattleScreenHook* shown = BattleScreenHook::Current())
        shown->GiveWayToMap();
    if (MapScreenHook* screen = MapScreenHook::Current())
    {
        screen->ShowLandInfo();
        screen->RefreshStock();
        screen->DrawLand(land);
    }
}
