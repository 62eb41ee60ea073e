/*
 * Checks World as it loads from data: the counts and fixed entries of a complete world,
 * exact-match lookups, the scaled battle field, refusal of worlds lacking what the game relies on,
 * character lookup by full or short name, and message boxes and media resolved through installed
 * GameScreens and WorldResources. Worlds are built by TestWorld, mostly from StandardWorld, which
 * Replaced edits one passage at a time so each test changes a single thing. Loading sets
 * World::Current, deleting the world clears it, and a load under a failing heap must end without a
 * crash.
 */
#include "tests/world/support/TestWorld.h"

#include "tests/support/HeapCheck.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/streams/MemoryStream.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/economy/Product.h"
#include "world/economy/Resource.h"
#include "world/economy/Stock.h"
#include "world/military/Army.h"
#include "world/military/UnitType.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/rules/GameScreens.h"
#include "world/rules/MessageInfo.h"
#include "world/rules/Skill.h"
#include "world/rules/WorldResources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The standard world with one passage of its text replaced.
std::string Replaced(const std::string& from, const std::string& to)
{
    // Only the first occurrence is replaced; a passage that is not found fails the test and the
    // text comes back unchanged, so a mistyped passage cannot quietly test the standard world.
    std::string text = StandardWorld;
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(World, LoadsEverySectionOfACompleteWorld)
{
    TestWorld test;
    World& world = test.world();
    // Loading a world makes it the current one.
    EXPECT_EQ(World::Current(), &world);
    EXPECT_TRUE(world.IsUsable()) << world.GetLoadError().CStr();
    EXPECT_EQ(world.GetResources().Count(), 4);
    EXPECT_EQ(world.GetProducts().Count(), 4);
    EXPECT_EQ(world.GetSkills().Count(), 5);
    EXPECT_EQ(world.GetNations().Count(), 2);
    EXPECT_EQ(world.GetShields().Count(), 2);
    EXPECT_EQ(world.GetWeapons().Count(), 2);
    EXPECT_EQ(world.GetUnitTypes().Count(), 3);
    EXPECT_EQ(world.GetDiplomacyLevels().Count(), 4);
    EXPECT_EQ(world.GetDifficultyLevels().Count(), 2);
    EXPECT_EQ(world.GetMessages().Count(), 2);

    EXPECT_EQ(world.GetKnightType(), world.FindUnitType("Knight"));
    EXPECT_EQ(world.GetEliteType(), world.FindUnitType("Elite"));
    EXPECT_EQ(world.GetWarLevel(), world.FindDiplomacyLevel("War"));
    EXPECT_EQ(world.GetAllianceLevel(), world.FindDiplomacyLevel("Alliance"));
    EXPECT_NE(world.GetKnightType(), nullptr);
    EXPECT_NE(world.GetWarLevel(), nullptr);

    // Settings: given values, defaults for the absent ones.
    EXPECT_EQ(world.GetSetting("MaxGift", 0), 500);
    EXPECT_EQ(world.GetSetting("MaxDemand", 0), 999);
    EXPECT_EQ(world.GetSetting("DefaultRating", 0), 40);
    EXPECT_EQ(world.GetSetting("RelativeRating", 0), 75);

    EXPECT_EQ(world.GetFieldSize(), 20);
    EXPECT_EQ(world.GetMaxUnits(), 6);
    EXPECT_STREQ(world.GetDefaultAnimationName(), "Men");
    EXPECT_STREQ(world.GetDefaultArchitectureName(), "Wood");
    // No default scenery is given, so its name reads as null.
    EXPECT_EQ(world.GetDefaultSceneryName(), nullptr);
}

TEST(World, LookupsCompareIdentifiersExactly)
{
    TestWorld test;
    World& world = test.world();
    // Lists keep the order of the data, so each lookup is matched to its position; gold and cpu
    // differ only in case and find nothing.
    EXPECT_EQ(world.FindResource("Gold"), world.GetResources().At(0));
    EXPECT_EQ(world.FindResource("gold"), nullptr);
    EXPECT_EQ(world.FindResource(nullptr), nullptr);
    EXPECT_EQ(world.FindProduct("Farm"), world.GetProducts().At(1));
    EXPECT_EQ(world.FindShield("Plate"), world.GetShields().At(1));
    EXPECT_EQ(world.FindWeapon("Bow"), world.GetWeapons().At(1));
    EXPECT_EQ(world.FindSkill("Trade"), world.GetSkills().At(3));
    EXPECT_EQ(world.FindNation("South"), world.GetNations().At(1));
    EXPECT_EQ(world.FindDifficulty("CPU"), world.GetDifficultyLevels().At(1));
    EXPECT_EQ(world.FindDifficulty("cpu"), nullptr);
    EXPECT_EQ(world.FindDiplomacyLevel("Peace"), nullptr);
}

TEST(World, ScalesTheBattleFieldByFieldScale)
{
    struct Case
    {
        const char* fieldScale;
        i16 cellWidth, cellHeight, levelHeight, stepX, stepY;
    };
    // Cell sizes, level height and stepX scale by the first value over the second: at 150 over 100
    // the base 24, 4 and 10 become 36, 6 and 15. An empty entry gives the unscaled base, a single
    // value of 50 halves the sizes, and stepY is pinned by value.
    const Case cases[] = {
        {"FieldScale (150, 100);", 36, 36, 6, 15, -8},
        {"FieldScale (100, 100);", 24, 24, 4, 10, -6},
        {"", 24, 24, 4, 10, -6},
        {"FieldScale (50);", 12, 12, 2, 5, -2},
    };
    for (const Case& c : cases)
    {
        TestWorld test({Replaced("FieldScale (150, 100);", c.fieldScale)});
        World& world = test.world();
        EXPECT_TRUE(world.IsUsable()) << c.fieldScale;
        EXPECT_EQ(world.GetCellWidth(), c.cellWidth) << c.fieldScale;
        EXPECT_EQ(world.GetCellHeight(), c.cellHeight) << c.fieldScale;
        EXPECT_EQ(world.GetLevelHeight(), c.levelHeight) << c.fieldScale;
        EXPECT_EQ(world.GetStepX(), c.stepX) << c.fieldScale;
        EXPECT_EQ(world.GetStepY(), c.stepY) << c.fieldScale;
    }
}

TEST(World, TakesFieldSizesFromTwelveTo127)
{
    // 12 and 127 are the ends of the accepted range; 11 and 128 appear among the refusal cases
    // below.
    for (const char* size : {"12", "127"})
    {
        TestWorld test({Replaced("FieldSize (20);", std::string("FieldSize (") + size + ");")});
        EXPECT_TRUE(test.world().IsUsable()) << size << ": " << test.world().GetLoadError().CStr();
        EXPECT_EQ(test.world().GetFieldSize(), std::atoi(size));
    }
}

TEST(World, WithoutEntitiesEveryListIsEmptyAndTheWorldIsRefused)
{
    // A world with only a Settings section: its setting is still read, but with no entities it
    // cannot be used.
    TestWorld test({"Settings { MaxGift (7); }"});
    World& world = test.world();
    EXPECT_EQ(world.GetResources().Count(), 0);
    EXPECT_EQ(world.GetUnitTypes().Count(), 0);
    EXPECT_EQ(world.GetNations().Count(), 0);
    EXPECT_EQ(world.GetSetting("MaxGift", 0), 7);
    // A stock and an army made now are expected to be empty, as the current world has no resources
    // or unit types.
    Stock stock;
    Army army;
    EXPECT_EQ(stock.Count(), 0);
    EXPECT_EQ(army.Count(), 0);
    EXPECT_TRUE(stock.IsEmpty());
    EXPECT_FALSE(world.IsUsable());
}

// Each world misses one thing the game relies on; each is refused, naming what it lacks.
TEST(World, RefusesAWorldWithoutAFixedIdentifier)
{
    struct Case
    {
        const char* from;
        const char* to;
        const char* named;
    };
    // Each case renames or removes one required entry, or sets a field outside its range, and
    // gives the quoted key that the load error must mention.
    const Case cases[] = {
        {"        Knight {", "        Squire {", "\"Knight\""},
        {"        Elite {", "        Guard {", "\"Elite\""},
        {"        War {", "        Feud {", "\"War\""},
        {"        Alliance {", "        Union {", "\"Alliance\""},
        {"        Friendly {", "        Neutral {", "\"Friendly\""},
        {"        Hostile {", "        Cold {", "\"Hostile\""},
        {"        CPU {", "        Hard {", "\"CPU\""},
        {"        Combat (\"Combat\");", "", "\"Combat\""},
        {"        Spy (\"Spying\");", "", "\"Spy\""},
        {"        Diplomacy (\"Diplomacy\");", "", "\"Diplomacy\""},
        {"        Trade (\"Trade\");", "", "\"Trade\""},
        {"        Construction (\"Building\");", "", "\"Construction\""},
        {"FieldScale (150, 100);", "FieldScale (150, 0);", "\"FieldScale\""},
        // Battle fields from 12 to 127 cells: no cells at all, or sight lines and search budgets
        // that no longer count right.
        {"FieldSize (20);", "", "\"FieldSize\""},
        {"FieldSize (20);", "FieldSize (11);", "\"FieldSize\""},
        {"FieldSize (20);", "FieldSize (128);", "\"FieldSize\""},
        {"FieldSize (20);", "FieldSize (300);", "\"FieldSize\""},
    };
    for (const Case& c : cases)
    {
        TestWorld test({Replaced(c.from, c.to)});
        World& world = test.world();
        EXPECT_FALSE(world.IsUsable()) << c.named;
        // GetLoadError may give a null string, so it is replaced by an empty one before searching.
        EXPECT_NE(std::string(world.GetLoadError().CStr() ? world.GetLoadError().CStr() : "").find(c.named),
                  std::string::npos)
            << world.GetLoadError().CStr();
    }
}

TEST(World, AZeroFieldScaleDenominatorLeavesTheValuesUnscaled)
{
    // The same world refused above still reads its unscaled base values, 24 and -6, rather than
    // dividing by zero.
    TestWorld test({Replaced("FieldScale (150, 100);", "FieldScale (150, 0);")});
    EXPECT_EQ(test.world().GetCellWidth(), 24);
    EXPECT_EQ(test.world().GetStepY(), -6);
}

TEST(World, FindsCharactersWithAndWithoutTheirNation)
{
    TestWorld test;
    World& world = test.world();
    Nation* north = world.FindNation("North");
    Nation* south = world.FindNation("South");
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    struct Case
    {
        const char* name;
        Character* expected;
    };
    // A dotted name picks the nation and then the character; a bare name finds the first nation's
    // character, North's Anna before South's, or the only Carl. A dotted name with a wrong,
    // partial or empty part finds nothing, and a qualified name never falls back to another
    // nation.
    const Case cases[] = {
        {"North.Anna", north->FindCharacter("Anna")},
        {"South.Anna", south->FindCharacter("Anna")},
        {"Anna", north->FindCharacter("Anna")},
        {"Carl", south->FindCharacter("Carl")},
        {"North.Carl", nullptr},
        {"East.Anna", nullptr},
        {"Nort.Anna", nullptr},
        {"North.", nullptr},
        {".Anna", nullptr},
        {"Dora", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(world.FindCharacter(c.name), c.expected) << (c.name ? c.name : "null");
    EXPECT_NE(north->FindCharacter("Anna"), south->FindCharacter("Anna"));
    // The full name has the same Nation.Character form that FindCharacter accepts.
    String fullName = south->FindCharacter("Carl")->GetFullName();
    EXPECT_STREQ(fullName.CStr(), "South.Carl");
    EXPECT_EQ(world.FindCharacter(fullName.CStr()), south->FindCharacter("Carl"));
}

// Saves write a character's full name straight into the stream; it is the stored text of
// GetFullName for every character.
TEST(World, CharactersWriteTheirFullNameAsItsStoredText)
{
    TestWorld test;
    for (Nation* nation : test.world().GetNations())
        for (Character* character : nation->GetCharacters())
        {
            MemoryStream written;
            character->WriteFullName(written);
            MemoryStream expected;
            expected.WriteText(character->GetFullName().CStr());
            ASSERT_EQ(written.Size(), expected.Size());
            EXPECT_EQ(std::memcmp(written.Data(), expected.Data(), written.Size()), 0)
                << character->GetFullName().CStr();
        }
}

TEST(World, EveryLoadDrawsTheSameSkillLevels)
{
    TestWorld test;
    std::vector<int> first;
    for (Nation* nation : test.world().GetNations())
        for (Character* character : nation->GetCharacters())
            for (u16 i = 0; i < character->GetSkills().Count(); i++)
                first.push_back(character->GetSkills().At(i)->GetLevel());
    // Draws one number from the shared random sequence, so equal levels after the reload show that
    // the drawn skill levels do not depend on earlier rand calls.
    std::rand();
    test.Reload();
    std::vector<int> second;
    for (Nation* nation : test.world().GetNations())
        for (Character* character : nation->GetCharacters())
            for (u16 i = 0; i < character->GetSkills().Count(); i++)
                second.push_back(character->GetSkills().At(i)->GetLevel());
    EXPECT_EQ(first, second);
    // Four characters, each holding all five skills of the world.
    EXPECT_EQ(first.size(), 4u * 5u);
}

TEST(World, ClearsTheCurrentWorldWhenDeleted)
{
    {
        TestWorld test;
        EXPECT_NE(World::Current(), nullptr);
    }
    // Leaving the block destroys the TestWorld and its world, which must reset Current.
    EXPECT_EQ(World::Current(), nullptr);
}

namespace
{

struct RecordingScreens : GameScreens
{
    // Installs itself on construction, so ShowMessage reaches it from then on; before this,
    // ShowMessage answers 0 without a box.
    RecordingScreens() { Install(this); }
    u8 RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode) override
    {
        calls++;
        lastCaption = caption ? caption : "";
        lastText = text ? text : "";
        lastPicture = picture;
        lastMode = mode;
        return answer;
    }
    int calls = 0;
    std::string lastCaption;
    std::string lastText;
    Picture* lastPicture = nullptr;
    // Starts at 9, a mode no call here passes, so a recorded call is visible.
    u8 lastMode = 9;
    // The answer the box returns, which ShowMessage passes back to its caller.
    u8 answer = 1;
};

// Hands out a distinct fake pointer per name so that tests can see which name was resolved.
struct NamingResources : WorldResources
{
    NamingResources() { Install(this); }
    std::vector<std::string> names;
    void* Resolve(const char* name)
    {
        names.push_back(name);
        // The fake pointer is the name count times 16: the first name gives 16, the second 32, and
        // NameOf divides by 16 and takes names[index - 1], so null or an unknown pointer maps to
        // an empty string.
        return reinterpret_cast<void*>(uintptr_t(names.size()) * 16);
    }
    Icon* FindIcon(const char* name) override { return static_cast<Icon*>(Resolve(name)); }
    Picture* FindPicture(const char* name) override { return static_cast<Picture*>(Resolve(name)); }
    Sound* FindSound(const char* name) override { return static_cast<Sound*>(Resolve(name)); }
    std::string NameOf(const void* pointer) const
    {
        uintptr_t index = reinterpret_cast<uintptr_t>(pointer) / 16;
        return index >= 1 && index <= names.size() ? names[index - 1] : std::string();
    }
};

} // namespace

TEST(World, ShowMessageGoesThroughTheInstalledScreens)
{
    TestWorld test;
    World& world = test.world();
    // With no screens installed the message shows nothing and answers 0.
    EXPECT_EQ(world.ShowMessage("EndTurn", 1), 0);

    RecordingScreens screens;
    // The key's caption and text are looked up and handed to the box with the given mode; no
    // picture goes with this message.
    EXPECT_EQ(world.ShowMessage("EndTurn", 1), 1);
    EXPECT_EQ(screens.calls, 1);
    EXPECT_EQ(screens.lastCaption, "End turn");
    EXPECT_EQ(screens.lastText, "End your turn now?");
    EXPECT_EQ(screens.lastMode, 1);
    EXPECT_EQ(screens.lastPicture, nullptr);

    screens.answer = 0;
    EXPECT_EQ(world.ShowMessage("NoCampaign", 0), 0);
    EXPECT_EQ(screens.calls, 2);
    EXPECT_EQ(screens.lastMode, 0);

    // An unknown key and a null key never reach the box, so the call count stays at 2.
    EXPECT_EQ(world.ShowMessage("NoSuchKey", 1), 0);
    EXPECT_EQ(world.ShowMessage(nullptr, 1), 0);
    EXPECT_EQ(screens.calls, 2);
}

TEST(World, ResolvesPicturesAndIconsThroughTheInstalledResources)
{
    {
        TestWorld test;
        Nation* north = test.world().FindNation("North");
        // Without installed resources every media lookup gives null, while the icon's name is
        // still kept.
        EXPECT_EQ(north->GetIcon(), nullptr);
        EXPECT_STREQ(north->GetIconName(), "Nations.North");
        EXPECT_EQ(test.world().FindPicture("ShadowCharacter"), nullptr);
    }
    // Installed before the next world loads and alive until the test ends, so it outlives the
    // world that uses it.
    NamingResources resources;
    {
        TestWorld test;
        World& world = test.world();
        EXPECT_EQ(resources.NameOf(world.FindPicture("ShadowCharacter")), "Portraits.Shadow");
        EXPECT_EQ(resources.NameOf(world.FindIcon("FreeLand")), "Icons.Free");
        // FreeLand resolves as an icon but not as a picture, and a null name resolves to nothing.
        EXPECT_EQ(world.FindPicture("FreeLand"), nullptr);
        EXPECT_EQ(world.FindPicture(nullptr), nullptr);
        EXPECT_EQ(resources.NameOf(world.GetMessages().At(1)->GetPicture()), "Pictures.NoCampaign");

        Nation* north = world.FindNation("North");
        EXPECT_EQ(resources.NameOf(north->GetIcon()), "Nations.North");
        EXPECT_EQ(resources.NameOf(north->GetFlag()), "Flags.North");
        // A character wears its nation's icon; without a picture it shows the world's shadow.
        Character* anna = north->FindCharacter("Anna");
        Character* bert = north->FindCharacter("Bert");
        EXPECT_EQ(anna->GetIcon(), north->GetIcon());
        EXPECT_EQ(resources.NameOf(anna->GetPicture()), "Portraits.Shadow");
        EXPECT_EQ(resources.NameOf(bert->GetPicture()), "Portraits.Bert");

        UnitType* knight = world.GetKnightType();
        EXPECT_EQ(resources.NameOf(knight->GetAttackSound()), "Battle.Clash");
        EXPECT_EQ(resources.NameOf(knight->GetFallSound()), "Battle.Fall");
        // A unit type without its own attack sound gives null.
        EXPECT_EQ(world.FindUnitType("Elite")->GetAttackSound(), nullptr);
    }
}

TEST(World, EntityNamesComeFromTheNameChildOrTheFirstValue)
{
    TestWorld test;
    World& world = test.world();
    EXPECT_STREQ(world.FindNation("North")->GetName(), "The North");
    EXPECT_STREQ(world.FindNation("South")->GetName(), "The South");
    EXPECT_STREQ(world.FindResource("Gold")->GetName(), "Gold coins");
    // A resource with neither a Name child nor a first value has no name.
    EXPECT_EQ(world.FindResource("Wood")->GetName(), nullptr);
    EXPECT_STREQ(world.FindNation("South")->FindCharacter("Anna")->GetName(), "Anna of the South");
    EXPECT_STREQ(world.FindNation("North")->GetId(), "North");
    EXPECT_EQ(world.FindNation("North")->GetDescription(), nullptr);
}

TEST(World, NationsInheritTheDefaultAnimationAndArchitecture)
{
    TestWorld test;
    Nation* north = test.world().FindNation("North");
    Nation* south = test.world().FindNation("South");
    EXPECT_STREQ(north->GetAnimationName(), "Men");
    EXPECT_STREQ(north->GetArchitectureName(), "Wood");
    EXPECT_STREQ(south->GetAnimationName(), "Riders");
    EXPECT_STREQ(south->GetArchitectureName(), "Stone");
    // Only the names are set here; the objects themselves are null.
    EXPECT_EQ(south->GetAnimation(), nullptr);
    EXPECT_EQ(south->GetArchitecture(), nullptr);
}

TEST(World, MapsAddNationsWithTheirCharacters)
{
    TestWorld test({StandardWorld, "MapNations { East { Icon (\"Nations.East\"); } }\n"
                                   "MapCharacters { East { Dora; } North { Zed; } }\n"});
    World& world = test.world();
    Library& library = test.library();
    // Adds the map's nations and the characters listed under them; a character listed under a
    // nation of the world itself, like North's Zed, is not added.
    world.AddNations(library.FindNodeOrNull("MapNations"), library.FindNodeOrNull("MapCharacters"));
    ASSERT_EQ(world.GetNations().Count(), 3);
    EXPECT_NE(world.FindCharacter("East.Dora"), nullptr);
    EXPECT_EQ(world.FindCharacter("North.Zed"), nullptr);
    EXPECT_EQ(world.FindCharacter("Dora")->GetSkills().TotalPoints(), 8);
}

// Whatever allocation fails while a world loads, the load ends without a crash and frees what it
// made; the parsed documents are made before the heap starts failing.
TEST(World, SurvivesAnExhaustedHeapWhileLoading)
{
    std::unique_ptr<TestWorld> test = std::make_unique<TestWorld>();
    // The standard world's documents stay loaded, but its World is deleted before the loop builds
    // its own.
    test->DeleteWorld();
    // A WorldInfo over a null node, passed to each World below.
    WorldInfo info(nullptr, static_cast<const Node*>(nullptr));
    MallocHeap& heap = HeapCheck::TestHeap();
    // The heap is told to fail after 0, 7, 14 and so on up to 399, so each pass breaks the load at
    // a different point.
    for (i32 failAfter = 0; failAfter < 400; failAfter += 7)
    {
        heap.FailAfter(failAfter);
        {
            World world(&info);
            Stock stock;
            Army army;
            // A partly loaded world may have any number of resources and unit types up to the full
            // four and three.
            EXPECT_LE(stock.Count(), 4);
            EXPECT_LE(army.Count(), 3);
        }
        // Set back with -1 once the block has destroyed the world, stock and army.
        heap.FailAfter(-1);
    }
    test.reset();
}
