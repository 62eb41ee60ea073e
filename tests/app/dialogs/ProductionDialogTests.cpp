// The production dialog over a running game: every product but the first offered, the land's
// production selected, the price and output of a change (in 32 bits, kept to 65535), and a change
// paid and applied.

#include "app/dialogs/ProductionDialog.h"
#include "app/screens/MapScreen.h"
#include "tests/app/dialogs/SessionFixture.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/Label.h"
#include "world/economy/Product.h"
#include "world/economy/StockEntry.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
class ProductionDialogTest : public SessionFixture
{
protected:
    void Start()
    {
        SessionFixture::Start({});
        land = person->GetLands().At(0);
        ASSERT_NE(land, nullptr);
        Session::SetSelectedLand(land);
    }
    // The map screen's action; the work runs 100 ms after the start, then the script goes on.
    void Change(const std::function<void(ProductionDialog&)>& work,
                const std::string& script = "0 wait @ProductionDialog 1000\n+300 key 27\n")
    {
        During(script,
               [&]
               {
                   After(100, [&] { work(*ProductionDialog::Current()); });
                   MapScreen::Current()->FindAction("Production")->ExecuteNoArg();
               });
    }
    static Product* ProductAt(u16 index) { return World::Current()->GetProducts().At(index); }
    Land* land = nullptr;
};
} // namespace

// The price is Cost x share / 100 and the output AvgQuantity x share x level / 10000, each
// computed in 32 bits and kept to 65535; a share of 150 % makes a Cost of 20 cost 30.
TEST(ProductionFiguresTest, PriceAndOutputScaleWithTheShareAndStopAt65535)
{
    EXPECT_EQ(ProductionDialog::ChangeCost(20, 150), 30);
    EXPECT_EQ(ProductionDialog::ChangeCost(20, 100), 20);
    EXPECT_EQ(ProductionDialog::ChangeCost(1000, 700), 7000) << "beyond 16 bits before the division";
    EXPECT_EQ(ProductionDialog::ChangeCost(65535, 200), 65535);
    EXPECT_EQ(ProductionDialog::ChangeCost(20, -10), 0);
    EXPECT_EQ(ProductionDialog::Output(100, 150, 80), 120);
    EXPECT_EQ(ProductionDialog::Output(400, 300, 100), 1200) << "beyond 16 bits before the division";
    EXPECT_EQ(ProductionDialog::Output(65535, 32767, 255), 65535);
}

// Every product but the first is offered; the land's production is selected, costs nothing and
// cannot be accepted; another costs the scaled price and shows its output and the efficiency.
TEST_F(ProductionDialogTest, TheLandsProductionIsSelectedAndAChangeIsPriced)
{
    Start();
    const ObjectList<Product>& products = World::Current()->GetProducts();
    ASSERT_GE(products.Count(), 3u);
    land->SetProduction(ProductAt(1));
    person->GetStock().SetMoney(60000);
    Change(
        [&](ProductionDialog& dialog)
        {
            DropDownList* list = dialog.Source()->List();
            ASSERT_EQ(list->ItemCount(), products.Count() - 1);
            for (u16 i = 1; i < products.Count(); ++i)
                EXPECT_STREQ(list->Items().At(u16(i - 1))->GetCaption(), products.At(i)->GetName());
            EXPECT_EQ(dialog.SelectedProduct(), ProductAt(1));
            EXPECT_EQ(dialog.Cost().GetMoney(), 0);
            EXPECT_FALSE(dialog.AcceptButton()->IsEnabled());
            list->SelectIndex(1);
            Product* other = ProductAt(2);
            ASSERT_EQ(dialog.SelectedProduct(), other);
            const i16 share = land->GetAreaShare();
            EXPECT_EQ(dialog.Cost().GetMoney(), ProductionDialog::ChangeCost(other->GetCost(), share));
            const u16 output =
                ProductionDialog::Output(other->GetAvgQuantity(), share, land->GetProductionLevel());
            EXPECT_EQ(dialog.GetOutput().Find(other)->GetQuantity(),
                      other->GetMaxQuantity() ? std::min(output, other->GetMaxQuantity()) : 0);
            EXPECT_STREQ(dynamic_cast<Label*>(dialog.FindChild("EfficiencyLabel"))->ShownText(),
                         (std::to_string(land->GetProductionLevel()) + "%").c_str());
            EXPECT_TRUE(dialog.AcceptButton()->IsEnabled());
            person->GetStock().SetMoney(0);
            list->SelectIndex(0);
            list->SelectIndex(1);
            EXPECT_EQ(dialog.AcceptButton()->IsEnabled(), dialog.Cost().GetMoney() == 0)
                << "a price the treasury does not cover";
        });
}

// A land making the first product, at the first showing: nothing selected, no price, no output,
// nothing to accept.
TEST_F(ProductionDialogTest, WithNothingSelectedNothingCanBeAccepted)
{
    Start();
    land->SetProduction(ProductAt(0));
    person->GetStock().SetMoney(60000);
    Change(
        [&](ProductionDialog& dialog)
        {
            EXPECT_EQ(dialog.Source()->List()->SelectedIndex(), -1);
            EXPECT_EQ(dialog.SelectedProduct(), nullptr);
            EXPECT_EQ(dialog.Cost().GetMoney(), 0);
            EXPECT_TRUE(dialog.GetOutput().IsEmpty());
            EXPECT_FALSE(dialog.AcceptButton()->IsEnabled());
        });
    EXPECT_EQ(land->GetProduct(), ProductAt(0));
}

// Accepting a change pays its price, sets the land's production and closes the dialog.
TEST_F(ProductionDialogTest, AnAcceptedChangeIsPaidAndApplied)
{
    Start();
    land->SetProduction(ProductAt(1));
    person->GetStock().SetMoney(60000);
    u16 price = 0;
    Change(
        [&](ProductionDialog& dialog)
        {
            dialog.Source()->List()->SelectIndex(1);
            price = dialog.Cost().GetMoney();
        },
        "0 wait @ProductionDialog 1000\n+300 tap @ProductionDialog.BottomFrame.ButtonsFrame.AcceptButton\n");
    EXPECT_FALSE(ProductionDialog::Current()->IsOpen());
    EXPECT_EQ(land->GetProduct(), ProductAt(2));
    EXPECT_EQ(person->GetStock().GetMoney(), 60000 - price);
}

// Golden pictures of a priced change on the small and the large screen.
TEST_F(ProductionDialogTest, TheDialogLooksAsCommitted)
{
    for (const auto& [width, height] : {std::pair<i16, i16>{240, 320}, std::pair<i16, i16>{480, 640}})
    {
        SessionFixture::Start({.width = width, .height = height});
        land = person->GetLands().At(0);
        Session::SetSelectedLand(land);
        land->SetProduction(ProductAt(1));
        person->GetStock().SetMoney(60000);
        Golden("production-dialog", "ProductionDialog",
               [&]
               {
                   After(100, [] { ProductionDialog::Current()->Source()->List()->SelectIndex(1); });
                   MapScreen::Current()->FindAction("Production")->ExecuteNoArg();
               });
    }
}
