#include "app/cards/MapCard.h"

#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/map/Map.h"
#include "world/records/WorldText.h"

namespace
{
constexpr BoundChild MapCardChildren[] = {{"SizeLabel", true, "dd"},
                                          {"PlayersLabel", true, "d"},
                                          {"LandsLabel", true, "d"},
                                          {"PopLabel", true, "d"}};
} // namespace

const ChildBindings MapCard::Bindings(MapCardChildren, &MainCard::Bindings);

MapCard::MapCard(Frame* parent, const Node& node) : MainCard(parent, node) {}

MapCard::MapCard(Frame* parent, Map* value) : MainCard(parent, "MapCard")
{
    Build();
    MapCard::BindChildren();
    Realize();
    map = value;
    Refresh();
}

void MapCard::BindChildren()
{
    MainCard::BindChildren();
    sizeLabel = dynamic_cast<Label*>(FindChild("SizeLabel"));
    playersLabel = dynamic_cast<Label*>(FindChild("PlayersLabel"));
    landsLabel = dynamic_cast<Label*>(FindChild("LandsLabel"));
    popLabel = dynamic_cast<Label*>(FindChild("PopLabel"));
    Refresh();
}

void MapCard::SetMap(Map* value)
{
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
