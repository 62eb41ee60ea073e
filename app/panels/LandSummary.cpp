/*
 * Extends the land brief with what the current player knows: the owner, the diplomacy level, the
 * move or attack distance, the fortress integrity, the garrison or the scouting report, and the
 * revolt risk. Refresh first shows the brief again. It then works out the current player and
 * whether that player owns the land, and hands the pair to three helpers that fill and show or
 * hide their children. The two actions show world notices by key.
 */
#include "app/panels/LandSummary.h"

#include "app/panels/ArmyInfo.h"
#include "app/panels/EntityInfo.h"
#include "app/panels/PlayerInfo.h"
#include "foundation/datatree/TextTable.h"
#include "media/pictures/Icon.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/Label.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/records/WorldText.h"
#include "world/rules/World.h"

#include <cstring>

namespace
{
void SetShown(Component* component, bool shown)
{
    if (component)
        component->SetVisible(shown);
}

// The label's caption filled with the distance and the moves left. One move away takes the
// "Panels" text of the singular key when the tables have it ("1 move away", not "1 moves away").
void ShowMoves(Label* label, const char* singularKey, i32 distance, i32 moves)
{
    // The text is looked up only at distance 1; otherwise a null template keeps the label's own
    // one, so distance 3 with 5 moves fills its two numbers with 3 and 5.
    const TextTable* texts = distance == 1 ? TextTable::Current() : nullptr;
    const char* singular = texts ? texts->Lookup("Panels", singularKey, nullptr) : nullptr;
    label->SetCaption(singular, distance, moves);
}

void ShowWorldMessage(const char* key)
{
    if (const World* world = World::Current())
        world->ShowMessage(key, 0);
}
} // namespace

const BoundChild LandSummary::BoundChildren[] = {
    RequiredChild<&LandSummary::owner>("Owner"),
    RequiredChild<&LandSummary::diplomacy>("Diplomacy"),
    RequiredChild<&LandSummary::moveInfo>("MoveInfo"),
    RequiredChild<&LandSummary::moveLabel>("MoveLabel", "dd"),
    RequiredChild<&LandSummary::attackInfo>("AttackInfo"),
    RequiredChild<&LandSummary::attackLabel>("AttackLabel", "dd"),
    RequiredChild<&LandSummary::fortressLabel>("FortressLabel", "d"),
    RequiredChild<&LandSummary::guard>("Guard"),
    RequiredChild<&LandSummary::securedLabel>("SecuredLabel", "d"),
    RequiredChild<&LandSummary::warningLabel>("WarningLabel", "d"),
};

// Chained to the brief's bindings, so the brief's four children are required from this record too.
const ChildBindings LandSummary::Bindings(BoundChildren, &LandBrief::Bindings);

LandSummary::LandSummary(Frame* parent, const Node& node) : LandBrief(parent, node, ClassNameText) {}

Action* LandSummary::CreateAction(const char* actionName)
{
    if (actionName && std::strcmp(actionName, "ShowWarning") == 0)
        return AddAction(new MethodAction<LandSummary>("ShowWarning", this, &LandSummary::ShowWarning));
    if (actionName && std::strcmp(actionName, "ShowSecured") == 0)
        return AddAction(new MethodAction<LandSummary>("ShowSecured", this, &LandSummary::ShowSecured));
    return LandBrief::CreateAction(actionName);
}

void LandSummary::ShowWarning()
{
    ShowWorldMessage("RevoltWarning");
}

void LandSummary::ShowSecured()
{
    ShowWorldMessage("RevoltSecured");
}

void LandSummary::Refresh()
{
    RefreshBrief();
    const PlayerSession* session = PlayerSession::Current();
    Player* current = session ? session->GetCurrentPlayer() : nullptr;
    // Only an owner that is a player counts; any other owner leaves the owner panel, the diplomacy
    // and ownership empty.
    Player* landOwner = land ? dynamic_cast<Player*>(land->GetOwner()) : nullptr;
    const bool own = current && landOwner == current;
    owner->SetPlayer(landOwner);
    // The level needs both players; a free land, or no current player, clears the diplomacy panel.
    diplomacy->SetEntity(landOwner && current ? Player::GetRelationLevel(landOwner, current) : nullptr);
    RefreshMove(current, own);
    Fortress* fortress = land ? land->GetFortress() : nullptr;
    if (own && fortress)
    {
        fortressLabel->SetIcon(WorldIcon("Fortress"));
        fortressLabel->SetCaption(nullptr, i32(fortress->GetIntegrity()));
    }
    // The label shows only for one's own land with a fortress; otherwise it is hidden and keeps
    // its old caption.
    SetShown(fortressLabel, own && fortress);
    RefreshGuard(current, own);
    RefreshRevolt(current, own);
}

void LandSummary::RefreshMove(const Player* current, bool own)
{
    // -1 marks an unknown distance or move count, which hides both the move row and the attack
    // row.
    const i32 distance = land ? land->GetDistance() : -1;
    const i32 moves = current ? current->GetMoves() : -1;
    bool showMove = false;
    bool showAttack = false;
    if (distance >= 0 && moves >= 0)
    {
        const Player* landOwner = dynamic_cast<const Player*>(land->GetOwner());
        const DiplomacyLevel* level = landOwner ? Player::GetRelationLevel(landOwner, current) : nullptr;
        showMove = own;
        // A land without a player owner can be attacked; a player's land only when the level
        // toward the current player allows it, and one's own land never.
        showAttack = !own && (!landOwner || (level && level->AllowsAttack()));
    }
    if (showMove)
        ShowMoves(moveLabel, "MoveOne", distance, moves);
    if (showAttack)
        ShowMoves(attackLabel, "AttackOne", distance, moves);
    SetShown(moveInfo, showMove);
    SetShown(attackInfo, showAttack);
}

void LandSummary::RefreshGuard(Player* current, bool own)
{
    // The land is set here, because own needs an owner taken from the land.
    if (own)
        guard->SetArmy(&land->GetGuard());
    else
        guard->SetIntel(current && land ? current->GetIntelligence().Find(land) : nullptr);
}

void LandSummary::RefreshRevolt(const Player* current, bool own)
{
    bool secured = false;
    bool warning = false;
    if (own)
    {
        // own implies a current player, so current is not null here.
        const i32 level = current->GuardLevel(land);
        // Secured means a revolt chance of zero; any other chance shows the warning. The label
        // that shows is captioned with the guard level.
        secured = current->RevoltChance(land) == 0;
        warning = !secured;
        if (Label* label = secured ? securedLabel : warningLabel)
            label->SetCaption(nullptr, level);
    }
    SetShown(securedLabel, secured);
    SetShown(warningLabel, warning);
}
