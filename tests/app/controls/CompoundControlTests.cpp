/*
 * Drives the game's compound controls (transfer, recruit, trade, allocate, value and page buttons)
 * through the actions their class records wire to spins and buttons. For each action it checks the
 * resulting values, the labels that show them and which spins stay enabled. A table row is one
 * action: its name, two values before, the two expected after and how often Default fired. Run
 * finds the named action, executes it with no argument and returns the count from a Default
 * counter attached first, so a row shows whether an action that changes nothing still fires. The
 * fixture's ControlRecords supply each control's children and wiring.
 */
#include "app/controls/AllocateControl.h"
#include "app/controls/PageButtons.h"
#include "app/controls/RecruitControl.h"
#include "app/controls/SpinControl.h"
#include "app/controls/TradeControl.h"
#include "app/controls/TransferControl.h"
#include "app/controls/ValueControl.h"
#include "app/panels/EntityInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "media/pictures/Icon.h"
#include "tests/app/controls/ControlsFixture.h"
#include "ui/actions/Action.h"
#include "ui/app/LoadWarnings.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "world/economy/Market.h"
#include "world/economy/Resource.h"
#include "world/military/UnitType.h"

#include <string>

namespace
{
class CompoundControlTest : public ControlsFixture
{
protected:
    // Runs the control's action and answers how often "Default" fired.
    int Run(Component& control, const char* action)
    {
        // Attached before the action runs, so the count reflects this call.
        CountingAction& fired = CountDefault(control);
        Action* found = control.FindAction(action);
        // A missing action is reported but not fatal; the count is then whatever fired without it.
        EXPECT_NE(found, nullptr) << action;
        if (found)
            found->ExecuteNoArg();
        return fired.count;
    }

    static std::string Shown(Component& control, const char* label)
    {
        // Gives "(none)" when the child is missing or not a Label, so a wrong name fails the
        // comparison instead of crashing.
        auto* found = dynamic_cast<Label*>(control.FindChild(label));
        return found ? found->ShownText() : "(none)";
    }

    static bool Enabled(Component& control, const char* child)
    {
        // Dereferences the child unchecked, so the name must exist in the class record.
        return control.FindChild(child)->IsEnabled();
    }
};

// One table row: the action, two values before, two expected after and the expected Default count;
// single-value controls keep the second value fixed.
struct PairCase
{
    const char* action;
    u16 first, second;
    u16 firstAfter, secondAfter;
    int fired;
};
} // namespace

TEST_F(CompoundControlTest, TransferMovesTroopsWithinTheTypesMaximum)
{
    // Knights: at most 6 on either side.
    const PairCase cases[] = {
        {"AllGuard", 3, 5, 6, 2, 1},     {"AllCampaign", 3, 5, 2, 6, 1},  {"AllGuard", 0, 0, 0, 0, 1},
        {"MoreGuard", 3, 5, 4, 4, 1},    {"MoreGuard", 6, 2, 6, 2, 0},    {"MoreGuard", 3, 0, 3, 0, 0},
        {"MoreCampaign", 3, 5, 2, 6, 1}, {"MoreCampaign", 2, 6, 2, 6, 0}, {"MoreCampaign", 0, 3, 0, 3, 0},
        {"ShowInfo", 1, 2, 1, 2, 1},
    };
    // Each row builds a fresh control, so no state carries over. AllGuard at 3/5 can move only 3
    // before guard reaches 6, giving 6/2. MoreGuard at 6/2 has no room and at 3/0 has nothing to
    // move, so the values stay and Default does not fire. ShowInfo, from the branch button, fires
    // without moving troops.
    for (const PairCase& c : cases)
    {
        auto* control = Make<TransferControl>("Knights : TransferControl (Knight);");
        ASSERT_NE(control, nullptr);
        control->SetValues(c.first, c.second);
        EXPECT_EQ(Run(*control, c.action), c.fired) << c.action << " " << c.first << "/" << c.second;
        EXPECT_EQ(control->Guard(), c.firstAfter) << c.action << " " << c.first << "/" << c.second;
        EXPECT_EQ(control->Campaign(), c.secondAfter) << c.action << " " << c.first << "/" << c.second;
        EXPECT_EQ(Shown(*control, "GuardLabel"), std::to_string(c.firstAfter));
        EXPECT_EQ(Shown(*control, "CampaignLabel"), std::to_string(c.secondAfter));
    }
}

TEST_F(CompoundControlTest, TransferEnablesASpinOnlyWithSomethingToMoveAndRoomForIt)
{
    auto* control = Make<TransferControl>("Knights : TransferControl (Knight);");
    ASSERT_NE(control, nullptr);
    // The branch button's picture is the icon of the unit type named in the record's argument.
    EXPECT_EQ(dynamic_cast<Button*>(control->FindChild("BranchButton"))->GetPicture(),
              world->FindUnitType("Knight")->GetIcon());
    CountingAction& fired = CountDefault(*control);
    // Traced: at 6/2 guard is full, so its spin is off; at 0/6 campaign is full, so its spin is
    // off. SetValues itself fires no Default.
    control->SetValues(3, 5);
    EXPECT_TRUE(Enabled(*control, "GuardSpin"));
    EXPECT_TRUE(Enabled(*control, "CampaignSpin"));
    control->SetValues(6, 2);
    EXPECT_FALSE(Enabled(*control, "GuardSpin"));
    EXPECT_TRUE(Enabled(*control, "CampaignSpin"));
    control->SetValues(0, 6);
    EXPECT_TRUE(Enabled(*control, "GuardSpin"));
    EXPECT_FALSE(Enabled(*control, "CampaignSpin"));
    EXPECT_EQ(fired.count, 0);

    // The record wires the guard spin's first part to "MoreGuard": a tap moves one troop.
    const Rect spin = control->FindChild("GuardSpin")->ScreenRect();
    // The spin's top-left pixel lies in its first part, which the record wires to MoreGuard: 0/6
    // becomes 1/5.
    Tap(spin.Left(), spin.Top());
    EXPECT_EQ(control->Guard(), 1);
    EXPECT_EQ(control->Campaign(), 5);
    EXPECT_EQ(fired.count, 1);
}

TEST_F(CompoundControlTest, RecruitKeepsItsNumberWithinSixteenBits)
{
    // DecNumber at 0 and IncNumber at 65535 stay put but still fire, so the number saturates at
    // both ends of u16. MinNumber goes to 0; MaxNumber goes to the maximum 7, and from 9 it also
    // falls back to 7.
    const PairCase cases[] = {
        {"DecNumber", 0, 7, 0, 7, 1}, {"DecNumber", 5, 7, 4, 7, 1}, {"IncNumber", 65535, 7, 65535, 7, 1},
        {"IncNumber", 5, 7, 6, 7, 1}, {"MinNumber", 5, 7, 0, 7, 1}, {"MaxNumber", 5, 7, 7, 7, 1},
        {"MaxNumber", 9, 7, 7, 7, 1},
    };
    for (const PairCase& c : cases)
    {
        auto* control = Make<RecruitControl>("Archers : RecruitControl (Archer);");
        ASSERT_NE(control, nullptr);
        control->SetNumber(c.first);
        control->SetMaximum(c.second);
        EXPECT_EQ(Run(*control, c.action), c.fired) << c.action << " " << c.first;
        EXPECT_EQ(control->Number(), c.firstAfter) << c.action << " " << c.first;
        EXPECT_EQ(Shown(*control, "NumberLabel"), std::to_string(c.firstAfter));
    }
    auto* archers = Make<RecruitControl>("Archers : RecruitControl (Archer);");
    // The Cost child shows the unit type's own cost stock, compared by address.
    EXPECT_EQ(dynamic_cast<SuppliesInfo*>(archers->FindChild("Cost"))->GetStock(),
              &world->FindUnitType("Archer")->GetCost());
    // A new recruit control starts at 0.
    EXPECT_EQ(Shown(*archers, "NumberLabel"), "0");
}

TEST_F(CompoundControlTest, TradeMovesOnOneAxisWithinSixteenBits)
{
    // Limits: least sell 7, most sell 12, most buy 9.
    const PairCase cases[] = {
        {"SellAll", 0, 5, 0, 0, 1},  {"SellAll", 0, 0, 12, 0, 1}, {"SellAll", 3, 0, 12, 0, 1},
        {"SellMore", 0, 5, 0, 4, 1}, {"SellMore", 3, 0, 4, 0, 1}, {"SellMore", 65535, 0, 65535, 0, 1},
        {"BuyMore", 3, 0, 2, 0, 1},  {"BuyMore", 0, 0, 0, 1, 1},  {"BuyMore", 0, 65535, 0, 65535, 1},
        {"BuyAll", 10, 0, 7, 0, 1},  {"BuyAll", 0, 2, 0, 9, 1},
    };
    // Only one side is non-zero at a time. SellMore at 0/5 lowers the buy to 4 rather than
    // selling, and BuyMore at 3/0 lowers the sell to 2. SellAll at 0/5 only clears the buy; at 0/0
    // or 3/0 it sells the most, 12. BuyAll at 10/0 brings the sell down to the least, 7, and at
    // 0/2 it buys the most, 9. A step at 65535 stays put.
    for (const PairCase& c : cases)
    {
        auto* control = Make<TradeControl>("Wood : TradeControl (Wood);");
        ASSERT_NE(control, nullptr);
        control->SetLimits(7, 12, 9);
        control->SetValues(c.first, c.second);
        EXPECT_EQ(Run(*control, c.action), c.fired) << c.action << " " << c.first << "/" << c.second;
        EXPECT_EQ(control->Sell(), c.firstAfter) << c.action << " " << c.first << "/" << c.second;
        EXPECT_EQ(control->Buy(), c.secondAfter) << c.action << " " << c.first << "/" << c.second;
        EXPECT_EQ(Shown(*control, "SellLabel"), std::to_string(c.firstAfter));
        EXPECT_EQ(Shown(*control, "BuyLabel"), std::to_string(c.secondAfter));
    }
}

TEST_F(CompoundControlTest, ThePriceShowsOneOrTwoNumbersOrNotAvailableWithTheSpinsDisabled)
{
    struct PriceCase
    {
        const char* supply;
        u8 sell, buy;
        const char* shown;
        bool available;
    } cases[] = {
        {"Wood", 3, 3, "3", true},
        {"Wood", 3, 5, "3/5", true},
        {"Wood", 0, 5, "NotAvailable", false},
        {"Food", 4, 0, "NotAvailable", false},
        // Money has no price entry.
        {"Gold", 2, 2, "NotAvailable", false},
    };
    // The market of Anna's player, whose price entries each row overwrites.
    Market& market = anna->GetMarket();
    for (const PriceCase& c : cases)
    {
        // Every entry gets the row's pair, so the supply under test reads it whatever its index.
        for (u16 i = 0; i < market.PriceCount(); ++i)
            market.PriceAt(i)->SetPrices(c.sell, c.buy);
        const std::string record = std::string(c.supply) + " : TradeControl (" + c.supply + ");";
        auto* control = Make<TradeControl>(record.c_str());
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(dynamic_cast<EntityInfo*>(control->FindChild("ValueInfo"))->GetEntity(),
                  static_cast<Entity*>(world->FindResource(c.supply)));
        CountingAction& fired = CountDefault(*control);
        // Equal prices show one number and different ones show "sell/buy". A zero on either side,
        // or a supply without a price entry, is not available and disables both spins.
        control->UpdatePrice();
        EXPECT_EQ(Shown(*control, "PriceLabel"), c.shown) << c.supply;
        EXPECT_EQ(control->IsAvailable(), c.available) << c.supply;
        EXPECT_EQ(Enabled(*control, "SellSpin"), c.available) << c.supply;
        EXPECT_EQ(Enabled(*control, "BuySpin"), c.available) << c.supply;
        // Updating the price fires no Default.
        EXPECT_EQ(fired.count, 0);
    }
}

TEST_F(CompoundControlTest, AllocationStopsAtTheRequiredAmountFirstAndNeverGoesBelowZero)
{
    auto* control = Make<AllocateControl>("Wood : AllocateControl (Wood);");
    ASSERT_NE(control, nullptr);
    control->SetRequired(4);
    control->SetValues(10, 0);
    // The requirement shows through "need %d". With stock 10 and nothing allocated, the stock
    // spin, which moves amounts back to stock, is off.
    EXPECT_EQ(Shown(*control, "RequiredLabel"), "need 4");
    EXPECT_FALSE(Enabled(*control, "StockSpin"));
    EXPECT_TRUE(Enabled(*control, "AllocSpin"));
    // The steps run in sequence on one control, each starting where the last ended. AllAlloc from
    // 10/0 stops at the requirement, 6/4, and a second AllAlloc moves the rest, 0/10. AllStock
    // then returns to 6/4 and then to 10/0. MoreStock at 10/0 has nothing allocated to return.
    const PairCase steps[] = {
        {"AllAlloc", 10, 0, 6, 4, 1},  {"AllAlloc", 6, 4, 0, 10, 1},   {"AllStock", 0, 10, 6, 4, 1},
        {"AllStock", 6, 4, 10, 0, 1},  {"MoreStock", 10, 0, 10, 0, 1}, {"MoreAlloc", 10, 0, 9, 1, 1},
        {"MoreStock", 9, 1, 10, 0, 1}, {"AllAlloc", 10, 0, 6, 4, 1},
    };
    for (const PairCase& c : steps)
    {
        // ASSERT stops the chain once it drifts, since every later row relies on the previous one.
        ASSERT_EQ(control->Stock(), c.first) << c.action;
        ASSERT_EQ(control->Allocated(), c.second) << c.action;
        EXPECT_EQ(Run(*control, c.action), c.fired) << c.action;
        EXPECT_EQ(control->Stock(), c.firstAfter) << c.action;
        EXPECT_EQ(control->Allocated(), c.secondAfter) << c.action;
        EXPECT_EQ(Shown(*control, "StockLabel"), std::to_string(c.firstAfter));
        EXPECT_EQ(Shown(*control, "AllocLabel"), std::to_string(c.secondAfter));
    }
    // At 0/3 there is no stock, so MoreAlloc changes nothing but still fires. The alloc spin is
    // then off and the stock spin on.
    control->SetValues(0, 3);
    EXPECT_EQ(Run(*control, "MoreAlloc"), 1);
    EXPECT_EQ(control->Stock(), 0);
    EXPECT_EQ(control->Allocated(), 3);
    EXPECT_TRUE(Enabled(*control, "StockSpin"));
    EXPECT_FALSE(Enabled(*control, "AllocSpin"));
}

TEST_F(CompoundControlTest, AllocateAllRaisesToTheRequirementOrReturnsEverythingWithoutOne)
{
    struct AllCase
    {
        u16 stock, allocated, required;
        u16 stockAfter, allocatedAfter;
    } cases[] = {
        {10, 0, 4, 6, 4}, {10, 2, 4, 8, 4}, {2, 1, 4, 2, 1}, {10, 5, 4, 10, 5}, {6, 3, 0, 9, 0},
    };
    // 10/2 tops up by 2 to reach 4. 2/1 cannot reach 4 and changes nothing. 10/5 is already above
    // it and stays. With no requirement, 6/3 returns everything allocated to stock, giving 9/0.
    for (const AllCase& c : cases)
    {
        auto* control = Make<AllocateControl>("Wood : AllocateControl (Wood);");
        ASSERT_NE(control, nullptr);
        control->SetRequired(c.required);
        control->SetValues(c.stock, c.allocated);
        CountingAction& fired = CountDefault(*control);
        control->AllocateAll();
        // AllocateAll fires Default once even when nothing moves.
        EXPECT_EQ(fired.count, 1);
        EXPECT_EQ(control->Stock(), c.stockAfter) << c.stock << "/" << c.allocated << "/" << c.required;
        EXPECT_EQ(control->Allocated(), c.allocatedAfter)
            << c.stock << "/" << c.allocated << "/" << c.required;
    }
}

TEST_F(CompoundControlTest, AValueStaysWithinItsRangeAndItsSpinsShowWhereItCanGo)
{
    auto* control = Make<ValueControl>("Amount : ValueControl;");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Shown(*control, "QuantityLabel"), "0 of 0");
    CountingAction& fired = CountDefault(*control);
    control->SetQuantity(4);
    // A range whose minimum 5 is above its maximum 3: quantity 4 ends at 3, and both labels show 3
    // as the top.
    control->SetRange(5, 3);
    EXPECT_EQ(control->Quantity(), 3);
    EXPECT_EQ(Shown(*control, "QuantityLabel"), "3 of 3");
    EXPECT_EQ(Shown(*control, "MaxQuantityLabel"), "max 3");
    control->SetRange(2, 9);
    // Zero is below the new minimum 2, so it is raised to 2; at the minimum only the right spin is
    // enabled.
    control->SetQuantity(0);
    EXPECT_EQ(control->Quantity(), 2);
    EXPECT_FALSE(Enabled(*control, "LeftSpin"));
    EXPECT_TRUE(Enabled(*control, "RightSpin"));
    EXPECT_EQ(fired.count, 0);

    const PairCase cases[] = {
        {"DecQuantity", 2, 0, 2, 0, 1}, {"DecQuantity", 5, 0, 4, 0, 1}, {"IncQuantity", 9, 0, 9, 0, 1},
        {"IncQuantity", 5, 0, 6, 0, 1}, {"MinQuantity", 5, 0, 2, 0, 1}, {"MaxQuantity", 5, 0, 9, 0, 1},
    };
    // DecQuantity at 2 and IncQuantity at 9 stay at the ends but still fire; the last row leaves
    // 9.
    for (const PairCase& c : cases)
    {
        control->SetQuantity(c.first);
        EXPECT_EQ(Run(*control, c.action), c.fired) << c.action << " " << c.first;
        EXPECT_EQ(control->Quantity(), c.firstAfter) << c.action << " " << c.first;
    }
    EXPECT_EQ(Shown(*control, "QuantityLabel"), "9 of 9");
    EXPECT_FALSE(Enabled(*control, "RightSpin"));
}

TEST_F(CompoundControlTest, PageButtonsEnableWhereThereIsAPageAndNeverGoBeforeTheFirstOrPastTheLast)
{
    auto* control = Make<PageButtons>("Pages : PageButtons;");
    ASSERT_NE(control, nullptr);
    // A new control has one page: "1/1" with both buttons disabled.
    EXPECT_EQ(Shown(*control, "PageLabel"), "1/1");
    EXPECT_FALSE(Enabled(*control, "LeftButton"));
    EXPECT_FALSE(Enabled(*control, "RightButton"));
    control->SetPageCount(3);
    control->SetPage(2);
    EXPECT_EQ(Shown(*control, "PageLabel"), "2/3");
    EXPECT_TRUE(Enabled(*control, "LeftButton"));
    EXPECT_TRUE(Enabled(*control, "RightButton"));
    EXPECT_EQ(Run(*control, "DecPage"), 1);
    EXPECT_EQ(control->Page(), 1);
    EXPECT_FALSE(Enabled(*control, "LeftButton"));
    // DecPage on page 1 stays on 1 but still fires.
    EXPECT_EQ(Run(*control, "DecPage"), 1);
    EXPECT_EQ(control->Page(), 1);
    EXPECT_EQ(Shown(*control, "PageLabel"), "1/3");
    EXPECT_EQ(Run(*control, "IncPage"), 1);
    EXPECT_EQ(Run(*control, "IncPage"), 1);
    EXPECT_EQ(control->Page(), 3);
    EXPECT_FALSE(Enabled(*control, "RightButton"));
    // A record may wire a press straight to the action, past the disabled button.
    EXPECT_EQ(Run(*control, "IncPage"), 1);
    EXPECT_EQ(control->Page(), 3);
    EXPECT_EQ(Shown(*control, "PageLabel"), "3/3");
}

TEST_F(CompoundControlTest, ThePlacingRecordAddsToTheClassRecordAndItsValuesAreNoGeometry)
{
    auto* control = Make<PageButtons>(
        "Pages : PageButtons (3, 4, 5, 6) { .TopLeft(10, 20); Extra : Label (0, 0, \"x\"); }");
    ASSERT_NE(control, nullptr);
    // The placing record's TopLeft call moves the control, but its four values leave the class
    // record's 200 x 12 size. Its Extra child is added beside the class record's own children.
    EXPECT_TRUE(control->TopLeft().Equals(Point(10, 20)));
    EXPECT_TRUE(control->Extent().Equals(Size(200, 12)));
    EXPECT_NE(control->FindChild("Extra"), nullptr);
    EXPECT_NE(control->FindChild("PageLabel"), nullptr);
}
