#pragma once

// The start screen's hall of fame: the best results of the running world, one rollout per
// difficulty level that has any (in the world's order), one card per result (in the hall's order).
// The rollouts are built anew each time the page shows; when there is only one, it is open. After
// a won game the start screen shows the page at the new result (ShowEntry).

#include "app/controls/MenuFrame.h"
#include "foundation/containers/PointerArray.h"

class FameRollout;
class ScoreEntry;

class FameMenu : public MenuFrame
{
public:
    FameMenu(Frame* parent, const Node& node);
    ~FameMenu() override;

    void OnShow() override;

    // Opens the rollout of the entry's level and highlights the card of exactly this entry; nothing
    // when no rollout has its level.
    void ShowEntry(const ScoreEntry& entry);
    // Deletes the rollouts, then makes one per level with results.
    void Rebuild();

    u16 RolloutCount() const { return rollouts.Count(); }
    FameRollout* RolloutAt(u16 index) const { return rollouts.At(index); }

private:
    void DeleteRollouts();

    // Children of the scroll frame: the menu deletes them (each leaving its frame) before every
    // rebuild; the frame deletes those left with the menu.
    PointerArray<FameRollout> rollouts;
};
