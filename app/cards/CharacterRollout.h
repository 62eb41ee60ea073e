#pragma once

// A rollout showing one character card ("Card", required of that class) with the character's name
// as its summary: the new-game menu's choice of a player.

#include "app/cards/CardRollout.h"

class Character;
class CharacterCard;

class CharacterRollout : public CardRollout
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    CharacterRollout(Frame* parent, const Node& node);

    // The card shows the character (null: none), and the summary its name.
    void SetCharacter(Character* character);
    Character* GetCharacter() const;
    CharacterCard* GetCard() const { return characterCard; }

private:
    CharacterCard* characterCard = nullptr;
};
