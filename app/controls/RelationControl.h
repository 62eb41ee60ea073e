#pragma once

// A row of the relations dialog: one other player, with its nation's flag ("ColorImage"), the
// player ("PlayerInfo") and the diplomacy level between it and the current player
// ("DiplomacyInfo"). A tap on the row opens the diplomacy dialog for the player; that dialog
// installs how it opens (SetPlayerOpener), and without it a tap opens nothing.

#include "app/controls/RowControl.h"
#include "app/panels/PlayerFlag.h"
#include "ui/components/ChildBindings.h"

class EntityInfo;
class Image;
class Player;
class PlayerInfo;

class RelationControl : public RowControl
{
public:
    static constexpr const char* ClassNameText = "RelationControl";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    using PlayerOpener = void (*)(Player* player);

    // The row joins the parent; the player is not owned.
    RelationControl(Frame* parent, Player* player);

    void BindChildren() override;

    Player* GetPlayer() const { return player; }

    static void SetPlayerOpener(PlayerOpener opener);

protected:
    void Act() override;

private:
    Player* player;
    PlayerFlag flag;
    Image* colorImage = nullptr;
    PlayerInfo* playerInfo = nullptr;
    EntityInfo* diplomacyInfo = nullptr;
};
