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

    // Nothing when unchanged; otherwise stores it and Changed.
    void SetCharacter(Character* value);
    Character* GetCharacter() const { return character; }

protected:
    const char* Definition() const override { return "CharacterCard"; }

private:
    Character* character = nullptr;
    Label* descriptionLabel = nullptr;
    Label* skillsLabel = nullptr;
};
