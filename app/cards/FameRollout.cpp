/*
 * Fills a hall-of-fame rollout with one FameCard per score entry, in the entries' order and under
 * its content frame. It keeps the cards in `cards` so that FindCard can match them by entry
 * address, then sizes itself to fit.
 */
#include "app/cards/FameRollout.h"

#include "app/cards/FameCard.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/session/ScoreEntry.h"

FameRollout::FameRollout(Frame* parent, DifficultyLevel& value, const PointerArray<ScoreEntry>& entries)
    : Rollout(parent, value.GetName().CStr(), nullptr, false), level(value)
{
    SetAddColon(false);
    for (ScoreEntry* entry : entries)
    {
        auto* card = new FameCard(ContentFrame(), *entry);
        // When the list takes no more, the unlisted card is deleted and the remaining entries are
        // skipped.
        if (!cards.Append(card))
        {
            delete card;
            break;
        }
    }
    UpdateHeight();
}

FameCard* FameRollout::FindCard(const ScoreEntry* entry) const
{
    for (FameCard* card : cards)
        if (&card->Entry() == entry)
            return card;
    return nullptr;
}
