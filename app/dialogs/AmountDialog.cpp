/*
 * Base of the money dialogs aimed at another player. Run takes the dialog from the form cache and
 * hands it the player. OnShow sets the range and the remembered amount. Every change of the amount
 * re-evaluates the accept button through the UpdateAccept action, which is wired to the control's
 * Default. Accept remembers the amount and leaves the sending to the subclass.
 */
#include "app/dialogs/AmountDialog.h"

#include "app/GameApplication.h"
#include "app/controls/CompoundControl.h"
#include "app/controls/ValueControl.h"
#include "app/dialogs/DiplomacyDialog.h"
#include "foundation/settings/MemorySettings.h"
#include "ui/actions/MethodAction.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/World.h"

#include <algorithm>

AmountDialog::AmountDialog(const Node& node, const char* optionName)
    : CommonDialog(node), optionName(optionName)
{
    AddAction(new MethodAction<AmountDialog>("UpdateAccept", this, &AmountDialog::UpdateAccept));
}

AmountDialog::~AmountDialog() = default;

void AmountDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // Every amount action fires Default, so the accept button follows each step.
    amount->ConnectDefault(FindAction("UpdateAccept"));
}

u16 AmountDialog::WorldLimit(const char* name)
{
    const World* world = World::Current();
    const i32 value = world ? world->GetSetting(name, 0) : 0;
    // The clamp turns negative settings into 0 and caps values above 65535 instead of letting them
    // wrap.
    return u16(std::clamp<i32>(value, 0, 0xFFFF));
}

void AmountDialog::Run(const char* formName, Player* player)
{
    GameApplication* game = GameApplication::Current();
    if (!game || !player)
        return;
    if (auto* dialog = dynamic_cast<AmountDialog*>(game->Forms().ShowForm(formName)))
        dialog->SetPlayer(player);
}

void AmountDialog::SetPlayer(Player* player)
{
    other = player;
    Open();
}

void AmountDialog::OnShow()
{
    Player* current = CurrentPlayer();
    if (amount)
    {
        // With no current player the range is 1..0, and the clamp, where the maximum wins, makes
        // the amount 0.
        amount->SetRange(1, current ? Maximum(*current) : 0);
        const i32 last = current ? current->GetOptions().GetInteger(optionName, 1) : 1;
        // A negative remembered amount becomes 0 first, and the range clamp then moves it into the
        // range.
        amount->SetQuantity(CompoundControl::Saturated(u32(std::max<i32>(last, 0))));
    }
    UpdateAccept();
    CommonDialog::OnShow();
}

void AmountDialog::UpdateAccept()
{
    if (Component* accept = AcceptButton())
        accept->SetEnabled(amount && amount->Quantity() > 0 && other);
}

void AmountDialog::Accept()
{
    Player* current = CurrentPlayer();
    Player* target = other;
    const u16 value = amount ? amount->Quantity() : 0;
    // An empty range leaves nothing to send, and sending nothing would still end the turn.
    if (!current || !target || value == 0 || !DiplomacyDialog::ConfirmAct())
        return;
    current->GetOptions().SetInteger(optionName, value);
    (void)Send(*current, *target, value);
}
