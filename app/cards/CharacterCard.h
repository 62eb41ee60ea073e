#pragma once

// The card of a character: its portrait, name, description and skill levels; without a character
// the world's picture "ShadowCharacter" and the World text "NoPlayerSelected". The parts besides
// the card's come from the library record "CharacterCard": "DescriptionLabel" and "SkillsLabel",
// whose caption is a template of five numbers, the levels of combat, spying, diplomacy, trade and
// construction.
//
// A hold on a card with a character shows the character (through the viewer the program installs;
// nothing without one) and is taken; without a character it is not. The card does not own its
// character.
//
// A taken card (the other player's character in a hotseat game) is disabled and says so: its
// description is the World text "PlayerTaken", and its name and texts are drawn disabled beside
// the shaded portrait.

#include "app/cards/MainCard.h"

class Character;

class CharacterCard : public MainCard
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    // What a hold on a card shows: the character's sheet.
    using CharacterViewer = void (*)(Character* character);
    static void SetCharacterViewer(CharacterViewer viewer);

    CharacterCard(Frame* parent, const Node& node);
    // Made in code for the character (null: the empty card), bound, realised and filled.
    CharacterCard(Frame* parent, Character* character);

    void BindChildren() override;
    void Refresh() override;
    bool StylusHold(StylusEvent& event) override;
    // The card's texts follow its picture and name.
    void EnabledChanged() override;

    // Nothing when unchanged; otherwise stores it and Changed.
    void SetCharacter(Character* value);
    Character* GetCharacter() const { return character; }
    // Taken: disabled, with the taken text in place of the description; free: enabled again.
    void SetTaken(bool flag);
    bool IsTaken() const { return taken != 0; }

protected:
    const char* Definition() const override { return "CharacterCard"; }

private:
    Character* character = nullptr;
    u8 taken = 0;
    Label* descriptionLabel = nullptr;
    Label* skillsLabel = nullptr;
};
