/*
 * Tests the rules that Skills keeps and one rule of ScoreRecord. Skill levels are read from data
 * or drawn at random until they add up to eight points, each level stays at 4 or below, and levels
 * are copied by index. Skills are saved and loaded as one byte each, and each level has a display
 * name. Each test builds its own TestWorld, whose skill list the Skills objects bind to.
 */
#include "tests/world/support/TestWorld.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/streams/MemoryStream.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/people/ScoreRecord.h"
#include "world/people/Skills.h"
#include "world/rules/Skill.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Records a failed lookup with the name in the message but lets the test go on, returning whatever
// the world gave.
Character* Find(World& world, const char* name)
{
    Character* character = world.FindCharacter(name);
    EXPECT_NE(character, nullptr) << name;
    return character;
}

// With zero skills the loop does nothing, so only the total is checked.
void ExpectValidLevels(const Skills& skills, u16 points)
{
    EXPECT_EQ(skills.TotalPoints(), points);
    for (u16 i = 0; i < skills.Count(); i++)
        EXPECT_LE(skills.At(i)->GetLevel(), 4);
}

} // namespace

TEST(Skills, CharactersKeepTheirDataAndDrawTheRestUpToEight)
{
    TestWorld test;
    World& world = test.world();
    const Skills& anna = Find(world, "North.Anna")->GetSkills();
    // Anna's data sets at least 3 in Combat and 2 in Trade; the draw adds the rest without
    // lowering those.
    ExpectValidLevels(anna, 8);
    EXPECT_GE(Skills::LevelOf(anna.GetCombat()), 3);
    EXPECT_GE(Skills::LevelOf(anna.GetTrade()), 2);

    // Data that already gives 8 points is kept exactly; an unknown skill is skipped.
    const Skills& carl = Find(world, "South.Carl")->GetSkills();
    ExpectValidLevels(carl, 8);
    EXPECT_EQ(Skills::LevelOf(carl.GetCombat()), 4);
    EXPECT_EQ(Skills::LevelOf(carl.GetSpy()), 4);

    ExpectValidLevels(Find(world, "North.Bert")->GetSkills(), 8);
    ExpectValidLevels(Find(world, "South.Anna")->GetSkills(), 8);

    EXPECT_EQ(anna.GetDiplomacy()->GetSkill(), world.FindSkill("Diplomacy"));
    EXPECT_EQ(anna.GetConstruction()->GetSkill(), world.FindSkill("Construction"));
    EXPECT_EQ(anna.Find("Spy"), anna.GetSpy());
    EXPECT_EQ(anna.Find("Magic"), nullptr);
}

TEST(Skills, LevelsAboveFourAreKeptToFour)
{
    // Combat 9 is kept to 4 and Spy stays 4, so those two already give eight points and every
    // other skill, Trade included, must end at 0.
    TestWorld test({std::string(StandardWorld) + "Talents { Combat (9); Trade (-3); Spy (4); }"});
    Skills skills;
    skills.ReadNode(test.library().FindNodeOrNull("Talents"));
    EXPECT_EQ(Skills::LevelOf(skills.GetCombat()), 4);
    EXPECT_EQ(Skills::LevelOf(skills.GetSpy()), 4);
    ExpectValidLevels(skills, 8);
}

// With fewer than two skills eight points do not fit; the draw stops when every level is 4.
TEST(Skills, FillRandomEndsWhateverTheNumberOfSkills)
{
    struct Case
    {
        const char* skills;
        u16 count;
        u16 points;
    };
    // The total the draw reaches is four times the number of skills, up to eight: 0 skills give 0,
    // 1 gives 4, and 2 or more give 8.
    const Case cases[] = {
        {"", 0, 0},
        {"Combat;", 1, 4},
        {"Combat; Spy;", 2, 8},
        {"Combat; Spy; Trade;", 3, 8},
    };
    for (const Case& c : cases)
    {
        TestWorld test({std::string("Entities { Skills { ") + c.skills +
                        " } Nations { North; } Characters { North { Anna; } } }"});
        const Skills& skills = test.world().FindCharacter("Anna")->GetSkills();
        EXPECT_EQ(skills.Count(), c.count) << c.skills;
        ExpectValidLevels(skills, c.points);
        // A default-built Skills draws over the same world's skills, so it ends with the same
        // total.
        Skills fresh;
        ExpectValidLevels(fresh, c.points);
    }
}

TEST(Skills, AssignCopiesLevelsByIndex)
{
    TestWorld test;
    Skills a;
    Skills b;
    b.Assign(a);
    for (u16 i = 0; i < a.Count(); i++)
        EXPECT_EQ(a.At(i)->GetLevel(), b.At(i)->GetLevel());
    Skills c(a);
    EXPECT_EQ(c.GetCombat()->GetLevel(), a.GetCombat()->GetLevel());
    // The copy gets its own skill entries, equal in level but not shared.
    EXPECT_NE(c.GetCombat(), a.GetCombat());
}

TEST(SkillsStorage, StoresOneBytePerSkill)
{
    TestWorld test;
    Skills skills;
    MemoryStream stream;
    skills.Save(stream);
    // The standard world has five skills, so five bytes.
    ASSERT_EQ(stream.Size(), 5u);
    stream.Rewind();
    Skills loaded;
    loaded.ReadNode(nullptr);
    EXPECT_TRUE(loaded.Load(stream));
    for (u16 i = 0; i < 5; i++)
        EXPECT_EQ(loaded.At(i)->GetLevel(), skills.At(i)->GetLevel());

    MemoryStream shortStream;
    shortStream.WriteU8(4);
    shortStream.WriteU8(4);
    shortStream.Rewind();
    Skills kept(skills);
    // Two bytes for five skills make Load fail, and every level stays as it was.
    EXPECT_FALSE(kept.Load(shortStream));
    for (u16 i = 0; i < 5; i++)
        EXPECT_EQ(kept.At(i)->GetLevel(), skills.At(i)->GetLevel());

    MemoryStream garbage;
    for (int i = 0; i < 5; i++)
        garbage.WriteU8(200);
    garbage.Rewind();
    // Out-of-range bytes are accepted but kept to the maximum level of 4.
    EXPECT_TRUE(kept.Load(garbage));
    EXPECT_EQ(kept.At(0)->GetLevel(), 4);
}

TEST(Skills, LevelNamesComeFromTheWorldStrings)
{
    // A level above 4 gives "Unknown"; with no strings table added, a valid level gives its key
    // name.
    EXPECT_STREQ(SkillLevelName(5), "Unknown");
    EXPECT_STREQ(SkillLevelName(2), "SkillAverage");
    TestWorld test({"World : Strings { SkillAverage (\"Average\"); SkillExpert; }"});
    TextTable table;
    // Once the Strings section is added, a key with a text gives that text, and a key without one,
    // or an absent key such as SkillPoor, still gives its name.
    table.AddSection(test.library().GetDocument(0)->Child(0));
    EXPECT_STREQ(SkillLevelName(2), "Average");
    EXPECT_STREQ(SkillLevelName(0), "SkillPoor");
    EXPECT_STREQ(SkillLevelName(4), "SkillExpert");
    EXPECT_STREQ(SkillLevelName(255), "Unknown");
}

TEST(ScoreRecord, ReadsNegativeScoresAsZeroButStoresThem)
{
    ScoreRecord record;
    record.AddScore(-30);
    record.StampTurn(12);
    EXPECT_EQ(record.GetScore(), 0);
    EXPECT_EQ(record.GetRawScore(), -30);
    MemoryStream stream;
    record.Write(stream);
    // Four bytes of the raw score, then two of the turn.
    ASSERT_EQ(stream.Size(), 6u);
    stream.Rewind();
    EXPECT_EQ(stream.ReadU32(), u32(-30));
    EXPECT_EQ(stream.ReadU16(), 12);
    stream.Rewind();
    ScoreRecord loaded;
    loaded.Read(stream);
    EXPECT_EQ(loaded.GetRawScore(), -30);
    EXPECT_EQ(loaded.GetTurn(), 12);
    loaded.AddScore(100);
    // Adding starts from the stored raw value: -30 + 100 = 70.
    EXPECT_EQ(loaded.GetScore(), 70);
}
