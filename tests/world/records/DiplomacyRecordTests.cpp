#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/map/Map.h"
#include "world/players/CPUPlayer.h"
#include "world/players/HumanPlayer.h"
#include "world/records/AcceptAllianceRecord.h"
#include "world/records/AcceptDemandRecord.h"
#include "world/records/AcceptPeaceRecord.h"
#include "world/records/BreakupRecord.h"
#include "world/records/DemandRecord.h"
#include "world/records/GiftRecord.h"
#include "world/records/ProposeAllianceRecord.h"
#include "world/records/ProposePeaceRecord.h"
#include "world/records/RejectAllianceRecord.h"
#include "world/records/RejectDemandRecord.h"
#include "world/records/RejectPeaceRecord.h"
#include "world/records/WarRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Makes the player current and opens its turn (the first turn: no income or upkeep).
void OpenTurn(PlayerFixture& game, Player* player)
{
    game.session().current = player;
    player->StartTurn();
}

DiplomacyLevel* LevelOf(Player* a, Player* b)
{
    return Player::GetRelationLevel(a, b);
}

std::string ClassNames(const Player* player)
{
    std::string names;
    for (Record* record : player->GetRecords())
        names += std::string(names.empty() ? "" : " ") + record->ClassName();
    return names;
}

std::string Bytes(const MemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

} // namespace

// A record that carries a level sets the relation when the receiver's turn starts, not before;
// the relation is shared, so the level holds for both. The answers that carry none change nothing.
TEST(DiplomacyRecordTest, ALevelTakesHoldAtTheReceiversTurnStart)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    struct Case
    {
        const char* name;
        std::function<Record*(Player*)> make;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"BreakupRecord", [](Player* p) { return new BreakupRecord(p); }, "Alliance", "Friendly"},
        {"WarRecord", [](Player* p) { return new WarRecord(p); }, "Hostile", "War"},
        {"AcceptAllianceRecord", [](Player* p) { return new AcceptAllianceRecord(p); }, "Friendly",
         "Alliance"},
        {"AcceptPeaceRecord", [](Player* p) { return new AcceptPeaceRecord(p); }, "War", "Hostile"},
        {"RejectAllianceRecord", [](Player* p) { return new RejectAllianceRecord(p); }, "Friendly",
         "Friendly"},
        {"RejectPeaceRecord", [](Player* p) { return new RejectPeaceRecord(p); }, "War", "War"},
        {"AcceptDemandRecord", [](Player* p) { return new AcceptDemandRecord(p, 10); }, "War", "War"},
        {"RejectDemandRecord", [](Player* p) { return new RejectDemandRecord(p, 10); }, "War", "War"},
    };
    for (const Case& c : cases)
    {
        anna->GetRecords().DeleteAll();
        game.SetLevel(anna, carl, c.before);
        Record* record = c.make(carl);
        EXPECT_STREQ(record->GetText().CStr(), c.name);
        EXPECT_TRUE(record->HasCategory("Player") && record->HasCategory("Diplomacy")) << c.name;
        anna->PostRecord(record);
        EXPECT_STREQ(LevelOf(carl, anna)->GetId(), c.before) << c.name;
        OpenTurn(game, anna);
        EXPECT_STREQ(LevelOf(anna, carl)->GetId(), c.after) << c.name;
        EXPECT_STREQ(LevelOf(carl, anna)->GetId(), c.after) << c.name;
        anna->EndTurn();
    }
}

// A gift is paid when it is posted and arrives at the receiver's next turn start, where the
// rating changes by the "Gift" alteration of the level the relation has then.
TEST(DiplomacyRecordTest, AGiftArrivesAtTheReceiversTurnStart)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    Relation* relation = Player::GetRelation(anna, carl);
    ASSERT_STREQ(relation->GetLevel()->GetId(), "Hostile");
    ASSERT_EQ(relation->GetRating(), 40);

    OpenTurn(game, carl);
    ASSERT_EQ(carl->Gift(anna, 300), 1u);
    EXPECT_EQ(carl->GetStock().GetMoney(), 700);
    EXPECT_EQ(anna->GetStock().GetMoney(), 1000);
    EXPECT_EQ(relation->GetRating(), 40);

    // The relation turned friendly in between: its alteration counts.
    game.SetLevel(anna, carl, "Friendly");
    u8 rating = relation->GetRating();
    OpenTurn(game, anna);
    EXPECT_EQ(anna->GetStock().GetMoney(), 1300);
    EXPECT_EQ(relation->GetRating(), rating + 3);
    anna->EndTurn();
    EXPECT_EQ(anna->GetRecords().Count(), 0);

    // A record that reaches the current player in its own turn is dropped at the turn's end
    // without its start hook having run.
    OpenTurn(game, anna);
    anna->PostRecord(new GiftRecord(carl, 50));
    anna->EndTurn();
    EXPECT_EQ(anna->GetStock().GetMoney(), 1300);
    EXPECT_EQ(anna->GetRecords().Count(), 0);
}

// An offer or demand still unanswered when the receiver's turn ends answers itself with a
// rejection to its sender; a computer receiver accepts nothing until it has a council.
TEST(DiplomacyRecordTest, AnUnansweredOfferIsRejectedWhenTheTurnEnds)
{
    struct Case
    {
        const char* name;
        std::function<Record*(Player*)> make;
        const char* answer;
    };
    const Case cases[] = {
        {"alliance", [](Player* p) { return new ProposeAllianceRecord(p); }, "RejectAllianceRecord"},
        {"peace", [](Player* p) { return new ProposePeaceRecord(p); }, "RejectPeaceRecord"},
        {"demand", [](Player* p) { return new DemandRecord(p, 120); }, "RejectDemandRecord"},
    };
    for (const Case& c : cases)
    {
        for (bool computer : {false, true})
        {
            PlayerFixture game;
            TestPlayer* anna = game.AddPlayer("North.Anna");
            Player* carl = computer
                               ? game.session().Add(new CPUPlayer(game.world().FindCharacter("South.Carl")))
                               : game.AddPlayer("South.Carl");
            carl->PostRecord(c.make(anna));
            // At war with the only other player a computer without land or army has nothing to
            // do, so its turn posts nothing besides the answer.
            if (computer)
                game.SetLevel(anna, carl, "War");
            // A computer's whole turn runs inside its turn start.
            OpenTurn(game, carl);
            if (!computer)
                carl->EndTurn();
            EXPECT_EQ(carl->GetTurnDone(), 1) << c.name;
            EXPECT_EQ(ClassNames(anna), c.answer) << c.name << computer;
            auto* answer = static_cast<DiplomacyRecord*>(anna->GetRecords().At(0));
            EXPECT_EQ(answer->GetSender(), carl) << c.name;
            if (auto* rejected = dynamic_cast<RejectDemandRecord*>(answer))
            {
                EXPECT_EQ(rejected->GetAmount(), 120);
            }
        }
    }
}

// A person accepting on the card: the relation changes at once, the sender is answered, and
// neither a second accept nor the end of the turn answers again.
TEST(DiplomacyRecordTest, AnAcceptedOfferIsAnsweredOnce)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    Player* carl = game.session().Add(
        new HumanPlayer(game.world().FindCharacter("South.Carl"), game.world().FindDifficulty("Easy")));
    game.SetLevel(anna, carl, "War");
    auto* peace = new ProposePeaceRecord(anna);
    auto* alliance = new ProposeAllianceRecord(anna);
    auto* demand = new DemandRecord(anna, 100);
    carl->PostRecord(peace);
    carl->PostRecord(alliance);
    carl->PostRecord(demand);
    carl->GetStock().SetMoney(60);
    OpenTurn(game, carl);

    EXPECT_EQ(peace->Accept(*carl), 1);
    EXPECT_STREQ(LevelOf(anna, carl)->GetId(), "Hostile");
    EXPECT_EQ(alliance->Accept(*carl), 1);
    EXPECT_STREQ(LevelOf(anna, carl)->GetId(), "Alliance");
    // A demand of 100 to a receiver holding 60: the sender gains what was paid.
    EXPECT_EQ(demand->Accept(*carl), 1);
    EXPECT_EQ(carl->GetStock().GetMoney(), 0);
    EXPECT_EQ(anna->GetStock().GetMoney(), 1060);
    EXPECT_EQ(ClassNames(anna), "AcceptPeaceRecord AcceptAllianceRecord AcceptDemandRecord");
    EXPECT_EQ(static_cast<AcceptDemandRecord*>(anna->GetRecords().At(2))->GetAmount(), 60);

    game.SetLevel(anna, carl, "War");
    EXPECT_EQ(peace->Accept(*carl), 0);
    EXPECT_EQ(alliance->Accept(*carl), 0);
    EXPECT_EQ(demand->Accept(*carl), 0);
    EXPECT_STREQ(LevelOf(anna, carl)->GetId(), "War");
    EXPECT_EQ(anna->GetStock().GetMoney(), 1060);
    carl->EndTurn();
    EXPECT_EQ(anna->GetRecords().Count(), 3);
}

// A sender who has vanished from the game gets nothing from an answer: no money for a demand, no
// alliance or peace; the record stays unanswered and the receiver keeps what it had.
TEST(DiplomacyRecordTest, AVanishedSenderIsRefused)
{
    // Each case posts its record from the sender to the receiver and answers how to accept it.
    using Accept = std::function<u8(Player&)>;
    struct Case
    {
        const char* name;
        std::function<Accept(Player* sender, Player* receiver)> post;
        const char* level;
    };
    const Case cases[] = {
        {"DemandRecord",
         [](Player* s, Player* r)
         {
             auto* record = new DemandRecord(s, 100);
             r->PostRecord(record);
             return Accept([record](Player& p) { return record->Accept(p); });
         },
         "War"},
        {"ProposePeaceRecord",
         [](Player* s, Player* r)
         {
             auto* record = new ProposePeaceRecord(s);
             r->PostRecord(record);
             return Accept([record](Player& p) { return record->Accept(p); });
         },
         "War"},
        {"ProposeAllianceRecord",
         [](Player* s, Player* r)
         {
             auto* record = new ProposeAllianceRecord(s);
             r->PostRecord(record);
             return Accept([record](Player& p) { return record->Accept(p); });
         },
         "Friendly"},
    };
    for (const Case& c : cases)
    {
        PlayerFixture game;
        TestPlayer* anna = game.AddPlayer("North.Anna");
        TestPlayer* carl = game.AddPlayer("South.Carl");
        game.SetLevel(anna, carl, c.level);
        Accept accept = c.post(anna, carl);
        carl->GetStock().SetMoney(60);
        OpenTurn(game, carl);
        u16 annasMoney = anna->GetStock().GetMoney();
        anna->Vanish();

        EXPECT_EQ(accept(*carl), 0) << c.name;
        EXPECT_STREQ(LevelOf(anna, carl)->GetId(), c.level) << c.name;
        EXPECT_EQ(carl->GetStock().GetMoney(), 60) << c.name;
        EXPECT_EQ(anna->GetStock().GetMoney(), annasMoney) << c.name;
    }
}

// An oath binds to one ruler only: an offer between two players either of whom has an ally is not
// accepted, and is rejected when the receiver's turn ends. An offer from the receiver's own ally
// (two offers crossed, the other accepted) leaves the alliance as it stands: not sworn again, no
// acceptance sent, and the offer rejected at the turn's end as any other.
TEST(DiplomacyRecordTest, NoAllianceWhileEitherSideHasAnAlly)
{
    for (const char* allied : {"receiver", "sender", "each other"})
    {
        PlayerFixture game;
        TestPlayer* anna = game.AddPlayer("North.Anna");
        TestPlayer* carl = game.AddPlayer("South.Carl");
        TestPlayer* dora = game.AddPlayer("East.Dora");
        game.SetLevel(anna, carl, "Friendly");
        game.SetLevel(anna, dora, "Friendly");
        game.SetLevel(carl, dora, "Friendly");
        const std::string who = allied;
        if (who == "each other")
            game.SetLevel(anna, carl, "Alliance");
        else
            game.SetLevel(who == "receiver" ? carl : anna, dora, "Alliance");
        const char* level = LevelOf(anna, carl)->GetId();
        auto* offer = new ProposeAllianceRecord(anna);
        carl->PostRecord(offer);
        OpenTurn(game, carl);
        EXPECT_EQ(offer->Accept(*carl), 0) << allied;
        EXPECT_STREQ(LevelOf(anna, carl)->GetId(), level) << allied;
        EXPECT_EQ(anna->GetRecords().Count(), 0) << allied;
        carl->EndTurn();
        EXPECT_EQ(ClassNames(anna), "RejectAllianceRecord") << allied;
    }
}

class DiplomacyRecordStoreTest : public ::testing::Test
{
protected:
    DiplomacyRecordStoreTest() { PlayerFixture::RegisterClasses(store); }

    void DeleteLoaded() { PlayerFixture::DeleteLoadedPlayers(store); }

    ObjectStore store;
};

// All twelve records, with their levels, amounts and answered flags, come back from the image, and
// the image written again is the same byte for byte.
TEST_F(DiplomacyRecordStoreTest, TheTwelveRecordsRoundTripByteForByte)
{
    PlayerFixture game;
    TestPlayer* anna = game.AddPlayer("North.Anna");
    TestPlayer* carl = game.AddPlayer("South.Carl");
    anna->AddLand(game.land("Ash"));
    carl->AddLand(game.land("Cedar"));
    auto* alliance = new ProposeAllianceRecord(carl);
    auto* demand = new DemandRecord(carl, 250);
    anna->PostRecord(alliance);
    anna->PostRecord(new BreakupRecord(carl));
    anna->PostRecord(new ProposePeaceRecord(carl));
    anna->PostRecord(new WarRecord(carl));
    anna->PostRecord(new GiftRecord(carl, 40));
    anna->PostRecord(demand);
    carl->PostRecord(new AcceptAllianceRecord(anna));
    carl->PostRecord(new RejectAllianceRecord(anna));
    carl->PostRecord(new AcceptPeaceRecord(anna));
    carl->PostRecord(new RejectPeaceRecord(anna));
    carl->PostRecord(new AcceptDemandRecord(anna, 65535));
    carl->PostRecord(new RejectDemandRecord(anna, 7));
    game.SetLevel(anna, carl, "Friendly");
    ASSERT_EQ(alliance->Accept(*anna), 1);
    ASSERT_STREQ(LevelOf(anna, carl)->GetId(), "Alliance");
    ASSERT_EQ(demand->Accept(*anna), 1);

    MemoryStream image;
    ASSERT_TRUE(store.Save(image));
    MemoryStream mapList;
    game.vale()->Write(mapList);
    image.Rewind();
    ASSERT_TRUE(store.Load(image));
    mapList.Rewind();
    game.vale()->Read(mapList);

    Player* restoredAnna = Player::OwnerOf(game.vale()->FindLand("Ash"));
    Player* restoredCarl = Player::OwnerOf(game.vale()->FindLand("Cedar"));
    ASSERT_NE(restoredAnna, nullptr);
    ASSERT_NE(restoredCarl, nullptr);
    EXPECT_EQ(ClassNames(restoredAnna), "ProposeAllianceRecord BreakupRecord ProposePeaceRecord WarRecord "
                                        "GiftRecord DemandRecord");
    EXPECT_EQ(ClassNames(restoredCarl), "AcceptAllianceRecord RejectAllianceRecord AcceptPeaceRecord "
                                        "RejectPeaceRecord AcceptDemandRecord RejectDemandRecord "
                                        "AcceptAllianceRecord AcceptDemandRecord");
    const ObjectList<Record>& received = restoredAnna->GetRecords();
    EXPECT_EQ(static_cast<ProposeAllianceRecord*>(received.At(0))->IsAnswered(), 1);
    EXPECT_EQ(static_cast<ProposePeaceRecord*>(received.At(2))->IsAnswered(), 0);
    EXPECT_EQ(static_cast<DiplomacyRecord*>(received.At(1))->GetLevel(),
              game.world().FindDiplomacyLevel("Friendly"));
    EXPECT_EQ(static_cast<DiplomacyRecord*>(received.At(3))->GetLevel(), game.world().GetWarLevel());
    EXPECT_EQ(static_cast<DiplomacyRecord*>(received.At(0))->GetLevel(), nullptr);
    EXPECT_EQ(static_cast<GiftRecord*>(received.At(4))->GetAmount(), 40);
    EXPECT_EQ(static_cast<DemandRecord*>(received.At(5))->GetAmount(), 250);
    EXPECT_EQ(static_cast<DemandRecord*>(received.At(5))->IsAnswered(), 1);
    EXPECT_EQ(static_cast<DiplomacyRecord*>(received.At(5))->GetSender(), restoredCarl);
    EXPECT_EQ(static_cast<AcceptDemandRecord*>(restoredCarl->GetRecords().At(4))->GetAmount(), 65535);
    EXPECT_EQ(static_cast<DiplomacyRecord*>(restoredCarl->GetRecords().At(2))->GetLevel(),
              game.world().FindDiplomacyLevel("Hostile"));

    MemoryStream again;
    ASSERT_TRUE(store.Save(again));
    EXPECT_EQ(Bytes(image), Bytes(again));
    DeleteLoaded();
}

// A level the loaded world lacks is restored as none; the record itself stays.
TEST(DiplomacyRecordTest, AnUnknownLevelIsRestoredAsNone)
{
    PlayerFixture game;
    TestPlayer* carl = game.AddPlayer("South.Carl");
    BreakupRecord saved(carl);
    ASSERT_NE(saved.GetLevel(), nullptr);
    MemoryStream values;
    saved.Save(values);
    std::string bytes = Bytes(values);
    size_t at = bytes.find("Friendly");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 8, "Fiendish");
    MemoryStream damaged;
    (void)damaged.Write(bytes.data(), u32(bytes.size()));
    damaged.Rewind();
    BreakupRecord restored(90000, Persistent::LoadTag{});
    restored.Load(damaged);
    EXPECT_FALSE(damaged.ReadFailed());
    EXPECT_EQ(restored.GetLevel(), nullptr);
    EXPECT_STREQ(restored.GetText().CStr(), "BreakupRecord");
}
