#include "app/cards/MapRollout.h"

#include "app/cards/MapCard.h"

MapRollout::MapRollout(Frame* parent, const Node& node) : CardRollout(parent, node) {}

MapCard* MapRollout::GetCard() const
{
    return dynamic_cast<MapCard*>(Card());
}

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
