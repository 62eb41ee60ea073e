#pragma once

// The current player's relations: one RelationControl row per other player still in the game, in
// session order, with its flag, its panel and the level between the two. The dialog is as tall as
// the screen's layout area would allow and shrinks to its rows at each showing. A tap on a row
// opens the diplomacy dialog for that player (OpenDiplomacy, which the game installs as the rows'
// opener).
//
// The rows are made at each showing and deleted at each hiding, so that every showing reflects
// the relations of that moment. An act of the diplomacy dialog opened from a row closes every
// modal window, this dialog too, while the tap on that row is still being handled: a hiding during
// a row's tap only hides the rows, and they are deleted once the tap is over (on the next timer
// tick, at the next showing or with the dialog).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/containers/PointerArray.h"

class Player;
class RelationControl;

class RelationsDialog : public CommonDialog, public CurrentInstance<RelationsDialog>
{
public:
    // How soon rows hidden during a tap are deleted once the tap is over.
    static constexpr u32 SweepPeriod = 10;

    explicit RelationsDialog(const Node& node);
    ~RelationsDialog() override;

    using CurrentInstance<RelationsDialog>::Current;

    // The rows made and fitted, then the common dialog's show.
    void OnShow() override;
    // The common dialog's hide, the focus cleared and the rows deleted (see the file's top).
    void OnHide() override;
    // Deletes the rows of an earlier showing once no tap of a row runs.
    void OnTimer() override;

    // A row's tap: the diplomacy dialog for the player.
    static void OpenDiplomacy(Player* player);

    const PointerArray<RelationControl>& Rows() const { return rows; }

    // Rows of an earlier showing, hidden during a tap and not deleted yet.
    const PointerArray<RelationControl>& RetiredRows() const { return retired; }

private:
    static void DeleteRows(PointerArray<RelationControl>& list);

    PointerArray<RelationControl> rows;
    PointerArray<RelationControl> retired;
    // Taps of rows under way (a row's diplomacy dialog runs inside its tap).
    static u8 tapDepth;
};
