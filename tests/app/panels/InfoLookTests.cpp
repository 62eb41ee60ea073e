/*
 * Checks how the supplies and army panels measure and draw their quantities. Each test builds a
 * panel from a one-line record through the fixture's Make, gives it a stock, an army or a scouting
 * report, and then either compares Width and Height with widths built from the font's text widths
 * or reads screen pixels after ui.Update. Expected widths are sums of fixed pixel counts (4, 2 and
 * 3) and text widths, the same pieces in every test. The last test loads looks directly and checks
 * how their spaces are read and then copied into a derived look.
 */
#include "app/panels/ArmyInfo.h"
#include "app/panels/ArmyInfoLook.h"
#include "app/panels/SuppliesInfo.h"
#include "app/panels/SuppliesInfoLook.h"
#include "foundation/datatree/Node.h"
#include "tests/app/panels/PanelFixture.h"
#include "tests/world/support/TestWorld.h"
#include "ui/looks/Style.h"
#include "ui/looks/StyleManager.h"
#include "world/economy/Resource.h"
#include "world/players/LandIntel.h"

#include <string>

namespace
{
// These are the pixel colours the tests expect: Red at the origin of each supplies item's icon,
// Yellow at the army panel's history icon, and Ground where the panel draws nothing.
const u16 Red = Color(248, 0, 0).ToRGB565();
const u16 Yellow = Color(248, 252, 0).ToRGB565();
const u16 Ground = Color(0, 0, 128).ToRGB565();

class InfoLookTest : public PanelFixture
{
protected:
    // Builds a stock whose slots 0, 1 and 2 hold the given quantities; the filter test finds slot
    // 1 shown as the resource named "Wood".
    Stock Supplies(u16 gold, u16 wood, u16 food)
    {
        Stock stock;
        stock.Set(0, gold);
        stock.Set(1, wood);
        stock.Set(2, food);
        return stock;
    }
};
} // namespace

TEST_F(InfoLookTest, SuppliesShowTheirQuantitiesOnOneRowWhenAutoSized)
{
    const Stock stock = Supplies(10, 0, 5);
    const Stock zeroes = Supplies(0, 0, 0);
    struct Case
    {
        const char* record;
        const Stock* shown;
        i16 width;
    };
    // Zero quantities are left out unless the record sets ShowZeroes, so Supplies(10, 0, 5) gives
    // the row "10", "5", and with ShowZeroes it gives "10", "0", "5".
    const Case cases[] = {
        {"S: SuppliesInfo(0, 0, 0, 0);", &stock, RowWidth({"10", "5"})},
        {"S: SuppliesInfo(0, 0, 0, 0) { .ShowZeroes; }", &stock, RowWidth({"10", "0", "5"})},
        // Only zeroes, hidden: the empty text; shown: every one.
        {"S: SuppliesInfo(0, 0, 0, 0);", &zeroes, TextWidthOf("NoSupplies")},
        {"S: SuppliesInfo(0, 0, 0, 0) { .ShowZeroes; }", &zeroes, RowWidth({"0", "0", "0"})},
        {"S: SuppliesInfo(0, 0, 0, 0) { .EmptyText(\"None\"); }", &zeroes, TextWidthOf("None")},
        // No stock at all: the null text.
        {"S: SuppliesInfo(0, 0, 0, 0);", nullptr, TextWidthOf("UnknownSupplies")},
        // The extra space belongs to the icon-and-name looks only.
        {"S: SuppliesInfo(0, 0, 0, 0) { .ExtraSpace(9); }", &stock, RowWidth({"10", "5"})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        auto* panel = Make<SuppliesInfo>(c.record);
        panel->SetStock(c.shown);
        EXPECT_EQ(panel->Width(), c.width);
        // Auto-sized, every case stays one font line high, the text-only ones included.
        EXPECT_EQ(panel->Height(), FontHeight());
        delete panel;
    }
}

TEST_F(InfoLookTest, AFilterLimitsTheItemsToItsSupplies)
{
    const Stock stock = Supplies(10, 20, 0);
    auto* panel = Make<SuppliesInfo>("S: SuppliesInfo(0, 0, 0, 0);");
    // Gold is outside the filter and food is zero, so only wood's 20 is shown.
    panel->Filter().Append(world->FindResource("Wood"));
    panel->Filter().Append(world->FindResource("Food"));
    panel->SetStock(&stock);
    EXPECT_EQ(panel->Width(), RowWidth({"20"}));
    // Only zeroes pass the filter: the empty text.
    panel->Filter().Remove(world->FindResource("Wood"));
    // The filter changed after SetStock, so the panel is measured again only through UpdateInfo.
    panel->UpdateInfo();
    EXPECT_EQ(panel->Width(), TextWidthOf("NoSupplies"));
}

TEST_F(InfoLookTest, ItemsWrapToARowVPixelsLowerWhenTheNextWouldPassTheWidth)
{
    const Stock stock = Supplies(10, 0, 5);
    const i16 oneRow = RowWidth({"10", "5"});
    // The second icon starts after the first item's 4 + 2 pixels, its text "10" and 3 more pixels;
    // at one pixel narrower than a single row it moves to x 0, 8 pixels down.
    const i16 second = i16(4 + 2 + TextWidthOf("10") + 3);
    struct Case
    {
        i16 width;
        Point secondIcon;
    };
    const Case cases[] = {
        {oneRow, Point(second, 0)},
        {i16(oneRow - 1), Point(0, 8)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        // The panel sits at (10, 10), so each expected pixel is offset by that origin.
        const std::string record = "S: SuppliesInfo(10, 10, " + std::to_string(c.width) + ", 40);";
        auto* panel = Make<SuppliesInfo>(record.c_str());
        panel->SetStock(&stock);
        ui.Update();
        EXPECT_EQ(panel->Width(), c.width);
        EXPECT_EQ(ui.screen.Pixel(10, 10), Red);
        EXPECT_EQ(ui.screen.Pixel(i16(10 + c.secondIcon.x), i16(10 + c.secondIcon.y)), Red);
        delete panel;
        ui.Update();
    }
    // An item wider than the panel starts on the first row, not below an empty one.
    auto* narrow = Make<SuppliesInfo>("S: SuppliesInfo(10, 10, 5, 40);");
    narrow->SetStock(&stock);
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(10, 10), Red);
    // Width 5 fits no item, yet "10" still takes the first row at y 10 and "5" wraps to y 18.
    EXPECT_EQ(ui.screen.Pixel(10, 18), Red);
    delete narrow;
}

TEST_F(InfoLookTest, AnArmyShowsItsCountsAndAScoutingReportItsAge)
{
    const Army army = MakeArmy(3, 0, 7);
    const Army none = MakeArmy(0, 0, 0);
    Land* land = MakeLand("Moor { Name (\"Moor\"); }");
    session->turn = 5;
    LandIntel fresh(land);
    // The turn is 5: a report from turn 5 shows no age, and one from turn 2 is 3 turns old.
    fresh.Update(army, 5);
    LandIntel old(land);
    old.Update(army, 2);
    LandIntel oldEmpty(land);
    oldEmpty.Update(none, 2);
    // The age adds 3 pixels, a 4-pixel icon, 2 pixels and the text "3" (5 - 2) after the row.
    const i16 age = i16(3 + 4 + 2 + TextWidthOf("3"));
    struct Case
    {
        const char* name;
        const Army* army;
        const LandIntel* intel;
        i16 width;
    };
    const Case cases[] = {
        {"army", &army, nullptr, RowWidth({"3", "7"})},
        {"no troops", &none, nullptr, TextWidthOf("NoForces")},
        {"nothing", nullptr, nullptr, TextWidthOf("UnknownForces")},
        {"report of this turn", nullptr, &fresh, RowWidth({"3", "7"})},
        {"report three turns old", nullptr, &old, i16(RowWidth({"3", "7"}) + age)},
        {"empty report three turns old", nullptr, &oldEmpty, i16(TextWidthOf("NoForces") + age)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* panel = Make<ArmyInfo>("A: ArmyInfo(10, 10, 0, 0);");
        if (c.intel)
            panel->SetIntel(c.intel);
        else
            panel->SetArmy(c.army);
        EXPECT_EQ(panel->Width(), c.width);
        EXPECT_EQ(panel->Height(), FontHeight());
        delete panel;
    }

    // The history icon stands after the items, then the age.
    auto* panel = Make<ArmyInfo>("A: ArmyInfo(10, 10, 0, 0);");
    panel->SetIntel(&old);
    ui.Update();
    // The history icon starts 3 pixels after the items' row, and the pixel just before it is still
    // ground.
    const i16 icon = i16(10 + RowWidth({"3", "7"}) + 3);
    EXPECT_EQ(ui.screen.Pixel(icon, 10), Yellow);
    EXPECT_EQ(ui.screen.Pixel(i16(icon - 1), 10), Ground);
    // An army given later replaces the report, and its age.
    panel->SetArmy(&army);
    EXPECT_EQ(panel->GetIntel(), nullptr);
    EXPECT_EQ(panel->Width(), RowWidth({"3", "7"}));
    delete panel;
}

TEST_F(InfoLookTest, SpacesAreReadFromTheLooksRecordOnlyAndNeverNegative)
{
    const Node* node = ui.Load("Odd: SuppliesInfo { IconSpace(-4); HorizSpace(5); .IconSpace(30); }");
    Style* style =
        kit.AddStyle(ui, "Spaces: Style { Window { } Odd: ArmyInfo { IconSpace(-4); HorizSpace(5); } }");
    // The look's own record gives IconSpace -4, read as 0, and HorizSpace 5; VertSpace is absent
    // and stays 0.
    auto* look = dynamic_cast<ArmyInfoLook*>(style->FindLook("Odd"));
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->IconSpace(), 0);
    EXPECT_EQ(look->HorizSpace(), 5);
    EXPECT_EQ(look->VertSpace(), 0);
    // A look derived with a record of its own keeps the spaces it was copied from.
    Look* derived = StyleManager::Current()->DeriveLook(*look, *node);
    auto* copy = dynamic_cast<ArmyInfoLook*>(derived);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->HorizSpace(), 5);
    EXPECT_EQ(copy->IconSpace(), 0);
    delete derived;
}
