/*
 * Checks Player state and rules on the PlayerFixture's Vale map: starting values from a character
 * and difficulty, distances and reach, chance and limit formulas, guard levels, promotion, gaining
 * and losing lands, vanishing, alliances and the market. Tests add players through the fixture,
 * change lands and skills directly, and read results through getters. PlayerStoreTest registers
 * the fixture's classes on an ObjectStore, saves to an image, reloads it, restores land ownership
 * by reading a separately written map list, and deletes the players the load created. The
 * damaged-image tests edit the image's bytes in place between save and load.
 */
#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/String.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/economy/Market.h"
#include "world/fortress/Fortress.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/records/BattleRecord.h"
#include "world/records/CaptureRecord.h"
#include "world/records/IncidentRecord.h"
#include "world/records/RobberyRecord.h"
#include "world/records/StockRecord.h"
#include "world/records/VanishRecord.h"
#include "world/rules/GameScreens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

// Copies a stream's bytes into a string so images can be compared, searched and edited.
std::string Bytes(const MemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

} // namespace

TEST(PlayerTest, ANewPlayerStartsFromItsCharacterAndLevel)
{
    PlayerFixture game;
    // Copying the character's skills draws no random number.
    std::srand(3);
    int draw = std::rand();
    std::srand(3);
    TestPlayer* anna = game.AddPlayer("North.Anna");
    EXPECT_EQ(std::rand(), draw);
    Character* character = game.world().FindCharacter("North.Anna");
    EXPECT_EQ(anna->GetCharacter(), character);
    // Combat 3 and Trade 2 come from North.Anna's character.
    EXPECT_EQ(anna->GetSkills().GetCombat()->GetLevel(), 3);
    EXPECT_EQ(anna->GetSkills().GetTrade()->GetLevel(), 2);
    EXPECT_EQ(anna->GetStock().GetMoney(), 1000);
    EXPECT_EQ(anna->GetStock().Get(1), 50);
    EXPECT_TRUE(anna->GetCampaign().IsEmpty());
    EXPECT_EQ(anna->GetLocation(), nullptr);
    EXPECT_TRUE(anna->GetColor().Equals(Color()));
    EXPECT_EQ(anna->IsHuman(), 0);
    EXPECT_EQ(anna->GetTurnDone(), 0);

    struct Option
    {
        const char* name;
        bool value;
    };
    const Option options[] = {{"AutoReport", true},  {"AutoTrade", true},   {"SellUpkeep", false},
                              {"SellInputs", false}, {"SellArmor", false},  {"BuyUpkeep", true},
                              {"BuyInputs", false},  {"QuickBattle", false}};
    // The default passed is the opposite of the expected value, so a match shows the option is
    // stored and not defaulted.
    for (const Option& option : options)
        EXPECT_EQ(anna->GetOptions().GetBoolean(option.name, !option.value), option.value) << option.name;
    String filter;
    EXPECT_STREQ(anna->GetOptions().GetString(filter, "ReportFilter", "none").CStr(), "All");
    // The eight flags are the integer options; ReportFilter is the one string.
    EXPECT_EQ(anna->GetOptions().IntegerCount(), 8);
    EXPECT_EQ(anna->GetOptions().StringCount(), 1);
}

// Lands are reached through own lands and lands whose owner lets the player pass; a free or
// foreign land is reached but not passed through. Vale: Ash -> Birch, Birch -> Ash and Cedar,
// Cedar -> Birch; Dune has no neighbours.
TEST(PlayerTest, DistancesPassOnlyThroughOwnAndPassableLands)
{
    // birchOwner is null for a free Birch, "self" for Anna and "other" for Carl; level is the
    // Anna-Carl relation, if any; birch and cedar are the distances expected.
    struct Case
    {
        const char* name;
        const char* birchOwner;
        const char* level;
        i8 birch;
        i8 cedar;
    };
    const Case cases[] = {
        {"free", nullptr, nullptr, 1, -1},      {"own", "self", nullptr, 1, 2},
        {"ally", "other", "Alliance", 1, 2},    {"enemy", "other", "War", 1, -1},
        {"friend", "other", "Friendly", 1, -1},
    };
    for (const Case& c : cases)
    {
        PlayerFixture game;
        TestPlayer* anna = game.AddPlayer("North.Anna");
        TestPlayer* carl = game.AddPlayer("South.Carl");
        if (c.level)
            game.SetLevel(anna, carl, c.level);
        anna->AddLand(game.land("Ash"));
        if (c.birchOwner)
            (std::string(c.birchOwner) == "self" ? static_cast<Player*>(anna) : carl)
                ->AddLand(game.land("Birch"));
        anna->SetLocation(game.land("Ash"));
        // Ash, Anna's location, is at 0; Birch is next to it whoever owns it, and Cedar is 2 only
        // when Birch may be passed through.
        EXPECT_EQ(game.land("Ash")->GetDistance(), 0) << c.name;
        EXPECT_EQ(game.land("Birch")->GetDistance(), c.birch) << c.name;
        EXPECT_EQ(game.land("Cedar")->GetDistance(), c.cedar) << c.name;
        EXPECT_EQ(game.land("Dune")->GetDistance(), -1) << c.name;
    }
}

TEST(PlayerTest, DistancesAreOnlyComputedForTheCurrentPlayer)
{
    PlayerFixture game;
    game.AddPlayer("North.Anna");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    carl->AddLand(game.land("Cedar"));
    carl->SetLocation(game.land("Cedar"));
    // Carl was added second and is not the current player, so setting his location leaves Cedar at
    // -1.
    EXPECT_EQ(game.land("Cedar")->GetDistance(), -1);
}

TEST(PlayerTest, MovesBoundWhatCanBeReached)
{
    struct Case
    {
        i8 moves;
        i8 distance;
        bool reachable;
    };
    // -1 moves reach any land at a distance of 0 or more; otherwise the distance must not exceed
    // the moves; a distance of -1 is not reached.
    const Case cases[] = {{-1, 0, true}, {-1, 5, true}, {-1, -1, false}, {0, 0, true},
                          {0, 1, false}, {2, 2, true},  {2, 3, false},   {3, -1, false}};
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    Land* land = game.land("Dune");
    for (const Case& c : cases)
    {
        anna->SetMoves(c.moves);
        // The distance is set by hand to test CanReach alone.
        land->SetDistance(c.distance);
        EXPECT_EQ(anna->CanReach(land), c.reachable) << int(c.moves) << " " << int(c.distance);
    }
    EXPECT_FALSE(anna->CanReach(nullptr));
}

TEST(PlayerTest, FormulasFollowSkillsAndLevel)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* bert = game.AddPlayer("North.Bert");
    Land* cedar = game.land("Cedar");
    bert->AddLand(cedar);
    // Equal Spy levels give 50 x 80 / 100.
    anna->GetSkills().GetSpy()->SetLevel(2);
    bert->GetSkills().GetSpy()->SetLevel(2);
    EXPECT_EQ(anna->ScoutChance(cedar), 40);
    EXPECT_EQ(anna->RobberyChance(cedar), 40);
    // A free land counts as an owner of Spy level 0: 3 x 100 / 4 = 75, times 80 %.
    EXPECT_EQ(anna->ScoutChance(game.land("Dune")), 60);

    // Diplomacy 4 gives 30 % resistance and 70 % joining; the two add up to 100.
    anna->GetSkills().GetDiplomacy()->SetLevel(4);
    EXPECT_EQ(anna->FreeResistanceChance(), 30);
    EXPECT_EQ(anna->FreeJoinChance(), 70);

    // Easy: RecruitGuard 300 %, RecruitCampaign 15 %; Cedar has 500 people.
    cedar->SetRecruited(100);
    // 15 % of 600 is 90, no more than the 100 already recruited; RecruitGuard 300 is kept to a
    // byte (44): 264 - 100.
    EXPECT_EQ(anna->RecruitLimit(cedar, true), 0);
    EXPECT_EQ(anna->RecruitLimit(cedar, false), 164);
    cedar->SetRecruited(0);
    // With nothing recruited, 15 % of 500 people is 75.
    EXPECT_EQ(anna->RecruitLimit(cedar, true), 75);
    // A null land allows no recruits.
    EXPECT_EQ(anna->RecruitLimit(nullptr, true), 0);
}

TEST(PlayerTest, GuardLevelMeasuresTheGarrisonAgainstTheNeed)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    Land* dune = game.land("Dune");
    anna->AddLand(dune);
    // 10000 people need 10 x 10000 / 1000 = 100 guards; Dune's nation is none, so the factor is 100.
    dune->GetGuard().Clear();
    // No guards against a need of 100 give level 0 and a revolt chance of 100.
    EXPECT_EQ(anna->GuardLevel(dune), 0);
    EXPECT_EQ(anna->RevoltChance(dune), 100);
    dune->GetGuard().Set(0, 40);
    // Recruits held in the land count with the guard: 40 guards and 10 recruits are 50 of 100.
    dune->GetRecruits().Set(2, 10);
    EXPECT_EQ(anna->GuardLevel(dune), 50);
    EXPECT_EQ(anna->RevoltChance(dune), 50);
    // 400 guards are four times the need, but the level reads 200, and the revolt chance falls to
    // 0.
    dune->GetGuard().Set(0, 400);
    EXPECT_EQ(anna->GuardLevel(dune), 200);
    EXPECT_EQ(anna->RevoltChance(dune), 0);

    // Ash is of Anna's nation (factor 50) and its keep protects 30 %: 50 - 15 = 35; need
    // 10 x 17700 / 1000 = 177, times 35 % = 61.
    Land* ash = game.land("Ash");
    anna->AddLand(ash);
    ash->GetGuard().Clear();
    ash->GetGuard().Set(0, 61);
    EXPECT_EQ(game.land("Ash")->GetFortress()->CurrentProtection(), 30);
    EXPECT_EQ(anna->GuardLevel(ash), 100);

    // Birch (17700 people, of another nation) lies between Anna's keep (30) and her watchtower
    // (0): the keep takes 100 x 30 / 200 = 15 off the factor, so 85 % of 177 = 150 guards are needed.
    Land* birch = game.land("Birch");
    anna->AddLand(game.land("Cedar"));
    birch->GetGuard().Clear();
    birch->GetGuard().Set(2, 150);
    EXPECT_EQ(anna->GuardLevel(birch), 100);
    birch->GetGuard().Set(2, 75);
    // Half of the 150 guards needed gives level 50.
    EXPECT_EQ(anna->GuardLevel(birch), 50);

    // Taking away more people than live there leaves the level at the same 200 as a four-fold
    // garrison.
    dune->AddPopulation(-20000);
    EXPECT_EQ(anna->GuardLevel(dune), 200);
}

TEST(PlayerTest, VeteranKnightsBecomeElite)
{
    struct Case
    {
        u16 knights;
        u16 promoted;
    };
    // Five knights promote one, twenty one, forty-five two and four hundred twenty: one in twenty
    // rounded down, but at least one when there are knights.
    const Case cases[] = {{0, 0}, {5, 1}, {20, 1}, {45, 2}, {400, 20}};
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    for (const Case& c : cases)
    {
        anna->GetCampaign().Clear();
        anna->GetCampaign().Set(0, c.knights);
        // Three elite knights already present show the promoted ones are added to them.
        anna->GetCampaign().Set(1, 3);
        anna->PromoteVeterans();
        EXPECT_EQ(anna->GetCampaign().Get(0), c.knights - c.promoted) << c.knights;
        EXPECT_EQ(anna->GetCampaign().Get(1), 3 + c.promoted) << c.knights;
    }
}

TEST(PlayerTest, GainingALandForgetsItsIntelligenceAndResetsItsFortress)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    Land* ash = game.land("Ash");
    Land* birch = game.land("Birch");
    // Intelligence about Ash and non-default fortress settings are set before Anna takes Ash.
    anna->GetIntelligence().Record(ash, ash->GetGuard(), 1);
    ash->GetFortress()->SetSupplied(0);
    ash->GetFortress()->SetPriority(1);
    anna->AddLand(ash);
    EXPECT_EQ(Player::OwnerOf(ash), anna);
    EXPECT_EQ(anna->GetIntelligence().Find(ash), nullptr);
    EXPECT_EQ(ash->GetFortress()->GetSupplied(), 1);
    EXPECT_EQ(ash->GetFortress()->GetPriority(), 0);
    // Birch, Ash's only neighbour, becomes the only border land.
    ASSERT_EQ(anna->GetBorderLands().Count(), 1);
    EXPECT_EQ(anna->GetBorderLands().At(0), birch);

    anna->AddLand(birch);
    // With Birch taken, Cedar beyond it is the border; Birch, now Anna's own, drops out.
    ASSERT_EQ(anna->GetBorderLands().Count(), 1);
    EXPECT_EQ(anna->GetBorderLands().At(0), game.land("Cedar"));
    // FindOwnNeighbor returns a land of Anna's next to the given one.
    EXPECT_EQ(Player::FindOwnNeighbor(anna, birch), ash);
    EXPECT_EQ(Player::FindOwnNeighbor(anna, game.land("Cedar")), birch);

    anna->RemoveLand(ash);
    EXPECT_EQ(ash->GetOwner(), nullptr);
    EXPECT_EQ(anna->GetLands().Count(), 1);
}

// Several lands gained at once are each taken as one alone would be (intelligence forgotten,
// fortress options reset, borders and distances from all of them), and the map view is redrawn
// once, not land by land; an empty list (or one of nulls) changes and redraws nothing.
TEST(PlayerTest, GainingSeveralLandsRedrawsTheViewOnce)
{
    // Counts DrawLand and InvalidateMapView calls; installing itself in the constructor makes it
    // the screens the game calls.
    class CountingScreens : public GameScreens
    {
    public:
        CountingScreens() { GameScreens::Install(this); }
        void DrawLand(Land*) override { ++landsDrawn; }
        void InvalidateMapView() override { ++viewsRedrawn; }
        int landsDrawn = 0;
        int viewsRedrawn = 0;
    };
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    Land* ash = game.land("Ash");
    Land* birch = game.land("Birch");
    anna->SetLocation(ash);
    anna->GetIntelligence().Record(birch, birch->GetGuard(), 1);
    ash->GetFortress()->SetSupplied(0);
    CountingScreens screens;

    // A list holding only null changes nothing and redraws nothing.
    PointerArray<Land> none;
    none.Append(nullptr);
    anna->AddLands(none);
    EXPECT_TRUE(anna->GetLands().IsEmpty());
    EXPECT_EQ(screens.viewsRedrawn, 0);

    // The null is skipped and the second Ash ignored, leaving Ash then Birch.
    PointerArray<Land> added;
    added.Append(ash);
    added.Append(nullptr);
    added.Append(birch);
    added.Append(ash);
    anna->AddLands(added);
    // No land is drawn one by one; the view is redrawn once for the whole list.
    EXPECT_EQ(screens.landsDrawn, 0);
    EXPECT_EQ(screens.viewsRedrawn, 1);
    ASSERT_EQ(anna->GetLands().Count(), 2);
    EXPECT_EQ(anna->GetLands().At(0), ash);
    EXPECT_EQ(anna->GetLands().At(1), birch);
    EXPECT_EQ(Player::OwnerOf(birch), anna);
    EXPECT_EQ(anna->GetIntelligence().Find(birch), nullptr);
    EXPECT_EQ(ash->GetFortress()->GetSupplied(), 1);
    ASSERT_EQ(anna->GetBorderLands().Count(), 1);
    EXPECT_EQ(anna->GetBorderLands().At(0), game.land("Cedar"));
    // Cedar is reached through Birch, which is now Anna's own.
    EXPECT_EQ(game.land("Cedar")->GetDistance(), 2);
}

TEST(PlayerTest, RazingAFortressReturnsItsStockAndSalvageToTheOwner)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    Land* ash = game.land("Ash");
    anna->AddLand(ash);
    Fortress* fortress = ash->GetFortress();
    ASSERT_NE(fortress, nullptr);
    fortress->GetStock().Set(0, 7);
    // Expected is Anna's stock plus the fortress's stock, 7 of slot 0, and its salvage.
    Stock expected = anna->GetStock();
    expected.Add(fortress->GetStock());
    expected.Add(fortress->GetSalvageStock());

    ash->RemoveFortress();
    EXPECT_EQ(ash->GetFortress(), nullptr);
    for (u16 i = 0; i < expected.Count(); ++i)
        EXPECT_EQ(anna->GetStock().Get(i), expected.Get(i)) << i;

    // An unowned land's fortress simply goes.
    Land* birch = game.land("Birch");
    // The if keeps the test from relying on Birch having a fortress.
    if (birch->GetFortress())
    {
        birch->RemoveFortress();
        EXPECT_EQ(birch->GetFortress(), nullptr);
    }
    ash->RemoveFortress();
}

TEST(PlayerTest, LosingALandSendsItsGarrisonToAnOwnNeighbour)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    Land* ash = game.land("Ash");
    Land* birch = game.land("Birch");
    anna->AddLand(ash);
    anna->AddLand(birch);
    anna->SetLocation(birch);
    ash->GetGuard().Clear();
    birch->GetGuard().Clear();
    // Birch holds 8 guards and Anna's campaign army 99 knights before Birch, her location, is
    // lost.
    birch->GetGuard().Set(0, 8);
    anna->GetCampaign().Set(0, 99);

    anna->LoseLand(birch);
    // The garrison moves to Ash, Birch's own neighbour, and Ash becomes the location.
    EXPECT_EQ(ash->GetGuard().Get(0), 8);
    EXPECT_TRUE(birch->GetGuard().IsEmpty());
    // The campaign army ends with 8 knights.
    EXPECT_EQ(anna->GetCampaign().Get(0), 8);
    EXPECT_EQ(anna->GetLocation(), ash);
    EXPECT_EQ(anna->IsVanished(), 0);
    EXPECT_EQ(birch->GetOwner(), nullptr);
}

// A player whose location falls while none of its neighbours is its own leaves the game, whatever
// else it holds: its lands become free with their garrisons, and every other player hears of it.
TEST(PlayerTest, LosingTheLocationWithoutAnOwnNeighbourVanishes)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* bert = game.AddPlayer("North.Bert");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    Land* cedar = game.land("Cedar");
    Land* dune = game.land("Dune");
    // Anna owns Dune and Cedar; Dune, her location, has no neighbours, so none of her lands lies
    // next to it.
    anna->AddLand(dune);
    anna->AddLand(cedar);
    anna->SetLocation(dune);
    cedar->GetGuard().Set(0, 7);

    anna->LoseLand(dune);
    EXPECT_EQ(anna->IsVanished(), 1);
    EXPECT_EQ(anna->GetLands().Count(), 0);
    EXPECT_EQ(cedar->GetOwner(), nullptr);
    EXPECT_EQ(cedar->GetGuard().Get(0), 7);
    // The location stays at the lost Dune.
    EXPECT_EQ(anna->GetLocation(), dune);
    // Bert and Carl each get one VanishRecord sent by Anna, filed under Player; Anna gets none.
    for (Player* other : {static_cast<Player*>(bert), static_cast<Player*>(carl)})
    {
        ASSERT_EQ(other->GetRecords().Count(), 1);
        EXPECT_STREQ(other->GetRecords().At(0)->ClassName(), "VanishRecord");
        EXPECT_EQ(static_cast<VanishRecord*>(other->GetRecords().At(0))->GetSender(), anna);
        EXPECT_TRUE(other->GetRecords().At(0)->HasCategory("Player"));
    }
    EXPECT_EQ(anna->GetRecords().Count(), 0);
}

TEST(PlayerTest, AnAllyIsAnotherLivePlayerAtTheAllianceLevel)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* bert = game.AddPlayer("North.Bert");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    game.SetLevel(anna, bert, "Friendly");
    EXPECT_EQ(Player::FindAlly(anna), nullptr);
    game.SetLevel(anna, carl, "Alliance");
    EXPECT_EQ(Player::FindAlly(anna), carl);
    EXPECT_EQ(Player::FindAlly(carl), anna);
    game.SetLevel(anna, bert, "Alliance");
    // With both Carl and Bert allied, Bert, added before Carl, is returned.
    EXPECT_EQ(Player::FindAlly(anna), bert);
    bert->Vanish();
    // A vanished ally is passed over.
    EXPECT_EQ(Player::FindAlly(anna), carl);
    // A player has no relation with itself, and null has no level.
    EXPECT_EQ(Player::GetRelation(anna, anna), nullptr);
    EXPECT_EQ(Player::GetRelationLevel(anna, nullptr), nullptr);
}

TEST(PlayerTest, TheMarketTakesFreeLandsAndTradePartners)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    anna->AddLand(game.land("Ash"));
    carl->AddLand(game.land("Birch"));
    anna->GetSkills().GetTrade()->SetLevel(0);
    game.SetLevel(anna, carl, "War");
    anna->UpdateMarket();
    // Wood in Anna's market while she is at war with Carl, the owner of Birch.
    u16 atWar = anna->GetMarket().GetGoods().Get(1);
    // Free lands always feed the market, on top of the black market's 20 wood.
    EXPECT_GT(atWar, 20);
    game.SetLevel(anna, carl, "Friendly");
    anna->UpdateMarket();
    // At Friendly the wood rises above the wartime amount, Carl counting as a trade partner.
    EXPECT_GT(anna->GetMarket().GetGoods().Get(1), atWar);
    // Anna's own Ash never feeds her market.
    carl->AddLand(game.land("Ash"));
    anna->UpdateMarket();
    // Goods slot 2 while Carl holds Ash.
    u16 withAsh = anna->GetMarket().GetGoods().Get(2);
    carl->RemoveLand(game.land("Ash"));
    anna->AddLand(game.land("Ash"));
    anna->UpdateMarket();
    // Once Ash is Anna's, its share no longer reaches her market and slot 2 drops.
    EXPECT_LT(anna->GetMarket().GetGoods().Get(2), withAsh);
}

class PlayerStoreTest : public ::testing::Test
{
protected:
    // Registers the fixture's classes on the store so it can save and load them.
    PlayerStoreTest() { PlayerFixture::RegisterClasses(store); }

    // Deletes the players the last load created, which no fixture owns.
    void DeleteLoaded() { PlayerFixture::DeleteLoadedPlayers(store); }

    ObjectStore store;
};

// A game restored from its image: players, their intelligence and every kind of record come back,
// and the image written again is the same byte for byte.
TEST_F(PlayerStoreTest, PlayersIntelligenceAndRecordsRoundTripByteForByte)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    Land* ash = game.land("Ash");
    Land* cedar = game.land("Cedar");
    anna->AddLand(ash);
    anna->AddLand(game.land("Birch"));
    anna->SetLocation(ash);
    carl->AddLand(cedar);
    anna->SetColor(Color(200, 40, 40));
    anna->GetCampaign().Set(0, 12);
    anna->GetShortage().Set(2, 7);
    anna->SetMoves(-3);
    anna->SetCouncilRating(-120);
    anna->SetCheatFlag(1);
    anna->GetScore().AddScore(250);
    anna->GetOptions().SetBoolean("QuickBattle", true);
    anna->UpdateMarket();
    // Cedar at turn 1 and Dune at turn 0, so two intelligence entries are saved.
    anna->GetIntelligence().Record(cedar, MakeArmy(3, 1, 4), 1);
    anna->GetIntelligence().Record(game.land("Dune"), MakeArmy(0, 0, 9), 0);

    // Five kinds of record go to Anna, and Carl's VanishRecord names her, so a link between
    // players is saved too.
    IncidentRecord* incident = new IncidentRecord(ash, game.world().FindIncident("Plague"));
    incident->SetValue(40);
    incident->GetArmy().Set(2, 5);
    anna->PostRecord(incident);
    anna->PostRecord(new StockRecord(MakeStock(1), MakeStock(2), MakeStock(3), MakeStock(4), MakeStock(5)));
    anna->PostRecord(new RobberyRecord(ash, 77));
    anna->PostRecord(new BattleRecord(ash, MakeArmy(1, 2, 3), 1));
    anna->PostRecord(new CaptureRecord(game.land("Birch")));
    carl->PostRecord(new VanishRecord(anna));

    MemoryStream image;
    ASSERT_TRUE(store.Save(image));
    MemoryStream mapList;
    // Land ownership is restored from this map list after the load.
    game.vale()->Write(mapList);

    image.Rewind();
    ASSERT_TRUE(store.Load(image));
    mapList.Rewind();
    game.vale()->Read(mapList);

    Player* restored = Player::OwnerOf(game.vale()->FindLand("Ash"));
    ASSERT_NE(restored, nullptr);
    // The load builds new player objects; the restored Anna is found as Ash's owner.
    EXPECT_NE(restored, anna);
    EXPECT_EQ(restored->GetCharacter(), anna->GetCharacter());
    EXPECT_EQ(restored->GetDifficulty(), anna->GetDifficulty());
    EXPECT_EQ(restored->GetColor().Red(), 200);
    // The colour filter follows the colour read.
    EXPECT_TRUE(restored->GetFilter().GetColor().Equals(restored->GetColor()));
    EXPECT_EQ(restored->GetFilter().Alpha(), 200);
    EXPECT_EQ(restored->GetCampaign().Get(0), 12);
    EXPECT_EQ(restored->GetMoves(), -3);
    EXPECT_EQ(restored->GetCouncilRating(), -120);
    EXPECT_EQ(restored->GetScore().GetScore(), 250);
    EXPECT_EQ(restored->GetLocation(), game.vale()->FindLand("Ash"));
    EXPECT_EQ(restored->GetLands().Count(), 2);
    EXPECT_TRUE(restored->GetOptions().GetBoolean("QuickBattle", false));
    ASSERT_EQ(restored->GetIntelligence().Count(), 2);
    EXPECT_EQ(restored->GetIntelligence().At(0)->GetLand(), game.vale()->FindLand("Cedar"));
    // Cedar's entry, recorded first, keeps 4 in army slot 2.
    EXPECT_EQ(restored->GetIntelligence().At(0)->GetArmy().Get(2), 4);
    ASSERT_EQ(restored->GetRecords().Count(), 5);
    // Records come back in posting order, with the restored player as holder.
    EXPECT_EQ(restored->GetRecords().At(0)->GetHolder(), restored);
    auto* restoredIncident = static_cast<IncidentRecord*>(restored->GetRecords().At(0));
    EXPECT_EQ(restoredIncident->GetIncident(), game.world().FindIncident("Plague"));
    EXPECT_STREQ(restoredIncident->GetDetails().CStr(), "The plague struck.");
    EXPECT_STREQ(restoredIncident->GetText().CStr(), "Plague in Ash");
    EXPECT_EQ(restoredIncident->GetValue(), 40);
    auto* stock = static_cast<StockRecord*>(restored->GetRecords().At(1));
    EXPECT_EQ(stock->GetIncome().GetMoney(), 1);
    EXPECT_EQ(stock->GetSold().GetMoney(), 2);
    EXPECT_EQ(stock->GetBought().GetMoney(), 3);
    EXPECT_EQ(stock->GetUpkeep().GetMoney(), 4);
    EXPECT_EQ(stock->GetAlloc().GetMoney(), 5);
    Player* restoredCarl = Player::OwnerOf(game.vale()->FindLand("Cedar"));
    ASSERT_NE(restoredCarl, nullptr);
    ASSERT_EQ(restoredCarl->GetRecords().Count(), 1);
    // Carl's VanishRecord names the restored Anna, not the old object.
    EXPECT_EQ(static_cast<VanishRecord*>(restoredCarl->GetRecords().At(0))->GetSender(), restored);

    MemoryStream again;
    ASSERT_TRUE(store.Save(again));
    // Saving the loaded state gives the same bytes as the first image.
    EXPECT_EQ(Bytes(image), Bytes(again));
    DeleteLoaded();
}

TEST_F(PlayerStoreTest, APlayerOfAnUnknownCharacterOrLevelIsRefused)
{
    struct Case
    {
        const char* name;
        const char* from;
        const char* to;
    };
    // Each replacement has the length of the name it replaces, so only the lookup of the name can
    // fail the load.
    const Case cases[] = {{"character", "North.Anna", "North.Axel"}, {"difficulty", "Easy", "Hard"}};
    for (const Case& c : cases)
    {
        PlayerFixture game;
        game.AddPlayer("North.Anna");
        MemoryStream image;
        ASSERT_TRUE(store.Save(image)) << c.name;
        std::string bytes = Bytes(image);
        size_t at = bytes.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        bytes.replace(at, std::string(c.from).size(), c.to);
        MemoryStream damaged;
        (void)damaged.Write(bytes.data(), u32(bytes.size()));
        damaged.Rewind();
        EXPECT_FALSE(store.Load(damaged)) << c.name;
    }
}

// A damaged image that names one record in two players' lists must not let both own it.
TEST_F(PlayerStoreTest, ARecordNamedByTwoPlayersBelongsToTheFirst)
{
    Persistent::SetNextId(70000);
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    anna->AddLand(game.land("Ash"));
    carl->AddLand(game.land("Cedar"));
    Record* first = new CaptureRecord(game.land("Ash"));
    Record* second = new CaptureRecord(game.land("Cedar"));
    anna->PostRecord(first);
    carl->PostRecord(second);
    MemoryStream image;
    ASSERT_TRUE(store.Save(image));
    MemoryStream mapList;
    game.vale()->Write(mapList);
    std::string bytes = Bytes(image);
    u32 firstId = first->Id();
    u32 secondId = second->Id();
    std::string from(reinterpret_cast<const char*>(&secondId), 4);
    std::string to(reinterpret_cast<const char*>(&firstId), 4);
    // rfind takes the last occurrence of the second record's identifier, the link in Carl's record
    // list, and makes it name the first record.
    size_t at = bytes.rfind(from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 4, to);
    MemoryStream damaged;
    (void)damaged.Write(bytes.data(), u32(bytes.size()));
    damaged.Rewind();
    // The damaged image still loads.
    ASSERT_TRUE(store.Load(damaged));
    mapList.Rewind();
    game.vale()->Read(mapList);
    Player* restoredAnna = nullptr;
    Player* restoredCarl = nullptr;
    // Players are taken in store order: the first found is Anna, the second Carl.
    for (u32 i = 0; i < store.ObjectCount(); i++)
        if (Player* player = dynamic_cast<Player*>(store.ObjectAt(i)))
            (restoredAnna ? restoredCarl : restoredAnna) = player;
    ASSERT_TRUE(restoredAnna && restoredCarl);
    // Anna keeps the record; Carl's list drops the one she already holds, leaving him none.
    EXPECT_EQ(restoredAnna->GetRecords().Count(), 1);
    EXPECT_EQ(restoredCarl->GetRecords().Count(), 0);
    // The record no list holds is deleted here.
    for (u32 i = store.ObjectCount(); i > 0; i--)
        if (Record* record = dynamic_cast<Record*>(store.ObjectAt(i - 1)); record && !record->GetHolder())
            delete record;
    DeleteLoaded();
}

// A slot of a player's land list that names no object of the image is damage: the image is
// refused with the reason, and the game before it stays as it was.
TEST_F(PlayerStoreTest, LandsTheImageLacksRefuseTheImage)
{
    Persistent::SetNextId(70000);
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    anna->AddLand(game.land("Ash"));
    anna->AddLand(game.land("Birch"));
    anna->SetLocation(game.land("Ash"));
    MemoryStream image;
    ASSERT_TRUE(store.Save(image));
    // The object count before the load, compared after it fails.
    const u32 objects = store.ObjectCount();
    std::string bytes = Bytes(image);
    u32 ids[2] = {game.land("Ash")->Id(), game.land("Birch")->Id()};
    // Ash's identifier followed by Birch's: the two slots of Anna's land list.
    size_t at = bytes.find(std::string(reinterpret_cast<const char*>(ids), 8));
    ASSERT_NE(at, std::string::npos);
    u32 nothing = 0x7FFFFFF0;
    // Only Birch's slot is overwritten, with an identifier no object has.
    bytes.replace(at + 4, 4, std::string(reinterpret_cast<const char*>(&nothing), 4));
    MemoryStream damaged;
    (void)damaged.Write(bytes.data(), u32(bytes.size()));
    damaged.Rewind();
    EXPECT_FALSE(store.Load(damaged));
    // The reason names, in decimal, the identifier written into Birch's slot.
    EXPECT_NE(
        std::string(store.LoadProblem()).find("a link names identifier 2147483632, which no object has"),
        std::string::npos)
        << store.LoadProblem();
    // The failed load left the store's objects and Birch's owner as they were.
    EXPECT_EQ(store.ObjectCount(), objects);
    EXPECT_EQ(Player::OwnerOf(game.land("Birch")), anna);
}
