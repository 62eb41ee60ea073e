#include "app/dialogs/TurnDialog.h"

#include "app/panels/PlayerInfo.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

namespace
{
constexpr BoundChild TurnDialogChildren[] = {
    {"Picture", true},
    {"PlayerInfo", true},
    {"TurnLabel", true, "d"},
    {"InfoLabel", true},
};
} // namespace

const ChildBindings TurnDialog::Bindings(TurnDialogChildren, &CommonDialog::Bindings);

TurnDialog::TurnDialog(const Node& node) : CommonDialog(node) {}

TurnDialog::~TurnDialog() = default;

void TurnDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // One closing button, which Enter presses.
    AcceptButton()->SetVisible(false);
    MakeCancelDefault();
    picture = dynamic_cast<Image*>(FindChild("Picture"));
    playerInfo = dynamic_cast<PlayerInfo*>(FindChild("PlayerInfo"));
    turnLabel = dynamic_cast<Label*>(FindChild("TurnLabel"));
    infoLabel = dynamic_cast<Label*>(FindChild("InfoLabel"));
}

void TurnDialog::SetTurnInfo(Player* player, const char* text)
{
    Character* character = player ? player->GetCharacter() : nullptr;
    if (picture)
        picture->SetPicture(character ? character->GetPicture() : nullptr);
    if (playerInfo)
        playerInfo->SetPlayer(player);
    if (turnLabel)
    {
        const Session* session = Session::Current();
        turnLabel->SetCaption(nullptr, i32(session ? session->GetTurnCounter() : 0));
    }
    if (infoLabel)
        infoLabel->SetCaption(text);
    Open();
    // The run also ends when the program quits, the dialog still showing; a won game then goes on
    // to end the session, and the player it showed is gone before the next paint. The panel lets
    // the player go without repainting, so that the screen's last picture still names the lord.
    if (playerInfo)
        playerInfo->ForgetPlayer();
}
