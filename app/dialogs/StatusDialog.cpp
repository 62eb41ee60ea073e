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
constexpr BoundChild StatusDialogChildren[] = {
    {"Picture", true},         {"DifficultyLabel", true}, {"TurnsLabel", true, "d"},
    {"ScoreLabel", true, "d"}, {"CombatLabel", true},     {"SpyLabel", true},
    {"DiplomacyLabel", true},  {"TradeLabel", true},      {"ConstructionLabel", true},
};

void ShowSkill(Label* label, const SkillLevel* level)
{
    if (label)
        label->SetCaption(SkillLevelName(Skills::LevelOf(level)));
}
} // namespace

const ChildBindings StatusDialog::Bindings(StatusDialogChildren, &CommonDialog::Bindings);

StatusDialog::StatusDialog(const Node& node) : CommonDialog(node) {}

StatusDialog::~StatusDialog() = default;

void StatusDialog::BindChildren()
{
    CommonDialog::BindChildren();
    picture = dynamic_cast<Image*>(FindChild("Picture"));
    difficultyLabel = dynamic_cast<Label*>(FindChild("DifficultyLabel"));
    turnsLabel = dynamic_cast<Label*>(FindChild("TurnsLabel"));
    scoreLabel = dynamic_cast<Label*>(FindChild("ScoreLabel"));
    combatLabel = dynamic_cast<Label*>(FindChild("CombatLabel"));
    spyLabel = dynamic_cast<Label*>(FindChild("SpyLabel"));
    diplomacyLabel = dynamic_cast<Label*>(FindChild("DiplomacyLabel"));
    tradeLabel = dynamic_cast<Label*>(FindChild("TradeLabel"));
    constructionLabel = dynamic_cast<Label*>(FindChild("ConstructionLabel"));
}

void StatusDialog::ShowStatus()
{
    const Player* player = CurrentPlayer();
    const Character* character = player ? player->GetCharacter() : nullptr;
    const DifficultyLevel* difficulty = player ? player->GetDifficulty() : nullptr;
    if (picture)
        picture->SetPicture(character ? character->GetPicture() : nullptr);
    if (difficultyLabel)
        difficultyLabel->SetCaption(difficulty ? difficulty->GetName().CStr() : nullptr);
    if (turnsLabel)
        turnsLabel->SetCaption(nullptr, i32(CurrentTurn()));
    if (scoreLabel)
        scoreLabel->SetCaption(nullptr, player ? player->GetScore().GetScore() : 0);
    const Skills* skills = player ? &player->GetSkills() : nullptr;
    ShowSkill(combatLabel, skills ? skills->GetCombat() : nullptr);
    ShowSkill(spyLabel, skills ? skills->GetSpy() : nullptr);
    ShowSkill(diplomacyLabel, skills ? skills->GetDiplomacy() : nullptr);
    ShowSkill(tradeLabel, skills ? skills->GetTrade() : nullptr);
    ShowSkill(constructionLabel, skills ? skills->GetConstruction() : nullptr);
    Open();
}

void StatusDialog::Run()
{
    GameApplication* game = GameApplication::Current();
    if (auto* dialog = game ? dynamic_cast<StatusDialog*>(game->Forms().ShowForm("StatusDialog")) : nullptr)
        dialog->ShowStatus();
}
