/*
 * Checks how the Application stacks, lays out and repaints forms, using the shared UiHarness
 * fixture to build forms from record text and read back the screen's pixels and copy log. Order
 * lists the stacking from bottom to top, and each test builds its forms and then reads the
 * stacking, the geometry or the screen. Many tests call ui.Update after changing something,
 * because queued paints and dirty areas reach the screen only then, and ClearLog comes before a
 * step whose copies are counted.
 */
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Expected screen pixel values for the forms' pure blue, red and green colours, in the screen's
// 16-bit format.
constexpr u16 RepaintBlue = 0x001F;
constexpr u16 RepaintRed = 0xF800;
constexpr u16 Green = 0x07E0;

// Returns the application's forms as names in the order Forms() yields them, which the tests read
// as bottom to top.
std::vector<std::string> Order(const Application& application)
{
    std::vector<std::string> names;
    for (Form* form : application.Forms())
        names.push_back(form->Name());
    return names;
}

class RepaintTest : public ::testing::Test
{
protected:
    UiHarness ui;
};
} // namespace

TEST_F(RepaintTest, FormsAreStackedByLayerDockingAndAge)
{
    // Forms are made in a scrambled order so that the expected stacking shows each rule at work.
    ui.MakeForm("Popup:FlatPopup(0, 0, 10, 10);");
    ui.MakeForm("FreeDialog:FlatDialog(0, 0, 10, 10);");
    ui.MakeForm("ClientDialog:FlatDialog;");
    ui.MakeForm("TopDialog:FlatDialog(10, 10, alTop);");
    ui.MakeForm("Screen:FlatScreen;");
    ui.MakeForm("Keyboard:FlatPassive(10, 10, alBottom);");
    ui.MakeForm("LaterTopDialog:FlatDialog(10, 10, alTop);");
    ui.MakeForm("LaterFree:FlatDialog(0, 0, 10, 10);");
    // Screens come lowest, then top-docked dialogs by age, then client dialogs, then free dialogs
    // by age, then passive forms, then popups; ClientDialog sits below FreeDialog although it was
    // made later, so docking outranks age.
    EXPECT_EQ(Order(ui.App()),
              (std::vector<std::string>{"Screen", "TopDialog", "LaterTopDialog", "ClientDialog", "FreeDialog",
                                        "LaterFree", "Keyboard", "Popup"}));
}

TEST_F(RepaintTest, DockedFormsNarrowTheFormsAboveThemExceptScreens)
{
    // Only the screen and Bar dock at the top, but the screen's 40-pixel strip moves nothing, as
    // the check on Bar shows.
    Form* screen = ui.ShowForm("Screen:FlatScreen(40, 40, alTop);");
    Form* bar = ui.ShowForm("Bar:FlatDialog(20, 20, alTop);");
    Form* rest = ui.ShowForm("Rest:FlatDialog;");
    Form* keyboard = ui.ShowForm("Keyboard:FlatPassive(30, 30, alBottom);");
    EXPECT_EQ(screen->ScreenRect().Top(), 0);
    EXPECT_EQ(bar->ScreenRect().Top(), 0) << "a screen narrows nothing";
    // Bar's 20-pixel top strip pushes Rest down to y 20, and its height becomes 320 − 20 = 300.
    EXPECT_EQ(rest->ScreenRect().Top(), 20);
    EXPECT_EQ(rest->Height(), 300);
    // The keyboard stacks above Rest, so its bottom strip does not shorten Rest; the keyboard
    // itself sits at 320 − 30 = 290.
    EXPECT_EQ(keyboard->ScreenRect().Top(), 290);
    bar->Hide();
    EXPECT_EQ(rest->ScreenRect().Top(), 0) << "hidden docked forms take no strip";
    EXPECT_EQ(rest->Height(), 320);
}

TEST_F(RepaintTest, EachScreenPixelShowsTheTopmostFormAndIsCopiedFromItOnly)
{
    ui.ShowForm("Screen:FlatScreen { .Color(0, 0, 255); }");
    ui.ShowForm("Low:FlatDialog(20, 20, 100, 100) { .Color(255, 0, 0); }");
    Form* high = ui.ShowForm("High:FlatDialog(60, 60, 100, 100) { .Color(0, 255, 0); }");
    EXPECT_EQ(ui.screen.Pixel(10, 10), RepaintBlue);
    EXPECT_EQ(ui.screen.Pixel(30, 30), RepaintRed);
    EXPECT_EQ(ui.screen.Pixel(70, 70), Green);
    EXPECT_EQ(ui.screen.Pixel(130, 130), Green);
    // High is the topmost form, so all of its 100 × 100 area stays visible.
    EXPECT_EQ(high->VisibleRegion().Area(), 100 * 100);
    // Low spans 20..120 and High starts at 60, so they overlap on 60 × 60 pixels, which leaves Low
    // 10000 − 3600 = 6400 visible.
    EXPECT_EQ(ui.App().FindForm("Low")->VisibleRegion().Area(), 100 * 100 - 60 * 60);

    // A full repaint copies every pixel of the screen exactly once.
    ui.screen.ClearLog();
    ui.App().InvalidateScreen();
    ui.Update();
    // 76800 pixels, the whole 240 × 320 screen.
    EXPECT_EQ(ui.screen.CopiedPixels(), 240u * 320u);
}

TEST_F(RepaintTest, RequestsCoveredByOthersAreDropped)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) { Panel:FlatFrame(0, 0, 80, 80) { "
                             "Child:FlatControl(10, 10, 20, 20); } }");
    Component* panel = form->FindComponent("Panel");
    Component* child = form->FindComponent("Panel.Child");
    // Invalidating a child queues one pending paint on its form.
    child->Invalidate();
    EXPECT_EQ(form->PendingPaintCount(), 1);
    panel->Invalidate();
    EXPECT_EQ(form->PendingPaintCount(), 1) << "the frame's request replaces the child's";
    child->InvalidateRect(Rect(5, 5));
    EXPECT_EQ(form->PendingPaintCount(), 1) << "and covers later ones of the child";
    ui.Update();
    EXPECT_EQ(form->PendingPaintCount(), 0);
    // The child sits at 10,10 inside the panel, so the two 5 × 5 rectangles cover different pixels
    // and both stay queued.
    panel->InvalidateRect(Rect(0, 0, 5, 5));
    child->InvalidateRect(Rect(0, 0, 5, 5));
    EXPECT_EQ(form->PendingPaintCount(), 2);
    // A 40 × 40 rectangle of the panel covers both the panel's earlier rectangle and the child's
    // area at 10..30, so it absorbs the two requests.
    panel->InvalidateRect(Rect(0, 0, 40, 40));
    EXPECT_EQ(form->PendingPaintCount(), 1);
    ui.Update();

    // A frame and its children reach the screen in one copy.
    ui.screen.ClearLog();
    panel->Invalidate();
    ui.Update();
    EXPECT_EQ(ui.screen.Copies().size(), 1u);
}

TEST_F(RepaintTest, AHiddenFormQueuesNothingAndIsPaintedWholeWhenShown)
{
    Form* form =
        ui.MakeForm("Host:FlatDialog(0, 0, 50, 50) { .Color(255, 0, 0); Child:FlatControl(5, 5, 5, 5); }");
    form->FindComponent("Child")->Invalidate();
    // The form is still hidden, so the child's invalidation leaves no pending paint.
    EXPECT_EQ(form->PendingPaintCount(), 0);
    form->Show();
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(1, 1), RepaintRed);
    // (6,6) lies inside the child at 5,5, which draws this value over the host's red once the host
    // is shown.
    EXPECT_EQ(ui.screen.Pixel(6, 6), 0xFFFF);
}

TEST_F(RepaintTest, NinetyNineDirtyRectanglesAreMergedAHundredCopiedAsTheirBoundingBox)
{
    ui.ShowForm("Screen:FlatScreen;");
    for (u16 count : {u16(99), u16(100)})
    {
        SCOPED_TRACE(count);
        ui.screen.ClearLog();
        // One-pixel rectangles two pixels apart: no pair gains by merging.
        for (u16 i = 0; i < count; ++i)
            ui.App().AddDirtyRect(Rect(i16(3 * (i % 50)), i16(3 * (i / 50)), 1, 1));
        ui.Update();
        // The test expects the merge limit to fall between 99 and 100: below it each rectangle is
        // copied by itself.
        if (count < Application::DirtyMergeLimit)
        {
            EXPECT_EQ(ui.screen.Copies().size(), 99u);
            EXPECT_EQ(ui.screen.CopiedPixels(), 99u);
        }
        else
        {
            ASSERT_EQ(ui.screen.Copies().size(), 1u);
            // The bounding box of the 100 rectangles is 148 wide and 4 high (y 0..3), so 592
            // pixels are copied in a single copy.
            EXPECT_EQ(ui.screen.CopiedPixels(), 148u * 4u);
        }
        EXPECT_TRUE(ui.App().DirtyRegion().IsEmpty());
    }
}

TEST_F(RepaintTest, WhileTheDisplayIsSuspendedDirtyAreasAreForgotten)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 50, 50) { Child:FlatControl(5, 5, 5, 5); }");
    // While the screen is suspended, Update empties the application's dirty region without copying
    // anything, and a form's pending paint stays queued until Resume.
    ui.screen.Suspend();
    ui.App().AddDirtyRect(Rect(0, 0, 10, 10));
    form->FindComponent("Child")->Invalidate();
    ui.screen.ClearLog();
    ui.Update();
    EXPECT_TRUE(ui.App().DirtyRegion().IsEmpty());
    EXPECT_EQ(form->PendingPaintCount(), 1) << "pending paints wait in their forms";
    EXPECT_TRUE(ui.screen.Copies().empty());
    ui.screen.Resume();
    ui.Update();
    EXPECT_EQ(form->PendingPaintCount(), 0);
    EXPECT_EQ(ui.screen.Copies().size(), 1u);
}

TEST_F(RepaintTest, ActivatingALowerDialogBringsItUpAndRepaintsATransparentFormItUncovered)
{
    ui.ShowForm("Screen:FlatScreen { .Color(0, 0, 255); }");
    Form* first = ui.ShowForm("First:FlatDialog(0, 0, 100, 100) { .Color(255, 0, 0); }");
    Form* glass = ui.ShowForm("Glass:FlatDialog(50, 50, 100, 100) { .Transparent; .Color(0, 255, 0); }");
    Form* second = ui.ShowForm("Second:FlatDialog(60, 60, 100, 100) { .Color(0, 255, 0); }");
    EXPECT_EQ(ui.screen.Pixel(70, 70), Green);
    EXPECT_EQ(ui.App().ActiveForm(), second);
    const u32 glassPaints = static_cast<FlatForm*>(glass)->paints;
    // Activating First moves it to the top of the stack above Glass and Second, so parts of them
    // that First now covers must be redrawn.
    first->Activate();
    EXPECT_EQ(Order(ui.App()).back(), "First");
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(70, 70), RepaintRed) << "the newly uncovered part is copied";
    // (120,120) lies outside First but inside Second, which still stacks above Glass.
    EXPECT_EQ(ui.screen.Pixel(120, 120), Green);
    EXPECT_GT(static_cast<FlatForm*>(glass)->paints, glassPaints);
    // Through the glass: the screen's blue where it lies over nothing else.
    EXPECT_EQ(ui.screen.Pixel(55, 140), RepaintBlue);
}

TEST_F(RepaintTest, PassiveFormsAndPopupsLeaveTheActiveFormActive)
{
    Form* screen = ui.ShowForm("Screen:FlatScreen;");
    Form* dialog = ui.ShowForm("Dialog:FlatDialog(0, 0, 50, 50);");
    Form* keyboard = ui.ShowForm("Keyboard:FlatPassive(0, 200, 240, 120);");
    EXPECT_EQ(ui.App().ActiveForm(), dialog);
    EXPECT_FALSE(keyboard->IsActive());
    Form* popup = ui.ShowForm("Menu:FlatPopup(0, 0, 30, 30);");
    EXPECT_EQ(ui.App().ActiveForm(), dialog);
    EXPECT_EQ(Order(ui.App()).back(), "Menu");
    dialog->Close();
    // Closing the dialog passes activation to the screen, skipping the keyboard and the popup
    // although both are above it.
    EXPECT_EQ(ui.App().ActiveForm(), screen) << "the topmost visible screen or dialog";
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(RepaintTest, ATransparentDialogShowsTheCurrentPixelsOfTheFormsBelow)
{
    Form* screen = ui.ShowForm("Screen:FlatScreen { .Color(0, 0, 255); }");
    Form* glass = ui.ShowForm("Glass:FlatDialog(10, 10, 50, 50) { .Transparent; .Color(255, 0, 0); "
                              "Solid:FlatControl(20, 20, 10, 10) { .Color(0, 255, 0); } }");
    // The glass's row at y 10 carries its own red, while at (15,15) the blue screen below shows.
    EXPECT_EQ(ui.screen.Pixel(15, 10), RepaintRed) << "the glass's own line";
    EXPECT_EQ(ui.screen.Pixel(15, 15), RepaintBlue) << "the screen below shows through";
    // Solid sits at 20,20 inside the glass, which is 30..40 on the screen.
    EXPECT_EQ(ui.screen.Pixel(35, 35), Green);
    // A change below shows through after the glass repaints.
    static_cast<FlatForm*>(screen)->color = 0xF800;
    screen->Invalidate();
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(15, 15), RepaintRed);
    EXPECT_EQ(ui.screen.Pixel(35, 35), Green);
    // Moved over another form, it shows that form's pixels.
    ui.ShowForm("Other:FlatDialog(100, 100, 100, 100) { .Color(0, 255, 0); }");
    glass->Activate();
    // Moving the glass to 110,110 puts it over Other, whose green shows through, and uncovers the
    // screen's red at (15,15).
    glass->SetPosition(Point(110, 110));
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(115, 115), Green);
    EXPECT_EQ(ui.screen.Pixel(15, 15), RepaintRed);
}
