/*
 * Fills a relations-dialog row from one player and the current player. A tap is passed to the
 * installed opener, a single function pointer shared by every row.
 */
#include "app/controls/RelationControl.h"

#include "app/panels/EntityInfo.h"
#include "app/panels/PlayerInfo.h"
#include "ui/controls/Image.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

namespace
{
RelationControl::PlayerOpener playerOpener = nullptr;
} // namespace

const BoundChild RelationControl::BoundChildren[] = {
    RequiredChild<&RelationControl::colorImage>("ColorImage"),
    RequiredChild<&RelationControl::playerInfo>("PlayerInfo"),
    RequiredChild<&RelationControl::diplomacyInfo>("DiplomacyInfo"),
};

const ChildBindings RelationControl::Bindings(BoundChildren);

RelationControl::RelationControl(Frame* parent, Player* player)
    : RowControl(parent, ClassNameText), player(player)
{
    BindRow(Bindings);
}

void RelationControl::BindChildren()
{
    flag.Show(colorImage, player);
    playerInfo->SetPlayer(player);
    const Player* current = CurrentPlayer();
    // The level is looked up from the row's player towards the current player; without either one
    // the diplomacy panel gets null.
    diplomacyInfo->SetEntity(player && current ? Player::GetRelationLevel(player, current) : nullptr);
}

void RelationControl::SetPlayerOpener(PlayerOpener opener)
{
    playerOpener = opener;
}

void RelationControl::Act()
{
    // The row leaves its form open; what happens on a tap is up to the opener alone.
    if (playerOpener && player)
        playerOpener(player);
}
