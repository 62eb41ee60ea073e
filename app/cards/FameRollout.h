#pragma once

// A rollout of the hall of fame: the results of one difficulty level, captioned with the level's
// name (no colon, no summary) and closed at first, a fame card per result in the given order.

#include "app/controls/Rollout.h"
#include "foundation/containers/PointerArray.h"

class DifficultyLevel;
class FameCard;
class ScoreEntry;

class FameRollout : public Rollout
{
public:
    // The cards are children of the content frame; the list only names them.
    FameRollout(Frame* parent, DifficultyLevel& level, const PointerArray<ScoreEntry>& entries);

    DifficultyLevel& Level() const { return level; }
    const PointerArray<FameCard>& Cards() const { return cards; }
    // The card of exactly this entry; null when none shows it.
    FameCard* FindCard(const ScoreEntry* entry) const;

private:
    DifficultyLevel& level;
    PointerArray<FameCard> cards;
};
