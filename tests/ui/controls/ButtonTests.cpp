/*
 * Drives Button through scripted stylus and key events on a screen styled by ButtonStyle. It
 * checks clicks, the normal, toggle and repeat types, Enter and Escape key buttons, automatic
 * width, masked hit testing and the drawn colours. Make builds each button from a record on one
 * shared screen, created on its first call, and connects a fresh ClickLog as the button's default
 * action, so `log` and Clicks always refer to the button made last. CountingSounds counts played
 * sounds, which the style gives every Button through `.Sound(Clicks.Click)`.
 */
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/ui/support/CountingSounds.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/controls/Button.h"
#include "ui/forms/Form.h"
#include "ui/looks/ButtonLook.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr u32 Enter = 13;
constexpr u32 Escape = 27;

// Notes the virtual time of every click of the button it is connected to.
class ClickLog : public Action
{
public:
    explicit ClickLog(const ScriptedSystem& system) : Action("Log"), system(system) {}
    // Stores the scripted clock at each click, so the repeat test can compare exact click times
    // and not just their count.
    void ExecuteNoArg() override { times.push_back(system.Clock()); }
    const ScriptedSystem& system;
    std::vector<u32> times;
};

const char* const ButtonStyle = R"(Buttons: Style
{
    Window { .Font(Kit.Blocks); }
    Button { .BackColor(0, 0, 128); .ForeColor(248, 0, 0); .TextColor(248, 252, 248); .Sound(Clicks.Click);
             .Default { .BackColor(0, 128, 0); } }
})";

// The strip rows, 2 high, of caps 2 wide and a middle of 2: up red, down green, disabled blue, then
// the mask, black in the first and last column and in the second middle column.
const std::vector<std::string> Strip = {"rrrrrr", "rrrrrr", "gggggg", "gggggg",
                                        "bbbbbb", "bbbbbb", ".##.#.", ".##.#."};

class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kit.AddPicture("Strip", Strip, false);
        kit.AddStyle(ui, ButtonStyle);
    }

    // A button made from the text on a screen of the style, with a click log.
    Button* Make(const char* text)
    {
        // The screen is created on the first call only. A test that sets `screen` and `host`
        // itself beforehand gets its buttons on that screen instead.
        if (!screen)
        {
            screen = ui.ShowForm("Host: FlatScreen { .Style(Buttons); .Color(0, 0, 0); }");
            host = static_cast<Frame*>(screen);
        }
        const Node* record = ui.Load(text);
        auto* button = dynamic_cast<Button*>(ui.App().CreateControl(host, *record));
        EXPECT_NE(button, nullptr) << text;
        // A new log for every button, so the log of an earlier button must be saved before the
        // next Make, as the key test does.
        log = new ClickLog(ui.system);
        button->ConnectDefault(button->AddAction(log));
        // Lays out and draws the new button, so its size and pixels can be read at once.
        ui.Update();
        return button;
    }

    size_t Clicks() const { return log->times.size(); }

    UiHarness ui;
    StyleKit kit;
    CountingSounds sounds;
    Form* screen = nullptr;
    Frame* host = nullptr;
    ClickLog* log = nullptr;
};
} // namespace

TEST_F(ButtonTest, ANormalButtonFollowsTheStylusAndClicksWhenLiftedOnIt)
{
    Button* button = Make("Ok: Button(10, 10, 60, 20, \"Ok\");");
    EXPECT_STREQ(button->ClassName(), "Button");
    // (20, 15) lies inside the button at (10, 10) of 60 x 20. Moving to (100, 100) leaves it and
    // brings it up, and moving back to (30, 20) before the lift brings the click and its one
    // sound.
    ui.system.Press(20, 15);
    ui.Run();
    EXPECT_TRUE(button->IsDown());
    ui.system.Move(100, 100);
    ui.Run();
    EXPECT_FALSE(button->IsDown());
    ui.system.Move(30, 20).Lift(30, 20).Wait(500);
    ui.Run();
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(sounds.plays, 1);

    // Lifted while off it: no click.
    ui.system.Press(20, 15).Move(200, 200).Lift(200, 200).Wait(500);
    ui.Run();
    EXPECT_EQ(Clicks(), 1u);

    // Disabled, it ignores the stylus; a release still brings it up.
    button->Disable();
    ui.system.Press(20, 15).Lift(20, 15).Wait(500);
    ui.Run();
    EXPECT_EQ(Clicks(), 1u);
}

TEST_F(ButtonTest, AToggleButtonClicksAtEveryPressAndIgnoresMovesAndLifts)
{
    Button* button = Make("Switch: Button(10, 10, 60, 20, \"On\") { .Type(btToggle); }");
    EXPECT_EQ(button->Type(), btToggle);
    ui.system.Press(20, 15).Move(200, 200).Lift(200, 200).Wait(500);
    ui.Run();
    EXPECT_TRUE(button->IsDown());
    EXPECT_EQ(Clicks(), 1u);
    ui.system.Press(20, 15).Lift(20, 15).Wait(500);
    ui.Run();
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(Clicks(), 2u);
    // Showing it again keeps a toggle button's state.
    button->Toggle();
    button->Hide();
    button->Show();
    EXPECT_TRUE(button->IsDown());
}

TEST_F(ButtonTest, ARepeatButtonClicksAtOnceThenEveryFiftyThenEveryFifteenMilliseconds)
{
    Button* button = Make("More: Button(10, 10, 60, 20, \"+\") { .Type(btRepeat); }");
    const u32 start = ui.system.Clock();
    ui.system.Press(20, 15).Wait(950);
    ui.Run();
    ASSERT_EQ(Clicks(), 15u);
    // Expected times after the press: one click at 0, then 300, 350 and so on up to 950, which is
    // 1 + 14 = 15 clicks, as the ASSERT requires.
    std::vector<u32> expected = {0};
    for (u32 t = 300; t <= 950; t += 50)
        expected.push_back(t);
    std::vector<u32> times;
    for (u32 t : log->times)
        times.push_back(t - start);
    EXPECT_EQ(times, expected);

    ui.system.Wait(300);
    ui.Run();
    // The 300 further milliseconds add clicks at 1000, 1050 and so on up to 1250, six more, for
    // 21.
    EXPECT_EQ(Clicks(), 21u);
    EXPECT_EQ(log->times.back() - start, 1250u);
    ui.system.Wait(150);
    ui.Run();
    // In the next 150 ms the interval is 15: clicks at 1265, 1280 and so on up to 1400 add ten
    // more, for 31.
    EXPECT_EQ(Clicks(), 31u);
    ui.system.Lift(20, 15).Wait(200);
    ui.Run();
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(Clicks(), 31u);
    // The lift must stop the repeat and release its timer, so no click follows in the 200 ms wait.
    EXPECT_EQ(button->TimerObject(), nullptr);
}

TEST_F(ButtonTest, EnterAndEscapePressAndReleaseTheFormsKeyButtons)
{
    Button* ok = Make("Ok: Button(10, 10, 60, 20, \"Ok\") { .Default; }");
    // Kept before the second Make replaces `log`.
    ClickLog* okLog = log;
    Button* cancel = Make("No: Button(10, 40, 60, 20, \"No\") { .Cancel; }");
    ClickLog* cancelLog = log;
    EXPECT_EQ(screen->KeyButtonCount(), 2u);

    // The key's press only pushes the default button down; its click comes at the key's release.
    ui.system.KeyDown(Enter);
    ui.Run();
    EXPECT_TRUE(ok->IsDown());
    EXPECT_TRUE(okLog->times.empty());
    ui.system.KeyUp(Enter).KeyDown(Escape).KeyUp(Escape);
    ui.Run();
    EXPECT_FALSE(ok->IsDown());
    EXPECT_EQ(okLog->times.size(), 1u);
    EXPECT_EQ(cancelLog->times.size(), 1u);

    // A default toggle button switches on at the key's press and off at its release, clicking both
    // times.
    ok->SetType(btToggle);
    ui.system.KeyDown(Enter);
    ui.Run();
    EXPECT_TRUE(ok->IsDown());
    EXPECT_EQ(okLog->times.size(), 2u);
    ui.system.KeyUp(Enter);
    ui.Run();
    EXPECT_FALSE(ok->IsDown());
    EXPECT_EQ(okLog->times.size(), 3u);

    // Both clearing the Cancel flag and deleting a button must take it off the screen's list of
    // key buttons.
    cancel->SetCancel(false);
    EXPECT_EQ(screen->KeyButtonCount(), 1u);
    delete ok;
    EXPECT_EQ(screen->KeyButtonCount(), 0u);
}

TEST_F(ButtonTest, WidthZeroFollowsTheLooksPreferredWidth)
{
    Button* button = Make("Auto: Button(10, 10, 0, 20, \"ab\");");
    Font* font = kit.graphics.FindFont("Kit.Blocks");
    EXPECT_TRUE(button->HasAutoWidth());
    // Width 0 in the record means automatic width: the caption's width plus 10, recomputed when
    // the caption changes, while the height stays at the record's 20.
    EXPECT_EQ(button->Width(), TextWidth(font, "ab") + 10);
    button->SetCaption("abcdefghij");
    EXPECT_EQ(button->Width(), TextWidth(font, "abcdefghij") + 10);
    EXPECT_EQ(button->GetSize().height, 20);

    // The picture and the icon space count too.
    button->SetPicture(kit.graphics.FindPicture("Kit.Strip"));
    EXPECT_EQ(button->GetSize().width, TextWidth(font, "abcdefghij") + 3 + 6 + 10);

    Button* fixed = Make("Fixed: Button(10, 40, 33, 20, \"ab\");");
    EXPECT_FALSE(fixed->HasAutoWidth());
    EXPECT_EQ(fixed->Width(), 33);
}

TEST_F(ButtonTest, AMaskedStripIsHitWhereItsMaskRowIsNotBlack)
{
    Button* button = Make(R"(Round: Button(10, 10, 10, 4)
{
    .Look { .Bitmap(Kit.Strip); .Side(2); .Height(2); .Mask; }
})");
    ASSERT_NE(button->GetButtonLook(), nullptr);
    ASSERT_TRUE(button->GetButtonLook()->HasMask());
    struct Case
    {
        i16 x, y;
        bool hit;
    };
    // Columns 0 and 9 are black caps; the whole middle reads the first middle column, which is lit;
    // rows beyond the strip's mask row miss although they lie inside the button.
    const Case cases[] = {{0, 0, false}, {1, 0, true},  {2, 1, true},   {5, 0, true},  {8, 1, true},
                          {9, 0, false}, {4, 3, false}, {10, 0, false}, {-1, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // The cases are relative to the button, which sits at (10, 10), so 10 is added to each
        // coordinate.
        EXPECT_EQ(button->HitTest(Point(i16(10 + c.x), i16(10 + c.y))), c.hit);
    }
    // A press on a black pixel of the mask goes on to what lies below.
    ui.system.Press(10, 10).Lift(10, 10).Wait(500);
    ui.Run();
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(ButtonTest, TheStripRowAndTheDarkenedFillShowTheState)
{
    Button* strip =
        Make(R"(Striped: Button(10, 10, 10, 2) { .Look { .Bitmap(Kit.Strip); .Side(2); .Height(2); } })");
    Button* plain = Make("Plain: Button(10, 40, 20, 10);");
    const u16 red = Color(248, 0, 0).ToRGB565();
    EXPECT_EQ(ui.screen.Pixel(15, 10), red);
    EXPECT_EQ(ui.screen.Pixel(15, 45), Color(0, 0, 128).ToRGB565());
    // (10, 40) is the plain button's corner, which shows the style's ForeColor. At (15, 45) the
    // plain button shows its BackColor, and at (15, 10) the strip button shows its red up row.
    EXPECT_EQ(ui.screen.Pixel(10, 40), red);

    ui.system.Press(15, 10);
    ui.Run();
    EXPECT_EQ(ui.screen.Pixel(15, 10), Color(0, 252, 0).ToRGB565());
    ui.system.Lift(15, 10).Press(15, 45);
    ui.Run();
    // The plain button's fill goes from blue 128 to 96 while it is pressed, and to 64 once it is
    // disabled. The strip button shows its green row when down and its blue row when disabled.
    EXPECT_EQ(ui.screen.Pixel(15, 45), Color(0, 0, 96).ToRGB565());
    ui.system.Lift(15, 45).Wait(300);
    ui.Run();

    strip->Disable();
    plain->Disable();
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(15, 10), Color(0, 0, 248).ToRGB565());
    EXPECT_EQ(ui.screen.Pixel(15, 45), Color(0, 0, 64).ToRGB565());

    // A default button is drawn in the "Default" appearance.
    plain->SetEnabled(true);
    plain->SetDefault(true);
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(15, 45), Color(0, 128, 0).ToRGB565());
}

TEST_F(ButtonTest, ALookOfAnotherKindGivesNoSoundNoMaskAndTheStoredSize)
{
    kit.AddStyle(ui, "Labels: Style { Button: Label { .BackColor(0, 0, 128); } }");
    screen = ui.ShowForm("Host2: FlatScreen { .Style(Labels); .Color(0, 0, 0); }");
    // Set before Make, so Make skips creating its own screen and the button lands on Host2 under
    // Labels, whose Button look sets no sound.
    host = screen;
    Button* button = Make("Odd: Button(10, 10, 0, 20, \"ab\");");
    ASSERT_NE(button->GetLook(), nullptr);
    EXPECT_EQ(button->GetButtonLook(), nullptr);
    // Without a button look the width 0 from the record stays as it is stored and is not made
    // automatic.
    EXPECT_EQ(button->Width(), 0);
    button->SetWidth(30);
    EXPECT_EQ(button->GetSize().width, 30);
    ui.system.Press(15, 15).Lift(15, 15).Wait(500);
    ui.Run();
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(sounds.plays, 0);
    // The look's background and the caption over it.
    EXPECT_EQ(ui.screen.Pixel(11, 11), Color(0, 0, 128).ToRGB565());
}

TEST_F(ButtonTest, ShowingAHeldButtonBringsItUpSilently)
{
    Button* button = Make("Held: Button(10, 10, 60, 20, \"Held\");");
    ui.system.Press(20, 15);
    ui.Run();
    ASSERT_TRUE(button->IsDown());
    button->Hide();
    button->Show();
    // Hide then Show must bring a held button up, and the lift that follows must not click.
    EXPECT_FALSE(button->IsDown());
    ui.system.Lift(20, 15).Wait(500);
    ui.Run();
    EXPECT_EQ(Clicks(), 0u);
}
