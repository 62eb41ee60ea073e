/*
 * Builds the map page's cards once, when the page binds, from the world's maps, and hands the map
 * of a tapped card to the start screen's map card in choice. BindChildren fills the rollout's
 * content and connects the default of each playable card to "SelectMap". SelectMap then copies the
 * card's map across and fires the page's event if the page still exists.
 */
#include "app/screens/MapSelection.h"

#include "app/cards/MapCard.h"
#include "app/controls/Rollout.h"
#include "app/screens/MainScreen.h"
#include "ui/actions/MethodAction.h"
#include "ui/components/ComponentWatch.h"
#include "world/map/Map.h"
#include "world/rules/World.h"

#include <cstring>

const BoundChild MapSelection::BoundChildren[] = {
    RequiredChild<&MapSelection::mapList>("MapList"),
};

const ChildBindings MapSelection::Bindings(BoundChildren, &MenuFrame::Bindings);

MapSelection::MapSelection(Frame* parent, const Node& node) : MenuFrame(parent, node) {}

Action* MapSelection::CreateAction(const char* actionName)
{
    if (actionName && std::strcmp(actionName, "SelectMap") == 0)
        return AddAction(new MethodAction<MapSelection>("SelectMap", this, &MapSelection::SelectMap));
    return MenuFrame::CreateAction(actionName);
}

void MapSelection::BindChildren()
{
    MenuFrame::BindChildren();
    const World* world = World::Current();
    // Nothing is built a second time, since a later binding finds the cards already made; without
    // a content frame or a world the page stays empty.
    if (!mapList->ContentFrame() || !world || !cards.IsEmpty())
        return;
    mapList->SetOpenMode(1);
    Action* select = FindAction("SelectMap");
    for (Map* map : world->GetMaps())
    {
        auto* card = new MapCard(mapList->ContentFrame(), map);
        // Named after the map's identifier (the map keeps it), so that scripts can reach it.
        card->SetName(map->GetId().CStr());
        // A failed append deletes the card and stops the loop, so the cards keep the world's order
        // without gaps.
        if (!cards.Append(card))
        {
            delete card;
            break;
        }
        if (map->RequirementsMet())
            card->ConnectDefault(select);
        else
            card->Disable();
    }
    mapList->UpdateHeight();
}

void MapSelection::SelectMap(void* argument)
{
    auto* card = dynamic_cast<MapCard*>(static_cast<Component*>(argument));
    MainScreen* screen = MainScreen::Current();
    auto* target = screen ? dynamic_cast<MapCard*>(screen->MapCardInChoice()) : nullptr;
    if (!card || !target)
        return;
    // The watch shows whether this page still exists after SetMap, and the page's event fires only
    // then.
    ComponentWatch self(this);
    target->SetMap(card->GetMap());
    if (self)
        FireEvent(nullptr);
}
