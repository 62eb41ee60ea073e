#include "app/dialogs/TurnDialog.h"

#include "app/panels/PlayerInfo.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

const BoundChild TurnDialog::BoundChildren[] = {
    RequiredChild<&TurnDialog::picture>("Picture"),
    RequiredChild<&TurnDialog::playerInfo>("PlayerInfo"),
    RequiredChild<&TurnDialog::turnLabel>("TurnLabel", "d"),
    RequiredChild<&TurnDialog::infoLabel>("InfoLabel"),
};

const ChildBindings TurnDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

TurnDialog::TurnDialog(const Node& node) : CommonDialog(node) {}

TurnDialog::~TurnDialog() = default;

void TurnDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // One closing button, which Enter presses.
    AcceptButton()->SetVisible(false);
    MakeCancelDefault();
}

void TurnDialog::SetTurnInfo(Player* player, const char* text)
{
    Character* character = player ? player->GetCharacter() : nullptr;
    picture->SetPicture(character ? character->GetPicture() : nullptr);
    playerInfo->SetPlayer(player);
    const Session* session = Session::Current();
    turnLabel->SetCaption(nullptr, i32(session ? session->GetTurnCounter() : 0));
    infoLabel->SetCaption(text);
    Open();
    // The run also ends when the program quits, the dialog still showing; a won game then goes on
    // to end the session, and the player it showed is gone before the next paint. The panel lets
    // the player go without repainting, so that the screen's last picture still names the lord.
    playerInfo->ForgetPlayer();
}
