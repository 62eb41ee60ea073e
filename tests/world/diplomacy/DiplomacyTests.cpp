/*
 * Checks that the world reads its diplomacy and difficulty levels from the test data. For
 * diplomacy it checks each level's rating band, its flags and its alteration, and which level is
 * found for a rating that falls between bands. For difficulty it checks each level's stocks,
 * armies and percentages. Every test builds a TestWorld and queries the World it owns; the
 * expected values come from that fixture's data, except where a test passes its own text to build
 * bands with gaps.
 */
#include "tests/world/support/TestWorld.h"

#include "foundation/streams/MemoryStream.h"
#include "world/diplomacy/Alteration.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/military/UnitType.h"

#include <gtest/gtest.h>

TEST(DiplomacyLevel, ReadsBandsFlagsAndAlterations)
{
    TestWorld test;
    World& world = test.world();
    // One row per level of the default test data; the four bands meet end to end and cover 0 to
    // 100 with no gap.
    struct Case
    {
        const char* id;
        u8 minimum, maximum;
        bool tradePact, allowAttack, allowRobbery, shareScout, allowPass;
    };
    // A flag is set without a value or with exactly "true"; "True" and "yes" are clear.
    const Case cases[] = {
        {"War", 0, 29, false, true, true, false, false},
        {"Hostile", 30, 49, false, false, false, false, false},
        {"Friendly", 50, 69, true, false, false, false, false},
        {"Alliance", 70, 100, true, false, false, true, false},
    };
    for (const Case& c : cases)
    {
        DiplomacyLevel* level = world.FindDiplomacyLevel(c.id);
        ASSERT_NE(level, nullptr) << c.id;
        EXPECT_EQ(level->GetMinimum(), c.minimum) << c.id;
        EXPECT_EQ(level->GetMaximum(), c.maximum) << c.id;
        EXPECT_EQ(level->HasTradePact(), c.tradePact) << c.id;
        EXPECT_EQ(level->AllowsAttack(), c.allowAttack) << c.id;
        EXPECT_EQ(level->AllowsRobbery(), c.allowRobbery) << c.id;
        EXPECT_EQ(level->SharesScout(), c.shareScout) << c.id;
        EXPECT_EQ(level->AllowsPass(), c.allowPass) << c.id;
    }
    // War's alteration costs 10 rating for an attack and adds 1 each turn, with no gift value set;
    // for Alliance only the attack-ally value is checked, and it reads back as zero.
    const Alteration& war = world.GetWarLevel()->GetAlteration();
    EXPECT_EQ(war.GetAttack(), -10);
    EXPECT_EQ(war.GetTurn(), 1);
    EXPECT_EQ(war.GetGift(), 0);
    EXPECT_EQ(world.GetAllianceLevel()->GetAlteration().GetAttackAlly(), 0);
}

TEST(DiplomacyLevel, NearestBandCoversGaps)
{
    {
        // These bands leave gaps: 21 to 39 lies between War and Peace, while Alliance begins at
        // 61, right after Peace ends at 60.
        TestWorld test({"Entities { Diplomacy { War { Rating (0, 20); } Peace { Rating (40, 60); } "
                        "Alliance { Rating (61, 90); } } }"});
        World& world = test.world();
        DiplomacyLevel* war = world.FindDiplomacyLevel("War");
        DiplomacyLevel* peace = world.FindDiplomacyLevel("Peace");
        DiplomacyLevel* alliance = world.FindDiplomacyLevel("Alliance");
        struct Case
        {
            u8 rating;
            DiplomacyLevel* level;
        };
        // Traced: 25 is 5 from War's top and 15 from Peace's bottom, so War. 30 is 10 from both,
        // and the tie goes to War, the lower band. 31 is 9 from Peace, so Peace. 255 lies above
        // every band and takes the highest, Alliance.
        const Case cases[] = {{0, war},    {20, war},      {25, war},       {30, war},      {31, peace},
                              {45, peace}, {61, alliance}, {100, alliance}, {255, alliance}};
        for (const Case& c : cases)
            EXPECT_EQ(world.FindDiplomacyLevelFor(c.rating), c.level) << int(c.rating);
    }
    // With no diplomacy levels defined, no rating finds a level.
    TestWorld empty({"Entities { }"});
    EXPECT_EQ(empty.world().FindDiplomacyLevelFor(50), nullptr);
}

TEST(DifficultyLevel, ReadsItsStocksArmiesAndPercentages)
{
    TestWorld test;
    World& world = test.world();
    DifficultyLevel* easy = world.FindDifficulty("Easy");
    ASSERT_NE(easy, nullptr);
    EXPECT_STREQ(easy->GetName().CStr(), "Easy");
    EXPECT_EQ(easy->GetStock().GetMoney(), 1000);
    EXPECT_EQ(easy->GetStock().Get(1), 50);
    EXPECT_EQ(easy->GetCampaign().Get(0), 10);
    EXPECT_EQ(easy->GetGuard().Get(2), 5);
    EXPECT_EQ(easy->GetMoves(), 3);
    EXPECT_EQ(easy->GetExtraPrice(), 5);
    // The expected value is u8(300), which wraps to 44 (300 - 256), so the read value passes only
    // if it was cut to eight bits the same way.
    EXPECT_EQ(easy->GetRecruitGuard(), u8(300));
    EXPECT_TRUE(easy->GetScoutCost().IsEmpty());

    DifficultyLevel* cpu = world.FindDifficulty("CPU");
    // The CPU difficulty has no name, and its moves of -1 and its empty campaign army are expected
    // just as read.
    EXPECT_TRUE(cpu->GetName().IsEmpty());
    EXPECT_EQ(cpu->GetStock().GetMoney(), 800);
    EXPECT_EQ(cpu->GetMoves(), -1);
    EXPECT_EQ(cpu->GetExtraPrice(), 10);
    EXPECT_EQ(cpu->GetFreeResistance(), 50);
    EXPECT_EQ(cpu->GetFreeJoin(), 50);
    EXPECT_EQ(cpu->GetRevoltThreshold(), 10);
    EXPECT_EQ(cpu->GetPenaltyRatio(), 50);
    EXPECT_EQ(cpu->GetScoutChance(), 80);
    EXPECT_EQ(cpu->GetRobberyChance(), 80);
    EXPECT_EQ(cpu->GetRobberyGain(), 50);
    EXPECT_EQ(cpu->GetRecruitCampaign(), 15);
    EXPECT_EQ(cpu->GetRecruitGuard(), 5);
    EXPECT_TRUE(cpu->GetCampaign().IsEmpty());
}
