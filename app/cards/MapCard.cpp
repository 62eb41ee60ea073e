/*
 * Shows a map on a card. Refresh fills every part from `map` and picks either the info frame or
 * the empty one. BindChildren and SetMap both end in Refresh; SetMap goes through Changed, so
 * "Change" fires as well.
 */
#include "app/cards/MapCard.h"

#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/map/Map.h"
#include "world/records/WorldText.h"

const BoundChild MapCard::BoundChildren[] = {
    RequiredChild<&MapCard::sizeLabel>("SizeLabel", "dd"),
    RequiredChild<&MapCard::playersLabel>("PlayersLabel", "d"),
    RequiredChild<&MapCard::landsLabel>("LandsLabel", "d"),
    RequiredChild<&MapCard::popLabel>("PopLabel", "d"),
};

const ChildBindings MapCard::Bindings(BoundChildren, &MainCard::Bindings);

MapCard::MapCard(Frame* parent, const Node& node) : MainCard(parent, node) {}

MapCard::MapCard(Frame* parent, Map* value) : MainCard(parent, "MapCard")
{
    // The card is built, bound and realised before the map is stored. The Refresh inside
    // BindChildren therefore sees no map and shows the empty card, and the last Refresh fills in
    // the real map.
    Build();
    MapCard::Bindings.Bind(*this);
    MapCard::BindChildren();
    Realize();
    map = value;
    Refresh();
}

void MapCard::BindChildren()
{
    MainCard::BindChildren();
    Refresh();
}

void MapCard::SetMap(Map* value)
{
    // The same pointer again means no refresh and no event.
    if (value == map)
        return;
    map = value;
    Changed();
}

void MapCard::Refresh()
{
    if (!map)
    {
        if (Picture())
            Picture()->SetPicture(WorldPicture("ShadowMap"));
        SetCaption(WorldText("NoMapSelected"));
        ShowInfo(false);
        return;
    }
    if (Picture())
    {
        ::Picture* thumb = map->GetThumb().GetPicture();
        Picture()->SetPicture(thumb ? thumb : WorldPicture("ShadowMap"));
    }
    SetCaption(map->GetName().CStr());
    const Rect& extent = map->GetSize();
    if (sizeLabel)
        sizeLabel->SetCaption(nullptr, i32(extent.Width()), i32(extent.Height()));
    if (playersLabel)
        playersLabel->SetCaption(nullptr, i32(map->GetMaxPlayers()));
    if (landsLabel)
        landsLabel->SetCaption(nullptr, i32(map->GetLandsCount()));
    // In 32 bits: a population past 65 million must not wrap.
    if (popLabel)
        popLabel->SetCaption(nullptr, i32(map->GetPopulation() / 1000));
    ShowInfo(true);
}
