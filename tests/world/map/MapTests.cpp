/*
 * Tests a Map from its header through a loaded game: header values and their defaults, refusals at
 * load, lands and outlines, guards and resources shared out, start lands, growth, income,
 * repaints, and the round trip of lands through an ObjectStore. MapFixture supplies the world and
 * in-memory files; ValeWith builds a Vale header from chosen keys. A test calls Load and
 * LoadLands, or NewGame, then Unload at its end. Map::Current points at a map only after a
 * successful Load, and Unload clears it again. The store tests register the Land and Fortress
 * classes by name so saved images can be rebuilt.
 */
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/MapFixture.h"
#include "world/economy/Product.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Map.h"
#include "world/military/UnitType.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/rules/GameScreens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
u16 GuardOf(const Land* land, const char* unitType)
{
    ArmyEntry* entry = land->GetGuard().FindByName(unitType);
    // An absent unit type reads as 0, so tests can ask for units the guard never got.
    return entry ? entry->GetCount() : 0;
}

std::string WrittenBytes(const MemoryStream& stream)
{
    // The raw bytes are copied into a string, so two images compare with one EXPECT_EQ.
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

// A Vale map document with its own header keys in place of the standard ones.
std::string ValeWith(const std::string& keys)
{
    // The chosen keys go between the name and the file keys, replacing every standard header key.
    return "Vale { Name (\"Other\"); " + keys + " Outline (\"Lands.out\"); Lands (\"Lands.dat\"); }";
}
} // namespace

TEST(MapTest, ReadsTheHeaderWhenTheWorldLoads)
{
    MapFixture fixture;
    Map* vale = fixture.Vale();
    ASSERT_NE(vale, nullptr);
    EXPECT_EQ(fixture.world().GetMaps().Count(), 1);
    EXPECT_STREQ(vale->GetName().CStr(), "The Vale");
    EXPECT_STREQ(vale->GetVersion().CStr(), "1.0");
    EXPECT_STREQ(vale->GetAuthor().CStr(), "Tests");
    EXPECT_TRUE(vale->GetSize().Equals(Rect(0, 0, 200, 100)));
    EXPECT_EQ(vale->GetLandsCount(), 4);
    EXPECT_EQ(vale->GetPopulation(), 40000u);
    EXPECT_EQ(vale->GetMaxPopulation(), 80000u);
    EXPECT_EQ(vale->GetUpsurge(), 3);
    EXPECT_EQ(vale->GetMaxPlayers(), 3);
    EXPECT_TRUE(vale->RequirementsMet());
    // Colours by their values or by the names drawing knows; an unknown name stays black.
    ASSERT_EQ(vale->GetColors().Count(), 3);
    EXPECT_TRUE(vale->GetColors().At(0)->Equals(Color(200, 40, 40)));
    EXPECT_TRUE(vale->GetColors().At(1)->Equals(Color(128, 128, 128)));
    // The third colour is given by a name drawing does not know and so stays black.
    EXPECT_TRUE(vale->GetColors().At(2)->Equals(Color()));
    EXPECT_EQ(vale->GetBlackMarket().FindByName("Gold")->GetQuantity(), 300);
    EXPECT_STREQ(vale->GetThumb().file.CStr(), "Thumb.bmp");
    EXPECT_STREQ(vale->GetThumb().reader.CStr(), "DIBitmap");
    // Reading the world takes only the header: no outline is read and no map becomes current until
    // Load.
    EXPECT_FALSE(vale->IsLoaded());
    EXPECT_EQ(vale->GetOutline(), nullptr);
    EXPECT_EQ(Map::Current(), nullptr);
}

TEST(MapTest, DefaultsFollowTheLandCount)
{
    MapFixture fixture(false);
    fixture.AddFile("Maps/Vale/Map.dat", ValeWith("LandsCount (10);"));
    fixture.LoadWorldFiles();
    Map* vale = fixture.Vale();
    // With only LandsCount given, the expected values are 10000 people per land, so 100000 for 10
    // lands, and a maximum of twice that.
    EXPECT_EQ(vale->GetPopulation(), 100000u);
    EXPECT_EQ(vale->GetMaxPopulation(), 200000u);
    EXPECT_EQ(vale->GetUpsurge(), 2);
    EXPECT_EQ(vale->GetMaxPlayers(), 2);
}

// The nations a map adds point into the map's document: they must stay readable after the world
// is loaded (the address sanitizer catches a read of the released text).
TEST(MapTest, NationsTheMapAddsKeepTheirTexts)
{
    MapFixture fixture;
    Nation* east = fixture.world().FindNation("East");
    ASSERT_NE(east, nullptr);
    EXPECT_STREQ(east->GetId(), "East");
    EXPECT_STREQ(east->GetName(), "The East");
    Character* dora = fixture.world().FindCharacter("East.Dora");
    ASSERT_NE(dora, nullptr);
    EXPECT_STREQ(dora->GetName(), "Dora of the East");
}

TEST(MapTest, MapsWithoutLandsOrPeopleAreRefusedAtLoad)
{
    struct Case
    {
        const char* name;
        const char* keys;
        bool loads;
    };
    // A map needs a land count and at least one person per land; 3 people for 4 lands are refused.
    const Case cases[] = {
        {"no land count", "", false},
        {"fewer people than lands", "LandsCount (4); Population (3);", false},
        {"one person per land", "LandsCount (4); Population (4);", true},
    };
    for (const Case& c : cases)
    {
        MapFixture fixture(false);
        fixture.AddFile("Maps/Vale/Map.dat", ValeWith(c.keys));
        fixture.LoadWorldFiles();
        Map* vale = fixture.Vale();
        ASSERT_NE(vale, nullptr) << c.name;
        EXPECT_EQ(vale->Load(), c.loads) << c.name;
        EXPECT_EQ(vale->IsLoaded(), c.loads) << c.name;
        // Current follows the result of Load: it points at the Vale only when the load succeeded.
        EXPECT_EQ(Map::Current() == vale, c.loads) << c.name;
        if (c.loads)
        {
            EXPECT_TRUE(vale->LoadLands()) << c.name;
        }
        // Unload is called after a failed Load too, and Current is null afterwards either way.
        vale->Unload();
        EXPECT_EQ(Map::Current(), nullptr);
    }
}

TEST(MapTest, LoadsTheLandsOfANewGame)
{
    MapFixture fixture;
    Map* vale = fixture.Vale();
    ASSERT_TRUE(vale->Load());
    ASSERT_NE(vale->GetOutline(), nullptr);
    // The outline has three regions for four lands; Dune has none, which is why its outline is
    // null below.
    EXPECT_EQ(vale->GetOutline()->Count(), 3);
    EXPECT_STREQ(vale->GetBitmap().file.CStr(), "Map.bmp");
    EXPECT_FALSE(vale->GetCanvas().IsSet());
    ASSERT_TRUE(vale->LoadLands());
    ASSERT_EQ(vale->GetLands().Count(), 4);

    Land* ash = vale->FindLand("Ash");
    Land* birch = vale->FindLand("Birch");
    Land* cedar = vale->FindLand("Cedar");
    Land* dune = vale->FindLand("Dune");
    ASSERT_TRUE(ash && birch && cedar && dune);
    EXPECT_EQ(vale->GetLands().At(0), ash);
    // Land ids match with case, so "ash" finds nothing.
    EXPECT_EQ(vale->FindLand("ash"), nullptr);

    EXPECT_STREQ(ash->GetFullName().CStr(), "Ash");
    EXPECT_STREQ(birch->GetFullName().CStr(), "Birchwood");
    EXPECT_EQ(ash->GetNation(), fixture.world().FindNation("North"));
    EXPECT_EQ(cedar->GetNation(), nullptr);
    // Birch names its scenery, Ash takes the default.
    EXPECT_EQ(birch->GetScenery(), fixture.world().FindScenery("Moor"));
    EXPECT_EQ(ash->GetScenery(), fixture.world().FindScenery("Meadow"));
    EXPECT_NE(ash->GetScenery(), nullptr);
    EXPECT_EQ(ash->GetOutline(), vale->GetOutline()->Find("Ash"));
    EXPECT_EQ(dune->GetOutline(), nullptr);

    // Areas 400, 400 and 100 over four lands: an average of 225.
    EXPECT_EQ(ash->GetAreaShare(), 177);
    // Cedar's share is 100 x 100 / 225, which truncates to 44. Dune has no region and takes the
    // average share of 100.
    EXPECT_EQ(cedar->GetAreaShare(), 44);
    EXPECT_EQ(dune->GetAreaShare(), 100);
    // The expected values give 100 people per share point: share 177 gives 17700, with a maximum
    // of twice that, 35400.
    EXPECT_EQ(ash->GetPopulation(), 17700);
    EXPECT_EQ(ash->GetMaxPopulation(), 35400);
    EXPECT_EQ(dune->GetPopulation(), 10000);
    EXPECT_EQ(cedar->GetPopulation(), 500);
    EXPECT_EQ(cedar->GetMaxPopulation(), 900);
    EXPECT_EQ(cedar->GetUpsurge(), 5);
    EXPECT_EQ(ash->GetUpsurge(), 3);

    // Fortresses stand only on fortress sites of blueprints the world has.
    ASSERT_NE(ash->GetFortress(), nullptr);
    EXPECT_TRUE(ash->GetFortress()->HasMoat());
    EXPECT_EQ(ash->GetFortress()->GetIntegrity(), 100);
    ASSERT_NE(cedar->GetFortress(), nullptr);
    EXPECT_EQ(birch->GetFortress(), nullptr);
    EXPECT_EQ(dune->GetFortress(), nullptr);

    EXPECT_EQ(ash->GetProduct(), fixture.world().FindProduct("Farm"));
    EXPECT_EQ(birch->GetProduct(), fixture.world().FindProduct("Forest"));
    EXPECT_EQ(cedar->GetProduct(), nullptr);
    EXPECT_EQ(ash->GetProductionLevel(), 100);
    // Farm: AvgQuantity 20 x 100 % x share 177 / 10000 is 35, kept to the farm's MaxQuantity 30;
    // Birch's forest share 177 of AvgQuantity 10 gives 17.
    EXPECT_EQ(ash->GetProduction().FindByName("Farm")->GetQuantity(), 30);
    EXPECT_EQ(birch->GetProduction().FindByName("Forest")->GetQuantity(), 17);
    // Entry 0 holds the income.
    EXPECT_EQ(ash->GetProduction().At(0)->GetQuantity(), ash->GetIncome());

    // "Nowhere" names no land; neighbourhood is as written, not symmetric.
    ASSERT_EQ(ash->GetNeighbors().Count(), 1);
    EXPECT_TRUE(ash->IsNeighbor(birch));
    EXPECT_TRUE(birch->IsNeighbor(cedar));
    EXPECT_FALSE(ash->IsNeighbor(cedar));
    EXPECT_FALSE(dune->IsNeighbor(ash));

    // The document's garrison; then 100 archers shared by two drawn lands; "Dragon" is no unit.
    EXPECT_EQ(GuardOf(ash, "Knight"), 5);
    u16 archers = 0;
    u16 guarded = 0;
    for (Land* land : vale->GetLands())
    {
        // The u16 casts keep the sums in u16 despite int promotion of the addition.
        archers = static_cast<u16>(archers + GuardOf(land, "Archer"));
        guarded = static_cast<u16>(guarded + (GuardOf(land, "Archer") > 0 ? 1 : 0));
    }
    EXPECT_EQ(guarded, 2);
    // The total is checked loosely around 100 because each land's part is rounded separately.
    EXPECT_GE(archers, 98);
    EXPECT_LE(archers, 101);
    vale->Unload();
}

TEST(MapTest, AMissingOutlineLeavesEveryLandAnAverageOne)
{
    MapFixture fixture(false);
    std::string map = ValeMap;
    // "Lands.out" is 9 characters; pointing the map at a file that is not there still loads, with
    // an empty outline.
    map.replace(map.find("Lands.out"), 9, "Gone.out");
    fixture.AddFile("Maps/Vale/Map.dat", map);
    fixture.LoadWorldFiles();
    Map* vale = fixture.Vale();
    ASSERT_TRUE(vale->Load());
    EXPECT_EQ(vale->GetOutline()->Count(), 0);
    ASSERT_TRUE(vale->LoadLands());
    for (Land* land : vale->GetLands())
    {
        EXPECT_EQ(land->GetAreaShare(), 100);
        EXPECT_EQ(land->GetOutline(), nullptr);
        // Without a site no land carries a fortress.
        EXPECT_EQ(land->GetFortress(), nullptr);
    }
    // With every share at the average of 100, Ash gets the plain 10000 people per land.
    EXPECT_EQ(vale->FindLand("Ash")->GetPopulation(), 10000);
    vale->Unload();
}

TEST(MapTest, TheLastMapLoadedKeepsItsOutlineUntilAnotherLoads)
{
    MapFixture fixture(false);
    std::string glen = ValeMap;
    // "Vale {" is 6 characters; renaming the map section makes a second map, Glen, from the same
    // text.
    glen.replace(glen.find("Vale {"), 6, "Glen {");
    fixture.AddFile("Maps/Glen/Map.dat", glen);
    fixture.LoadWorldFiles();
    Map* vale = fixture.Vale();
    Map* other = fixture.world().FindMap("Glen");
    ASSERT_TRUE(vale && other);
    ASSERT_TRUE(vale->Load());
    ASSERT_TRUE(vale->LoadLands());
    vale->Unload();
    EXPECT_EQ(vale->GetOutline(), nullptr);

    // An outline file without regions from now on: the Vale's next load does not read it again...
    const char noRegions[2] = {0, 0};
    fixture.AddFile("Maps/Vale/Lands.out", std::string(noRegions, 2));
    // The Vale's second Load reuses the outline kept from its first load, so the three regions
    // survive the new file.
    ASSERT_TRUE(vale->Load());
    ASSERT_NE(vale->GetOutline(), nullptr);
    EXPECT_EQ(vale->GetOutline()->Count(), 3);
    ASSERT_TRUE(vale->LoadLands());
    EXPECT_EQ(vale->FindLand("Ash")->GetOutline(), vale->GetOutline()->Find("Ash"));
    vale->Unload();

    // ...until another map has been loaded, which releases what the Vale kept.
    ASSERT_TRUE(other->Load());
    other->Unload();
    // Loading Glen released what the Vale kept, so this load reads the file with no regions and
    // gets a count of 0.
    ASSERT_TRUE(vale->Load());
    EXPECT_EQ(vale->GetOutline()->Count(), 0);
    vale->Unload();
}

TEST(MapTest, GuardsAreSharedByPopulation)
{
    MapFixture fixture(false);
    std::string lands = "A { Population (3000); } B { Population (1000); }";
    fixture.AddFile("Maps/Vale/Lands.dat", lands);
    fixture.AddFile(
        "Maps/Vale/Map.dat",
        ValeWith("LandsCount (2); Guard { Archer (2, 10); Knight (5, 0); Elite (9, 4); Dragon (2, 5); }"));
    fixture.LoadWorldFiles();
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    Land* a = vale->FindLand("A");
    Land* b = vale->FindLand("B");
    // 10 x 3000 / 4000 and 10 x 1000 / 4000; no troops still gives each drawn land one; a draw of
    // more lands than exist takes every land once.
    EXPECT_EQ(GuardOf(a, "Archer"), 7);
    // Archers 7 + 2 make 9 of the 10, since each land's part truncates.
    EXPECT_EQ(GuardOf(b, "Archer"), 2);
    EXPECT_EQ(GuardOf(a, "Knight"), 1);
    EXPECT_EQ(GuardOf(b, "Knight"), 1);
    EXPECT_EQ(GuardOf(a, "Elite"), 3);
    EXPECT_EQ(GuardOf(b, "Elite"), 1);
    vale->Unload();
}

// Counts the game keeps in 16 bits read as the most the field holds when the data gives more, and
// as none when it gives less than none, instead of their low 16 bits.
TEST(MapTest, CountsBeyondTheirFieldsAreKeptToTheirRange)
{
    {
        MapFixture fixture(false);
        fixture.AddFile("Maps/Vale/Map.dat",
                        ValeWith("LandsCount (70000); Population (-1); MaxPopulation (-99999999999);"));
        fixture.LoadWorldFiles();
        Map* vale = fixture.Vale();
        ASSERT_NE(vale, nullptr);
        EXPECT_EQ(vale->GetLandsCount(), 65535);
        EXPECT_EQ(vale->GetPopulation(), 0u);
        EXPECT_EQ(vale->GetMaxPopulation(), 0u);
        EXPECT_FALSE(vale->Load()) << "no people for its lands";
    }
    MapFixture fixture(false);
    fixture.AddFile("Maps/Vale/Lands.dat",
                    "A { Population (70000); MaxPopulation (-3); Guard { Knight (65536); Archer (-1); } }"
                    "B { Population (99999999999); MaxPopulation (65535); }");
    fixture.AddFile("Maps/Vale/Map.dat", ValeWith("LandsCount (2); Guard { Elite (2, 131072); }"));
    fixture.LoadWorldFiles();
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    Land* a = vale->FindLand("A");
    Land* b = vale->FindLand("B");
    EXPECT_EQ(a->GetPopulation(), 65535);
    EXPECT_EQ(a->GetMaxPopulation(), 0);
    EXPECT_EQ(b->GetPopulation(), 65535);
    EXPECT_EQ(b->GetMaxPopulation(), 65535);
    EXPECT_EQ(GuardOf(a, "Knight"), 65535);
    EXPECT_EQ(GuardOf(a, "Archer"), 0);
    // The most troops a guard can name, shared by two lands of equal people.
    EXPECT_EQ(GuardOf(a, "Elite"), 32767);
    EXPECT_EQ(GuardOf(b, "Elite"), 32767);
    vale->Unload();
}

TEST(MapTest, AGuardOverLandsWithoutPeopleIsSkipped)
{
    MapFixture fixture(false);
    fixture.AddFile("Maps/Vale/Lands.dat",
                    "A { Population (0); Guard { Archer (4); } } B { Population (0); }");
    fixture.AddFile("Maps/Vale/Map.dat", ValeWith("LandsCount (2); Guard { Archer (2, 10); }"));
    fixture.LoadWorldFiles();
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    EXPECT_EQ(GuardOf(vale->FindLand("A"), "Archer"), 4);
    EXPECT_EQ(GuardOf(vale->FindLand("B"), "Archer"), 0);
    vale->Unload();
}

TEST(MapTest, RandomResourcesDrawEachLandAtMostOnce)
{
    MemoryInstalledSettings settings;
    settings.SetBoolean("RandomResources", true);
    MapFixture fixture(false);
    // Mine asks for more lands than the four there are and takes each land once, leaving no land
    // for the later entries.
    fixture.AddFile("Maps/Vale/Map.dat",
                    ValeWith("LandsCount (4); Production { Mine (9); Farm (2); Nothing (1); }"));
    fixture.LoadWorldFiles();
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    Product* mine = fixture.world().FindProduct("Mine");
    for (Land* land : vale->GetLands())
        EXPECT_EQ(land->GetProduct(), mine) << land->GetId().CStr();
    vale->Unload();
}

TEST(MapTest, StartLandsAreFreeFortifiedLandsOfTheNationFirst)
{
    MapFixture fixture;
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    Land* ash = vale->FindLand("Ash");
    Land* cedar = vale->FindLand("Cedar");
    Nation* north = fixture.world().FindNation("North");
    Nation* south = fixture.world().FindNation("South");
    // Across 20 seeds North always gets Ash, its fortified land. South, with no land of its own,
    // gets either fortified land, Ash or Cedar.
    for (int seed = 0; seed < 20; ++seed)
    {
        std::srand(static_cast<unsigned>(seed));
        EXPECT_EQ(vale->PickStartLand(north), ash);
        Land* other = vale->PickStartLand(south);
        EXPECT_TRUE(other == ash || other == cedar);
    }
    // Any Persistent can stand as owner; a land is used here. An owned land is no longer free, so
    // North falls back to Cedar and then to none.
    Persistent* someone = ash;
    ash->SetOwner(someone);
    EXPECT_EQ(vale->PickStartLand(north), cedar);
    cedar->SetOwner(someone);
    EXPECT_EQ(vale->PickStartLand(north), nullptr);
    vale->Unload();
}

TEST(LandTest, GrowthAndPopulationChanges)
{
    MapFixture fixture;
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    Land* land = vale->FindLand("Dune");
    struct Case
    {
        const char* name;
        i16 population;
        i16 delta;
        bool grow;
        u16 expected;
    };
    // Dune: a maximum of 20000 and an upsurge of 3.
    const Case cases[] = {
        {"growth truncated to at least one", 19990, 0, true, 19991},
        {"growth at the maximum", 20000, 0, true, 20000},
        {"growth of three percent", 10000, 0, true, 10300},
        {"loss beyond the people", 300, -500, false, 0},
        {"gain beyond the maximum", 19800, 500, false, 20000},
        {"no change", 123, 0, false, 123},
    };
    for (const Case& c : cases)
    {
        // A loss larger than the people floors at 0, which resets the land before each case.
        land->AddPopulation(static_cast<i16>(-30000));
        land->AddPopulation(c.population);
        ASSERT_EQ(land->GetPopulation(), static_cast<u16>(c.population)) << c.name;
        if (c.grow)
            land->Grow();
        else
            land->AddPopulation(c.delta);
        EXPECT_EQ(land->GetPopulation(), c.expected) << c.name;
    }
    vale->Unload();
}

TEST(LandTest, IncomeFollowsPeopleTaxesAndIntegrity)
{
    MapFixture fixture(false);
    fixture.AddFile("Maps/Vale/Lands.dat",
                    "Ash { Population (20000); } Cedar { Population (20000); Fortress (Watchtower); }");
    fixture.AddFile("Maps/Vale/Map.dat", ValeWith("LandsCount (4); MaxPopulation (100000);"));
    fixture.LoadWorldFiles();
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    // Twice the average of 10000 people, an income product (Forest) of AvgQuantity 10.
    EXPECT_EQ(vale->FindLand("Ash")->GetIncome(), 20);
    Land* cedar = vale->FindLand("Cedar");
    ASSERT_NE(cedar->GetFortress(), nullptr);
    EXPECT_EQ(cedar->GetIncome(), 40);
    // Taxes factor 2 at half integrity: 2 x 50 x 20 / 100.
    FortressPart* tower = cedar->GetFortress()->GetParts().At(0);
    tower->GetObjects().At(0)->SetHeight(1);
    // The income is read only after UpdateIncome recomputes it from the lowered fortress.
    cedar->UpdateIncome();
    EXPECT_EQ(cedar->GetFortress()->GetIntegrity(), 33);
    EXPECT_EQ(cedar->GetIncome(), 13);
    vale->Unload();
}

TEST(LandTest, AChangedDisplayStateRepaintsTheLand)
{
    struct Screens : GameScreens
    {
        Screens() { Install(this); }
        void InvalidateLand(Land* land) override { repainted.push_back(land); }
        std::vector<Land*> repainted;
    };
    MapFixture fixture;
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    Land* ash = vale->FindLand("Ash");
    // This change happens before any screens are installed, so it is not recorded. Setting 1 again
    // inside the block is no change and causes no repaint, so only the moves to 2 and 0 repaint.
    ash->SetDisplayState(1);
    {
        Screens screens;
        ash->SetDisplayState(1);
        ash->SetDisplayState(2);
        ash->SetDisplayState(0);
        EXPECT_EQ(screens.repainted, (std::vector<Land*>{ash, ash}));
    }
    EXPECT_EQ(ash->GetDisplayState(), 0);
    vale->Unload();
}

class LandStoreTest : public ::testing::Test
{
protected:
    // The store rebuilds objects by registered class name, so both classes must be known before
    // Load.
    LandStoreTest()
    {
        (void)store.AddClass(new PersistentClassOf<Land>("Land"));
        (void)store.AddClass(new PersistentClassOf<Fortress>("Fortress"));
    }

    MapFixture fixture;
    ObjectStore store;
};

// The restore of a game: the lands and their fortresses come back from the image, the map takes
// them through its stored list, and the image written again is the same byte for byte.
TEST_F(LandStoreTest, LandsRoundTripThroughTheObjectStoreByteForByte)
{
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    Land* ash = vale->FindLand("Ash");
    // Non-default values, an owner and a lowered tower make the round trip check real state, not
    // defaults.
    ash->SetRecruited(12);
    ash->SetDistance(3);
    ash->SetRating(-40);
    ash->GetRecruits().FindByName("Archer")->SetCount(8);
    ash->SetOwner(vale->FindLand("Dune"));
    ash->GetFortress()->GetParts().At(0)->GetObjects().At(0)->SetHeight(1);
    u8 integrity = ash->GetFortress()->GetIntegrity();

    MemoryStream image;
    ASSERT_TRUE(store.Save(image));
    MemoryStream mapList;
    // The map's land list is written apart from the image, and Read binds the map to the reloaded
    // lands.
    vale->Write(mapList);

    image.Rewind();
    ASSERT_TRUE(store.Load(image));
    mapList.Rewind();
    vale->Read(mapList);
    ASSERT_EQ(vale->GetLands().Count(), 4);
    Land* restored = vale->FindLand("Ash");
    // The reload creates new objects, so the map must now hand back the new Ash, not the old one.
    EXPECT_NE(restored, ash);
    EXPECT_EQ(restored->GetRecruited(), 12);
    EXPECT_EQ(restored->GetRating(), -40);
    EXPECT_EQ(restored->GetNation(), fixture.world().FindNation("North"));
    EXPECT_EQ(restored->GetProduct(), fixture.world().FindProduct("Farm"));
    EXPECT_EQ(restored->GetOutline(), vale->GetOutline()->Find("Ash"));
    EXPECT_EQ(restored->GetOwner(), vale->FindLand("Dune"));
    EXPECT_TRUE(restored->IsNeighbor(vale->FindLand("Birch")));
    ASSERT_NE(restored->GetFortress(), nullptr);
    EXPECT_EQ(restored->GetFortress()->GetIntegrity(), integrity);
    EXPECT_EQ(restored->GetDisplayState(), 0);

    MemoryStream again;
    ASSERT_TRUE(store.Save(again));
    EXPECT_EQ(WrittenBytes(image), WrittenBytes(again));
    vale->Unload();
}

// An image that hands one fortress to two lands would make both delete it: it is refused.
TEST_F(LandStoreTest, AFortressOwnedTwiceIsRefused)
{
    // Identifiers that no count or quantity of the image spells.
    Persistent::SetNextId(70000);
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    MemoryStream image;
    ASSERT_TRUE(store.Save(image));
    std::string bytes = WrittenBytes(image);
    // The links of Ash begin with its fortress's identifier; Cedar's do too. Give Cedar's link
    // the identifier of Ash's fortress.
    u32 ashFortress = vale->FindLand("Ash")->GetFortress()->Id();
    u32 cedarFortress = vale->FindLand("Cedar")->GetFortress()->Id();
    std::string from(reinterpret_cast<const char*>(&cedarFortress), 4);
    std::string to(reinterpret_cast<const char*>(&ashFortress), 4);
    size_t linksStart = bytes.rfind(std::string(reinterpret_cast<const char*>(&ashFortress), 4));
    size_t at = bytes.find(from, linksStart + 4);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 4, to);

    MemoryStream hostile;
    (void)hostile.Write(bytes.data(), static_cast<u32>(bytes.size()));
    hostile.Rewind();
    // Two lands now name one fortress, and Load returns false.
    EXPECT_FALSE(store.Load(hostile));
    vale->Unload();
}

// The map owns the lands its stored list names: a land named twice, a slot naming nothing and one
// naming a fortress must not turn into a double deletion or a land that is none.
TEST_F(LandStoreTest, TheStoredLandListKeepsEachLandOnce)
{
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    MemoryStream image;
    ASSERT_TRUE(store.Save(image));
    image.Rewind();
    ASSERT_TRUE(store.Load(image));

    auto idOf = [&](const char* landId)
    {
        for (u32 i = 0; i < store.ObjectCount(); ++i)
        {
            auto* land = dynamic_cast<Land*>(store.ObjectAt(i));
            if (land && land->GetId().Equals(landId))
                return land->Id();
        }
        // 0 means no land with that id exists in the store.
        return 0u;
    };
    u32 fortressId = 0;
    for (u32 i = 0; i < store.ObjectCount(); ++i)
        if (dynamic_cast<Fortress*>(store.ObjectAt(i)))
            fortressId = store.ObjectAt(i)->Id();
    auto listOf = [](const std::vector<u32>& ids)
    {
        auto list = std::make_unique<MemoryStream>();
        list->WriteU8(1);
        list->WriteU16(u16(ids.size()));
        list->WriteU16(u16(ids.size()));
        for (u32 id : ids)
            list->WriteU32(id);
        list->Rewind();
        return list;
    };
    std::unique_ptr<MemoryStream> list =
        listOf({idOf("Birch"), idOf("Birch"), 0, idOf("Ash"), idOf("Cedar"), idOf("Dune")});
    vale->Read(*list);
    EXPECT_FALSE(list->ReadFailed());
    EXPECT_EQ(vale->GetLands().Count(), 4);
    if (vale->GetLands().Count() == 4)
    {
        EXPECT_STREQ(vale->GetLands().At(0)->GetId().CStr(), "Birch");
        EXPECT_STREQ(vale->GetLands().At(1)->GetId().CStr(), "Ash");
    }
    // A fortress where a land belongs is damage: the read fails.
    list = listOf({idOf("Birch"), fortressId, idOf("Ash")});
    vale->Read(*list);
    EXPECT_TRUE(list->ReadFailed());
    vale->Unload();
}
