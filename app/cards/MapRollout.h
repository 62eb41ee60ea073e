#pragma once

// A rollout showing one map card ("Card", required of that class) with the map's name as its
// summary: the new-game menu's choice of a map.

#include "app/cards/CardRollout.h"

class Map;
class MapCard;

class MapRollout : public CardRollout
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    MapRollout(Frame* parent, const Node& node);

    // The card shows the map (null: none), and the summary its name.
    void SetMap(Map* map);
    Map* GetMap() const;
    MapCard* GetCard() const { return mapCard; }

private:
    MapCard* mapCard = nullptr;
};
