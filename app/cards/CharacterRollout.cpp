/*
 * A CardRollout that also binds "Card" as a CharacterCard, passes characters to it, and refreshes
 * the summary from the card's caption.
 */
#include "app/cards/CharacterRollout.h"

#include "app/cards/CharacterCard.h"

CharacterRollout::CharacterRollout(Frame* parent, const Node& node) : CardRollout(parent, node) {}

const BoundChild CharacterRollout::BoundChildren[] = {
    RequiredChild<&CharacterRollout::characterCard>("Card"),
};

const ChildBindings CharacterRollout::Bindings(BoundChildren, &CardRollout::Bindings);

void CharacterRollout::SetCharacter(Character* character)
{
    if (CharacterCard* card = GetCard())
        card->SetCharacter(character);
    // Runs even when no card is bound, which leaves the summary empty.
    UpdateSummary();
}

Character* CharacterRollout::GetCharacter() const
{
    const CharacterCard* card = GetCard();
    return card ? card->GetCharacter() : nullptr;
}
