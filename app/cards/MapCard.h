#pragma once

// The card of a map: its thumbnail (the world's picture "ShadowMap" when it has none), its name,
// size, players, lands and population in thousands; without a map "ShadowMap" and the World text
// "NoMapSelected". The parts besides the card's come from the library record "MapCard":
// "SizeLabel" (a template of two numbers, width and height), "PlayersLabel", "LandsLabel" and
// "PopLabel" (one number each). The card does not own its map.

#include "app/cards/MainCard.h"

class Map;

class MapCard : public MainCard
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    MapCard(Frame* parent, const Node& node);
    // Made in code for the map (null: the empty card), bound, realised and filled.
    MapCard(Frame* parent, Map* map);

    void BindChildren() override;
    void Refresh() override;

    // Nothing when unchanged; otherwise stores it and Changed.
    void SetMap(Map* value);
    Map* GetMap() const { return map; }

protected:
    const char* Definition() const override { return "MapCard"; }

private:
    Map* map = nullptr;
    Label* sizeLabel = nullptr;
    Label* playersLabel = nullptr;
    Label* landsLabel = nullptr;
    Label* popLabel = nullptr;
};
