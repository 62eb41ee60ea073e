// The attack: the one way land changes hands by force.
//
// The campaign army marches onto the target and stands on it from the start. A free land of the
// attacker's own nation may join without a fight; a land whose garrison is empty, or whose owner
// gives it up, is taken without a battle (the owner loses half the garrison); every other land is
// fought for in a battle of the installed BattleRunner, after which the loser's survivors are
// halved. The attacker's score falls by its own losses and rises by the defender's. An attack
// never spends moves.
//
// The order of events is fixed: refusals first (nothing changes and nothing shows), then the
// status line, the march, the ratings, the free land's draw (the attack's only random number of
// its own), the owner's decision, and the taking or the battle. Every accepted attack ends the
// attacker's turn once, last; only an application quitting during the battle leaves the turn
// open, with the armies as the battle left them and the attacker standing on the target.

#include "world/players/Player.h"

#include "foundation/text/String.h"
#include "foundation/text/TextTemplate.h"
#include "world/diplomacy/Alteration.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/map/Land.h"
#include "world/people/Character.h"
#include "world/players/BattleRunner.h"
#include "world/players/PlayerSession.h"
#include "world/records/BattleRecord.h"
#include "world/records/CaptureRecord.h"
#include "world/records/WorldText.h"
#include "world/rules/GameScreens.h"
#include "world/rules/World.h"

#include <cstdlib>

namespace
{

// Changes the rating of the two players by the alteration of their current level.
void Alter(Player* a, Player* b, i8 (Alteration::*change)() const)
{
    Relation* relation = Player::GetRelation(a, b);
    if (relation && relation->GetLevel())
        relation->AddRating((relation->GetLevel()->GetAlteration().*change)());
}

void ShowMessage(const char* key)
{
    if (World* world = World::Current())
        (void)world->ShowMessage(key, 0);
}

} // namespace

u32 Player::Attack(Land* target)
{
    ExpectOwnTurn();
    Player* owner = OwnerOf(target);
    BattleRunner* runner = BattleRunner::Current();
    if (!target || !location || campaign.IsEmpty() || target->GetOwner() == this || !CanReach(target))
        return 0;
    if (owner)
    {
        DiplomacyLevel* level = GetRelationLevel(this, owner);
        if (!level || !level->AllowsAttack())
            return 0;
    }
    if (!runner && !target->GetGuard().IsEmpty())
        return 0;

    GameScreens* screens = GameScreens::Current();
    if (screens)
    {
        String status;
        TextTemplate::Fill(status, WorldText("StatusAttack"), target->GetFullName().CStr());
        screens->SetStatus(status.CStr());
    }

    // Where the army falls back to after a lost battle: the location, or the own land next to
    // the target on the way from it.
    Land* retreat = location;
    if (!location->IsNeighbor(target))
        for (Land* neighbor : target->GetNeighbors())
            if (neighbor && OwnerOf(neighbor) == this && neighbor->GetDistance() == target->GetDistance() - 1)
            {
                retreat = neighbor;
                break;
            }

    SetLocation(target);
    (void)intelligence.Record(target, target->GetGuard(), IntelList::CurrentTurnMark);
    if (screens)
        screens->FlashCapture(target, this);

    if (owner)
        ChangeRatingsForAttack(owner);
    if (!owner && TryFreeJoin(target))
        return 1;

    Army attackerBefore = campaign;
    Army defenderBefore = target->GetGuard();
    // An owner is asked only for a land with a garrison; a free land's garrison always fights.
    if (target->GetGuard().IsEmpty() || (owner && owner->Defend(target) == 0))
        TakeWithoutBattle(target, owner);
    else
        TakeByBattle(target, owner, retreat, attackerBefore, defenderBefore);
    return 1;
}

void Player::ChangeRatingsForAttack(Player* owner)
{
    Alter(this, owner, &Alteration::GetAttack);
    Player* ally = FindAlly(owner);
    if (ally && ally != this)
        Alter(this, ally, &Alteration::GetAttackAlly);
    World* world = World::Current();
    PlayerSession* session = PlayerSession::Current();
    if (!world || !session || !world->GetWarLevel())
        return;
    for (u16 i = 0; i < session->PlayerCount(); i++)
    {
        Player* other = session->PlayerAt(i);
        if (other && other != this && !other->vanished &&
            GetRelationLevel(other, owner) == world->GetWarLevel())
            Alter(this, other, &Alteration::GetAttackEnemy);
    }
}

bool Player::TryFreeJoin(Land* target)
{
    if (!character || target->GetNation() != character->GetNation())
        return false;
    if (std::rand() % 100 < FreeResistanceChance())
        return false;
    target->GetGuard().ScalePercent(FreeJoinChance());
    AddLand(target);
    if (human)
        ShowMessage(target->GetGuard().IsEmpty() ? "NoGuard" : "FreeJoin");
    EndTurn();
    return true;
}

void Player::TakeWithoutBattle(Land* target, Player* owner)
{
    if (human)
        ShowMessage("NoGuard");
    if (owner)
    {
        Army& garrison = target->GetGuard();
        Army before = garrison;
        garrison.Divide(2);
        before.Subtract(garrison);
        score.AddScore(before.TotalCount());
        owner->PostRecord(new CaptureRecord(target));
        (void)owner->intelligence.Record(target, campaign, IntelList::CurrentTurnMark);
        owner->LoseLand(target);
        TellVanished(owner);
    }
    AddLand(target);
    EndTurn();
}

void Player::TakeByBattle(Land* target, Player* owner, Land* retreat, const Army& attackerBefore,
                          const Army& defenderBefore)
{
    BattleRunner* runner = BattleRunner::Current();
    bool ownerHuman = owner && owner->human;
    BattleRunner::Presentation presentation = BattleRunner::Presentation::Screen;
    if (!human && !ownerHuman)
        presentation = BattleRunner::Presentation::Automatic;
    else if ((human && Option(QuickBattleOption)) || (!human && owner->Option(QuickBattleOption)))
        presentation = BattleRunner::Presentation::Dialog;
    BattleRunner::Outcome outcome = runner->Fight(*this, *target, presentation);

    // A withdrawal is a lost battle: the invader's survivors are halved and fall back.
    bool won = outcome.won && !outcome.withdrew && !outcome.brokenOff;
    Army& garrison = target->GetGuard();
    (won ? garrison : campaign).Divide(2);
    Army attackerLosses = attackerBefore;
    attackerLosses.Subtract(campaign);
    Army defenderLosses = defenderBefore;
    defenderLosses.Subtract(garrison);
    score.AddScore(-i32(attackerLosses.TotalCount()));
    score.AddScore(defenderLosses.TotalCount());

    GameScreens* screens = GameScreens::Current();
    if (!outcome.quitting && (human || ownerHuman) && screens)
        screens->ShowBattleResult(human ? won : !won, target, attackerLosses, defenderLosses);
    runner->EndBattle();
    if (outcome.quitting)
        return;
    if (screens)
    {
        screens->ReturnFromBattle();
        screens->SelectLand(nullptr);
    }

    if (owner)
    {
        owner->PostRecord(new BattleRecord(target, defenderLosses, won ? 0 : 1));
        if (won)
        {
            (void)owner->intelligence.Record(target, campaign, IntelList::CurrentTurnMark);
            owner->LoseLand(target);
            TellVanished(owner);
        }
    }
    if (won)
    {
        PromoteVeterans();
        AddLand(target);
    }
    else
    {
        SetLocation(retreat);
        (void)intelligence.Record(target, garrison, IntelList::CurrentTurnMark);
    }
    EndTurn();
}

void Player::TellVanished(Player* owner)
{
    if (!owner->human || !owner->vanished)
        return;
    if (GameScreens* screens = GameScreens::Current())
    {
        screens->SetStatus(WorldText("StatusProceed"));
        screens->ShowTurnInfo(owner, WorldText("VanishInfo"));
    }
}
