#pragma once

// A rollout showing one map card ("Card", a MapCard) with the map's name as its summary: the
// new-game menu's choice of a map.

#include "app/cards/CardRollout.h"

class Map;
class MapCard;

class MapRollout : public CardRollout
{
public:
    MapRollout(Frame* parent, const Node& node);

    // The card shows the map (null: none), and the summary its name.
    void SetMap(Map* map);
    Map* GetMap() const;
    MapCard* GetCard() const;
};
