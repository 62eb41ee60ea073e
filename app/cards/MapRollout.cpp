/*
 * Wraps one required map card. Setting a map passes it to the card and then updates the summary;
 * reading a map asks the card, and gives null when there is no card.
 */
#include "app/cards/MapRollout.h"

#include "app/cards/MapCard.h"

MapRollout::MapRollout(Frame* parent, const Node& node) : CardRollout(parent, node) {}

const BoundChild MapRollout::BoundChildren[] = {
    RequiredChild<&MapRollout::mapCard>("Card"),
};

const ChildBindings MapRollout::Bindings(BoundChildren, &CardRollout::Bindings);

void MapRollout::SetMap(Map* map)
{
    if (MapCard* card = GetCard())
        card->SetMap(map);
    UpdateSummary();
}

Map* MapRollout::GetMap() const
{
    const MapCard* card = GetCard();
    return card ? card->GetMap() : nullptr;
}
