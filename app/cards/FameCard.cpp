#include "app/cards/FameCard.h"

#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/records/WorldText.h"
#include "world/session/ScoreEntry.h"

namespace
{
constexpr BoundChild FameCardChildren[] = {
    {"MapLabel", true},
    {"ScoreLabel", true, "d"},
    {"TurnsLabel", true, "d"},
};
} // namespace

const ChildBindings FameCard::Bindings(FameCardChildren, &MainCard::Bindings);

FameCard::FameCard(Frame* parent, ScoreEntry& value) : MainCard(parent, "FameCard"), entry(value)
{
    Build();
    FameCard::BindChildren();
    Realize();
    // Set directly: the card takes no taps, but is not shaded as a disabled card is.
    enabled = 0;
    Refresh();
}

void FameCard::BindChildren()
{
    MainCard::BindChildren();
    mapLabel = dynamic_cast<Label*>(FindChild("MapLabel"));
    scoreLabel = dynamic_cast<Label*>(FindChild("ScoreLabel"));
    turnsLabel = dynamic_cast<Label*>(FindChild("TurnsLabel"));
}

void FameCard::Refresh()
{
    const Character* character = entry.GetCharacter();
    if (Picture())
        Picture()->SetPicture(character && character->GetPicture() ? character->GetPicture()
                                                                   : WorldPicture("ShadowCharacter"));
    SetCaption(character ? character->GetName() : entry.GetCharacterName().CStr());
    const Map* map = entry.GetMap();
    if (mapLabel)
        mapLabel->SetCaption(map ? map->GetName().CStr() : entry.GetMapId().CStr());
    if (scoreLabel)
        scoreLabel->SetCaption(nullptr, entry.GetScore());
    if (turnsLabel)
        turnsLabel->SetCaption(nullptr, u32(entry.GetTurns()));
    ShowInfo(true);
}
