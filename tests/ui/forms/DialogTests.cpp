/*
 * Tests how a Dialog places itself, reacts to stylus drags, takes its border and title bar from a
 * style, and colours its title by whether it is active. Before each test the fixture loads
 * DialogStyle into the harness. Show builds and shows a form from record text and casts it to
 * Dialog. Drag queues a press, two moves and a lift, then runs the application. Count tallies the
 * screen pixels of one colour inside a rect. Places are compared as text through Place, so a
 * failure prints the coordinates.
 */
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/forms/Dialog.h"
#include "ui/forms/TitleBar.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A dialog's place as "x, y", so that a failed comparison shows it.
std::string Place(const Component* component)
{
    return std::to_string(component->TopLeft().x) + ", " + std::to_string(component->TopLeft().y);
}

// Dialog gives a border of 2 and a blue back colour. TitleBar is 10 high, with red text when
// active and green when inactive. Pane names the 16-high Tall bar as its title class; Plain names
// Odd, which derives from Label and not TitleBar.
const char* const DialogStyle = R"(Dialogs: Style
{
    Dialog { .BackColor(0, 0, 248); .Border(2); }
    TitleBar { .Height(10); .Font(Kit.Blocks); .Active { .TextColor(248, 0, 0); } .Inactive { .TextColor(0, 252, 0); } }
    Tall: TitleBar { .Height(16); }
    Pane: Dialog { .TitleClass(Tall); }
    Odd: Label;
    Plain: Dialog { .TitleClass(Odd); }
})";

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { kit.AddStyle(ui, DialogStyle); }

    Dialog* Show(const char* text)
    {
        // A record that fails or builds some other form gives null here, and the check names the
        // record.
        auto* dialog = dynamic_cast<Dialog*>(ui.ShowForm(text));
        EXPECT_NE(dialog, nullptr) << text;
        return dialog;
    }

    // Presses at the point, moves by the distance and lifts there.
    void Drag(i16 x, i16 y, i16 dx, i16 dy)
    {
        // For example, Drag(80, 170, 10, 10) presses at (80, 170), moves to (85, 175) and then
        // (90, 180), and lifts at (90, 180).
        ui.system.Press(x, y).Move(i16(x + dx / 2), i16(y + dy / 2)).Move(i16(x + dx), i16(y + dy));
        ui.system.Lift(i16(x + dx), i16(y + dy)).Wait(1000);
        ui.Run();
    }

    u32 Count(const Rect& rect, u16 pixel)
    {
        // Pixels are compared as raw u16 values, so callers pass colours converted to RGB565.
        u32 count = 0;
        for (i16 y = rect.Top(); y < rect.Bottom(); ++y)
            for (i16 x = rect.Left(); x < rect.Right(); ++x)
                count += ui.screen.Pixel(x, y) == pixel ? 1 : 0;
        return count;
    }

    UiHarness ui;
    StyleKit kit;
};
} // namespace

TEST_F(DialogTest, ASizedDialogIsCentredAtEveryShowAPlacedOneStaysWhereItWasDragged)
{
    Dialog* centred = Show("Centred: Dialog(100, 60, \"Hi\") { .Style(Dialogs); }");
    EXPECT_TRUE(centred->IsCentered());
    EXPECT_STREQ(centred->GetCaption(), "Hi");
    // A 100 by 60 dialog centred at (70, 130) fits a 240 by 320 screen: (240 - 100) / 2 = 70 and
    // (320 - 60) / 2 = 130.
    EXPECT_EQ(Place(centred), "70, 130");
    // The press lands in the client area below the bar. Free client area still drags the dialog,
    // here by the full (10, 10).
    Drag(80, 170, 10, 10);
    EXPECT_EQ(Place(centred), "80, 140");
    centred->Close();
    centred->Open();
    // Reopening a centred dialog centres it again and drops the dragged place.
    EXPECT_EQ(Place(centred), "70, 130");
    centred->Close();

    Dialog* placed = Show("Placed: Dialog(10, 20, 100, 60, \"There\") { .Style(Dialogs); }");
    EXPECT_FALSE(placed->IsCentered());
    EXPECT_EQ(Place(placed), "10, 20");
    // The title bar has no stylus handling of its own: it drags the dialog.
    Drag(50, 25, -5, 30);
    // The press at (50, 25) is on the bar, which starts at y 22 inside the border. (10, 20) moved
    // by (-5, 30) gives (5, 50).
    EXPECT_EQ(Place(placed), "5, 50");
    placed->Close();
    placed->Open();
    // A placed dialog keeps its dragged place when reopened.
    EXPECT_EQ(Place(placed), "5, 50");
}

// A record's place made for a larger screen: the dialog moves in just far enough to show whole, at
// every show; one larger than the screen stays where it was placed.
TEST_F(DialogTest, APlacedDialogBeyondTheScreensEdgeMovesInToShowWhole)
{
    // Each case gives the expected place at the first show and again after reopening. Below ends
    // at 360, past 320, so y drops to 260. Right ends at 300, past 240, so x drops to 140. Corner
    // is clamped on both axes. Larger is 300 wide, wider than the screen, so its x stays at -10
    // while its y still moves to 0.
    const struct
    {
        const char* record;
        const char* place;
    } cases[] = {
        {"Inside: Dialog(130, 250, 100, 60) { .Style(Dialogs); }", "130, 250"},
        {"Below: Dialog(20, 300, 100, 60) { .Style(Dialogs); }", "20, 260"},
        {"Right: Dialog(200, 10, 100, 60) { .Style(Dialogs); }", "140, 10"},
        {"Corner: Dialog(-30, 400, 100, 60) { .Style(Dialogs); }", "0, 260"},
        {"Larger: Dialog(-10, -10, 300, 60) { .Style(Dialogs); }", "-10, 0"},
    };
    for (const auto& each : cases)
    {
        Dialog* dialog = Show(each.record);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Place(dialog), each.place) << each.record;
        dialog->Close();
        dialog->Open();
        EXPECT_EQ(Place(dialog), each.place) << each.record;
        dialog->Close();
    }
}

TEST_F(DialogTest, CentringKeepsToTheAreaDockedFormsLeave)
{
    // The 40-high form docked at the top leaves 280 rows. The 60-high dialog centres at y 40 +
    // (280 - 60) / 2 = 150, and x stays 70.
    ui.ShowForm("Top: FlatDialog(0, 40, alTop);");
    Dialog* dialog = Show("Centred: Dialog(100, 60) { .Style(Dialogs); }");
    // With no caption in the record, GetCaption gives null.
    EXPECT_EQ(dialog->GetCaption(), nullptr);
    EXPECT_EQ(Place(dialog), "70, 150");
}

TEST_F(DialogTest, OnlyWhatNoChildTakesDragsAndOnlyAFreeMovableDialogMoves)
{
    Dialog* dialog = Show(R"(Box: Dialog(20, 20, 100, 60, "Box")
{
    .Style(Dialogs);
    Knob: FlatControl(10, 20, 20, 20);
})");
    // The child sits at (10, 20) of the client area, inside the border of 2 and below the bar of 10.
    Drag(40, 55, 10, 10);
    // The client area starts at (22, 32), so Knob covers (32, 52) to (52, 72). The press at (40,
    // 55) hits Knob, and no drag starts.
    EXPECT_EQ(Place(dialog), "20, 20");
    EXPECT_FALSE(dialog->IsDragging());

    dialog->SetMovable(false);
    // (100, 70) is free client area, but a dialog that is not movable stays put.
    Drag(100, 70, 10, 10);
    EXPECT_EQ(Place(dialog), "20, 20");
    dialog->Close();

    Dialog* aligned = Show("Aligned: Dialog(100, 60) { .Style(Dialogs); .Align(alCenter); }");
    const std::string before = Place(aligned);
    // The press is 40 below the top, in free client area. Even so, the centre-aligned dialog does
    // not move.
    Drag(i16(aligned->TopLeft().x + 50), i16(aligned->TopLeft().y + 40), 15, 15);
    EXPECT_EQ(Place(aligned), before);
}

TEST_F(DialogTest, TheDialogsLookGivesTheBorderAndNamesTheTitleBarsLook)
{
    Dialog* plain = Show("Plain1: Dialog(100, 60) { .Style(Dialogs); }");
    EXPECT_EQ(plain->Border().LeftTop().width, 2);
    EXPECT_STREQ(plain->GetTitleBar()->ClassName(), "TitleBar");
    EXPECT_EQ(plain->GetTitleBar()->Height(), 10);
    // The bar is 96 wide: the dialog's 100 less a border of 2 on each side.
    EXPECT_EQ(plain->GetTitleBar()->Width(), 96);

    Dialog* pane = Show("Pane: Dialog(100, 60) { .Style(Dialogs); .Class(Pane); }");
    // The Pane class takes its title class, Tall, with Tall's 16-high bar.
    EXPECT_STREQ(pane->GetTitleBar()->ClassName(), "Tall");
    EXPECT_EQ(pane->GetTitleBar()->Height(), 16);

    // A title look of another kind gives the bar no height of its own: it keeps what it has.
    Dialog* odd =
        Show(R"(OddOne: Dialog(100, 60) { .Style(Dialogs); .Class(Plain); TitleBar { .Height(12); } })");
    EXPECT_STREQ(odd->GetTitleBar()->ClassName(), "Odd");
    EXPECT_EQ(odd->GetTitleBar()->Height(), 12);

    // Without a "Dialog" look: no border, and the bar keeps its class name.
    kit.AddStyle(ui, "Bare: Style { TitleBar { .Height(10); } }");
    Dialog* bare = Show("Bare1: Dialog(100, 60) { .Style(Bare); }");
    EXPECT_EQ(bare->GetLook(), nullptr);
    EXPECT_TRUE(bare->Border().IsZero());
    EXPECT_STREQ(bare->GetTitleBar()->ClassName(), "TitleBar");
}

TEST_F(DialogTest, HeaderValuesAndTheTitleBarEntry)
{
    // MakeForm builds without showing. With one header value, the dialog is neither centred nor
    // sized nor aligned, and it sits in the dialog layer.
    Dialog* few = dynamic_cast<Dialog*>(ui.MakeForm("Few: Dialog(50) { .Style(Dialogs); }"));
    ASSERT_NE(few, nullptr);
    EXPECT_FALSE(few->IsCentered());
    EXPECT_TRUE(few->Extent().IsEmpty());
    EXPECT_EQ(few->Align(), alNone);
    EXPECT_EQ(few->Layer(), FormLayer::Dialog);

    Dialog* titled = dynamic_cast<Dialog*>(ui.MakeForm(R"(Titled: Dialog(100, 60, "Old")
{
    .Style(Dialogs);
    TitleBar { Close: FlatControl(0, 0, 8, 8); }
})"));
    ASSERT_NE(titled, nullptr);
    // A TitleBar block in the record puts its children on the dialog's own bar. The dialog's
    // caption is the bar's caption, and SetCaption updates it.
    EXPECT_NE(titled->GetTitleBar()->FindChild("Close"), nullptr);
    EXPECT_STREQ(titled->GetTitleBar()->GetCaption(), "Old");
    titled->SetCaption("New");
    EXPECT_STREQ(titled->GetTitleBar()->GetCaption(), "New");

    // Built in code from a size and a caption, the dialog counts as centred.
    Dialog coded(40, 30, "Coded");
    EXPECT_STREQ(coded.ClassName(), "Dialog");
    EXPECT_TRUE(coded.IsCentered());
    EXPECT_STREQ(coded.GetTitleBar()->GetCaption(), "Coded");
}

TEST_F(DialogTest, TheActiveDialogsTitleTakesTheActiveAppearance)
{
    // These are the style's active and inactive title text colours, in the screen's pixel format.
    const u16 red = Color(248, 0, 0).ToRGB565();
    const u16 green = Color(0, 252, 0).ToRGB565();
    Show("Left: Dialog(0, 0, 100, 60, \"Left\") { .Style(Dialogs); }");
    Show("Right: Dialog(120, 0, 100, 60, \"Right\") { .Style(Dialogs); }");
    // Each bar lies inside its dialog's border of 2: 96 wide and 10 high.
    const Rect leftBar(2, 2, 96, 10);
    const Rect rightBar(122, 2, 96, 10);
    // The dialog shown last is active first, so Right's title is red and Left's green.
    EXPECT_EQ(Count(leftBar, red), 0u);
    EXPECT_GT(Count(leftBar, green), 0u);
    EXPECT_GT(Count(rightBar, red), 0u);
    EXPECT_EQ(Count(rightBar, green), 0u);

    // A tap in Left's client area makes Left active, and the colours swap.
    ui.system.Press(50, 40).Lift(50, 40).Wait(500);
    ui.Run();
    EXPECT_GT(Count(leftBar, red), 0u);
    EXPECT_EQ(Count(leftBar, green), 0u);
    EXPECT_EQ(Count(rightBar, red), 0u);
    EXPECT_GT(Count(rightBar, green), 0u);
    // What lies under the caption is what the dialog drew there.
    EXPECT_GT(Count(leftBar, Color(0, 0, 248).ToRGB565()), 0u);
}
