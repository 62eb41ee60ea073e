// The character sheet over the whole game: a character's name, picture and skill levels in words,
// opened through the viewer the character cards use, and its golden pictures.

#include "app/cards/CharacterCard.h"
#include "app/dialogs/CharacterDialog.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/people/Character.h"
#include "world/people/Skills.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
GameHarness::Setup Screen(i16 width = 240, i16 height = 320)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.startGame = false;
    setup.files = {{"Data/Forms/Backdrop.dat",
                    "Backdrop : Dialog { .Style(System); .Align(alClient); .Caption(\"Marchfeud\"); }\n"}};
    return setup;
}
} // namespace

// The sheet shows the character's name in the title bar, its picture and each skill's level as the
// world names it, in the order combat, spying, diplomacy, trade, construction; one button closes it.
TEST(CharacterDialogTest, TheSheetShowsTheCharacter)
{
    GameHarness game(Screen());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    for (const char* name : {"Tavish", "Odile"})
    {
        SCOPED_TRACE(name);
        Character* character = World::Current()->FindCharacter(name);
        ASSERT_NE(character, nullptr);
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            "0 wait @CharacterDialog 1000\n+0 key 13\n", [&] { CharacterDialog::Run(character); }, error))
            << error;
        CharacterDialog* sheet = CharacterDialog::Current();
        ASSERT_NE(sheet, nullptr) << "kept in its slot";
        EXPECT_FALSE(sheet->IsOpen());
        EXPECT_STREQ(sheet->GetCaption(), character->GetName());
        EXPECT_EQ(sheet->GetPicture()->Picture(), character->GetPicture());
        const Skills& skills = character->GetSkills();
        const SkillLevel* const levels[] = {skills.GetCombat(), skills.GetSpy(), skills.GetDiplomacy(),
                                            skills.GetTrade(), skills.GetConstruction()};
        for (u8 i = 0; i < CharacterDialog::SkillCount; ++i)
            EXPECT_STREQ(sheet->SkillLabel(i)->ShownText(), SkillLevelName(Skills::LevelOf(levels[i])))
                << int(i);
    }
    // Odile's intrigue is 4, the top level, in the world's word.
    EXPECT_STREQ(CharacterDialog::Current()->SkillLabel(1)->ShownText(), "Expert");
}

// Golden pictures of a character's sheet on the small and the large screen.
TEST(CharacterDialogTest, TheSheetLooksAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}};
    for (const auto& size : screens)
    {
        const std::string name = "character-sheet-" + std::to_string(size[0]) + "x" + std::to_string(size[1]);
        SCOPED_TRACE(name);
        GameHarness game(Screen(size[0], size[1]));
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        Form* backdrop = game.App().CreateForm(*Library::Current()->FindNode("Backdrop"));
        ASSERT_NE(backdrop, nullptr);
        backdrop->Open();
        game.App().Update();
        Character* character = World::Current()->FindCharacter("Ysolde");
        const std::string script =
            "0 wait @CharacterDialog 1000\n+100 shot " + GoldenPicture::ShotPath(name) + "\n+0 key 13\n";
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            script, [&] { CharacterDialog::Run(character); }, error))
            << error;
        EXPECT_EQ(GoldenPicture::Compare(name), "");
        delete backdrop;
    }
}
