/*
 * Shows a Character on a MainCard. Refresh puts the portrait, name, description and five skill
 * levels into the picture, caption and two labels; without a character it shows the shadow picture
 * and "NoPlayerSelected". The card is made from a data node or built in code for a character.
 * SetTaken disables the card and swaps the description. A stylus hold hands the character to the
 * viewer installed through SetCharacterViewer.
 */
#include "app/cards/CharacterCard.h"

#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/people/Character.h"
#include "world/records/WorldText.h"

namespace
{
// One viewer is shared by all character cards; while it is null, a hold only deselects the card.
CharacterCard::CharacterViewer characterViewer = nullptr;
} // namespace

const BoundChild CharacterCard::BoundChildren[] = {
    RequiredChild<&CharacterCard::descriptionLabel>("DescriptionLabel"),
    RequiredChild<&CharacterCard::skillsLabel>("SkillsLabel", "ddddd"),
};

const ChildBindings CharacterCard::Bindings(BoundChildren, &MainCard::Bindings);

void CharacterCard::SetCharacterViewer(CharacterViewer viewer)
{
    characterViewer = viewer;
}

CharacterCard::CharacterCard(Frame* parent, const Node& node) : MainCard(parent, node) {}

// Builds, binds and realizes before the character is stored, so the Refresh inside BindChildren
// shows the empty state; the final Refresh fills in the character.
CharacterCard::CharacterCard(Frame* parent, Character* value) : MainCard(parent, "CharacterCard")
{
    Build();
    CharacterCard::Bindings.Bind(*this);
    CharacterCard::BindChildren();
    Realize();
    character = value;
    Refresh();
}

void CharacterCard::BindChildren()
{
    MainCard::BindChildren();
    Refresh();
}

void CharacterCard::SetCharacter(Character* value)
{
    if (value == character)
        return;
    character = value;
    Changed();
}

void CharacterCard::Refresh()
{
    if (!character)
    {
        if (Picture())
            Picture()->SetPicture(WorldPicture("ShadowCharacter"));
        SetCaption(WorldText("NoPlayerSelected"));
        ShowInfo(false);
        return;
    }
    if (Picture())
        Picture()->SetPicture(character->GetPicture() ? character->GetPicture()
                                                      : WorldPicture("ShadowCharacter"));
    SetCaption(character->GetName());
    if (descriptionLabel)
        descriptionLabel->SetCaption(taken ? WorldText("PlayerTaken") : character->GetDescription());
    if (skillsLabel)
    {
        const Skills& skills = character->GetSkills();
        // Each skill value becomes a level through Skills::LevelOf, passed in the template's
        // order: combat, spy, diplomacy, trade, construction.
        skillsLabel->SetCaption(
            nullptr, i32(Skills::LevelOf(skills.GetCombat())), i32(Skills::LevelOf(skills.GetSpy())),
            i32(Skills::LevelOf(skills.GetDiplomacy())), i32(Skills::LevelOf(skills.GetTrade())),
            i32(Skills::LevelOf(skills.GetConstruction())));
    }
    ShowInfo(true);
}

void CharacterCard::SetTaken(bool flag)
{
    // The enabled state is set before the early return, so a repeated call still applies it, while
    // Refresh runs only when the flag changes.
    SetEnabled(!flag);
    if (u8(flag ? 1 : 0) == taken)
        return;
    taken = flag ? 1 : 0;
    Refresh();
}

void CharacterCard::EnabledChanged()
{
    // The two labels follow the card's own enabled value before the base handler runs.
    for (Label* label : {descriptionLabel, skillsLabel})
        if (label)
            label->SetEnabled(enabled != 0);
    MainCard::EnabledChanged();
}

bool CharacterCard::StylusHold(StylusEvent& event)
{
    if (!character)
        return MainCard::StylusHold(event);
    // The card is deselected before the viewer runs; the hold counts as handled whether or not a
    // viewer is installed.
    SetSelected(false);
    if (characterViewer)
        characterViewer(character);
    return true;
}
