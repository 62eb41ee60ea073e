#pragma once

// The current player's score sheet: the character's picture, the difficulty level, the turns
// played, the score (0 when negative) and the display names of the five skill levels. It is filled
// again at each showing (ShowStatus); one exists at a time, living in its form-cache slot.
//
// Required children (besides the common dialog's): "Picture" (an image), "DifficultyLabel",
// "TurnsLabel" and "ScoreLabel" (labels filled with one number, "%d"), "CombatLabel", "SpyLabel",
// "DiplomacyLabel", "TradeLabel" and "ConstructionLabel".

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"

class Image;
class Label;

class StatusDialog : public CommonDialog, public CurrentInstance<StatusDialog>
{
public:
    explicit StatusDialog(const Node& node);
    ~StatusDialog() override;

    using CurrentInstance<StatusDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // Fills the sheet for the current player and runs it until it is closed.
    void ShowStatus();
    // The dialog of the game's form cache, made ready and run; nothing without a game.
    static void Run();

private:
    Image* picture = nullptr;
    Label* difficultyLabel = nullptr;
    Label* turnsLabel = nullptr;
    Label* scoreLabel = nullptr;
    Label* combatLabel = nullptr;
    Label* spyLabel = nullptr;
    Label* diplomacyLabel = nullptr;
    Label* tradeLabel = nullptr;
    Label* constructionLabel = nullptr;
};
