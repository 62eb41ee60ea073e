#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/Bevel.h"
#include "ui/controls/Panel.h"
#include "ui/controls/ProgressBar.h"
#include "ui/looks/PanelLook.h"
#include "ui/looks/ProgressBarLook.h"

#include <climits>
#include <string>

namespace
{
const char* const PanelStyle = R"(Panels: Style
{
    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); .BackColor(248, 0, 0); }
    Panel { .BackColor(0, 252, 0); }
    Framed : Panel { .Bitmap(Kit.Frame); .Bevel(1); }
    ProgressBar { .Bitmap(Kit.Bar); }
    Plain : ProgressBar { .Bitmap; .Shadow; }
})";

using namespace control_colors;

class PanelTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // Empty row: red caps, yellow middle; full row: blue left cap, white middle, green right cap.
        kit.AddPicture("Bar", {"rryyrr", "rryyrr", "bb##gg", "bb##gg"}, false);
        kit.AddPicture("Frame", {"bbb", "b#b", "bbb"}, false);
        UseStyle(PanelStyle, "Panels");
    }

    // The colours of row y from x 0 to width - 1, one letter each: r, y, b, w (white), g, . (other).
    std::string Row(i16 y, i16 width)
    {
        std::string row;
        for (i16 x = 0; x < width; ++x)
        {
            const u16 pixel = ui.screen.Pixel(x, y);
            row += pixel == Red      ? 'r'
                   : pixel == Yellow ? 'y'
                   : pixel == Blue   ? 'b'
                   : pixel == White  ? 'w'
                   : pixel == Green  ? 'g'
                                     : '.';
        }
        return row;
    }
};
} // namespace

// Every panel is a "Panel", whatever class its record names (".Class", an alias of Panel), and
// covers itself from the style's "Panel" look; one that should look otherwise gives its own
// ".Look", made from the panel's.
TEST_F(PanelTest, APanelCoversItselfFromItsLook)
{
    ui.App().RegisterAliases(*ui.Load("Classes { Boxed : Panel; }"));
    for (const char* record :
         {"P: Panel(0, 0, 20, 10);", "P: Panel(0, 0, 20, 10) { .Class(Framed); }", "P: Boxed(0, 0, 20, 10);"})
    {
        SCOPED_TRACE(record);
        auto* panel = Make<Panel>(record);
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->ClassName(), "Panel");
        EXPECT_FALSE(panel->IsTransparent()) << "a panel starts opaque";
        EXPECT_TRUE(ui.screen.IsFilled(Rect(0, 0, 20, 10), Green));
        delete panel;
        ui.Update();
    }

    // A bitmap is a nine-part frame: blue rim, white inside.
    auto* framed = Make<Panel>("P: Panel(0, 0, 20, 10) { .Look { .Bitmap(Kit.Frame); .Bevel(1); } }");
    EXPECT_STREQ(framed->ClassName(), "Panel");
    EXPECT_EQ(ui.screen.Pixel(0, 0), Blue);
    EXPECT_EQ(ui.screen.Pixel(19, 9), Blue);
    EXPECT_TRUE(ui.screen.IsFilled(Rect(1, 1, 18, 8), White));
}

TEST_F(PanelTest, TheBarFillsInProportionWithItsCapsInProportion)
{
    struct Case
    {
        i32 maximum;
        i32 position;
        const char* row;
    };
    // Bar 30 wide; the source caps are 2 pixels. A fill of 3 draws caps of 1; a full bar keeps the
    // caps 2 wide (never a third of the fill, which would read outside the picture).
    const Case cases[] = {
        {100, 0, "rryyyyyyyyyyyyyyyyyyyyyyyyyyrr"},   {100, 1, "rryyyyyyyyyyyyyyyyyyyyyyyyyyrr"},
        {100, 10, "bwgyyyyyyyyyyyyyyyyyyyyyyyyyrr"},  {100, 50, "bbwwwwwwwwwwwggyyyyyyyyyyyyyrr"},
        {100, 100, "bbwwwwwwwwwwwwwwwwwwwwwwwwwwgg"}, {100, 150, "bbwwwwwwwwwwwwwwwwwwwwwwwwwwgg"},
        {0, 5, "bbwwwwwwwwwwwwwwwwwwwwwwwwwwgg"},     {100, -5, "rryyyyyyyyyyyyyyyyyyyyyyyyyyrr"},
    };
    auto* bar = Make<ProgressBar>("B: ProgressBar(0, 0, 30, 2);");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.maximum) + " " + std::to_string(c.position));
        bar->SetMaximum(c.maximum);
        bar->SetPosition(c.position);
        ui.Update();
        EXPECT_EQ(Row(0, 30), c.row);
        EXPECT_EQ(Row(1, 30), c.row);
    }
}

TEST_F(PanelTest, TheFilledWidthNeverOverflows)
{
    EXPECT_EQ(ProgressBar::FilledWidth(300, INT_MAX, INT_MAX), 300);
    EXPECT_EQ(ProgressBar::FilledWidth(300, INT_MAX, INT_MAX / 2), 149);
    EXPECT_EQ(ProgressBar::FilledWidth(30000, 100000, 90000), 27000);
    EXPECT_EQ(ProgressBar::FilledWidth(0, 100, 50), 0);
    EXPECT_EQ(ProgressBar::FilledWidth(30, 0, 0), 0);
}

TEST_F(PanelTest, TheCaptionIsFilledWithTheMaximumFirst)
{
    auto* bar = Make<ProgressBar>("B: ProgressBar(0, 0, 60, 12) { .Caption(\"%d/%d\"); .Class(Plain); }");
    bar->SetPosition(40);
    EXPECT_STREQ(bar->Text(), "100/40");
    bar->SetMaximum(250);
    EXPECT_STREQ(bar->Text(), "250/40");
    ui.Update();
    // Centred text in white over the ground (the plain look draws no bar).
    EXPECT_NE(ui.screen.Pixel(30, 5), Ground);
    bar->SetMaximum(0);
    ui.Update();
    EXPECT_TRUE(ui.screen.IsFilled(Rect(0, 0, 60, 12), Ground)) << "no text without a maximum";

    auto* other = Make<ProgressBar>("C: ProgressBar(0, 20, 60, 12) { .Caption(\"%s%%\"); }");
    EXPECT_STREQ(other->Text(), "%s%%") << "a caption that asks for other arguments shows as written";
    other->SetCaption(nullptr);
    EXPECT_STREQ(other->Text(), "");
}

TEST_F(PanelTest, ABevelIsATwoPixelEtchedLineAlongItsEdge)
{
    struct Case
    {
        const char* record;
        Size size;
        bool drawn;
        bool whiteFirst;
        bool horizontal;
    };
    const Case cases[] = {
        {"B: Bevel(alTop, bsRaised);", Size(40, 2), true, true, true},
        {"B: Bevel(alBottom, bsLowered);", Size(40, 2), true, false, true},
        {"B: Bevel(alLeft, Other);", Size(2, 20), true, false, false},
        {"B: Bevel(alRight, bsRaised);", Size(2, 20), true, true, false},
        {"B: Bevel(alClient, bsRaised);", Size(40, 20), false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        const std::string text =
            std::string("Box: FlatFrame(0, 0, 40, 20) { .Color(0, 0, 128); ") + c.record + " }";
        auto* box = Make<Frame>(text.c_str());
        auto* bevel = dynamic_cast<Bevel*>(box->FindChild("B"));
        ASSERT_NE(bevel, nullptr);
        EXPECT_TRUE(bevel->Extent().Equals(c.size));
        const Point at = bevel->Origin();
        const Point next = c.horizontal ? Point(at.x, i16(at.y + 1)) : Point(i16(at.x + 1), at.y);
        const Color first(ui.screen.Pixel(at.x, at.y));
        const Color second(ui.screen.Pixel(next.x, next.y));
        if (!c.drawn)
        {
            EXPECT_TRUE(ui.screen.IsFilled(Rect(0, 0, 40, 20), Ground));
        }
        else
        {
            // Blended at opacity 20: white lightens the ground a little, black darkens it.
            const Color& white = c.whiteFirst ? first : second;
            const Color& black = c.whiteFirst ? second : first;
            EXPECT_GT(white.Red(), 0);
            EXPECT_LT(white.Red(), 40);
            EXPECT_EQ(black.Red(), 0);
            EXPECT_LT(black.Blue(), Color(Ground).Blue());
        }
        delete box;
        ui.Update();
    }
}
