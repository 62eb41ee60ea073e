/*
 * Shows a running battle in a compact, non-modal dialog: the land, and each side's lord picture,
 * player panel, combat skill and army. UpdateButtons keeps exactly one of the start, pause and
 * resume buttons visible. OnShow reads everything from the current battle and battle map and sets
 * the battle to the dialog's speed. Closing while the battle is still on goes through the retreat
 * question. ShowBattle hides the dialog and hands over to the full battle screen.
 */
#include "app/dialogs/BattleDialog.h"

#include "app/BattleScreenHook.h"
#include "app/GameApplication.h"
#include "app/MapScreenHook.h"
#include "app/dialogs/BattleRetreat.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/LandInfo.h"
#include "app/panels/PlayerInfo.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/forms/FormHold.h"
#include "world/people/Character.h"
#include "world/people/Skills.h"
#include "world/players/Player.h"
#include "world/records/WorldText.h"

namespace
{
// Fills one side's four widgets, skipping each one that is absent. A null side shows skill level 0
// and no army.
void ShowSide(Image* picture, PlayerInfo* info, Label* skill, ArmyInfo* army, Player* player,
              const BattleSide* side)
{
    // A free land's defenders have no lord: their picture is the free land's white flag, as the
    // battle screen shows it, not an empty frame.
    Character* character = player ? player->GetCharacter() : nullptr;
    if (picture)
        picture->SetPicture(player ? (character ? character->GetPicture() : nullptr)
                                   : WorldPicture("FreeFlag"));
    if (info)
        info->SetPlayer(player);
    if (skill)
        skill->SetCaption(SkillLevelName(side ? u8(side->GetCombat()) : 0));
    if (army)
        army->SetArmy(side ? side->GetArmy() : nullptr);
}

void ShowIf(Component* component, bool visible)
{
    if (component)
        component->SetVisible(visible);
}
} // namespace

const BoundChild BattleDialog::BoundChildren[] = {
    RequiredChild<&BattleDialog::landInfo>("LandInfo"),
    RequiredChild<&BattleDialog::invaderPicture>("InvaderPicture"),
    RequiredChild<&BattleDialog::defenderPicture>("DefenderPicture"),
    RequiredChild<&BattleDialog::invaderInfo>("InvaderInfo"),
    RequiredChild<&BattleDialog::defenderInfo>("DefenderInfo"),
    RequiredChild<&BattleDialog::invaderSkill>("InvaderSkill"),
    RequiredChild<&BattleDialog::defenderSkill>("DefenderSkill"),
    RequiredChild<&BattleDialog::campaignInfo>("CampaignInfo"),
    RequiredChild<&BattleDialog::guardInfo>("GuardInfo"),
    RequiredChild<&BattleDialog::retreatButton>("RetreatButton"),
    RequiredChild<&BattleDialog::startButton>("StartButton"),
    RequiredChild<&BattleDialog::pauseButton>("PauseButton"),
    RequiredChild<&BattleDialog::resumeButton>("ResumeButton"),
};

const ChildBindings BattleDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

BattleDialog::BattleDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<BattleDialog>("StartBattle", this, &BattleDialog::StartBattle));
    AddAction(new MethodAction<BattleDialog>("TogglePause", this, &BattleDialog::TogglePause));
    AddAction(new MethodAction<BattleDialog>("ShowBattle", this, &BattleDialog::ShowBattle));
    // Opening it returns at once: the battle runs the application's loop itself.
    SetModal(false);
}

BattleDialog::~BattleDialog() = default;

void BattleDialog::OnShow()
{
    CommonDialog::OnShow();
    Battle* battle = Battle::Current();
    BattleMap* map = BattleMap::Current();
    // Without a battle map the land panel is cleared.
    landInfo->SetLand(map ? map->GetLand() : nullptr);
    ShowSide(invaderPicture, invaderInfo, invaderSkill, campaignInfo, battle ? battle->GetInvader() : nullptr,
             battle ? battle->GetInvaderSide() : nullptr);
    ShowSide(defenderPicture, defenderInfo, defenderSkill, guardInfo,
             battle ? battle->GetDefender() : nullptr, battle ? battle->GetDefenderSide() : nullptr);
    retreatButton->SetEnabled(battle && BattleRetreat::IsAllowed(*battle));
    UpdateButtons();
    // The speed is set on every showing, so a speed changed elsewhere is reset whenever the dialog
    // is shown again.
    if (battle)
        battle->SetSpeed(Battle::DialogSpeed);
}

void BattleDialog::UpdateButtons()
{
    Battle* battle = Battle::Current();
    // Exactly one button shows. While running, Pause shows. Paused and never started, Start shows.
    // Paused after starting, Resume shows. Without a battle both flags are false, so Start shows.
    const bool running = battle && !battle->IsPaused();
    const bool started = battle && battle->IsStarted();
    ShowIf(pauseButton, running);
    ShowIf(startButton, !running && !started);
    ShowIf(resumeButton, !running && started);
}

void BattleDialog::StartBattle()
{
    // Start and the pause toggle do nothing without a battle, but they still refresh the buttons.
    if (Battle* battle = Battle::Current())
        battle->Start();
    UpdateButtons();
}

void BattleDialog::TogglePause()
{
    if (Battle* battle = Battle::Current())
        battle->SetPaused(!battle->IsPaused());
    UpdateButtons();
}

// With no battle, or one that has ended, the dialog closes at once. Otherwise the retreat question
// decides, and it is given UpdateButtons as a callback.
bool BattleDialog::CanClose()
{
    Battle* battle = Battle::Current();
    if (!battle || battle->HasEnded())
        return true;
    return BattleRetreat::Ask(*battle, [this] { UpdateButtons(); });
}

bool BattleDialog::StylusOutside(StylusEvent&)
{
    return true;
}

void BattleDialog::ShowBattle()
{
    GameApplication* game = GameApplication::Current();
    // Without a battle or a battle-screen form record nothing happens, so the dialog never hides
    // with no screen to replace it.
    if (!game || !Battle::Current() || !game->Forms().FindFormRecord("BattleScreen"))
        return;
    // Hidden, the dialog may be released while the battle screen is made ready. Hiding asks
    // nothing: the battle goes on.
    FormHold hold(this);
    Hide();
    if (MapScreenHook* map = MapScreenHook::Current())
        map->GiveWayToBattle();
    if (game->ShowBattleScreen())
        if (BattleScreenHook* screen = BattleScreenHook::Current())
            screen->ShowBattle();
}

void BattleDialog::RefreshArmies()
{
    // Only the two army panels are re-read; the other widgets keep what OnShow showed.
    campaignInfo->UpdateInfo();
    guardInfo->UpdateInfo();
}
