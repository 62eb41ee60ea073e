// The status dialog over a running game: the person's picture, difficulty, turn, score (never
// below 0) and skill names, filled again at each showing.

#include "app/dialogs/StatusDialog.h"
#include "app/screens/MapScreen.h"
#include "tests/app/dialogs/SessionFixture.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/actions/Action.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/people/Character.h"
#include "world/people/Skills.h"
#include "world/players/Player.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class StatusDialogTest : public SessionFixture
{
protected:
    std::string Shown(const char* label) const
    {
        return dynamic_cast<Label*>(StatusDialog::Current()->FindChild(label))->ShownText();
    }
};
} // namespace

// The sheet shows the person's realm; a score that fell below 0 shows as 0, and a new showing
// shows the new figures.
TEST_F(StatusDialogTest, TheSheetShowsThePersonsRealm)
{
    Start({});
    for (i32 score : {-40, 25})
    {
        SCOPED_TRACE(score);
        person->GetScore().AddScore(score - person->GetScore().GetRawScore());
        During("0 wait @StatusDialog 1000\n+100 key 27\n",
               [] { MapScreen::Current()->FindAction("ShowStatus")->ExecuteNoArg(); });
        StatusDialog* dialog = StatusDialog::Current();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(dynamic_cast<Image*>(dialog->FindChild("Picture"))->Picture(),
                  person->GetCharacter()->GetPicture());
        EXPECT_EQ(Shown("DifficultyLabel"), person->GetDifficulty()->GetName().CStr());
        EXPECT_EQ(Shown("TurnsLabel"), "Turn 1");
        EXPECT_EQ(Shown("ScoreLabel"), "Score: " + std::to_string(score < 0 ? 0 : score));
        const Skills& skills = person->GetSkills();
        EXPECT_EQ(Shown("CombatLabel"), SkillLevelName(Skills::LevelOf(skills.GetCombat())));
        EXPECT_EQ(Shown("SpyLabel"), SkillLevelName(Skills::LevelOf(skills.GetSpy())));
        EXPECT_EQ(Shown("DiplomacyLabel"), SkillLevelName(Skills::LevelOf(skills.GetDiplomacy())));
        EXPECT_EQ(Shown("TradeLabel"), SkillLevelName(Skills::LevelOf(skills.GetTrade())));
        EXPECT_EQ(Shown("ConstructionLabel"), SkillLevelName(Skills::LevelOf(skills.GetConstruction())));
    }
}

// Golden pictures of the sheet on the small and the large screen.
TEST_F(StatusDialogTest, TheDialogLooksAsCommitted)
{
    for (const auto& [width, height] : {std::pair<i16, i16>{240, 320}, std::pair<i16, i16>{480, 640}})
    {
        Start({.width = width, .height = height});
        person->GetScore().AddScore(120);
        Golden("status-dialog", "StatusDialog",
               [] { MapScreen::Current()->FindAction("ShowStatus")->ExecuteNoArg(); });
    }
}
