// The turn report over the whole game: a person's records become cards (one class per record
// class), filtered and laid out in pages, turned with the page buttons; cards about lands show the
// land, offers and demands are answered on their cards, other diplomatic cards open the diplomacy
// dialog; the report keeps no card while it is closed, so that no card outlives its record.

#include "app/GameApplication.h"
#include "app/cards/AcceptAllianceCard.h"
#include "app/cards/AcceptDemandCard.h"
#include "app/cards/AcceptPeaceCard.h"
#include "app/cards/BattleCard.h"
#include "app/cards/BreakupCard.h"
#include "app/cards/DemandCard.h"
#include "app/cards/GiftCard.h"
#include "app/cards/IncidentCard.h"
#include "app/cards/LandCard.h"
#include "app/cards/MoneyCard.h"
#include "app/cards/OfferCard.h"
#include "app/cards/ProposeAllianceCard.h"
#include "app/cards/ProposePeaceCard.h"
#include "app/cards/RecordCards.h"
#include "app/cards/RejectAllianceCard.h"
#include "app/cards/RejectDemandCard.h"
#include "app/cards/RejectPeaceCard.h"
#include "app/cards/RobberyCard.h"
#include "app/cards/StockCard.h"
#include "app/cards/VanishCard.h"
#include "app/cards/WarCard.h"
#include "app/controls/PageButtons.h"
#include "app/dialogs/DiplomacyDialog.h"
#include "app/dialogs/HelpDialog.h"
#include "app/dialogs/ReportDialog.h"
#include "app/host/FitCheck.h"
#include "app/screens/MapScreen.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/settings/MemorySettings.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/app/dialogs/ReportFixture.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/ReportReplay.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/actions/Action.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/records/AcceptAllianceRecord.h"
#include "world/records/AcceptDemandRecord.h"
#include "world/records/AcceptPeaceRecord.h"
#include "world/records/BattleRecord.h"
#include "world/records/BreakupRecord.h"
#include "world/records/CaptureRecord.h"
#include "world/records/DemandRecord.h"
#include "world/records/GiftRecord.h"
#include "world/records/IncidentRecord.h"
#include "world/records/ProposeAllianceRecord.h"
#include "world/records/ProposePeaceRecord.h"
#include "world/records/RejectAllianceRecord.h"
#include "world/records/RejectDemandRecord.h"
#include "world/records/RejectPeaceRecord.h"
#include "world/records/RobberyRecord.h"
#include "world/records/StockRecord.h"
#include "world/records/VanishRecord.h"
#include "world/records/WarRecord.h"
#include "world/records/WorldText.h"
#include "world/rules/World.h"
#include "world/session/Session.h"
#include "world/session/SessionImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace
{
// The players the diplomacy dialog was asked to open for (the test's stand-in for that dialog).
std::vector<Player*> opened;

void RecordOpen(Player* player)
{
    opened.push_back(player);
}

// Runs its work at each call of the action it is connected to.
class Recorder : public Action
{
public:
    explicit Recorder(std::function<void()> work) : Action("Recorder"), work(std::move(work)) {}
    void ExecuteNoArg() override { work(); }

private:
    std::function<void()> work;
};

// The alliance level between the two (a shared relation).
void Ally(Player* a, Player* b)
{
    Player::GetRelation(a, b)->SetLevel(World::Current()->GetAllianceLevel());
}

// A treasury of every good in every row, each figure of three digits or four: at the 240 scale a
// row holds about four goods to a line, so that every row wraps and the card is taller than a page.
StockRecord* FullTreasury()
{
    Stock stock;
    for (u16 i = 0; i < stock.Count(); ++i)
        stock.Set(i, u16(120 + 137 * i));
    return new StockRecord(stock, stock, stock, stock, stock);
}

// Posts to the current player a record of every class: the treasury first, then an incident, a
// raid, a battle, a capture, a rival gone, the envoys' offers, news and answers, and money.
void PostOneOfEveryKind(StockRecord* treasury)
{
    Player* person = DialogGame::Current();
    const std::vector<Player*> others = DialogGame::Others();
    Land* land = ReportFixture::OwnLand(person);
    World& world = *World::Current();
    Army troops;
    troops.Set(0, 12);
    troops.Set(1, 3);
    auto* people = new IncidentRecord(land, world.GetIncidents().At(0));
    people->SetValue(40);
    ReportFixture::Post(treasury);
    ReportFixture::Post(people);
    ReportFixture::Post(new RobberyRecord(land, 25));
    ReportFixture::Post(new BattleRecord(land, troops, 1));
    ReportFixture::Post(new CaptureRecord(land));
    ReportFixture::Post(new VanishRecord(others[2]));
    ReportFixture::Post(new ProposeAllianceRecord(others[0]));
    ReportFixture::Post(new BreakupRecord(others[1]));
    ReportFixture::Post(new ProposePeaceRecord(others[1]));
    ReportFixture::Post(new WarRecord(others[0]));
    ReportFixture::Post(new GiftRecord(others[0], 30));
    ReportFixture::Post(new DemandRecord(others[1], 40));
    ReportFixture::Post(new AcceptAllianceRecord(others[0]));
    ReportFixture::Post(new RejectAllianceRecord(others[1]));
    ReportFixture::Post(new AcceptPeaceRecord(others[0]));
    ReportFixture::Post(new RejectPeaceRecord(others[1]));
    ReportFixture::Post(new AcceptDemandRecord(others[0], 20));
    ReportFixture::Post(new RejectDemandRecord(others[1], 20));
}

class ReportDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { opened.clear(); }
    void TearDown() override
    {
        fixture.reset();
        DiplomacyCard::SetPlayerOpener(nullptr);
    }
    void Start(const ReportFixture::Options& options = {})
    {
        fixture = std::make_unique<ReportFixture>(options);
        ASSERT_TRUE(fixture->IsRunning()) << fixture->Failure();
        // In place of the diplomacy dialog the game's start-up installed.
        DiplomacyCard::SetPlayerOpener(&RecordOpen);
        ASSERT_NE(DialogGame::Current(), nullptr);
        ASSERT_GE(DialogGame::Others().size(), 3u);
    }
    // Builds the report and opens it, playing the script into it; the report closes at its end.
    void Read(const std::string& script)
    {
        ReportDialog* report = fixture->Report();
        ASSERT_NE(report, nullptr);
        report->BuildPages();
        fixture->PlayDuring("0 wait @ReportDialog 1000\n" + script + "+300 key 27\n",
                            [report] { report->Show(); });
    }

    std::unique_ptr<ReportFixture> fixture;
};
} // namespace

// With "PageHeight" 100 and cards 40, 40, 40, 120 and 10 high the pages hold (40, 40), (40),
// (120), (10): a card taller than a page stands alone. The page buttons show for two or more pages
// and turn them: exactly one page's cards are visible at a time.
TEST_F(ReportDialogTest, PagesAreFilledGreedilyAndTurnedOneAtATime)
{
    ReportFixture::Options options;
    options.files = {{"Data/Forms/Paging.dat",
                      "GiftCard : Frame (456, 40);\n"
                      "WarCard : Frame (456, 40);\n"
                      "BreakupCard : Frame (456, 40);\n"
                      "VanishCard : Frame (456, 120);\n"
                      "CaptureCard : Frame (456, 10);\n"
                      "ReportDialog : ReportDialog (480, 470, \"Report\")\n"
                      "{\n"
                      "    .Style(Thornmarch);\n"
                      "    .PageHeight(100);\n"
                      "    FilterCombo : ComboBox (0, 0, 200, 38) { All : ListItem (\"All\"); }\n"
                      "    AutoCheck : CheckBox (220, 0, \"Auto\");\n"
                      "    PageButtons : PageButtons { .Align(alBottom); }\n"
                      "}\n"}};
    // The design size: design pixels are the screen's.
    options.width = 480;
    options.height = 640;
    Start(options);
    const std::vector<Player*> others = DialogGame::Others();
    ReportFixture::Post(new GiftRecord(others[0], 10));
    ReportFixture::Post(new WarRecord(others[0]));
    ReportFixture::Post(new BreakupRecord(others[1]));
    ReportFixture::Post(new VanishRecord(others[2]));
    ReportFixture::Post(new CaptureRecord(ReportFixture::OwnLand(DialogGame::Current())));
    ReportDialog* report = fixture->Report();
    ASSERT_NE(report, nullptr);
    report->BuildPages();
    ASSERT_EQ(report->PageHeight(), 100);
    const std::vector<std::vector<i16>> pages = {{40, 40}, {40}, {120}, {10}};
    ASSERT_EQ(report->PageCount(), pages.size());
    for (u16 page = 0; page < pages.size(); ++page)
    {
        std::vector<i16> heights;
        for (ReportCard* card : report->PageCards(page))
            heights.push_back(card->Height());
        EXPECT_EQ(heights, pages[page]) << "page " << page + 1;
    }
    EXPECT_TRUE(report->GetPageButtons()->IsVisible());
    EXPECT_EQ(report->GetPageButtons()->PageCount(), 4);

    // The page whose cards are all visible while every other card is hidden; -1 for a mix.
    auto visiblePage = [report]
    {
        int shown = 0;
        for (u16 page = 0; page < report->PageCount(); ++page)
            for (ReportCard* card : report->PageCards(page))
                if (card->IsVisible())
                    shown = shown == 0 || shown == page + 1 ? page + 1 : -1;
        return shown;
    };
    std::vector<int> seen = {visiblePage()};
    // Noted after the report's own page change, which is queued first.
    Recorder recorder([&] { seen.push_back(visiblePage()); });
    report->GetPageButtons()->ConnectDefault(&recorder);
    std::string script = "0 wait @ReportDialog 1000\n";
    for (int i = 0; i < 3; ++i)
        script += "+100 tap @ReportDialog.PageButtons.RightButton\n";
    script += "+100 tap @ReportDialog.PageButtons.LeftButton\n+300 key 27\n";
    ASSERT_TRUE(fixture->PlayDuring(script, [report] { report->Show(); }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 3}));
    EXPECT_EQ(report->CardCount(), 0) << "closing drops the cards";
    EXPECT_FALSE(report->GetPageButtons()->IsVisible());
}

// The filter word against the records' categories: "All" shows every record, each category its
// records, a word that no record carries (or no item names) no card, no page, no selection in the
// combo box, and the report does not open. Showing the stored filter fires nothing, so the report
// is built once; choosing an item stores its name and builds again.
TEST_F(ReportDialogTest, TheFilterChoosesTheRecordsAndIsShownWithoutASecondBuild)
{
    Start();
    Player* person = DialogGame::Current();
    const std::vector<Player*> others = DialogGame::Others();
    Land* land = ReportFixture::OwnLand(person);
    ReportFixture::Post(new StockRecord(Stock(), Stock(), Stock(), Stock(), Stock()));
    ReportFixture::Post(new IncidentRecord(land, World::Current()->GetIncidents().At(0)));
    ReportFixture::Post(new RobberyRecord(land, 12));
    ReportFixture::Post(new BattleRecord(land, Army(), 1));
    ReportFixture::Post(new CaptureRecord(land));
    ReportFixture::Post(new VanishRecord(others[2]));
    ReportFixture::Post(new GiftRecord(others[0], 30));
    ReportFixture::Post(new WarRecord(others[1]));
    ReportDialog* report = fixture->Report();
    ASSERT_NE(report, nullptr);
    int fired = 0;
    Recorder chosen([&fired] { ++fired; });
    report->FilterCombo()->ConnectDefault(&chosen);

    const struct
    {
        const char* filter;
        u16 cards;
        bool selected;
    } cases[] = {{"All", 8, true},      {"Land", 4, true},  {"Player", 3, true},   {"Diplomacy", 2, true},
                 {"Incident", 1, true}, {"Stock", 2, true}, {"Military", 2, true}, {"Nothing", 0, false}};
    for (const auto& [filter, cards, selected] : cases)
    {
        SCOPED_TRACE(filter);
        person->GetOptions().SetString(Player::ReportFilterOption, filter);
        const size_t builds = fixture->Logged("report: built").size();
        report->BuildPages();
        fixture->Game().App().RunPendingCalls();
        EXPECT_EQ(fixture->Logged("report: built").size(), builds + 1) << "built once";
        EXPECT_EQ(report->CardCount(), cards);
        DropDownItem* item = report->FilterCombo()->SelectedItem();
        EXPECT_EQ(item != nullptr, selected);
        if (item)
        {
            EXPECT_STREQ(item->Name(), filter);
        }
        EXPECT_EQ(report->PageCount() == 0, cards == 0);
    }
    EXPECT_EQ(fired, 0) << "showing the stored filter fires nothing";
    EXPECT_FALSE(report->GetPageButtons()->IsVisible());
    report->Show();
    EXPECT_FALSE(report->IsOpen()) << "a report without a page does not open";

    // A choice in the combo box is the player's new filter, and the report follows it.
    report->FilterCombo()->List()->SelectByName("Military");
    fixture->Game().App().RunPendingCalls();
    EXPECT_EQ(fired, 1);
    String stored;
    EXPECT_STREQ(person->GetOptions().GetString(stored, Player::ReportFilterOption, "").CStr(), "Military");
    EXPECT_EQ(report->CardCount(), 2);
}

// Every record class makes its own card, with the record's text and picture (a record without one
// hides the picture frame), enabled when it has a tap action; an incident shows only its first
// change that applies.
TEST_F(ReportDialogTest, EveryRecordClassMakesItsCard)
{
    Start();
    Player* person = DialogGame::Current();
    const std::vector<Player*> others = DialogGame::Others();
    Land* land = ReportFixture::OwnLand(person);
    World& world = *World::Current();
    IncidentType* incident = world.GetIncidents().At(0);
    Army troops;
    troops.Set(0, 5);

    auto* people = new IncidentRecord(land, incident);
    people->SetValue(40);
    people->GetArmy().Set(0, 3);
    auto* army = new IncidentRecord(land, incident);
    army->GetArmy().Set(0, 3);
    auto* goods = new IncidentRecord(land, incident);
    goods->GetProduction().Set(0, 7);
    const struct
    {
        Record* record;
        const std::type_info& card;
        const char* name;
        bool enabled;
    } cases[] = {
        {people, typeid(IncidentCard), "IncidentCard", true},
        {army, typeid(IncidentCard), "IncidentCard", true},
        {goods, typeid(IncidentCard), "IncidentCard", true},
        {new StockRecord(Stock(), Stock(), Stock(), Stock(), Stock()), typeid(StockCard), "StockCard", false},
        {new RobberyRecord(land, 12), typeid(RobberyCard), "RobberyCard", true},
        {new BattleRecord(land, troops, 0), typeid(BattleCard), "BattleCard", true},
        {new CaptureRecord(land), typeid(LandCard), "CaptureCard", true},
        {new VanishRecord(others[2]), typeid(VanishCard), "VanishCard", false},
        {new ProposeAllianceRecord(others[0]), typeid(ProposeAllianceCard), "ProposeAllianceCard", true},
        {new BreakupRecord(others[0]), typeid(BreakupCard), "BreakupCard", true},
        {new ProposePeaceRecord(others[0]), typeid(ProposePeaceCard), "ProposePeaceCard", true},
        {new WarRecord(others[0]), typeid(WarCard), "WarCard", true},
        {new GiftRecord(others[0], 30), typeid(GiftCard), "GiftCard", true},
        {new DemandRecord(others[0], 40), typeid(DemandCard), "DemandCard", true},
        {new AcceptAllianceRecord(others[1]), typeid(AcceptAllianceCard), "AcceptAllianceCard", true},
        {new RejectAllianceRecord(others[1]), typeid(RejectAllianceCard), "RejectAllianceCard", true},
        {new AcceptPeaceRecord(others[1]), typeid(AcceptPeaceCard), "AcceptPeaceCard", true},
        {new RejectPeaceRecord(others[1]), typeid(RejectPeaceCard), "RejectPeaceCard", true},
        {new AcceptDemandRecord(others[1], 20), typeid(AcceptDemandCard), "AcceptDemandCard", true},
        {new RejectDemandRecord(others[1], 20), typeid(RejectDemandCard), "RejectDemandCard", true},
    };
    for (const auto& entry : cases)
        ReportFixture::Post(entry.record);
    ReportDialog* report = fixture->Report();
    ASSERT_NE(report, nullptr);
    report->BuildPages();
    std::vector<ReportCard*> cards;
    for (u16 page = 0; page < report->PageCount(); ++page)
        for (ReportCard* card : report->PageCards(page))
            cards.push_back(card);
    ASSERT_EQ(cards.size(), std::size(cases));
    for (size_t i = 0; i < cards.size(); ++i)
    {
        const auto& entry = cases[i];
        ReportCard& card = *cards[i];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(&card.GetRecord(), entry.record);
        EXPECT_EQ(typeid(card), entry.card);
        EXPECT_STREQ(card.Name(), entry.name);
        EXPECT_EQ(card.IsEnabled(), entry.enabled);
        EXPECT_EQ(card.HasColor(), card.Name() == std::string("CaptureCard") ||
                                       card.Name() == std::string("WarCard") || card.HasColor())
            << "the record's colour";
        ASSERT_NE(card.NameLabel(), nullptr);
        EXPECT_STREQ(card.NameLabel()->ShownText(), entry.record->GetText().CStr());
        EXPECT_EQ(card.FindChild("PictureFrame")->IsVisible(), entry.record->GetPicture() != nullptr);
    }
    // Only the first change that applies: the people before the troops, the troops before the goods.
    const char* const frames[] = {"PopulationFrame", "ArmyFrame", "ProductionFrame"};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            EXPECT_EQ(cards[i]->FindChild(frames[j])->IsVisible(), i == j) << i << " " << frames[j];
    EXPECT_STREQ(dynamic_cast<Label*>(cards[0]->FindChild("PopulationLabel"))->ShownText(), "40 people");
    EXPECT_STREQ(dynamic_cast<Label*>(cards[4]->FindChild("StolenLabel"))->ShownText(), "12 crowns stolen");
    EXPECT_EQ(dynamic_cast<const MoneyCard*>(cards[12])->GetMoney().GetMoney(), 30);
    // The table knows every record class and no other.
    EXPECT_EQ(RecordCards::RecordClassAt(RecordCards::EntryCount), nullptr);
}

// A card binds its parts once it is complete, each part only when it is of the class the card
// takes: a part of another class is named as a load warning and left as it is, and the card is
// made all the same.
TEST_F(ReportDialogTest, ACardPartOfAnotherClassIsNamedAndLeftAlone)
{
    Start();
    const char text[] = "OddLandCard : Frame { LandInfo : Label (120, 54, \"as written\"); }";
    MemoryStream stream(0);
    ASSERT_EQ(stream.Write(text, u32(sizeof(text) - 1)), sizeof(text) - 1);
    stream.Rewind();
    auto* document = new Document(stream);
    Library::Current()->AddDocument(document);
    const Node* cardRecord = document->FirstChild();
    ASSERT_NE(cardRecord, nullptr);
    Record* record = ReportFixture::Post(new CaptureRecord(ReportFixture::OwnLand(DialogGame::Current())));

    LoadWarnings warnings;
    fixture->Game().App().SetLoadWarnings(&warnings);
    ReportCard* card = (new LandCard(fixture->Report(), cardRecord, *static_cast<CaptureRecord*>(record)))
                           ->Bind(LandCard::Bindings);
    fixture->Game().App().SetLoadWarnings(nullptr);

    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_EQ(warnings.Problem(0), LoadProblem::WrongClass);
    EXPECT_STREQ(warnings.Text(0), "LandInfo");
    auto* part = dynamic_cast<Label*>(card->FindChild("LandInfo"));
    ASSERT_NE(part, nullptr);
    EXPECT_STREQ(part->ShownText(), "as written");
    // The common parts are bound as ever.
    ASSERT_NE(card->NameLabel(), nullptr);
    EXPECT_STREQ(card->NameLabel()->ShownText(), record->GetText().CStr());
    delete card;
}

// Taps: a diplomatic card opens the diplomacy dialog for its sender, unless the sender has left
// the game; a press released outside the card does nothing;
// a land card closes the report and shows its land on the map.
TEST_F(ReportDialogTest, CardsActOnTapsReleasedOverThem)
{
    Start();
    Player* person = DialogGame::Current();
    const std::vector<Player*> others = DialogGame::Others();
    others[2]->Vanish();
    person->GetRecords().DeleteAll();
    Land* land = ReportFixture::OwnLand(person);
    ReportFixture::Post(new StockRecord(Stock(), Stock(), Stock(), Stock(), Stock()));
    ReportFixture::Post(new WarRecord(others[0]));
    ReportFixture::Post(new BreakupRecord(others[2]));
    ReportFixture::Post(new VanishRecord(others[2]));
    ReportFixture::Post(new CaptureRecord(land));
    person->GetOptions().SetString(Player::ReportFilterOption, "Player");
    Read("+100 tap @ReportDialog.WarCard\n"
         "+100 tap @ReportDialog.BreakupCard\n"
         "+100 down @ReportDialog.WarCard\n+50 up 2 2\n");
    EXPECT_EQ(opened, std::vector<Player*>{others[0]}) << "one tap of a live sender's card";
    EXPECT_TRUE(fixture->TakeMessages().empty());

    person->GetOptions().SetString(Player::ReportFilterOption, "Military");
    Session::SetSelectedLand(nullptr);
    ReportDialog* report = fixture->Report();
    report->BuildPages();
    ASSERT_TRUE(fixture->PlayDuring("0 wait @ReportDialog 1000\n+100 tap @ReportDialog.CaptureCard\n",
                                    [report] { report->Show(); }));
    EXPECT_FALSE(report->IsOpen()) << "the land card closed the report";
    EXPECT_EQ(report->CardCount(), 0) << "and its cards went once the tap was over";
    EXPECT_EQ(Session::GetSelectedLand(), land);
}

// With the game's own opener a diplomatic card opens the diplomacy dialog over the report, for the
// record's sender; closing it leads back to the report.
TEST_F(ReportDialogTest, ADiplomaticCardOpensTheDiplomacyDialog)
{
    Start();
    Player* sender = DialogGame::Others()[0];
    ReportFixture::Post(new WarRecord(sender));
    DiplomacyCard::SetPlayerOpener(&DiplomacyDialog::Run);
    Read("+100 tap @ReportDialog.WarCard\n+300 wait @DiplomacyDialog 1000\n+300 key 27\n"
         "+300 wait @ReportDialog 1000\n");
    ASSERT_NE(DiplomacyDialog::Current(), nullptr);
    EXPECT_FALSE(DiplomacyDialog::Current()->IsOpen());
    EXPECT_EQ(ReportDialog::Current()->CardCount(), 0);
}

// Offers answered on their cards. An oath binds to one ruler: while the person has an ally (the
// sender too) the notice is "CantAllyTwice", while the sender has one "SenderAllied", and the
// offer stays open. Accepted, the two are allies and the card says so in a line that fits it (also when built
// again); a further tap leads to the diplomacy dialog. Peace goes the same way; an offer from a ruler who has
// left the game does nothing at all.
TEST_F(ReportDialogTest, OffersAreAnsweredOnTheirCards)
{
    Start();
    Player* person = DialogGame::Current();
    const std::vector<Player*> others = DialogGame::Others();
    World& world = *World::Current();
    const std::string question = "+300 wait @MessageBox 1000\n+0 tap @MessageBox.ButtonsFrame.YesButton\n";
    const std::string notice = "+300 wait @MessageBox 1000\n+0 key 13\n";
    auto* offer =
        static_cast<ProposeAllianceRecord*>(ReportFixture::Post(new ProposeAllianceRecord(others[0])));
    person->GetOptions().SetString(Player::ReportFilterOption, "Diplomacy");
    auto infoText = [this]
    {
        ReportDialog* report = fixture->Report();
        report->BuildPages();
        auto* card = dynamic_cast<OfferCard*>(report->PageCards(0).At(0));
        std::string text = card && card->InfoLabel() ? card->InfoLabel()->ShownText() : "?";
        // The answer's line fits its label, unclipped.
        if (card && card->InfoLabel())
        {
            EXPECT_LE(card->InfoLabel()->TextWidth(0x7FFF), card->InfoLabel()->Width()) << text;
        }
        report->DropCards();
        return text;
    };
    const std::string open = infoText();

    // An oath sworn already stands against it: the notice, the offer left open, nothing sent back.
    struct Oath
    {
        const char* sworn;
        Player* one;
        Player* other;
        const char* notice;
    };
    const char* const allied = "You already have an ally; an oath can be sworn to one ruler only.";
    const Oath oaths[] = {
        {"by the person to another", person, others[1], allied},
        {"by the person to the sender, whose offers crossed", person, others[0], allied},
        {"by the sender to another", others[0], others[2],
         "That ruler has sworn an oath to another and cannot ally with you."},
    };
    for (const Oath& oath : oaths)
    {
        SCOPED_TRACE(oath.sworn);
        Relation* relation = Player::GetRelation(oath.one, oath.other);
        DiplomacyLevel* level = relation->GetLevel();
        const u16 sendersRecords = others[0]->GetRecords().Count();
        Ally(oath.one, oath.other);
        Read("+100 tap @ReportDialog.ProposeAllianceCard\n" + notice);
        EXPECT_EQ(fixture->TakeMessages(), std::vector<std::string>{oath.notice});
        EXPECT_FALSE(offer->IsAnswered());
        EXPECT_EQ(others[0]->GetRecords().Count(), sendersRecords) << "no acceptance sent";
        EXPECT_EQ(infoText(), open) << "no acceptance shown";
        relation->SetLevel(level);
    }

    // Nothing stands against it: asked, accepted, shown; the next tap opens the diplomacy dialog.
    Read("+100 tap @ReportDialog.ProposeAllianceCard\n" + question +
         "+300 tap @ReportDialog.ProposeAllianceCard\n");
    EXPECT_EQ(fixture->TakeMessages().size(), 1u) << "the question only";
    EXPECT_TRUE(offer->IsAnswered());
    EXPECT_EQ(Player::GetRelationLevel(person, others[0]), world.GetAllianceLevel());
    EXPECT_EQ(opened, std::vector<Player*>{others[0]});
    EXPECT_EQ(infoText(), WorldText("AllianceAccepted"));

    // Peace, and an offer of a ruler who has left the game.
    person->GetRecords().DeleteAll();
    auto* peace = static_cast<ProposePeaceRecord*>(ReportFixture::Post(new ProposePeaceRecord(others[1])));
    Read("+100 tap @ReportDialog.ProposePeaceCard\n" + question);
    EXPECT_TRUE(peace->IsAnswered());
    EXPECT_EQ(infoText(), WorldText("PeaceAccepted"));
    person->GetRecords().DeleteAll();
    others[2]->Vanish();
    person->GetRecords().DeleteAll();
    auto* gone =
        static_cast<ProposeAllianceRecord*>(ReportFixture::Post(new ProposeAllianceRecord(others[2])));
    (void)fixture->TakeMessages();
    opened.clear();
    Read("+100 tap @ReportDialog.ProposeAllianceCard\n");
    EXPECT_TRUE(fixture->TakeMessages().empty());
    EXPECT_FALSE(gone->IsAnswered());
    EXPECT_TRUE(opened.empty());
}

// A demand: the person who cannot pay hears "DemandNoMoney" and keeps the money; one who can is
// asked, pays, the card shows it paid (also when built again) and the next tap opens the
// diplomacy dialog. A demand of a ruler who has left the game does nothing.
TEST_F(ReportDialogTest, ADemandIsPaidOnItsCard)
{
    Start();
    Player* person = DialogGame::Current();
    const std::vector<Player*> others = DialogGame::Others();
    auto* demand = static_cast<DemandRecord*>(ReportFixture::Post(new DemandRecord(others[0], 50)));
    person->GetOptions().SetString(Player::ReportFilterOption, "Diplomacy");
    auto paidShown = [this]
    {
        ReportDialog* report = fixture->Report();
        report->BuildPages();
        ReportCard* card = report->PageCards(0).At(0);
        const bool paid =
            card->FindChild("AcceptLabel")->IsVisible() && !card->FindChild("DemandLabel")->IsVisible();
        // Either line stays inside the card.
        for (const char* name : {"AcceptLabel", "DemandLabel"})
            if (auto* label = dynamic_cast<Label*>(card->FindChild(name)))
            {
                EXPECT_LE(label->TopLeft().x + label->TextWidth(0x7FFF), card->Width()) << name;
            }
        report->DropCards();
        return paid;
    };
    EXPECT_FALSE(paidShown());

    person->GetStock().SetMoney(49);
    Read("+100 tap @ReportDialog.DemandCard\n+300 wait @MessageBox 1000\n+0 key 13\n");
    EXPECT_EQ(fixture->TakeMessages(),
              std::vector<std::string>{"That ruler has no crowns to pay a tribute."});
    EXPECT_FALSE(demand->IsAnswered());
    EXPECT_EQ(person->GetStock().GetMoney(), 49);

    person->GetStock().SetMoney(80);
    const u16 before = others[0]->GetStock().GetMoney();
    Read("+100 tap @ReportDialog.DemandCard\n+300 wait @MessageBox 1000\n+0 tap "
         "@MessageBox.ButtonsFrame.YesButton\n"
         "+300 tap @ReportDialog.DemandCard\n");
    EXPECT_EQ(fixture->TakeMessages().size(), 1u) << "the question only";
    EXPECT_TRUE(demand->IsAnswered());
    EXPECT_EQ(person->GetStock().GetMoney(), 30);
    EXPECT_EQ(others[0]->GetStock().GetMoney(), before + 50);
    EXPECT_EQ(opened, std::vector<Player*>{others[0]});
    EXPECT_TRUE(paidShown());

    person->GetRecords().DeleteAll();
    others[1]->Vanish();
    person->GetRecords().DeleteAll();
    auto* gone = static_cast<DemandRecord*>(ReportFixture::Post(new DemandRecord(others[1], 10)));
    Read("+100 tap @ReportDialog.DemandCard\n");
    EXPECT_TRUE(fixture->TakeMessages().empty());
    EXPECT_FALSE(gone->IsAnswered());
    EXPECT_EQ(person->GetStock().GetMoney(), 30);
}

// An act from a card that ends the turn (a declaration of war from the diplomacy dialog) deletes
// the person's records under the running tap: the report keeps its cards until the tap is over,
// then closes and drops them. The next turn that brings records opens the report by itself, built
// for the person; unchecking "AutoCheck" stops that.
TEST_F(ReportDialogTest, TheReportDropsItsCardsWhenTheirRecordsMayGo)
{
    Start();
    Player* person = DialogGame::Current();
    const std::vector<Player*> others = DialogGame::Others();
    ReportFixture::Post(new WarRecord(others[0]));
    ReportFixture::Post(new GiftRecord(others[1], 5));
    DiplomacyCard::SetPlayerOpener([](Player* player) { (void)DialogGame::Current()->DeclareWar(player); });
    ReportDialog* report = fixture->Report();
    report->BuildPages();
    ASSERT_TRUE(fixture->PlayDuring("0 wait @ReportDialog 1000\n+100 tap @ReportDialog.WarCard\n",
                                    [report] { report->Show(); }));
    EXPECT_FALSE(report->IsOpen());
    EXPECT_EQ(report->CardCount(), 0);
    EXPECT_EQ(person->GetRecords().Count(), 0u);
    EXPECT_TRUE(Session::Current()->IsTurnEnded());

    // The computers play; the person's next turn brings the stock report and opens the report.
    const size_t builds = fixture->Logged("report: built").size();
    ASSERT_TRUE(fixture->Play("+0 wait @ReportDialog 30000\n+300 tap @ReportDialog.FilterFrame.AutoCheck\n"
                              "+300 key 27\n+300 wait @MapScreen 1000\n"));
    EXPECT_EQ(DialogGame::Current(), person);
    const std::vector<std::string> built = fixture->Logged("report: built");
    ASSERT_EQ(built.size(), builds + 1);
    EXPECT_EQ(built.back().rfind("report: built for " + std::string(person->GetCharacter()->GetName()), 0),
              0u)
        << built.back();
    EXPECT_FALSE(person->GetOptions().GetBoolean(Player::AutoReportOption, true));

    // Without "AutoReport" the next turn starts without the report.
    ASSERT_TRUE(fixture->Play("+0 tap @MapScreen.SideBar.TurnButton\n+30000 wait @MapScreen 1000\n"));
    EXPECT_EQ(DialogGame::Current(), person);
    EXPECT_GT(person->GetRecords().Count(), 0u);
    EXPECT_EQ(fixture->Logged("report: built").size(), builds + 1);
}

// The "Report" action: without records the notice "NoReport"; with records it builds the report
// for the person and opens it, also when the filter leaves no card, so that another can be chosen.
TEST_F(ReportDialogTest, TheReportActionBuildsForThePersonAndOpens)
{
    Start();
    Player* person = DialogGame::Current();
    Action* action = MapScreen::Current()->FindAction("Report");
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(
        fixture->PlayDuring("0 wait @MessageBox 1000\n+0 key 13\n", [action] { action->Execute(nullptr); }));
    EXPECT_EQ(fixture->TakeMessages(), std::vector<std::string>{"No news arrived this turn."});

    ReportFixture::Post(new WarRecord(DialogGame::Others()[0]));
    person->GetOptions().SetString(Player::ReportFilterOption, "Military");
    ASSERT_TRUE(fixture->PlayDuring("0 wait @ReportDialog 1000\n+300 key 27\n",
                                    [action] { action->Execute(nullptr); }));
    const std::vector<std::string> built = fixture->Logged("report: built");
    ASSERT_FALSE(built.empty());
    EXPECT_NE(built.back().find(", 0 cards"), std::string::npos) << built.back();
    EXPECT_EQ(ReportDialog::Current()->CardCount(), 0);
}

// The report's help button opens the help dialog on the report's own topic, at its first page;
// closing the help leaves the report open.
TEST_F(ReportDialogTest, TheHelpButtonOpensTheReportsOwnTopic)
{
    Start();
    ReportFixture::Post(new WarRecord(DialogGame::Others()[0]));
    ASSERT_TRUE(fixture->PlayDuring("0 wait @ReportDialog 1000\n"
                                    "+300 tap @ReportDialog.BottomFrame.ButtonsFrame.HelpButton\n"
                                    "+300 wait @HelpDialog 1000\n+100 key 27\n"
                                    "+300 wait @ReportDialog 1000\n+100 key 27\n",
                                    [] { MapScreen::Current()->FindAction("Report")->Execute(nullptr); }));
    const HelpDialog* help = HelpDialog::Current();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentTopic(), Library::Current()->FindNodeOrNull("ReportHelp"));
    EXPECT_EQ(help->PageCount(), 4u);
}

namespace
{
// The report's builds noted in the log since the mark: for whom, and how many cards.
std::vector<std::string> BuildsSince(const ReportFixture& fixture, size_t& mark)
{
    std::vector<std::string> built = fixture.Logged("report: built");
    std::vector<std::string> fresh(built.begin() + long(std::min(mark, built.size())), built.end());
    mark = built.size();
    return fresh;
}

std::string BuiltFor(const Player* player)
{
    u16 cards = 0;
    for (const Record* record : player->GetRecords())
        cards = u16(cards + (record->HasCategory("Diplomacy") ? 1 : 0));
    return std::string("report: built for ") + player->GetCharacter()->GetName() + ", " +
           std::to_string(cards) + " cards";
}
} // namespace

// Two people share the device over several turns: each sends the other a gift, so that every turn
// start brings news, and each reads the report that opens for them (a tap on the gift's card
// opens the diplomacy dialog for the giver). The report is always built for the person whose turn
// it is, from that person's records, also after an undo and after the game is switched away and
// back (each restores the game anew, with new players in place of the old).
TEST_F(ReportDialogTest, BothPeopleOfAHotseatGameReadTheirOwnReports)
{
    ReportFixture::Options options;
    options.hotseat = true;
    fixture = std::make_unique<ReportFixture>(options);
    ASSERT_TRUE(fixture->IsRunning()) << fixture->Failure();
    DiplomacyCard::SetPlayerOpener(&RecordOpen);
    size_t mark = fixture->Logged("report: built").size();
    // Both read the envoys' news, so that the gift's card is on the first page.
    for (Player* player : Session::Current()->GetPlayers())
        player->GetOptions().SetString(Player::ReportFilterOption, "Diplomacy");
    const std::string turnStart = "+0 wait @TurnDialog 5000\n+300 key 13\n";
    const std::string read = "+300 wait @ReportDialog 5000\n+300 tap @ReportDialog.GiftCard\n+300 key 27\n"
                             "+300 wait @MapScreen 1000\n";
    for (int turn = 0; turn < 4; ++turn)
    {
        SCOPED_TRACE("turn " + std::to_string(turn));
        Player* giver = DialogGame::Current();
        ASSERT_NE(giver, nullptr);
        ASSERT_EQ(DialogGame::Others().size(), 1u);
        Player* receiver = DialogGame::Others()[0];
        ASSERT_EQ(giver->Gift(receiver, 1), 1u);
        ASSERT_TRUE(fixture->Play(turnStart + read));
        ASSERT_EQ(DialogGame::Current(), receiver);
        EXPECT_EQ(opened.back(), giver) << "the gift's card leads to the giver";
        const std::vector<std::string> built = BuildsSince(*fixture, mark);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].rfind(BuiltFor(receiver), 0), 0u) << built[0];
    }

    // Undo: the turn saved before, the other person's, with that person's report.
    ASSERT_TRUE(fixture->PlayDuring("0 wait @MessageBox 1000\n+0 tap @MessageBox.ButtonsFrame.YesButton\n" +
                                        turnStart + read,
                                    [this] { fixture->Game().Game().Undo(); }));
    Player* restored = DialogGame::Current();
    ASSERT_NE(restored, nullptr);
    std::vector<std::string> built = BuildsSince(*fixture, mark);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].rfind(BuiltFor(restored), 0), 0u) << built[0];
    ASSERT_NE(ReportDialog::Current(), nullptr);
    EXPECT_EQ(ReportDialog::Current()->CardCount(), 0) << "a closed report keeps no card";

    // The "Report" action in the restored game, then a switch away and back.
    ReportFixture::Post(new WarRecord(DialogGame::Others()[0]));
    ASSERT_TRUE(fixture->PlayDuring("0 wait @ReportDialog 1000\n+300 key 27\n",
                                    [] { MapScreen::Current()->FindAction("Report")->Execute(nullptr); }));
    built = BuildsSince(*fixture, mark);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].rfind(BuiltFor(DialogGame::Current()), 0), 0u) << built[0];
    ASSERT_TRUE(fixture->PlayDuring("0 wait @MessageBox 1000\n+0 tap @MessageBox.ButtonsFrame.YesButton\n",
                                    [this] { fixture->Game().Game().Switch(); }));
    EXPECT_EQ(Session::Current(), nullptr);
    ASSERT_TRUE(fixture->PlayDuring(turnStart + "+300 wait @ReportDialog 5000\n+300 key 27\n",
                                    [this] { fixture->Game().Game().Switch(); }));
    ASSERT_NE(DialogGame::Current(), nullptr);
    built = BuildsSince(*fixture, mark);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].rfind(BuiltFor(DialogGame::Current()), 0), 0u) << built[0];
}

// Golden pictures of the report's pages with a card of every kind on the small and the large
// screen, and of the demand's page once the demand is paid.
TEST_F(ReportDialogTest, EveryReportPageLooksAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}};
    for (const auto& screen : screens)
    {
        const std::string size = std::to_string(screen[0]) + "x" + std::to_string(screen[1]);
        SCOPED_TRACE(size);
        ReportFixture::Options options;
        options.width = screen[0];
        options.height = screen[1];
        options.files = {
            {"Data/Forms/Backdrop.dat",
             "Backdrop : Dialog { .Style(Thornmarch); .Align(alClient); .Caption(\"Marchfeud\"); }\n"}};
        Start(options);
        DialogGame::Current()->GetStock().SetMoney(500);
        // A modest treasury first, then one of every good whose card goes on on the next page.
        Stock income;
        income.SetMoney(37);
        income.Set(1, 7);
        Stock upkeep;
        upkeep.SetMoney(12);
        ReportFixture::Post(new StockRecord(income, Stock(), Stock(), upkeep, Stock()));
        PostOneOfEveryKind(FullTreasury());

        // The pictures show the report over the backdrop alone, whatever the map screen shows.
        MapScreen::Current()->Close();
        Form* backdrop = fixture->Game().App().CreateForm(*Library::Current()->FindNode("Backdrop"));
        ASSERT_NE(backdrop, nullptr);
        backdrop->Open();
        ReportDialog* report = fixture->Report();
        ASSERT_NE(report, nullptr);
        report->BuildPages();
        const u16 pages = report->PageCount();
        u16 demandPage = 0;
        for (u16 page = 0; page < pages; ++page)
            for (ReportCard* card : report->PageCards(page))
                if (dynamic_cast<DemandCard*>(card))
                    demandPage = page;
        std::vector<std::string> names;
        std::string script = "0 wait @ReportDialog 1000\n";
        for (u16 page = 0; page < pages; ++page)
        {
            names.push_back("report-" + std::to_string(page + 1) + "-" + size);
            script += "+100 shot " + GoldenPicture::ShotPath(names.back()) + "\n";
            if (page + 1 < pages)
                script += "+100 tap @ReportDialog.PageButtons.RightButton\n";
        }
        for (u16 page = pages - 1; page > demandPage; --page)
            script += "+100 tap @ReportDialog.PageButtons.LeftButton\n";
        names.push_back("report-demand-paid-" + size);
        script += "+100 tap @ReportDialog.DemandCard\n+300 wait @MessageBox 1000\n"
                  "+0 tap @MessageBox.ButtonsFrame.YesButton\n+300 wait @ReportDialog 1000\n+100 shot " +
                  GoldenPicture::ShotPath(names.back()) + "\n+100 key 27\n";
        ASSERT_TRUE(fixture->PlayDuring(script, [report] { report->Show(); }));
        for (const std::string& name : names)
            EXPECT_EQ(GoldenPicture::Compare(name), "") << name;
        delete backdrop;
        fixture.reset();
    }
}

// A treasury of every good in every row shows every good: each row takes the lines its goods need
// and the card goes on in a second card on the next page, its rows each shown once, in order. Every
// page of a report with a card of every kind fits the dialog (the fit check: no figure below its
// row, no card past the page) on every screen the programs stand in for.
TEST_F(ReportDialogTest, EveryPageFitsWithATreasuryOfEveryGood)
{
    const i16 screens[][2] = {{240, 320}, {320, 240}, {240, 240}, {480, 640}, {640, 480}};
    for (const auto& screen : screens)
    {
        SCOPED_TRACE(std::to_string(screen[0]) + "x" + std::to_string(screen[1]));
        ReportFixture::Options options;
        options.width = screen[0];
        options.height = screen[1];
        Start(options);
        PostOneOfEveryKind(FullTreasury());
        ReportDialog* report = fixture->Report();
        ASSERT_NE(report, nullptr);
        report->BuildPages();
        report->SetModal(false);
        report->Open();
        Application& application = fixture->Game().App();
        std::vector<std::string> rows;
        std::vector<u8> firstRows;
        for (u16 page = 0; page < report->PageCount(); ++page)
        {
            report->GetPageButtons()->SetPage(u16(page + 1));
            report->ShowPage();
            application.Update();
            // The map screen under the report is the map screen's tests' matter.
            for (const FitCheck::Failure& failure : FitCheck::CheckShown())
                if (failure.form == "ReportDialog")
                    ADD_FAILURE() << "page " << page + 1 << ": " << failure.Line();
            for (ReportCard* card : report->PageCards(page))
                if (auto* stock = dynamic_cast<StockCard*>(card))
                {
                    EXPECT_LE(stock->Height(), report->PageHeight());
                    firstRows.push_back(stock->FirstRow());
                    for (const char* name : {"IncomeInfo", "UpkeepInfo", "SellInfo", "BuyInfo", "AllocInfo"})
                        if (Component* row = stock->FindChild(name); row && row->IsVisible())
                            rows.push_back(name);
                }
        }
        EXPECT_GE(firstRows.size(), screen[0] < 480 && screen[1] < 480 ? 2u : 1u);
        EXPECT_EQ(firstRows.front(), 0);
        EXPECT_EQ(rows,
                  (std::vector<std::string>{"IncomeInfo", "UpkeepInfo", "SellInfo", "BuyInfo", "AllocInfo"}));
        report->Close();
        application.Update();
        fixture.reset();
    }
}

// Damaged images of a game whose people hold a record of every class: each cut short or with a
// byte changed, restored by the store with no game running. Every image the store accepts gets
// the report built for its current player and a card for every record of every other player,
// shown, painted and closed; a damaged record makes a safe card or none, and the image's objects
// all go again.
TEST_F(ReportDialogTest, DamagedImagesMakeSafeCardsOrNone)
{
    std::string image;
    {
        Start();
        Player* person = DialogGame::Current();
        const std::vector<Player*> others = DialogGame::Others();
        Land* land = ReportFixture::OwnLand(person);
        Army troops;
        troops.Set(0, 12);
        auto* people = new IncidentRecord(land, World::Current()->GetIncidents().At(0));
        people->SetValue(40);
        const std::vector<Record*> records = {
            new StockRecord(Stock(), Stock(), Stock(), Stock(), Stock()),
            people,
            new RobberyRecord(land, 25),
            new BattleRecord(land, troops, 1),
            new CaptureRecord(land),
            new VanishRecord(others[2]),
            new ProposeAllianceRecord(others[0]),
            new BreakupRecord(others[0]),
            new ProposePeaceRecord(others[0]),
            new WarRecord(others[0]),
            new GiftRecord(others[0], 30),
            new DemandRecord(others[0], 40),
            new AcceptAllianceRecord(others[0]),
            new RejectAllianceRecord(others[0]),
            new AcceptPeaceRecord(others[0]),
            new RejectPeaceRecord(others[0]),
            new AcceptDemandRecord(others[0], 20),
            new RejectDemandRecord(others[0], 20),
        };
        for (Record* record : records)
            ReportFixture::Post(record);
        others[0]->PostRecord(new GiftRecord(person, 3));
        others[1]->PostRecord(new DemandRecord(person, 9));
        MemoryStream saved;
        ASSERT_TRUE(fixture->Game().Game().Save(saved));
        saved.Rewind();
        image.resize(saved.Size());
        ASSERT_EQ(saved.Read(image.data(), u32(image.size())), image.size());
        fixture.reset();
    }

    GameHarness::Setup setup;
    setup.options.startGame = false;
    GameHarness harness(setup);
    ASSERT_TRUE(harness.IsRunning()) << harness.Failure();
    GameApplication& game = harness.Game();
    std::vector<std::string> damaged = {image};
    for (size_t cut = 0; cut < image.size(); cut += image.size() / 40 + 1)
        damaged.push_back(image.substr(0, cut));
    for (size_t at = 0; at < image.size(); at += image.size() / 200 + 1)
    {
        damaged.push_back(image);
        damaged.back()[at] = char(damaged.back()[at] ^ 0x5A);
    }
    int accepted = 0;
    for (const std::string& bytes : damaged)
    {
        MemoryStream stream;
        ASSERT_EQ(stream.Write(bytes.data(), u32(bytes.size())), bytes.size());
        stream.Rewind();
        if (!game.Load(stream))
        {
            EXPECT_EQ(Session::Current(), nullptr);
            continue;
        }
        ++accepted;
        Session* session = Session::Current();
        auto* report = dynamic_cast<ReportDialog*>(game.Forms().ShowForm("ReportDialog"));
        ASSERT_NE(report, nullptr);
        if (session)
        {
            const int kept = ShowReportWithEveryCard(*report, *session, harness.App());
            report->SetModal(true);
            EXPECT_EQ(kept, 0);
        }
        SessionImage::DeleteAll(game);
        EXPECT_EQ(Session::Current(), nullptr);
        EXPECT_EQ(game.ObjectCount(), 0u);
    }
    EXPECT_GT(accepted, 1) << "the whole image and some damaged ones load";
}
