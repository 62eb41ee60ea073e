/*
 * Tests how records pick their categories, text and picture and how they write and restore
 * themselves. Each test builds a PlayerFixture world and makes a record from its lands, armies,
 * stocks or incident types. It then checks the record either directly or after a byte-level Save
 * and Load through a MemoryStream. A restore runs as Load, then LoadReferences, then AfterLoad.
 * Text looked up from string tables is only refreshed by the last of these steps.
 */
#include "foundation/datatree/Document.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Map.h"
#include "world/records/BattleRecord.h"
#include "world/records/CaptureRecord.h"
#include "world/records/IncidentRecord.h"
#include "world/records/StockRecord.h"

#include <gtest/gtest.h>

#include <memory>

TEST(RecordTest, ARecordPassesTheFiltersOfItsCategories)
{
    PlayerFixture game;
    CaptureRecord record(game.land("Ash"));
    struct Case
    {
        const char* filter;
        bool shown;
    };
    // "All" passes every record; any other filter must match a category exactly, so a lowercase
    // "military" fails. Empty or null filters pass nothing.
    const Case cases[] = {{"All", true},       {"Land", true}, {"Military", true}, {"Stock", false},
                          {"military", false}, {"", false},    {nullptr, false}};
    for (const Case& c : cases)
        EXPECT_EQ(record.HasCategory(c.filter), c.shown) << (c.filter ? c.filter : "null");
}

// Battle records take their text and picture from the outcome and the land's fortress, from the
// string tables in force: again after a restore.
TEST(RecordTest, BattleTitlesFollowTheOutcomeAndTheFortress)
{
    ObjectStore store;
    PlayerFixture game;
    // Saved while no string tables exist: the text is the key.
    BattleRecord saved(game.land("Birch"), MakeArmy(2, 0, 3), 1);
    EXPECT_STREQ(saved.GetText().CStr(), "VictoryRecord");
    MemoryStream values;
    saved.Save(values);
    // Values and references go to separate streams, so the restore below must read them in the
    // same split and order.
    MemoryStream links;
    saved.SaveReferences(links);

    std::unique_ptr<Document> strings(ParseDocument(R"(
        World : Strings {
            VictoryFortressRecord ("The keep of %s held");
            DefeatFortressRecord ("The keep of %s fell");
            VictoryRecord ("%s was defended");
            DefeatRecord ("%s was lost %s");
        }
    )"));
    TextTable table;
    table.AddSection(strings->FindChild("World"));
    struct Case
    {
        const char* land;
        u8 won;
        const char* text;
    };
    // Ash has a fortress and takes the Fortress keys, while Birch takes the plain ones.
    // DefeatRecord holds two %s but only the land name is supplied, so the caption is left
    // unformatted rather than filled in.
    const Case cases[] = {
        {"Ash", 1, "The keep of Ash held"},
        {"Ash", 0, "The keep of Ash fell"},
        {"Birch", 1, "Birch was defended"},
        {"Birch", 0, "%s was lost %s"},
    };
    for (const Case& c : cases)
    {
        BattleRecord record(game.land(c.land), MakeArmy(1), c.won);
        EXPECT_STREQ(record.GetText().CStr(), c.text) << c.land << int(c.won);
        EXPECT_TRUE(record.HasCategory("Military"));
    }

    // This record is built for loading and has no land or army until Load and LoadReferences fill
    // it in.
    BattleRecord restored(9000, Persistent::LoadTag{});
    values.Rewind();
    restored.Load(values);
    links.Rewind();
    restored.LoadReferences(links);
    // After LoadReferences the text is still the saved key; only AfterLoad looks it up in the
    // tables now loaded.
    EXPECT_STREQ(restored.GetText().CStr(), "VictoryRecord");
    restored.AfterLoad();
    EXPECT_STREQ(restored.GetText().CStr(), "Birch was defended");
    EXPECT_EQ(restored.GetCasualties().Get(2), 3);
    EXPECT_EQ(restored.GetWon(), 1);
}

TEST(RecordTest, AStockRecordStoresItsStocksInItsOwnOrder)
{
    PlayerFixture game;
    StockRecord record(MakeStock(1), MakeStock(2), MakeStock(3), MakeStock(4), MakeStock(5));
    EXPECT_STREQ(record.GetText().CStr(), "StockRecord");
    EXPECT_TRUE(record.HasCategory("Stock"));
    MemoryStream stored;
    record.Save(stored);
    MemoryStream expected;
    expected.WriteText("StockRecord");
    record.GetCategories().Write(expected);
    // The expected image is the text, then the categories, then the stocks. They appear as the
    // first, fourth, second, third and fifth constructor arguments, not in argument order.
    for (u16 money : {1, 4, 2, 3, 5})
        MakeStock(money).Save(expected);
    ASSERT_EQ(stored.Size(), expected.Size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored.Data()), stored.Size()),
              std::string(reinterpret_cast<const char*>(expected.Data()), expected.Size()));
}

// A record whose incident type the loaded world lacks keeps its text and values, without details
// or picture.
TEST(RecordTest, AnIncidentRecordOfAnUnknownTypeRestoresWithoutIt)
{
    PlayerFixture game;
    IncidentRecord record(game.land("Ash"), game.world().FindIncident("Plague"));
    record.SetValue(12);
    record.GetArmy().Set(0, 3);
    EXPECT_STREQ(record.GetText().CStr(), "Plague in Ash");
    EXPECT_STREQ(record.GetDetails().CStr(), "The plague struck.");
    EXPECT_TRUE(record.HasCategory("Incident"));
    EXPECT_TRUE(record.HasCategory("Land"));
    MemoryStream stored;
    record.Save(stored);
    std::string bytes(reinterpret_cast<const char*>(stored.Data()), stored.Size());
    size_t at = bytes.find("Plague", 4);
    ASSERT_NE(at, std::string::npos);
    // The replacement has the same length, so every later field keeps its offset and the load does
    // not fail.
    bytes.replace(at, 6, "Plaque");
    MemoryStream damaged;
    (void)damaged.Write(bytes.data(), u32(bytes.size()));
    damaged.Rewind();
    IncidentRecord restored(9000, Persistent::LoadTag{});
    restored.Load(damaged);
    EXPECT_FALSE(damaged.ReadFailed());
    // Details and picture come from the incident type, so with no type they are empty. The text
    // and values come from the image itself and survive.
    EXPECT_EQ(restored.GetIncident(), nullptr);
    EXPECT_EQ(restored.GetPicture(), nullptr);
    EXPECT_STREQ(restored.GetDetails().CStr(), "");
    EXPECT_STREQ(restored.GetText().CStr(), "Plague in Ash");
    EXPECT_EQ(restored.GetValue(), 12);
    EXPECT_EQ(restored.GetArmy().Get(0), 3);
    // A record with no incident type must still save.
    MemoryStream again;
    restored.Save(again);
    EXPECT_GT(again.Size(), 0u);
}

TEST(RecordTest, ACaptionThatAsksForMoreThanTheLandNameIsShownAsItStands)
{
    PlayerFixture game;
    // The Mutiny caption holds two %s, more than the land name can fill, so it is kept verbatim.
    IncidentRecord record(game.land("Ash"), game.world().FindIncident("Mutiny"));
    EXPECT_STREQ(record.GetText().CStr(), "Mutiny in %s %s");
}
