/*
 * Checks CheckBox size, its switching by stylus and by code, and its drawing under the "Boxes"
 * style, which draws from the Rows strip, and under the "Lines" class, which draws outlines. The
 * fixture's Make, Tap, CountDefault and UseStyle create the boxes, tap the screen and count the
 * default action's firings, and the style's Window font sets the caption widths the size checks
 * compute.
 */
#include "media/fonts/TextLayout.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/CheckBox.h"
#include "ui/looks/CheckBoxLook.h"

#include <string>

namespace
{
// "Boxes" draws from a six-row strip, two pixels a row, one colour a row; "Lines" draws outlines
// with a 2-pixel border in red.
const char* const CheckBoxStyle = R"(Boxes: Style
{
    Window { .Font(Kit.Blocks); }
    CheckBox { .Bitmap(Kit.Rows); .Height(2); .Space(3); }
    Lines : CheckBox { .Border(2); .ForeColor(248, 0, 0); .Height(12); }
})";

// The cases below read these six 2-row bands in order as: unchecked, checked, pressed, pressed and
// checked, disabled, and disabled and checked.
const std::vector<std::string> Rows = {"##", "##", "rr", "rr", "gg", "gg",
                                       "bb", "bb", "yy", "yy", "..", ".."};

// Gives a colour in the 16-bit RGB565 form that the screen's pixels are compared in.
u16 Pixel(u8 red, u8 green, u8 blue)
{
    return Color(red, green, blue).ToRGB565();
}

class CheckBoxTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        kit.AddPicture("Rows", Rows, false);
        UseStyle(CheckBoxStyle, "Boxes");
    }
};
} // namespace

TEST_F(CheckBoxTest, TheHeaderAndTheLookGiveStateAndSize)
{
    CheckBox* box = Make<CheckBox>("Sound: CheckBox(5, 6, \"Sound\", true);");
    EXPECT_TRUE(box->TopLeft().Equals(Point(5, 6)));
    EXPECT_STREQ(box->GetCaption(), "Sound");
    EXPECT_TRUE(box->IsChecked());
    // The strip's width, the space and the caption; the look's height.
    const i16 captionWidth = TextWidth(kit.graphics.FindFont("Kit.Blocks"), "Sound");
    // The strip's 2 columns, the style's Space of 3, then the caption; the height is the look's 2.
    EXPECT_EQ(box->Width(), 2 + 3 + captionWidth);
    EXPECT_EQ(box->Height(), 2);
    box->SetCaption("Music and sound");
    EXPECT_EQ(box->Width(), 2 + 3 + TextWidth(kit.graphics.FindFont("Kit.Blocks"), "Music and sound"));

    CheckBox* later = Make<CheckBox>("Later: CheckBox(5, 6) { .Caption(\"Later\"); }");
    EXPECT_EQ(later->Width(), 2 + 3 + TextWidth(kit.graphics.FindFont("Kit.Blocks"), "Later"));

    CheckBox* plain = Make<CheckBox>("Plain: CheckBox(5, 20, \"x\") { .Class(Lines); }");
    EXPECT_FALSE(plain->IsChecked());
    EXPECT_EQ(plain->Height(), 12);
    // The Lines box is the 12 of `.Height(12)` wide with no Space added, so the caption starts
    // right after it.
    EXPECT_EQ(plain->Width(), 12 + TextWidth(kit.graphics.FindFont("Kit.Blocks"), "x"));
}

TEST_F(CheckBoxTest, ItSwitchesWhenLiftedOnItAndFiresAtEveryChange)
{
    CheckBox* box = Make<CheckBox>("Box: CheckBox(10, 10, \"Option\");");
    CountingAction& changes = CountDefault(*box);

    ui.system.Press(11, 10);
    ui.Run();
    // A press only marks the box as pressed; the state changes at the lift.
    EXPECT_TRUE(box->IsPressed());
    EXPECT_FALSE(box->IsChecked());
    ui.system.Lift(11, 10).Wait(300);
    ui.Run();
    EXPECT_TRUE(box->IsChecked());
    EXPECT_FALSE(box->IsPressed());
    EXPECT_EQ(changes.count, 1);

    // Dragged off and lifted: nothing; off and back on: it switches.
    ui.system.Press(11, 10).Move(100, 100).Lift(100, 100).Wait(300);
    ui.Run();
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(changes.count, 1);
    // Leaving and coming back before the lift counts as a lift on the box, so it switches off and
    // fires a second time.
    ui.system.Press(11, 10).Move(100, 100).Move(12, 11).Lift(12, 11).Wait(300);
    ui.Run();
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(changes.count, 2);

    // From code: the same state fires nothing, another fires.
    box->SetChecked(false);
    EXPECT_EQ(changes.count, 2);
    box->Toggle();
    // Toggle turns it on and Uncheck turns it off again, two changes, so the count goes from 2 to
    // 4.
    box->Uncheck();
    EXPECT_EQ(changes.count, 4);

    // Disabled, it takes no press.
    box->Disable();
    Tap(11, 10);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(changes.count, 4);
}

TEST_F(CheckBoxTest, TheStripShowsOneRowPerState)
{
    CheckBox* box = Make<CheckBox>("Box: CheckBox(10, 10, \"\");");
    struct Case
    {
        bool checked;
        bool pressed;
        bool enabled;
        u16 pixel;
    };
    // While disabled, the pressed flag makes no difference: each disabled case shows the same
    // pixel pressed or not.
    const Case cases[] = {
        {false, false, true, Pixel(248, 252, 248)}, {true, false, true, Pixel(248, 0, 0)},
        {false, true, true, Pixel(0, 252, 0)},      {true, true, true, Pixel(0, 0, 248)},
        {false, false, false, Pixel(248, 252, 0)},  {true, false, false, Pixel(0, 0, 0)},
        {false, true, false, Pixel(248, 252, 0)},   {true, true, false, Pixel(0, 0, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.checked) + std::to_string(c.pressed) + std::to_string(c.enabled));
        box->SetEnabled(true);
        box->SetChecked(c.checked);
        if (c.pressed)
        {
            ui.system.Press(10, 10);
            ui.Run();
            ASSERT_TRUE(box->IsPressed());
        }
        // The press is taken while the box is enabled, and only then is it disabled for the
        // drawing.
        box->SetEnabled(c.enabled);
        ui.Update();
        EXPECT_EQ(ui.screen.Pixel(10, 10), c.pixel);
        EXPECT_EQ(ui.screen.Pixel(11, 11), c.pixel);
        // Lifting off the box ends the press without switching it, so the next case starts from
        // the state it sets.
        ui.system.Move(200, 200).Lift(200, 200).Wait(300);
        ui.Run();
    }
}

TEST_F(CheckBoxTest, WithoutAStripItDrawsAnOutlinedBoxAndASquareForTheCheck)
{
    CheckBox* box = Make<CheckBox>("Box: CheckBox(10, 10, \"\") { .Class(Lines); }");
    const u16 red = Pixel(248, 0, 0);
    const u16 ground = Pixel(0, 0, 128);
    // The 2-pixel outline of the 12-pixel box; the inside shows the screen (the look is see-through).
    EXPECT_EQ(ui.screen.Pixel(10, 10), red);
    EXPECT_EQ(ui.screen.Pixel(11, 11), red);
    // The box spans x 10 to 21, so (21, 21) is its last corner, inside the 2-pixel outline.
    EXPECT_EQ(ui.screen.Pixel(21, 21), red);
    EXPECT_EQ(ui.screen.Pixel(12, 12), ground);
    EXPECT_EQ(ui.screen.Pixel(15, 15), ground);

    box->SetChecked(true);
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(13, 13), ground);
    // The inside runs from 12 to 19. The 4 x 4 square sits in its middle at 14 to 17, leaving 13
    // and 18 in the ground colour.
    EXPECT_TRUE(ui.screen.IsFilled(Rect(14, 14, 4, 4), red));
    EXPECT_EQ(ui.screen.Pixel(18, 18), ground);

    // Pressed: a second outline inside the first.
    ui.system.Press(15, 15);
    ui.Run();
    // The second outline covers the two pixels 12 and 13 just inside the first.
    EXPECT_EQ(ui.screen.Pixel(12, 12), red);
    EXPECT_EQ(ui.screen.Pixel(13, 13), red);
    ui.system.Lift(15, 15).Wait(300);
    ui.Run();
    EXPECT_FALSE(box->IsChecked());
}
