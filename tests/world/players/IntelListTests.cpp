/*
 * Checks IntelList, the per-land record of armies a player has seen, and the PickRandom helper.
 * Each test builds a PlayerFixture for its lands and a fresh list, records entries with an army
 * and a turn, and reads them back through Find, At and Count. The refresh test works through
 * players' own lists, and the load test edits a saved image byte by byte before Load. Rand is
 * reseeded around calls whose draws matter, so a taken or skipped draw shows up as a changed next
 * value.
 */
#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/map/Map.h"
#include "world/players/IntelList.h"
#include "world/players/PickRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(IntelListTest, NewerOrEquallyNewInformationWins)
{
    // One recording pair: the turn already held, the turn offered for the same land, and whether
    // the offered army replaces the held one.
    struct Case
    {
        u16 held;
        u16 offered;
        bool taken;
    };
    // Turns compare as signed 16-bit values.
    const Case cases[] = {
        {5, 3, false}, {5, 5, true}, {5, 6, true}, {0x7FFF, 0x8000, false}, {0xFFFE, 2, true}};
    PlayerFixture game;
    // Read as signed values, 0x8000 is negative and loses to 0x7FFF, while 0xFFFE is negative and
    // loses to 2; equal turns replace, so a second report of the same turn takes over.
    for (const Case& c : cases)
    {
        // A new list per case, so a count of 1 shows the second Record updated the entry instead
        // of adding one.
        IntelList list;
        Land* ash = game.land("Ash");
        list.Record(ash, MakeArmy(1), c.held);
        list.Record(ash, MakeArmy(9), c.offered);
        ASSERT_EQ(list.Count(), 1);
        // Army slot 0 tells which record survived: 9 from the offered army, 1 from the held one.
        EXPECT_EQ(list.Find(ash)->GetArmy().Get(0), c.taken ? 9 : 1) << c.held << " " << c.offered;
        EXPECT_EQ(list.Find(ash)->GetTurn(), c.taken ? c.offered : c.held);
    }
}

TEST(IntelListTest, RecordingNowTakesTheSessionTurn)
{
    PlayerFixture game;
    game.session().turn = 7;
    IntelList list;
    // CurrentTurnMark stands for now: the entry gets the session's turn, 7, not the mark itself.
    list.Record(game.land("Ash"), MakeArmy(2), IntelList::CurrentTurnMark);
    EXPECT_EQ(list.Find(game.land("Ash"))->GetTurn(), 7);
    // A null land records nothing and returns null.
    EXPECT_EQ(list.Record(nullptr, MakeArmy(2), 1), nullptr);
    list.RemoveLand(game.land("Ash"));
    EXPECT_EQ(list.Count(), 0);
}

TEST(IntelListTest, AnEntryNotesACampaignArmyStandingInItsLand)
{
    PlayerFixture game;
    TestPlayer* carl = game.AddPlayer("South.Carl");
    carl->AddLand(game.land("Cedar"));
    carl->AddLand(game.land("Birch"));
    carl->SetLocation(game.land("Cedar"));
    IntelList list;
    // Record returns the entry it stored; the seen-army mark is 1 only for Cedar, where Carl's
    // campaign army stands, though Carl also owns Birch.
    EXPECT_EQ(list.Record(game.land("Cedar"), MakeArmy(1), 1)->GetSeenArmy(), 1);
    EXPECT_EQ(list.Record(game.land("Birch"), MakeArmy(1), 1)->GetSeenArmy(), 0);
}

// At the turn start an ally's knowledge is merged, old knowledge forgotten and the campaign-army
// marks cleared.
TEST(IntelListTest, RefreshMergesSharedListsAndForgetsOldEntries)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* bert = game.AddPlayer("North.Bert");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    // Bert's list is shared through the alliance; Carl, only friendly, shares nothing.
    game.SetLevel(anna, bert, "Alliance");
    game.SetLevel(anna, carl, "Friendly");
    carl->AddLand(game.land("Cedar"));
    carl->SetLocation(game.land("Cedar"));
    game.session().turn = 14;

    // Anna holds Birch from turn 3 and Bert from turn 5, so Bert's army 4 should win the merge;
    // Cedar is new to Anna and carries Bert's seen-army mark.
    anna->GetIntelligence().Record(game.land("Ash"), MakeArmy(1), 5);
    anna->GetIntelligence().Record(game.land("Birch"), MakeArmy(1), 3);
    bert->GetIntelligence().Record(game.land("Birch"), MakeArmy(4), 5);
    bert->GetIntelligence().Record(game.land("Cedar"), MakeArmy(6), 12);
    carl->GetIntelligence().Record(game.land("Dune"), MakeArmy(8), 13);
    ASSERT_EQ(bert->GetIntelligence().Find(game.land("Cedar"))->GetSeenArmy(), 1);

    anna->GetIntelligence().Refresh(*anna);
    const IntelList& known = anna->GetIntelligence();
    // Three entries remain, Ash, Birch and Cedar; Carl's Dune never arrives.
    ASSERT_EQ(known.Count(), 3);
    EXPECT_EQ(known.Find(game.land("Birch"))->GetArmy().Get(0), 4);
    EXPECT_EQ(known.Find(game.land("Cedar"))->GetArmy().Get(0), 6);
    // The merged copy drops the campaign-army mark that Bert's entry keeps.
    EXPECT_EQ(known.Find(game.land("Cedar"))->GetSeenArmy(), 0);
    EXPECT_EQ(known.Find(game.land("Dune")), nullptr);
    // The ally's own list is not touched.
    EXPECT_EQ(bert->GetIntelligence().Find(game.land("Cedar"))->GetSeenArmy(), 1);

    // Turn-5 knowledge is still known on turn 14 and forgotten on turn 15.
    game.session().turn = 15;
    // Ash is now ten turns old and goes; Cedar, from turn 12, is three turns old and stays.
    anna->GetIntelligence().Refresh(*anna);
    EXPECT_EQ(anna->GetIntelligence().Find(game.land("Ash")), nullptr);
    EXPECT_NE(anna->GetIntelligence().Find(game.land("Cedar")), nullptr);
}

TEST(IntelListTest, LoadingDropsALandTwiceAndRefusesAnEntryThatNamesNoLand)
{
    // Identifiers that no count or quantity of the stored form spells.
    Persistent::SetNextId(70000);
    ObjectStore store;
    PlayerFixture game;
    IntelList list;
    list.Record(game.land("Ash"), MakeArmy(1), 1);
    list.Record(game.land("Birch"), MakeArmy(2), 2);
    list.Record(game.land("Cedar"), MakeArmy(3), 3);
    MemoryStream stored;
    list.Save(stored);
    // The raw bytes of the image, so an identifier can be found and overwritten in place.
    std::string bytes(reinterpret_cast<const char*>(stored.Data()), stored.Size());
    u32 ashId = game.land("Ash")->Id();
    u32 birchId = game.land("Birch")->Id();
    u32 nothing = 0x7FFFFFF0;
    // Birch's entry names Ash: the repeat is dropped.
    size_t birchAt = bytes.find(std::string(reinterpret_cast<const char*>(&birchId), 4));
    // find takes the first four-byte match of Birch's identifier, the link in Birch's entry, and
    // Ash's identifier is written over it.
    ASSERT_NE(birchAt, std::string::npos);
    bytes.replace(birchAt, 4, std::string(reinterpret_cast<const char*>(&ashId), 4));
    MemoryStream repeated;
    (void)repeated.Write(bytes.data(), u32(bytes.size()));
    repeated.Rewind();
    IntelList loaded;
    // A repeated land does not fail the load: the first Ash entry, with army 1, is kept, the later
    // one is dropped, and Cedar moves up to index 1.
    EXPECT_TRUE(loaded.Load(repeated));
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.At(0)->GetLand(), game.land("Ash"));
    EXPECT_EQ(loaded.At(0)->GetArmy().Get(0), 1);
    EXPECT_EQ(loaded.At(1)->GetLand(), game.land("Cedar"));

    // Cedar's entry names nothing: the image is damaged, and the list refuses it.
    u32 cedarId = game.land("Cedar")->Id();
    size_t cedarAt = bytes.find(std::string(reinterpret_cast<const char*>(&cedarId), 4));
    ASSERT_NE(cedarAt, std::string::npos);
    bytes.replace(cedarAt, 4, std::string(reinterpret_cast<const char*>(&nothing), 4));
    MemoryStream damaged;
    (void)damaged.Write(bytes.data(), u32(bytes.size()));
    damaged.Rewind();
    IntelList refused;
    // An identifier no object has fails the whole load and marks the stream as failed.
    EXPECT_FALSE(refused.Load(damaged));
    EXPECT_TRUE(damaged.ReadFailed());

    // Every strict prefix of the image, from zero bytes to one short of the end, must fail instead
    // of yielding a partial list.
    for (u32 cut = 0; cut < stored.Size(); cut++)
    {
        MemoryStream truncated;
        (void)truncated.Write(stored.Data(), cut);
        truncated.Rewind();
        IntelList partial;
        EXPECT_FALSE(partial.Load(truncated)) << cut;
        EXPECT_TRUE(truncated.ReadFailed()) << cut;
    }
}

TEST(PickRandomTest, AnEmptyListGivesNothingWithoutDrawing)
{
    PlayerFixture game;
    PointerArray<Land> lands;
    // One draw after seeding 5 gives the value an untouched sequence yields next.
    std::srand(5);
    int expected = std::rand();
    std::srand(5);
    // The empty list returns null before drawing, so the next draw still equals expected.
    EXPECT_EQ(PickRandom(lands), nullptr);
    EXPECT_EQ(std::rand(), expected);

    lands.Append(game.land("Ash"));
    lands.Append(game.land("Birch"));
    std::srand(5);
    Land* picked = PickRandom(lands);
    std::srand(5);
    // With two lands the pick is index rand() % 2 of the first draw after the seed.
    EXPECT_EQ(picked, lands.At(u16(std::rand() % 2)));
}
