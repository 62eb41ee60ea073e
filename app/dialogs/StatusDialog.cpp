/*
 * Fills the current player's score sheet and runs it. Run fetches the dialog from the game's form
 * cache, and ShowStatus writes every child from the player, the character, the difficulty and the
 * skills before opening it. Any of these may be missing: a missing one shows as an empty caption,
 * an empty picture or zero.
 */
#include "app/dialogs/StatusDialog.h"

#include "app/GameApplication.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/people/Character.h"
#include "world/people/Skills.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

namespace
{
// A null label is skipped. A null level goes to Skills::LevelOf as it is, so the name shown for a
// missing skill is whatever that call yields.
void ShowSkill(Label* label, const SkillLevel* level)
{
    if (label)
        label->SetCaption(SkillLevelName(Skills::LevelOf(level)));
}
} // namespace

const BoundChild StatusDialog::BoundChildren[] = {
    RequiredChild<&StatusDialog::picture>("Picture"),
    RequiredChild<&StatusDialog::difficultyLabel>("DifficultyLabel"),
    RequiredChild<&StatusDialog::turnsLabel>("TurnsLabel", "d"),
    RequiredChild<&StatusDialog::scoreLabel>("ScoreLabel", "d"),
    RequiredChild<&StatusDialog::combatLabel>("CombatLabel"),
    RequiredChild<&StatusDialog::spyLabel>("SpyLabel"),
    RequiredChild<&StatusDialog::diplomacyLabel>("DiplomacyLabel"),
    RequiredChild<&StatusDialog::tradeLabel>("TradeLabel"),
    RequiredChild<&StatusDialog::constructionLabel>("ConstructionLabel"),
};

const ChildBindings StatusDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

StatusDialog::StatusDialog(const Node& node) : CommonDialog(node) {}

StatusDialog::~StatusDialog() = default;

void StatusDialog::ShowStatus()
{
    const Player* player = CurrentPlayer();
    const Character* character = player ? player->GetCharacter() : nullptr;
    const DifficultyLevel* difficulty = player ? player->GetDifficulty() : nullptr;
    picture->SetPicture(character ? character->GetPicture() : nullptr);
    difficultyLabel->SetCaption(difficulty ? difficulty->GetName().CStr() : nullptr);
    // The turn count comes from CurrentTurn, not from the player, so it still shows when there is
    // no player.
    turnsLabel->SetCaption(nullptr, i32(CurrentTurn()));
    scoreLabel->SetCaption(nullptr, player ? player->GetScore().GetScore() : 0);
    const Skills* skills = player ? &player->GetSkills() : nullptr;
    ShowSkill(combatLabel, skills ? skills->GetCombat() : nullptr);
    ShowSkill(spyLabel, skills ? skills->GetSpy() : nullptr);
    ShowSkill(diplomacyLabel, skills ? skills->GetDiplomacy() : nullptr);
    ShowSkill(tradeLabel, skills ? skills->GetTrade() : nullptr);
    ShowSkill(constructionLabel, skills ? skills->GetConstruction() : nullptr);
    // Open comes last, so the dialog runs with every caption already set.
    Open();
}

void StatusDialog::Run()
{
    GameApplication* game = GameApplication::Current();
    // The cast refuses a form of another class made from the "StatusDialog" record. In that case,
    // or without a game or a form, nothing is shown.
    if (auto* dialog = game ? dynamic_cast<StatusDialog*>(game->Forms().ShowForm("StatusDialog")) : nullptr)
        dialog->ShowStatus();
}
