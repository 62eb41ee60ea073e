// The fortress dialog over a running game: a blueprint per item, the remembered one selected, the
// plan, author (hidden when the blueprint has none), moat, price, materials and turns shown, and an
// order taken only where a fortress can be laid, paid once it is laid.

#include "app/dialogs/FortressDialog.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "foundation/settings/MemorySettings.h"
#include "tests/app/dialogs/SessionFixture.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/Label.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A design without author, plan or moat, beside the world's own.
const char* const PlainBlueprint = "Plain\n"
                                   "{\n"
                                   "    Name(\"Plain Tower\");\n"
                                   "    Description(\"A lone tower.\");\n"
                                   "    Class(0);\n"
                                   "    Architecture(Stockade);\n"
                                   "    Drafts { Tower(2, 2, 3); Court(3, 2, 1, 1); }\n"
                                   "}\n";

class FortressDialogTest : public SessionFixture
{
protected:
    void Start()
    {
        SessionFixture::Start(
            {.files = {{"Worlds/Thornmarch/Blueprints/Plain/Blueprint.dat", PlainBlueprint}}});
        // A free fortress site becomes the person's.
        site = DialogGame::FindLand(
            [](Land* land) { return !land->GetOwner() && land->HasFortressSite() && !land->GetFortress(); });
        ASSERT_NE(site, nullptr);
        person->AddLand(site);
        Session::SetSelectedLand(site);
    }
    // The map screen's action with the option set (none for null); the work runs 100 ms after
    // the start, then the dialog is cancelled.
    void Order(const char* remembered, const std::function<void(FortressDialog&)>& work,
               const std::string& script = "0 wait @FortressDialog 1000\n+300 key 27\n")
    {
        if (remembered)
            person->GetOptions().SetString(FortressDialog::LastBlueprintOption, remembered);
        During(script,
               [&]
               {
                   After(100, [&] { work(*FortressDialog::Current()); });
                   MapScreen::Current()->FindAction("BuildFortress")->ExecuteNoArg();
               });
    }
    static std::string Shown(FortressDialog& dialog, const char* label)
    {
        return dynamic_cast<Label*>(dialog.FindChild(label))->ShownText();
    }
    Land* site = nullptr;
};
} // namespace

// The turns are the work over the rate, rounded up, in 16 bits; a rate of 0 counts as 1. At
// Construction 0 and the average population the rate is 25: work 60 takes 3 turns, 50 takes 2.
TEST(FortressTurnsTest, TheTurnsAreTheWorkOverTheRateRoundedUp)
{
    struct Case
    {
        u16 work;
        u8 rate;
        u16 turns;
    };
    const Case cases[] = {{60, 25, 3},       {50, 25, 2},       {0, 25, 0},        {7, 0, 7},  {300, 1, 300},
                          {65535, 1, 65535}, {65535, 255, 257}, {65535, 254, 259}, {1, 255, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(FortressDialog::Turns(c.work, c.rate), c.turns) << c.work << " / " << int(c.rate);
    EXPECT_EQ(Player::RepairAmount(0, 120, 120), 25);
    EXPECT_EQ(Player::RepairAmount(0, 1, 1000), 1) << "a rate of 0 counts as 1";
}

// One item per blueprint, named by its id, in the world's order; with no blueprint remembered (or
// one the world lacks) nothing is selected: no price, no materials, no turns, nothing to accept.
TEST_F(FortressDialogTest, WithoutABlueprintTheDialogShowsNothingToBuild)
{
    Start();
    for (const char* remembered : {static_cast<const char*>(nullptr), "Atlantis"})
    {
        SCOPED_TRACE(remembered ? remembered : "unset");
        Order(remembered,
              [&](FortressDialog& dialog)
              {
                  const ObjectList<Blueprint>& all = World::Current()->GetBlueprints();
                  DropDownList* list = dialog.Blueprints()->List();
                  ASSERT_EQ(list->ItemCount(), all.Count());
                  for (u16 i = 0; i < all.Count(); ++i)
                  {
                      EXPECT_STREQ(list->Items().At(i)->Name(), all.At(i)->GetId());
                      EXPECT_STREQ(list->Items().At(i)->GetCaption(), all.At(i)->GetName());
                  }
                  EXPECT_EQ(list->SelectedIndex(), -1);
                  EXPECT_EQ(dialog.SelectedBlueprint(), nullptr);
                  EXPECT_TRUE(dialog.Cost().IsEmpty());
                  EXPECT_TRUE(dialog.Materials().IsEmpty());
                  EXPECT_FALSE(dialog.FindChild("TurnsLabel")->IsVisible());
                  EXPECT_FALSE(dialog.FindChild("AuthorLabel")->IsVisible());
                  EXPECT_FALSE(dialog.FindChild("MoatCheck")->IsEnabled());
                  EXPECT_FALSE(dialog.AcceptButton()->IsEnabled());
              });
    }
    EXPECT_EQ(site->GetFortress(), nullptr);
}

// The remembered blueprint shows with its author, price, materials and turns; the moat box, enabled
// only for a blueprint with a moat, changes price and turns at once; a blueprint without author
// hides the author.
TEST_F(FortressDialogTest, TheBlueprintShowsItsPriceMaterialsAndTurns)
{
    Start();
    person->GetStock().SetMoney(60000);
    World& world = *World::Current();
    const u8 rate = person->RepairRate(site);
    Order("Greatcastle",
          [&](FortressDialog& dialog)
          {
              Blueprint* castle = world.FindBlueprint("Greatcastle");
              ASSERT_EQ(dialog.SelectedBlueprint(), castle);
              auto* moat = dynamic_cast<CheckBox*>(dialog.FindChild("MoatCheck"));
              EXPECT_TRUE(moat->IsEnabled());
              EXPECT_FALSE(moat->IsChecked());
              EXPECT_EQ(Shown(dialog, "AuthorLabel"), "Designed by The Marchfeud team");
              EXPECT_TRUE(dialog.FindChild("AuthorLabel")->IsVisible());
              EXPECT_EQ(dialog.Cost().ToText(), castle->TotalCost(false).ToText());
              EXPECT_EQ(dialog.Materials().ToText(), castle->TotalInputs().ToText());
              EXPECT_EQ(Shown(dialog, "TurnsLabel"),
                        std::to_string(FortressDialog::Turns(castle->TotalWork(false), rate)));
              EXPECT_TRUE(dialog.AcceptButton()->IsEnabled());
              moat->SetChecked(true);
              EXPECT_EQ(dialog.Cost().ToText(), castle->TotalCost(true).ToText());
              EXPECT_NE(castle->TotalCost(true).ToText(), castle->TotalCost(false).ToText());
              EXPECT_EQ(Shown(dialog, "TurnsLabel"),
                        std::to_string(FortressDialog::Turns(castle->TotalWork(true), rate)));
              // A blueprint without moat or author.
              dialog.Blueprints()->List()->SelectByName("Plain");
              EXPECT_EQ(dialog.SelectedBlueprint(), world.FindBlueprint("Plain"));
              EXPECT_FALSE(moat->IsEnabled());
              EXPECT_FALSE(moat->IsChecked());
              EXPECT_FALSE(dialog.FindChild("AuthorLabel")->IsVisible());
          });
    ASSERT_NE(world.FindBlueprint("Plain"), nullptr) << "the fixture's blueprint is valid";
}

// The order is taken only on a fortress site without a fortress and with the price in the
// treasury; it lays the fortress, pays once, remembers the blueprint and closes the dialog.
TEST_F(FortressDialogTest, AnOrderLaysTheFortressAndPaysOnce)
{
    Start();
    Land* elsewhere = DialogGame::FindLand([](Land* land) { return !land->HasFortressSite(); });
    struct Case
    {
        const char* name;
        Land* land;
        u16 money;
        bool enabled;
    };
    const Case refused[] = {{"short of money", site, 0, false},
                            {"no fortress site", elsewhere, 60000, false}};
    for (const Case& c : refused)
    {
        if (!c.land)
            continue;
        SCOPED_TRACE(c.name);
        Session::SetSelectedLand(c.land);
        person->GetStock().SetMoney(c.money);
        Order("Motte",
              [&](FortressDialog& dialog) { EXPECT_EQ(dialog.AcceptButton()->IsEnabled(), c.enabled); });
    }
    Session::SetSelectedLand(site);
    person->GetStock().SetMoney(60000);
    const Stock before = person->GetStock();
    Stock price;
    Order(
        "Motte", [&](FortressDialog& dialog) { price = dialog.Cost(); },
        "0 wait @FortressDialog 1000\n+300 tap @FortressDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
        "+300 wait @AllocateDialog 1000\n+100 key 27\n");
    // Closed, and released with the other hidden forms when the battle screen showed the fortress.
    EXPECT_EQ(FortressDialog::Current(), nullptr);
    ASSERT_NE(site->GetFortress(), nullptr);
    Stock expected = before;
    expected.Subtract(price);
    EXPECT_EQ(person->GetStock().ToText(), expected.ToText());
    EXPECT_FALSE(price.IsEmpty());
    String remembered;
    EXPECT_STREQ(person->GetOptions().GetString(remembered, FortressDialog::LastBlueprintOption, "").CStr(),
                 "Motte");
    // With the fortress standing the order is refused, back on the map screen as the battle
    // screen's map button takes the person there.
    if (BattleScreen* screen = BattleScreen::Current(); screen && screen->IsOpen())
        screen->ShowMap();
    Order("Motte", [&](FortressDialog& dialog) { EXPECT_FALSE(dialog.AcceptButton()->IsEnabled()); });
}

// Golden pictures: the great castle with its moat and author, and the plain tower without either,
// on the small and the large screen.
TEST_F(FortressDialogTest, TheDialogLooksAsCommitted)
{
    for (const auto& [width, height] : {std::pair<i16, i16>{240, 320}, std::pair<i16, i16>{480, 640}})
    {
        SessionFixture::Start(
            {.files = {{"Worlds/Thornmarch/Blueprints/Plain/Blueprint.dat", PlainBlueprint}},
             .width = width,
             .height = height});
        Land* land = DialogGame::FindLand(
            [](Land* each) { return !each->GetOwner() && each->HasFortressSite() && !each->GetFortress(); });
        ASSERT_NE(land, nullptr);
        person->AddLand(land);
        Session::SetSelectedLand(land);
        for (u16 i = 0; i < person->GetStock().Count(); ++i)
            person->GetStock().Set(i, 9000);
        for (const char* blueprint : {"Greatcastle", "Plain"})
        {
            person->GetOptions().SetString(FortressDialog::LastBlueprintOption, blueprint);
            const bool castle = std::string(blueprint) == "Greatcastle";
            Golden(castle ? "fortress-dialog-moat" : "fortress-dialog-plain", "FortressDialog",
                   [&]
                   {
                       if (castle)
                           After(100,
                                 [] {
                                     dynamic_cast<CheckBox*>(
                                         FortressDialog::Current()->FindChild("MoatCheck"))
                                         ->SetChecked(true);
                                 });
                       MapScreen::Current()->FindAction("BuildFortress")->ExecuteNoArg();
                   });
        }
    }
}

// A scripted order on the map screen: the person presses the build button, drops the blueprint
// list, picks the first blueprint and builds; the run's log shows the dialog and one payment.
TEST_F(FortressDialogTest, AScriptedOrderIsLoggedWithOnePayment)
{
    Start();
    for (u16 i = 0; i < person->GetStock().Count(); ++i)
        person->GetStock().Set(i, 9000);
    MapScreen::Current()->ShowLandInfo();
    // A first showing places the dialog; its list dropped there tells where the first item lies.
    Order(nullptr, [](FortressDialog&) {});
    FortressDialog& dialog = *FortressDialog::Current();
    dialog.SetModal(false);
    dialog.Open();
    dialog.Blueprints()->DropDown();
    const Point first = dialog.Blueprints()->List()->Items().At(0)->ScreenRect().Center();
    const Point combo = dialog.Blueprints()->ScreenRect().Center();
    dialog.Blueprints()->List()->Close();
    dialog.Close();
    dialog.SetModal(true);
    log.lines.clear();
    const Stock before = person->GetStock();
    Component* build = MapScreen::Current()->ActionButton("BuildCastleButton");
    ASSERT_TRUE(build && build->IsVisible(true) && build->IsEnabled(true));
    String path;
    build->AppendPath(path);
    Play(std::string("0 tap @") + path.CStr() + "\n+300 wait @FortressDialog 1000\n+100 tap " +
         std::to_string(combo.x) + " " + std::to_string(combo.y) + "\n+300 tap " + std::to_string(first.x) +
         " " + std::to_string(first.y) +
         "\n+300 tap @FortressDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
         "+300 wait @AllocateDialog 1000\n+100 key 27\n+300 wait @BattleScreen 1000\n");
    Blueprint* chosen = World::Current()->GetBlueprints().At(0);
    ASSERT_NE(site->GetFortress(), nullptr);
    std::vector<std::string> payments;
    bool shown = false;
    bool allocated = false;
    for (const std::string& line : log.lines)
    {
        shown = shown || line == "form shown FortressDialog";
        allocated = allocated || (shown && line == "form shown AllocateDialog");
        if (line.rfind("fortress ", 0) == 0)
            payments.push_back(line);
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(allocated) << "the new fortress's view opens with the allocation dialog";
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].rfind(std::string("fortress ") + chosen->GetId() + " laid on " +
                                    site->GetName().CStr() + ", paid ",
                                0),
              0u)
        << payments[0];
    Stock expected = before;
    expected.Subtract(chosen->TotalCost(false));
    EXPECT_EQ(person->GetStock().ToText(), expected.ToText());
}
