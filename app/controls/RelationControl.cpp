#include "app/controls/RelationControl.h"

#include "app/panels/EntityInfo.h"
#include "app/panels/PlayerInfo.h"
#include "ui/controls/Image.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

namespace
{
constexpr BoundChild RelationControlChildren[] = {
    {"ColorImage", true},
    {"PlayerInfo", true},
    {"DiplomacyInfo", true},
};

RelationControl::PlayerOpener playerOpener = nullptr;
} // namespace

const ChildBindings RelationControl::Bindings(RelationControlChildren);

RelationControl::RelationControl(Frame* parent, Player* player)
    : RowControl(parent, ClassNameText), player(player)
{
    BindRow(Bindings);
}

void RelationControl::BindChildren()
{
    flag.Show(dynamic_cast<Image*>(FindChild("ColorImage")), player);
    if (auto* info = dynamic_cast<PlayerInfo*>(FindChild("PlayerInfo")))
        info->SetPlayer(player);
    if (auto* diplomacy = dynamic_cast<EntityInfo*>(FindChild("DiplomacyInfo")))
    {
        const Player* current = CurrentPlayer();
        diplomacy->SetEntity(player && current ? Player::GetRelationLevel(player, current) : nullptr);
    }
}

void RelationControl::SetPlayerOpener(PlayerOpener opener)
{
    playerOpener = opener;
}

void RelationControl::Act()
{
    if (playerOpener && player)
        playerOpener(player);
}
