// The trade dialog over a small world: the projection against what the market then really does,
// the limits of a sale that pays for purchases (the worked example of a sale of 10 at 3 that pays
// for 4 at 5), goods at their most, a supply without price, and the automatic trade's options; over
// the whole game, what a held spin repaints.

#include "app/controls/SpinControl.h"
#include "app/controls/TradeControl.h"
#include "app/dialogs/AutoTradeDialog.h"
#include "app/dialogs/TradeDialog.h"
#include "app/panels/SuppliesInfo.h"
#include "tests/app/dialogs/DialogsFixture.h"
#include "tests/app/support/DialogGame.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "world/economy/Market.h"

#include <string>
#include <vector>

namespace
{
const char* const TradeRecord = R"(Market : TradeDialog (220, 300, "")
{
    .Style(Controls);
    MoneyInfo : SuppliesInfo (0, 0, 0, 0);
    AutoCheck : CheckBox (100, 0, "auto");
    StockInfo : SuppliesInfo (0, 20, 0, 0);
    MarketInfo : SuppliesInfo (0, 40, 0, 0);
    Rows : Frame (0, 60, 210, 100)
    {
        Gold : TradeControl (Gold) { .TopLeft(0, 0); .Connect(Form.UpdateControls); }
        Wood : TradeControl (Wood) { .TopLeft(0, 20); .Connect(Form.UpdateControls); }
        Food : TradeControl (Food) { .TopLeft(0, 40); .Connect(Form.UpdateControls); }
    }
})";

const char* const AutoRecord = R"(Choices : AutoTradeDialog (220, 300, "")
{
    .Style(Controls);
    SellUpkeep : CheckBox (0, 0, "a");
    SellInputs : CheckBox (0, 20, "b");
    SellArmor : CheckBox (0, 40, "c");
    BuyUpkeep : CheckBox (0, 60, "d");
    BuyInputs : CheckBox (0, 80, "e");
})";

class TradeDialogTest : public DialogsFixture
{
protected:
    TradeDialogTest()
    {
        Market& market = player->GetMarket();
        if (PriceEntry* wood = market.FindPrice(world->FindResource("Wood")))
            wood->SetPrices(3, 4);
        if (PriceEntry* food = market.FindPrice(world->FindResource("Food")))
            food->SetPrices(2, 5);
        market.GetGoods().Set(2, 20);
        player->GetStock().Set(0, 0);
        player->GetStock().Set(1, 10);
        player->GetStock().Set(2, 0);
        dialog = Show<TradeDialog>(TradeRecord);
        if (dialog)
        {
            gold = dynamic_cast<TradeControl*>(dialog->FindChild("Gold"));
            wood = dynamic_cast<TradeControl*>(dialog->FindChild("Wood"));
            food = dynamic_cast<TradeControl*>(dialog->FindChild("Food"));
        }
    }

    TradeDialog* dialog = nullptr;
    TradeControl* gold = nullptr;
    TradeControl* wood = nullptr;
    TradeControl* food = nullptr;
};
} // namespace

// With no money, selling 10 wood at 3 pays for 4 food at 5: 10 crowns are left. The sale may drop
// while the purchase stays paid: wood's "BuySpin" (one less sold) is enabled down to a sale of 8
// and disabled at 7. Accepted, the treasury and the market are exactly the projection.
TEST_F(TradeDialogTest, TheWorkedExampleAndItsProjectionApplied)
{
    ASSERT_TRUE(dialog && gold && wood && food);
    ASSERT_NE(player->GetMarket().FindPrice(world->FindResource("Wood")), nullptr);
    EXPECT_FALSE(Enabled(dialog->AcceptButton())) << "every amount 0";
    Fire(*wood, "SellAll");
    EXPECT_EQ(wood->Sell(), 10u);
    for (int i = 0; i < 4; ++i)
        Fire(*food, "BuyMore");
    EXPECT_EQ(food->Buy(), 4u);
    EXPECT_EQ(dialog->Projected().GetMoney(), 10u);
    EXPECT_EQ(wood->LeastSell(), 7u);
    EXPECT_TRUE(Enabled(dialog->AcceptButton()));

    struct Step
    {
        u16 sell;
        bool buySpin;
    };
    const Step steps[] = {{9, true}, {8, true}, {7, false}};
    for (const Step& step : steps)
    {
        Fire(*wood, "BuyMore");
        EXPECT_EQ(wood->Sell(), step.sell);
        EXPECT_EQ(Enabled(wood->BuySpin()), step.buySpin) << step.sell;
    }
    EXPECT_EQ(dialog->Projected().GetMoney(), 1u);

    const Stock projected = dialog->Projected();
    const Stock market = dialog->Market();
    EXPECT_EQ(player->GetStock().Get(1), 10u) << "nothing traded before acceptance";
    dialog->Accept();
    EXPECT_FALSE(dialog->IsOpen());
    for (u16 i = 0; i < projected.Count(); ++i)
    {
        EXPECT_EQ(player->GetStock().Get(i), projected.Get(i)) << i;
        EXPECT_EQ(player->GetMarket().GetGoods().Get(i), market.Get(i)) << i;
    }
}

// Goods at their most offer no purchase; money has no price, so it cannot be traded and says so.
TEST_F(TradeDialogTest, NoPurchaseBeyondTheMostAndNoTradeWithoutPrice)
{
    ASSERT_TRUE(dialog && gold && wood && food);
    player->GetStock().Set(0, 1000);
    player->GetStock().Set(2, 500);
    dialog->Close();
    ShowModeless(*dialog);
    EXPECT_EQ(food->MostBuy(), 0u);
    EXPECT_FALSE(Enabled(food->BuySpin()));
    EXPECT_TRUE(Enabled(food->SellSpin()));
    player->GetStock().Set(2, 490);
    dialog->UpdateControls();
    EXPECT_EQ(food->MostBuy(), 10u) << "room for 10 below the most of 500";

    EXPECT_FALSE(gold->IsAvailable());
    EXPECT_FALSE(Enabled(gold->SellSpin()));
    EXPECT_FALSE(Enabled(gold->BuySpin()));
    EXPECT_STREQ(dynamic_cast<Label*>(gold->FindChild("PriceLabel"))->ShownText(), "NotAvailable");
}

// "AutoCheck" shows the player's "AutoTrade" and sets it on acceptance, with no amount entered;
// cancelled, the option stays.
TEST_F(TradeDialogTest, TheCheckBoxSetsTheAutomaticTrade)
{
    ASSERT_TRUE(dialog);
    auto* check = dynamic_cast<CheckBox*>(dialog->FindChild("AutoCheck"));
    player->GetOptions().SetBoolean("AutoTrade", true);
    dialog->Close();
    ShowModeless(*dialog);
    EXPECT_TRUE(check->IsChecked());
    EXPECT_FALSE(Enabled(dialog->AcceptButton()));
    check->SetChecked(false);
    EXPECT_TRUE(Enabled(dialog->AcceptButton()));
    dialog->Close();
    EXPECT_TRUE(player->GetOptions().GetBoolean("AutoTrade", false)) << "cancelled";
    ShowModeless(*dialog);
    check->SetChecked(false);
    dialog->Accept();
    EXPECT_FALSE(player->GetOptions().GetBoolean("AutoTrade", true));
    EXPECT_EQ(player->GetStock().Get(1), 10u) << "no trade made";
}

// The automatic-trade choices are the current player's: another keeps its own.
TEST_F(TradeDialogTest, TheAutomaticTradeChoicesAreThePlayersOwn)
{
    auto* choices = Show<AutoTradeDialog>(AutoRecord);
    ASSERT_NE(choices, nullptr);
    player->GetOptions().SetBoolean("BuyUpkeep", true);
    choices->Close();
    ShowModeless(*choices);
    EXPECT_FALSE(choices->Box(0)->IsChecked());
    EXPECT_TRUE(choices->Box(3)->IsChecked());
    choices->Box(0)->SetChecked(true);
    choices->Box(3)->SetChecked(false);
    choices->Accept();
    EXPECT_FALSE(choices->IsOpen());
    EXPECT_TRUE(player->GetOptions().GetBoolean("SellUpkeep", false));
    EXPECT_FALSE(player->GetOptions().GetBoolean("BuyUpkeep", true));
    EXPECT_FALSE(carl->GetOptions().GetBoolean("SellUpkeep", false)) << "another player's options stay";
}

namespace
{
// Counts the pixels the forms copy onto the screen.
class CopiedPixels : public ApplicationMonitor
{
public:
    CopiedPixels() { ApplicationMonitor::Install(this); }
    void ScreenCopied(const Rect& part, const Point&) override
    {
        pixels += i64(part.Area() > 0 ? part.Area() : 0);
    }

    i64 pixels = 0;
};
} // namespace

// Held, a sale spin changes the sale's figure and a few figures of the treasury and the market at
// every repeat; the panels repaint only those, never their whole rows, and the frame on the screen
// is at every step what a repaint of the whole dialog gives, also where a figure gains a digit and
// the figures after it move.
TEST(TradeDialogSpinTest, ARepeatRepaintsWhatChangedAndGivesTheFrameOfAWholeRepaint)
{
    for (const Size& screen : {Size(240, 320), Size(480, 640)})
    {
        DialogGame::Setup setup;
        setup.width = screen.width;
        setup.height = screen.height;
        DialogGame game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        auto* dialog = dynamic_cast<TradeDialog*>(game.Harness().Game().Forms().ShowForm("TradeDialog"));
        ASSERT_NE(dialog, nullptr);
        auto* grain = dynamic_cast<TradeControl*>(dialog->FindChild("Grain"));
        auto* stockInfo = dynamic_cast<SuppliesInfo*>(dialog->FindChild("StockInfo"));
        ASSERT_TRUE(grain && grain->SellSpin() && stockInfo);
        Application& application = game.Harness().App();
        dialog->SetModal(false);
        dialog->Open();
        application.Update();
        ASSERT_GE(grain->MostSell(), 12) << "the sale cannot pass 9: the case shows no moving figures";
        CopiedPixels copied;
        for (int step = 1; step <= 12; ++step)
        {
            copied.pixels = 0;
            grain->SellSpin()->FireEvent("Signal1");
            application.Update();
            EXPECT_EQ(grain->Sell(), step);
            EXPECT_LT(copied.pixels, i64(stockInfo->Width()) * stockInfo->Height())
                << "step " << step << " at " << screen.width << ": less than one supplies panel";
            const std::vector<u16> frame = game.Harness().ScreenFrame();
            dialog->Invalidate();
            application.Update();
            EXPECT_TRUE(game.Harness().ScreenFrame() == frame) << "step " << step << " at " << screen.width;
        }
        dialog->Close();
    }
}
