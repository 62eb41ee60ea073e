#pragma once

// The start screen's page for choosing a map: a card per map of the world (in the world's order)
// in the content of its child "MapList", a rollout that is always open; each card is named by its
// map's identifier. A map whose requirements
// are not met has a disabled card. A tap on a card ("SelectMap") gives its map to the new-game
// menu's map card (the map card the start screen chooses for), whose "Change" updates the menu,
// and fires the page's "Default", to which the data connects what follows.

#include "app/controls/MenuFrame.h"
#include "foundation/containers/PointerArray.h"

class MapCard;
class Rollout;

class MapSelection : public MenuFrame
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    MapSelection(Frame* parent, const Node& node);

    // The children, then the maps' cards.
    void BindChildren() override;
    Action* CreateAction(const char* actionName) override;

    void SelectMap(void* card);

    Rollout* MapList() const { return mapList; }
    const PointerArray<MapCard>& Cards() const { return cards; }

private:
    Rollout* mapList = nullptr;
    PointerArray<MapCard> cards;
};
