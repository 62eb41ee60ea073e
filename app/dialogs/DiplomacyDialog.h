#pragma once

// One relation of the current player: the other player's character picture and panel, the
// diplomacy level between the two and their rating, and the acts the level allows. Allied, the
// alliance can be cancelled ("BreakupButton"; "AllianceButton" shows, disabled); at war, peace can
// be proposed ("PeaceButton"; "WarButton" shows, disabled); at any other level war can be declared
// and an alliance proposed, the latter only while the player has no ally and the rating reaches the
// alliance level's minimum. Money can be given or demanded at every level ("GiftButton",
// "DemandButton", which the record connects to "ShowGift" and "ShowDemand").
//
// Every act ends the player's turn, so it is confirmed first (ConfirmAct) and every modal window
// closes before the world carries it out; the world may still refuse it (an alliance below the
// minimum rating), and the turn then goes on. The dialog lives in its form-cache slot and is
// filled for each use (SetPlayer); one exists at a time.
//
// Actions: "ProposeAlliance", "CancelAlliance", "ProposePeace", "DeclareWar", "ShowGift",
// "ShowDemand". Required children (besides the common dialog's): "Picture" (an image),
// "PlayerInfo" (a player panel), "DiplomacyInfo" (an entity panel), "RatingLabel" (a label filled
// with the rating, "%d") and the six buttons.

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"

class EntityInfo;
class Image;
class Label;
class Player;
class PlayerInfo;

class DiplomacyDialog : public CommonDialog, public CurrentInstance<DiplomacyDialog>
{
public:
    explicit DiplomacyDialog(const Node& node);
    ~DiplomacyDialog() override;

    using CurrentInstance<DiplomacyDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // Fills the dialog for the other player (not owned; a player of the session) and runs it until
    // it is closed.
    void SetPlayer(Player* player);
    // The dialog of the game's form cache, made ready and run for the player; nothing without a
    // game or a player.
    static void Run(Player* player);
    Player* GetOther() const { return other; }

    // The confirmation every act that ends the turn asks first: the world's question
    // "AmbassadorConfirm" unless the preference "ConfirmEndTurn" is off. Confirmed, every modal
    // form closes and the answer is true; refused, nothing changes.
    static bool ConfirmAct();

    void ProposeAlliance();
    void CancelAlliance();
    void ProposePeace();
    void DeclareWar();
    void ShowGift();
    void ShowDemand();

    Component* AllianceButton() const { return allianceButton; }
    Component* BreakupButton() const { return breakupButton; }
    Component* PeaceButton() const { return peaceButton; }
    Component* WarButton() const { return warButton; }

private:
    // Confirms, closes the modal forms and has the current player carry the act out towards the
    // other player.
    void Act(u32 (Player::*deed)(Player* other));
    // The relation buttons for the level between the current player and the other.
    void ShowButtons();

    Player* other = nullptr;
    Image* picture = nullptr;
    PlayerInfo* playerInfo = nullptr;
    EntityInfo* diplomacyInfo = nullptr;
    Label* ratingLabel = nullptr;
    Component* allianceButton = nullptr;
    Component* breakupButton = nullptr;
    Component* peaceButton = nullptr;
    Component* warButton = nullptr;
};
