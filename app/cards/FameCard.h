#pragma once

// A card of the hall of fame: one result, its lord's portrait and name, the map, the score and the
// number of turns. Its parts come from the library record "FameCard" (the card's and "MapLabel",
// "ScoreLabel", "TurnsLabel"); the score and turns labels fill their own captions as templates of
// one number. A result whose character or map the world no longer has shows the names it was
// stored with and the world's "ShadowCharacter".
//
// A fame card takes no taps: it is made disabled, without the shading of a disabled card. The
// card does not own its entry, which the hall of fame keeps.

#include "app/cards/MainCard.h"

class ScoreEntry;

class FameCard : public MainCard
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // Made in code for the entry, bound, realised and filled.
    FameCard(Frame* parent, ScoreEntry& entry);

    void Refresh() override;

    ScoreEntry& Entry() const { return entry; }
    Label* MapLabel() const { return mapLabel; }
    Label* ScoreLabel() const { return scoreLabel; }
    Label* TurnsLabel() const { return turnsLabel; }

protected:
    const char* Definition() const override { return "FameCard"; }

private:
    ScoreEntry& entry;
    Label* mapLabel = nullptr;
    Label* scoreLabel = nullptr;
    Label* turnsLabel = nullptr;
};
