/*
 * Rebuilds the hall-of-fame page on every show. It deletes the previous rollouts, then asks the
 * hall for each difficulty level's results and makes a rollout for each level that has any.
 * ShowEntry matches a result to its rollout by the level's address, and to its card by the
 * result's address.
 */
#include "app/screens/FameMenu.h"

#include "app/cards/FameCard.h"
#include "app/cards/FameRollout.h"
#include "ui/controls/ScrollFrame.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/rules/World.h"
#include "world/session/HallOfFame.h"
#include "world/session/ScoreEntry.h"

FameMenu::FameMenu(Frame* parent, const Node& node) : MenuFrame(parent, node) {}

FameMenu::~FameMenu() = default;

void FameMenu::OnShow()
{
    MenuFrame::OnShow();
    Rebuild();
}

void FameMenu::DeleteRollouts()
{
    while (!rollouts.IsEmpty())
        delete rollouts.RemoveAt(u16(rollouts.Count() - 1));
}

void FameMenu::Rebuild()
{
    DeleteRollouts();
    const World* world = World::Current();
    const HallOfFame* fame = HallOfFame::Current();
    ::ScrollFrame* content = GetScrollFrame();
    if (!world || !fame || !content)
        return;
    for (DifficultyLevel* level : world->GetDifficultyLevels())
    {
        PointerArray<ScoreEntry> entries;
        // The hall fills the list with the level's results; a level without results gets no
        // rollout.
        fame->SelectDifficulty(level, entries);
        if (entries.IsEmpty())
            continue;
        auto* rollout = new FameRollout(content, *level, entries);
        // Named after the level's key, so that scripts can reach it.
        rollout->SetName(level->GetKey().CStr());
        // A rollout the array cannot take is deleted, and no later level is built.
        if (!rollouts.Append(rollout))
        {
            delete rollout;
            break;
        }
    }
    // A single rollout is opened; the view starts at the top.
    if (rollouts.Count() == 1)
        rollouts.At(0)->Expand();
    content->Relayout();
    content->ScrollTo(Point(0, 0));
}

void FameMenu::ShowEntry(const ScoreEntry& entry)
{
    for (FameRollout* rollout : rollouts)
    {
        // Levels are compared by address, not by key.
        if (&rollout->Level() != entry.GetDifficulty())
            continue;
        rollout->Expand();
        for (FameCard* card : rollout->Cards())
            card->SetHighlight(&card->Entry() == &entry ? 1 : 0);
        if (FameCard* card = rollout->FindCard(&entry))
            card->ScrollIntoView();
        return;
    }
}
