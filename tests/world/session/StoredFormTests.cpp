// The stored forms of lands, fortresses, players and sessions, byte for byte. A round trip through
// the object store cannot catch a field written in the wrong format as long as it is read back in
// the same one, so each expected image here is put together field by field from the layouts the
// save files keep, with the values taken from the objects.

#include "foundation/settings/MemorySettings.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/MapFixture.h"
#include "tests/world/support/SessionWorld.h"
#include "world/battlefield/Scenery.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/economy/Market.h"
#include "world/economy/Product.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/IntelList.h"
#include "world/players/Player.h"
#include "world/records/Record.h"
#include "world/session/SingleSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

// Little-endian fields in the order they are appended.
class Bytes
{
public:
    Bytes& U8(u32 value)
    {
        data += static_cast<char>(value & 0xFF);
        return *this;
    }
    Bytes& U16(u32 value) { return U8(value).U8(value >> 8); }
    Bytes& U32(u32 value) { return U16(value & 0xFFFF).U16(value >> 16); }
    // A stored String with a buffer: u16 length + 1, the text, its NUL.
    Bytes& Text(const char* text)
    {
        U16(static_cast<u32>(std::strlen(text) + 1));
        data += text;
        return U8(0);
    }
    // A stored String without buffer: the capacity 0 and nothing after it.
    Bytes& NoText() { return U16(0); }
    Bytes& Reference(const Persistent* object) { return U32(object ? object->Id() : 0); }
    // u16 count, then one u16 per entry (stocks, product stocks, armies).
    template <class List> Bytes& Quantities(const List& list)
    {
        U16(list.Count());
        for (u16 i = 0; i < list.Count(); ++i)
            U16(Quantity(list, i));
        return *this;
    }
    // The stored form of the pointer lists: version byte, u16 capacity, u16 count, the references.
    template <class List> Bytes& References(u8 version, const List& list)
    {
        U8(version).U16(list.Capacity()).U16(list.Count());
        for (auto* element : list)
            Reference(element);
        return *this;
    }

    std::string data;

private:
    static u16 Quantity(const StockList& list, u16 i) { return list.Get(i); }
    static u16 Quantity(const Army& army, u16 i) { return army.At(i)->GetCount(); }
};

template <class Object> std::string Saved(const Object& object)
{
    MemoryStream stream;
    object.Save(stream);
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

template <class Object> std::string SavedReferences(const Object& object)
{
    MemoryStream stream;
    object.SaveReferences(stream);
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

const char* IdOf(const Entity* entity)
{
    return entity ? entity->GetId() : nullptr;
}

Bytes& TextOrNone(Bytes& bytes, const char* text)
{
    return text ? bytes.Text(text) : bytes.NoText();
}

std::string LandBytes(const Land& land)
{
    Bytes bytes;
    bytes.Text(land.GetId().CStr()).Text(land.GetName().CStr()).Text(land.GetFullName().CStr());
    TextOrNone(bytes, IdOf(land.GetNation()));
    TextOrNone(bytes, land.GetScenery() ? land.GetScenery()->GetName() : nullptr);
    TextOrNone(bytes, IdOf(land.GetProduct()));
    bytes.U16(land.GetPopulation()).U16(land.GetMaxPopulation()).U16(land.GetRecruited());
    bytes.U8(land.GetUpsurge()).U16(land.GetIncome()).U8(land.GetProductionLevel());
    bytes.Quantities(land.GetProduction()).Quantities(land.GetGuard()).Quantities(land.GetRecruits());
    bytes.U8(static_cast<u8>(land.GetDistance()))
        .U8(land.GetPassable())
        .U16(static_cast<u16>(land.GetRating()));
    return bytes.data;
}

std::string LandLinkBytes(const Land& land)
{
    Bytes bytes;
    bytes.Reference(land.GetFortress()).Reference(land.GetOwner()).References(0, land.GetNeighbors());
    return bytes.data;
}

TEST(StoredFormTest, ALandWithoutNationOrProductStoresStringsWithoutBuffer)
{
    MapFixture fixture;
    Map* vale = fixture.NewGame();
    ASSERT_NE(vale, nullptr);
    // Dune names no nation and no production; Cedar names a product the world lacks.
    for (const char* id : {"Ash", "Birch", "Cedar", "Dune"})
    {
        SCOPED_TRACE(id);
        Land* land = vale->FindLand(id);
        ASSERT_NE(land, nullptr);
        land->SetDistance(-1);
        land->SetRating(-300);
        EXPECT_EQ(Saved(*land), LandBytes(*land));
        EXPECT_EQ(SavedReferences(*land), LandLinkBytes(*land));
    }
    const Land* dune = vale->FindLand("Dune");
    ASSERT_EQ(dune->GetNation(), nullptr);
    ASSERT_EQ(dune->GetProduct(), nullptr);
    // Written out: "Dune" three times, then the two missing identifiers around the scenery.
    std::string saved = Saved(*dune);
    EXPECT_EQ(saved.substr(21, 2), std::string("\0\0", 2)) << "no nation";
    EXPECT_EQ(saved.substr(23, 9), std::string("\x07\x00Meadow\x00", 9));
    EXPECT_EQ(saved.substr(32, 2), std::string("\0\0", 2)) << "no product";
    vale->Unload();
}

TEST(StoredFormTest, FortressFieldsThenEveryPieceObject)
{
    MapFixture fixture;
    Fortress fortress(fixture.world().FindBlueprint("Keep"), true, false);
    fortress.GetParts().At(0)->GetObjects().At(0)->SetHeight(2);
    fortress.GetStock().Set(0, 700);
    fortress.SetPriority(3);

    Bytes bytes;
    bytes.Text("Keep").U8(1).U8(1).U8(3).Quantities(fortress.GetStock());
    for (FortressPart* part : fortress.GetParts())
        for (PieceObject* object : part->GetObjects())
        {
            bytes.U8(object->GetHeight()).U8(object->GetDamage());
            if (part == fortress.GetMoatPart())
                bytes.U8(static_cast<MoatObject*>(object)->IsFilled());
        }
    EXPECT_EQ(Saved(fortress), bytes.data);
    EXPECT_EQ(bytes.data.substr(0, 12), std::string("\x05\x00Keep\x00\x01\x01\x03\x04\x00", 12));
}

class SessionFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::srand(5);
        env.settings().SetInteger("PlayersNumber", 3);
        session = new SingleSession(env.GridMap(), env.world().FindCharacter("North.Anna"),
                                    env.world().FindDifficulty("Easy"));
    }
    void TearDown() override { delete session; }

    SessionWorld env;
    SingleSession* session = nullptr;
};

TEST_F(SessionFormTest, PlayerValuesAndLinks)
{
    Player* player = session->GetHuman();
    ASSERT_NE(player, nullptr);
    player->GetScore().AddScore(-5);
    player->GetScore().StampTurn(9);
    player->GetStock().Set(0, 1234);
    player->GetCampaign().At(0)->SetCount(17);

    Bytes bytes;
    bytes.Text("North.Anna").U8(1).U8(0).U8(0);
    const Color& color = player->GetColor();
    bytes.U8(color.Red()).U8(color.Green()).U8(color.Blue()).U16(0);
    for (u16 i = 0; i < player->GetSkills().Count(); ++i)
        bytes.U8(player->GetSkills().At(i)->GetLevel());
    bytes.Text("Easy").U32(static_cast<u32>(-5)).U16(9);
    const Market& market = player->GetMarket();
    bytes.U16(market.GetMoneyOnOffer()).Quantities(market.GetGoods());
    for (u16 i = 0; i < market.PriceCount(); ++i)
        bytes.U8(market.PriceAt(i)->GetSellPrice()).U8(market.PriceAt(i)->GetBuyPrice());
    bytes.Quantities(player->GetStock()).Quantities(player->GetShortage()).Quantities(player->GetCampaign());
    bytes.U8(player->GetTurnDone()).U8(static_cast<u8>(player->GetMoves()));
    // The options of a new player: one string, then the eight switches in the order they were set.
    bytes.U16(1).Text("ReportFilter").Text("All").U16(8);
    for (const auto& [name, value] : {std::pair<const char*, u32>{"AutoReport", 1},
                                      {"AutoTrade", 1},
                                      {"SellUpkeep", 0},
                                      {"SellInputs", 0},
                                      {"SellArmor", 0},
                                      {"BuyUpkeep", 1},
                                      {"BuyInputs", 0},
                                      {"QuickBattle", 0}})
        bytes.Text(name).U32(value);
    bytes.U16(static_cast<u16>(player->GetCouncilRating()));
    EXPECT_EQ(Saved(*player), bytes.data);

    Bytes links;
    links.References(0, player->GetLands())
        .References(0, player->GetBorderLands())
        .Reference(player->GetLocation());
    links.U16(player->GetIntelligence().Count());
    ASSERT_EQ(player->GetIntelligence().Count(), 0);
    links.References(1, player->GetRecords());
    EXPECT_EQ(SavedReferences(*player), links.data);
    EXPECT_EQ(links.data.substr(0, 5), std::string("\x00\x0A\x00\x01\x00", 5)) << "lists grow by 10";
}

TEST_F(SessionFormTest, SessionValuesAndLinks)
{
    EXPECT_EQ(Saved(*session), Bytes().Text("Grid").U16(1).U8(0).data);

    const Map* map = session->GetMap();
    Bytes links;
    links.References(1, map->GetLands())
        .References(1, session->GetPlayers())
        .References(1, session->GetRelations());
    links.Reference(session->GetCurrentPlayer()).Reference(session->GetHuman());
    EXPECT_EQ(SavedReferences(*session), links.data);
    // Three players in a list that grew by 10 from empty; three relations likewise.
    ASSERT_EQ(session->GetPlayers().Count(), 3);
    EXPECT_EQ(session->GetPlayers().Capacity(), 10);
    EXPECT_EQ(session->GetRelations().Capacity(), 10);
}

} // namespace
