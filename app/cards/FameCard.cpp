/*
 * Builds a score card in code from a ScoreEntry, showing the character's portrait and name, the
 * map's name, the score and the number of turns. The construction follows the same order as
 * CharacterCard's code constructor: build, bind, bind children, realize. The enabled flag is then
 * cleared before Refresh fills the parts.
 */
#include "app/cards/FameCard.h"

#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/records/WorldText.h"
#include "world/session/ScoreEntry.h"

const BoundChild FameCard::BoundChildren[] = {
    RequiredChild<&FameCard::mapLabel>("MapLabel"),
    RequiredChild<&FameCard::scoreLabel>("ScoreLabel", "d"),
    RequiredChild<&FameCard::turnsLabel>("TurnsLabel", "d"),
};

const ChildBindings FameCard::Bindings(BoundChildren, &MainCard::Bindings);

FameCard::FameCard(Frame* parent, ScoreEntry& value) : MainCard(parent, "FameCard"), entry(value)
{
    Build();
    FameCard::Bindings.Bind(*this);
    FameCard::BindChildren();
    Realize();
    // Set directly: the card takes no taps, but is not shaded as a disabled card is.
    enabled = 0;
    Refresh();
}

void FameCard::Refresh()
{
    const Character* character = entry.GetCharacter();
    if (Picture())
        Picture()->SetPicture(character && character->GetPicture() ? character->GetPicture()
                                                                   : WorldPicture("ShadowCharacter"));
    // When the entry has no Character object, the name stored in the entry is shown instead; the
    // map label falls back to the stored map id in the same way.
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
