/*
 * Shows the current player's relation to another player and turns its buttons into the acts the
 * world carries out. Run fetches the dialog from the form cache, and SetPlayer fills and opens it.
 * ShowButtons picks the visible and enabled buttons from the relation's level each time. Each act
 * button goes through Act, which confirms with ConfirmAct and then has the current player call the
 * matching Player method; the gift and demand buttons open the amount dialogs instead.
 */
#include "app/dialogs/DiplomacyDialog.h"

#include "app/GameApplication.h"
#include "app/dialogs/DemandDialog.h"
#include "app/dialogs/GiftDialog.h"
#include "app/panels/EntityInfo.h"
#include "app/panels/PlayerInfo.h"
#include "foundation/settings/Settings.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/World.h"

namespace
{
using Deed = MethodAction<DiplomacyDialog>;

// Sets visibility and the enabled state together, so every branch of ShowButtons fixes all four
// buttons.
void ShowButton(Component* component, bool shown, bool enabled)
{
    component->SetVisible(shown);
    component->SetEnabled(enabled);
}
} // namespace

const BoundChild DiplomacyDialog::BoundChildren[] = {
    RequiredChild<&DiplomacyDialog::picture>("Picture"),
    RequiredChild<&DiplomacyDialog::playerInfo>("PlayerInfo"),
    RequiredChild<&DiplomacyDialog::diplomacyInfo>("DiplomacyInfo"),
    RequiredChild<&DiplomacyDialog::ratingLabel>("RatingLabel", "d"),
    RequiredChild<&DiplomacyDialog::allianceButton>("AllianceButton"),
    RequiredChild<&DiplomacyDialog::breakupButton>("BreakupButton"),
    RequiredChild<&DiplomacyDialog::peaceButton>("PeaceButton"),
    RequiredChild<&DiplomacyDialog::warButton>("WarButton"),
    {"GiftButton", true},
    {"DemandButton", true},
};

const ChildBindings DiplomacyDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

DiplomacyDialog::DiplomacyDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new Deed("ProposeAlliance", this, &DiplomacyDialog::ProposeAlliance));
    AddAction(new Deed("CancelAlliance", this, &DiplomacyDialog::CancelAlliance));
    AddAction(new Deed("ProposePeace", this, &DiplomacyDialog::ProposePeace));
    AddAction(new Deed("DeclareWar", this, &DiplomacyDialog::DeclareWar));
    AddAction(new Deed("ShowGift", this, &DiplomacyDialog::ShowGift));
    AddAction(new Deed("ShowDemand", this, &DiplomacyDialog::ShowDemand));
}

DiplomacyDialog::~DiplomacyDialog() = default;

void DiplomacyDialog::SetPlayer(Player* player)
{
    other = player;
    // Without a current player or another player no relation is found: no level shows, the rating
    // reads 0, and ShowButtons leaves alliance and war disabled.
    const Relation* relation = Player::GetRelation(CurrentPlayer(), other);
    const Character* character = other ? other->GetCharacter() : nullptr;
    picture->SetPicture(character ? character->GetPicture() : nullptr);
    playerInfo->SetPlayer(other);
    diplomacyInfo->SetEntity(relation ? relation->GetLevel() : nullptr);
    ratingLabel->SetCaption(nullptr, i32(relation ? relation->GetRating() : 0));
    ShowButtons();
    Open();
}

void DiplomacyDialog::ShowButtons()
{
    Player* current = CurrentPlayer();
    const Relation* relation = Player::GetRelation(current, other);
    const DiplomacyLevel* level = relation ? relation->GetLevel() : nullptr;
    const World* world = World::Current();
    const DiplomacyLevel* alliance = world ? world->GetAllianceLevel() : nullptr;
    const DiplomacyLevel* war = world ? world->GetWarLevel() : nullptr;
    // Levels are compared as the world's own objects. With no world both are null, and the null
    // check on the level keeps a missing level from matching them.
    if (level && level == alliance)
    {
        ShowButton(allianceButton, true, false);
        ShowButton(breakupButton, true, true);
        ShowButton(peaceButton, false, false);
        ShowButton(warButton, false, false);
    }
    else if (level && level == war)
    {
        ShowButton(peaceButton, true, true);
        ShowButton(warButton, true, false);
        ShowButton(allianceButton, false, false);
        ShowButton(breakupButton, false, false);
    }
    else
    {
        // For example, a rating of 60 against a minimum of 50 enables the proposal, unless the
        // current player already has an ally.
        const bool mayAlly = relation && alliance && !Player::FindAlly(current) &&
                             relation->GetRating() >= alliance->GetMinimum();
        ShowButton(allianceButton, true, mayAlly);
        // War can be declared towards any player with a relation, whatever its rating.
        ShowButton(warButton, true, relation != nullptr);
        ShowButton(peaceButton, false, false);
        ShowButton(breakupButton, false, false);
    }
}

void DiplomacyDialog::Run(Player* player)
{
    GameApplication* game = GameApplication::Current();
    if (!game || !player)
        return;
    // The cast skips the call if the form in the slot is not a diplomacy dialog or none is shown.
    if (auto* dialog = dynamic_cast<DiplomacyDialog*>(game->Forms().ShowForm("DiplomacyDialog")))
        dialog->SetPlayer(player);
}

bool DiplomacyDialog::ConfirmAct()
{
    Settings* settings = Settings::Current();
    // Without settings the question is still asked; only an explicit false preference skips it.
    if (!settings || settings->GetBoolean("ConfirmEndTurn", true))
    {
        const World* world = World::Current();
        if (!world || !world->ShowMessage("AmbassadorConfirm", 1))
            return false;
    }
    // The modal forms close only after a confirmed answer; a refused one leaves the dialog open.
    if (Application* application = Application::Current())
        application->CloseModalForms();
    return true;
}

void DiplomacyDialog::Act(u32 (Player::*deed)(Player* other))
{
    // The dialog closes before the deed: only what is needed afterwards is kept here.
    Player* current = CurrentPlayer();
    Player* target = other;
    if (!current || !target || !ConfirmAct())
        return;
    (void)(current->*deed)(target);
}

void DiplomacyDialog::ProposeAlliance()
{
    Act(&Player::ProposeAlliance);
}

void DiplomacyDialog::CancelAlliance()
{
    Act(&Player::Breakup);
}

void DiplomacyDialog::ProposePeace()
{
    Act(&Player::ProposePeace);
}

void DiplomacyDialog::DeclareWar()
{
    Act(&Player::DeclareWar);
}

void DiplomacyDialog::ShowGift()
{
    // The gift and demand dialogs run for the other player without confirmation, since they do not
    // go through Act.
    GiftDialog::Run(other);
}

void DiplomacyDialog::ShowDemand()
{
    DemandDialog::Run(other);
}
