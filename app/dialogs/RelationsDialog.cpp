/*
 * Makes the relation rows at each showing and deletes them at each hiding, except while a row's
 * tap runs (tapDepth above 0). In that case the rows are hidden and moved to the retired list, and
 * deletion waits for the timer, the next showing or the frame. OpenDiplomacy raises tapDepth
 * around the diplomacy dialog, so any hiding, showing or tick inside it knows a row's handler is
 * still on the stack.
 */
#include "app/dialogs/RelationsDialog.h"

#include "app/controls/RelationControl.h"
#include "app/dialogs/DiplomacyDialog.h"
#include "foundation/Verify.h"
#include "ui/app/Application.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

// Static because OpenDiplomacy is static; it counts nested taps for every instance.
u8 RelationsDialog::tapDepth = 0;

RelationsDialog::RelationsDialog(const Node& node) : CommonDialog(node) {}

RelationsDialog::~RelationsDialog()
{
    // The rows are children: the frame deletes them.
    rows.Clear();
    // Retired rows are also only forgotten here, and the frame deletes them as children.
    retired.Clear();
}

void RelationsDialog::OnShow()
{
    // Retired rows may go only when no tap runs; otherwise they stay listed and the timer keeps
    // retrying.
    if (tapDepth == 0)
    {
        KillTimer();
        DeleteRows(retired);
    }
    DeleteRows(rows);
    if (const Application* application = Application::Current())
        SetHeight(application->ClientRect().Height());
    const PlayerSession* session = PlayerSession::Current();
    Player* current = CurrentPlayer();
    const u16 count = session ? session->PlayerCount() : 0;
    for (u16 i = 0; i < count; ++i)
    {
        Player* player = session->PlayerAt(i);
        // Skips empty slots, the current player and players that have vanished.
        if (!player || player == current || player->IsVanished())
            continue;
        auto* row = new RelationControl(this, player);
        row->SetAlign(alTop);
        // A row the list cannot take is deleted at once, so no unlisted row stays among the
        // children.
        if (!rows.Append(row))
            delete row;
    }
    Relayout();
    // Whatever client height the layout leaves over is taken off; for example, 600 high with 200
    // left gives 400.
    const i16 spare = ClientRect().Height();
    if (spare > 0)
        SetHeight(i16(Height() - spare));
    CommonDialog::OnShow();
}

void RelationsDialog::OnHide()
{
    CommonDialog::OnHide();
    // The focus is cleared before any row goes.
    FocusGroup().Set(nullptr);
    if (tapDepth == 0)
    {
        DeleteRows(rows);
        return;
    }
    // A row's tap is still being handled: its row must outlive it. A row the list cannot take
    // stays hidden among the children until the dialog goes.
    for (RelationControl* row : rows)
    {
        row->SetVisible(false);
        (void)retired.Append(row);
    }
    rows.Clear();
    // The timer deletes the retired rows once tapDepth is back at 0.
    SetTimer(SweepPeriod);
}

void RelationsDialog::OnTimer()
{
    if (tapDepth != 0)
        return;
    KillTimer();
    DeleteRows(retired);
}

void RelationsDialog::DeleteRows(PointerArray<RelationControl>& list)
{
    for (RelationControl* row : list)
        delete row;
    list.Clear();
}

void RelationsDialog::OpenDiplomacy(Player* player)
{
    // Keeps the u8 counter from wrapping past 255 nested taps.
    Verify(tapDepth < 255);
    ++tapDepth;
    // The counter stays raised for the whole run, so a hiding caused by the diplomacy dialog's act
    // sees a tap under way.
    DiplomacyDialog::Run(player);
    --tapDepth;
}
