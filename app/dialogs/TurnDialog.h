#pragma once

// The dialog that announces a turn or an event of it to the player at the device: the player's
// character picture, the player's panel, the turn number and a text, with one closing button (the
// cancel button, which answers Enter; the accept button is hidden). It lives in its form-cache
// slot and is filled again for each use; the game's screens open it for the world
// (GameScreens::ShowTurnInfo). One exists at a time.
//
// Required children (its record's, besides the common dialog's): "Picture" (an image),
// "PlayerInfo" (a player panel), "TurnLabel" (a label whose caption is filled with the turn
// number, "%d") and "InfoLabel" (a label).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"

class Image;
class Label;
class Player;
class PlayerInfo;

class TurnDialog : public CommonDialog, public CurrentInstance<TurnDialog>
{
public:
    explicit TurnDialog(const Node& node);
    ~TurnDialog() override;

    using CurrentInstance<TurnDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;

    // Shows the player (or no one) and the text (which must outlive the dialog's showing) with the
    // session's turn number, and runs the dialog until it is closed or the program quits; the
    // panel keeps no player afterwards, but what it drew stays on the screen.
    void SetTurnInfo(Player* player, const char* text);

private:
    Image* picture = nullptr;
    PlayerInfo* playerInfo = nullptr;
    Label* turnLabel = nullptr;
    Label* infoLabel = nullptr;
};
