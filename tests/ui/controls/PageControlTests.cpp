/*
 * Tests PageControl: pages and their tabs read from a record, which page shows first, how the tabs
 * frame and page frame are placed, tapping tabs, pages added in code, and deleting pages, frames
 * and the whole form. MakeControl wraps the given children in a PageControl record, 120 x 100 at
 * the screen's corner, and ShownName gives the active page's name or "none".
 */
#include "media/fonts/TextLayout.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/Page.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/PageTab.h"
#include "ui/controls/TabsFrame.h"
#include "ui/events/StylusEvent.h"
#include "ui/looks/PageTabLook.h"

#include <string>

namespace
{
// Tabs 10 high, as wide as their caption (Blocks: 3 pixels and 1 of tracking a letter) plus 4.
const char* const PageStyle = R"(Pages: Style
{
    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); }
    PageTab { .Height(10); .ExtraSpace(4); .IconSpace(6); .BackColor(0, 252, 0); .ForeColor(248, 0, 0); }
})";

using namespace control_colors;

class PageControlTest : public ControlFixture
{
protected:
    void SetUp() override { UseStyle(PageStyle, "Pages"); }

    PageControl* MakeControl(const char* body)
    {
        const std::string text = std::string("Pages: PageControl(0, 0, 120, 100) { ") + body + " }";
        return Make<PageControl>(text.c_str());
    }

    static const char* ShownName(const PageControl& control)
    {
        return control.ActivePage() ? control.ActivePage()->Name() : "none";
    }
};
} // namespace

TEST_F(PageControlTest, PagesComeFromTheRecordAndTheFirstDefaultShows)
{
    // The record mixes a TabsFrame, three pages and an extra FlatControl that is not a page.
    PageControl* control = MakeControl(R"(
        TabsFrame(0, 12, alClient);
        One: Page("One") { A: FlatControl(0, 0, 10, 10); }
        Two: Page("Two") { .Default; .Align(alLeft); }
        Three: Page("Three") { .Default; }
        Extra: FlatControl(0, 0, 5, 5);)");
    ASSERT_EQ(control->Pages().Count(), 3);
    EXPECT_STREQ(ShownName(*control), "Two") << "the first default wins";
    for (Page* page : control->Pages())
    {
        // Exactly one page, the active one, is visible.
        EXPECT_EQ(page->IsVisible(), page == control->ActivePage());
        EXPECT_EQ(page->Align(), alClient) << "a page's own Align is ignored";
    }
    // The shown page fills the page frame.
    EXPECT_TRUE(control->ActivePage()->Extent().Equals(control->PageFrame()->Extent()));
    EXPECT_NE(control->Pages().At(0)->FindChild("A"), nullptr);
    EXPECT_NE(control->FindChild("Extra"), nullptr) << "the frame's own children stay";
    TabsFrame* tabs = control->GetTabsFrame();
    EXPECT_EQ(tabs->Align(), alTop) << "alClient becomes alTop";
    ASSERT_EQ(tabs->Tabs().Count(), 3);
    // A row of tabs from the left, each as wide as its caption and the extra space.
    PageTab* first = tabs->Tabs().At(0);
    // A tab is the measured caption plus the style's extra space of 4.
    const i16 width = i16(TextWidth(kit.graphics.FindFont("Kit.Blocks"), "One") + 4);
    EXPECT_EQ(first->Align(), alLeft);
    EXPECT_EQ(first->Width(), width);
    // Tabs take the 12 given to the tabs frame in the record, not the style's height of 10.
    EXPECT_EQ(first->Height(), 12);
    // The second tab starts where the first ends.
    EXPECT_EQ(tabs->Tabs().At(1)->Origin().x, width);

    // The tab of the page shown is filled and outlined.
    ui.Update();
    // The shown tab is Two's; its origin pixel is the red outline and one pixel in is the green
    // fill.
    const Point at = control->Pages().At(1)->Tab()->Origin();
    EXPECT_EQ(ui.screen.Pixel(at.x, at.y), Red);
    EXPECT_EQ(ui.screen.Pixel(i16(at.x + 1), i16(at.y + 1)), Green);
}

TEST_F(PageControlTest, TappingATabShowsItsPageAndTheShownTabLetsThePressPass)
{
    PageControl* control = MakeControl(R"(
        TabsFrame(30, 0, alLeft);
        One: Page("One");
        Two: Page("Two");)");
    EXPECT_STREQ(ShownName(*control), "none") << "no page without a default";
    TabsFrame* tabs = control->GetTabsFrame();
    EXPECT_EQ(tabs->Align(), alLeft);
    PageTab* second = tabs->Tabs().At(1);
    EXPECT_EQ(second->Align(), alTop) << "a column of tabs stacks from the top";
    EXPECT_EQ(second->Origin().y, 10);

    // With tabs 10 high stacked from y 0 in the left column, (2, 12) falls on the second tab and
    // (2, 2) on the first.
    Tap(2, 12);
    EXPECT_STREQ(ShownName(*control), "Two");
    EXPECT_TRUE(control->Pages().At(1)->IsVisible());
    Tap(2, 2);
    EXPECT_STREQ(ShownName(*control), "One");
    EXPECT_FALSE(control->Pages().At(1)->IsVisible());

    StylusEvent press(Point(2, 2));
    // Called directly on the tab of the page already shown, StylusDown returns false.
    EXPECT_FALSE(tabs->Tabs().At(0)->StylusDown(press)) << "the shown page's tab takes no press";
}

TEST_F(PageControlTest, WithoutATabsFrameTheTabsGetARowAtTheTop)
{
    PageControl* control = MakeControl(R"(
        One: Page("One") { .Default; }
        Two: Page("Two");)");
    // The record has no TabsFrame, so the control makes one.
    TabsFrame* tabs = control->GetTabsFrame();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->Align(), alTop);
    EXPECT_EQ(tabs->Height(), 10) << "as high as its tabs";
    ASSERT_NE(control->PageFrame(), nullptr);
    // The page frame fills the rest, from y 10 and 100 - 10 = 90 high.
    EXPECT_EQ(control->PageFrame()->Origin().y, 10);
    EXPECT_EQ(control->PageFrame()->Height(), 90);
    EXPECT_STREQ(ShownName(*control), "One");

    // Pages made in code join the same frames.
    auto* three = new Page(control, "Three", nullptr);
    EXPECT_EQ(control->Pages().Count(), 3);
    // Activating the new page hides the one shown before.
    three->Activate();
    EXPECT_EQ(control->ActivePage(), three);
    EXPECT_FALSE(control->Pages().At(0)->IsVisible());
}

TEST_F(PageControlTest, DeletingPagesTakesTheirTabsAndTheActivePageWithThem)
{
    PageControl* control = MakeControl(R"(
        One: Page("One") { .Default; }
        Two: Page("Two");)");
    Page* one = control->Pages().At(0);
    // Deleting the active page removes it and its tab, and leaves no page active rather than
    // choosing another.
    delete one;
    EXPECT_EQ(control->Pages().Count(), 1);
    EXPECT_EQ(control->ActivePage(), nullptr);
    EXPECT_EQ(control->GetTabsFrame()->Tabs().Count(), 1);
    // ActivateFirst then shows the first page that remains.
    control->ActivateFirst();
    EXPECT_STREQ(ShownName(*control), "Two");

    // The tabs frame going first leaves the page without a tab; the control going last is safe.
    delete control->GetTabsFrame();
    EXPECT_EQ(control->Pages().At(0)->Tab(), nullptr);
    delete control;
    // Updating after the deletions draws the screen without the control.
    ui.Update();
}

TEST_F(PageControlTest, AFormThatGoesTakesItsPagesAndTabsWithIt)
{
    // The page frame is deleted before the tabs frame (children go last first), so each page takes
    // its tab from a tabs frame still standing while the form part is already gone.
    Form* dialog = ui.ShowForm("Holder: FlatDialog(0, 0, 200, 200) { .Style(Pages); }");
    const Node* record = ui.Load(R"(Pages: PageControl(0, 0, 120, 100) {
        TabsFrame(alTop);
        PageFrame;
        One: Page("One") { .Default; Edit: FlatControl(0, 0, 10, 10); }
        Two: Page("Two");
    })");
    ASSERT_NE(record, nullptr);
    // CreateControl builds the control inside the dialog from the loaded record.
    auto* control = dynamic_cast<PageControl*>(ui.App().CreateControl(dialog, *record));
    ASSERT_NE(control, nullptr);
    ui.Update();
    ASSERT_EQ(control->GetTabsFrame()->Tabs().Count(), 2);
    // The tabs report the dialog as their form.
    ASSERT_EQ(control->GetTabsFrame()->Tabs().At(0)->GetForm(), dialog);
    delete dialog;
    // After the dialog and everything in it is deleted, one form is still counted.
    EXPECT_EQ(ui.App().FormCount(), 1);
    ui.Update();
}
