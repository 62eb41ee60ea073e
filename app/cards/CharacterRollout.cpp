#include "app/cards/CharacterRollout.h"

#include "app/cards/CharacterCard.h"

CharacterRollout::CharacterRollout(Frame* parent, const Node& node) : CardRollout(parent, node) {}

CharacterCard* CharacterRollout::GetCard() const
{
    return dynamic_cast<CharacterCard*>(Card());
}

void CharacterRollout::SetCharacter(Character* character)
{
    if (CharacterCard* card = GetCard())
        card->SetCharacter(character);
    UpdateSummary();
}

Character* CharacterRollout::GetCharacter() const
{
    const CharacterCard* card = GetCard();
    return card ? card->GetCharacter() : nullptr;
}
