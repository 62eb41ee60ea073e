/*
 * Tests the hint form that the static Hint::ShowAt opens and that Hint::Current and Hint::Owner
 * report; the tests expect a new hint to replace the one showing. They check the display period
 * set by the caption length, the fade of a see-through style against the immediate close of an
 * opaque one, placement next to the control and within the 240 x 320 screen, and wrapping of wide
 * text. They also check closing by presses on and off the hint, hints that wait for a hold, a loop
 * that keeps working when a hint deletes itself during dispatch, and how the hint is drawn.
 */
#include "media/fonts/TextLayout.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/Label.h"
#include "ui/forms/Hint.h"
#include "ui/looks/StyleManager.h"
#include "ui/timers/Timer.h"

#include <algorithm>
#include <string>

namespace
{
// "Help" styles a see-through hint (it fades), "Plain" an opaque one; both with a 2-pixel border.
const char* const HintStyles[] = {
    R"(Help: Style { Window { .Font(Kit.Blocks); } Label; Hint { .BackColor(0, 252, 0); .Border(2); .Opacity(200); } })",
    R"(Plain: Style { Window { .Font(Kit.Blocks); } Hint { .BackColor(0, 252, 0); .Border(2); } })",
};

class HintTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // The Help style hosts the screen, and Plain is only added so hints can be given it by
        // name. The font is looked up so expected sizes can be computed.
        UseStyle(HintStyles[0], "Help");
        kit.AddStyle(ui, HintStyles[1]);
        font = kit.graphics.FindFont("Kit.Blocks");
    }

    Style* FindStyle(const char* name) const { return StyleManager::Current()->FindStyle(name); }

    Font* font = nullptr;
};
} // namespace

// The period is 5000 ms up to 100 characters and 50 ms a character beyond that, so 101 gives 5050
// and 150 gives 7500.
TEST_F(HintTest, AHintLastsFiveSecondsOrFiftyMillisecondsACharacter)
{
    const struct
    {
        size_t length;
        u32 period;
    } cases[] = {{0, 5000}, {40, 5000}, {100, 5000}, {101, 5050}, {150, 7500}};
    for (const auto& c : cases)
    {
        const std::string text(c.length, 'a');
        Hint::ShowAt(Rect(10, 10, 20, 10), text.c_str(), FindStyle("Help"));
        ASSERT_NE(Hint::Current(), nullptr);
        EXPECT_EQ(Hint::Current()->TimerObject()->Period(), c.period) << c.length;
        EXPECT_STREQ(Hint::Current()->GetCaption(), text.c_str());
    }
    // Deleting the current hint clears Current.
    delete Hint::Current();
    EXPECT_EQ(Hint::Current(), nullptr);
}

// Help's opacity of 200 makes the hint see-through. Nothing changes until 5000 ms, when the
// opacity drops from 255 to 235. Each further 50 ms removes 20, so 550 ms later it is 15, and the
// next step closes it: twelve steps in all.
TEST_F(HintTest, ASeeThroughHintFadesInTwelveStepsAndAnOpaqueOneGoesAtOnce)
{
    Hint::ShowAt(Rect(10, 10, 20, 10), "Fading", FindStyle("Help"));
    ui.system.Wait(4990);
    ui.Run();
    ASSERT_NE(Hint::Current(), nullptr);
    EXPECT_EQ(Hint::Current()->Opacity(), 255);
    ui.system.Wait(10);
    ui.Run();
    ASSERT_NE(Hint::Current(), nullptr);
    EXPECT_EQ(Hint::Current()->Opacity(), 235);
    ui.system.Wait(550);
    ui.Run();
    ASSERT_NE(Hint::Current(), nullptr);
    EXPECT_EQ(Hint::Current()->Opacity(), 15);
    ui.system.Wait(50);
    ui.Run();
    EXPECT_EQ(Hint::Current(), nullptr);

    // Plain has no opacity, so its hint closes at 5000 ms without fading, leaving only the host
    // screen open.
    Hint::ShowAt(Rect(10, 10, 20, 10), "Solid", FindStyle("Plain"));
    ui.system.Wait(4990);
    ui.Run();
    ASSERT_NE(Hint::Current(), nullptr);
    ui.system.Wait(10);
    ui.Run();
    EXPECT_EQ(Hint::Current(), nullptr);
    EXPECT_EQ(ui.App().FormCount(), 1u);
}

TEST_F(HintTest, AHintIsPlacedBelowElseAboveAndKeptOnTheScreen)
{
    // The size is the text's size plus the 2-pixel border on each side, 4 more in each direction.
    Hint::ShowAt(Rect(0, 0, 1, 1), "abcd", FindStyle("Plain"));
    const i16 width = Hint::Current()->Width();
    const i16 height = Hint::Current()->Height();
    EXPECT_EQ(width, TextWidth(font, "abcd") + 4);
    EXPECT_EQ(height, TextHeight(font, "abcd") + 4);
    struct Case
    {
        Rect control;
        Point expected;
    };
    const Case cases[] = {
        {Rect(10, 10, 50, 20), Point(10, 30)},                              // below
        {Rect(10, 310, 50, 10), Point(10, i16(310 - height))},              // at the bottom: above
        {Rect(230, 10, 10, 10), Point(i16(240 - width), 20)},               // at the right edge
        {Rect(-20, -30, 10, 10), Point(0, 0)},                              // never negative
        {Rect(10, 330, 10, 10), Point(10, i16(320 - height))},              // below the screen
        {Rect(235, 315, 5, 5), Point(i16(240 - width), i16(315 - height))}, // the corner
    };
    // Each ShowAt replaces the previous hint, so every case reads the newest one. A control at the
    // bottom, at 330, would put the hint at 340 below and at 330 minus the height above, and both
    // are pulled up to end at 320.
    for (const Case& c : cases)
    {
        Hint::ShowAt(c.control, "abcd", FindStyle("Plain"));
        EXPECT_TRUE(Hint::Current()->TopLeft().Equals(c.expected))
            << c.control.Left() << ", " << c.control.Top() << " -> " << Hint::Current()->TopLeft().x << ", "
            << Hint::Current()->TopLeft().y;
    }

    // A hint taller than the space above and below ends at the top of the screen.
    std::string tall;
    for (int line = 0; line < 80; ++line)
        tall += "a\n";
    // Eighty lines outgrow the 320-pixel screen, so the height is capped at 320.
    Hint::ShowAt(Rect(10, 100, 10, 10), tall.c_str(), FindStyle("Plain"));
    EXPECT_EQ(Hint::Current()->Height(), 320);
    EXPECT_EQ(Hint::Current()->TopLeft().y, 0);
    delete Hint::Current();
}

TEST_F(HintTest, AHintWiderThanTheScreenWraps)
{
    std::string text;
    for (int word = 0; word < 30; ++word)
        text += "abcde ";
    // Thirty "abcde " words are wider than the screen, so the text wraps within 236 pixels, 240
    // less the 4 of the border, and the hint grows taller instead.
    ASSERT_GT(TextWidth(font, text.c_str()) + 4, 240);
    Hint::ShowAt(Rect(10, 10, 10, 10), text.c_str(), FindStyle("Plain"));
    const Hint* hint = Hint::Current();
    EXPECT_EQ(hint->Width(), 4 + WrappedTextWidth(font, text.c_str(), 236));
    EXPECT_LE(hint->Width(), 240);
    EXPECT_EQ(hint->Height(), 4 + WrappedTextHeight(font, text.c_str(), 236));
    EXPECT_GT(hint->Height(), 4 + TextHeight(font, text.c_str()));
    delete Hint::Current();
}

TEST_F(HintTest, APressOnTheHintClosesItAndAPressOutsideClosesItAndActs)
{
    // Under lies where the first label's hint opens, so the log shows whether a tap on the hint
    // reaches it.
    Label* first = Make<Label>("First: Label(10, 10, \"first\") { .Hint(\"The first\"); }");
    Label* second = Make<Label>("Second: Label(10, 60, \"second\") { .Hint(\"The second\"); }");
    Make<Component>("Under: FlatControl(0, 16, 240, 30);");
    CountingAction& firstCount = CountDefault(*first);

    // A tap on a label that has a hint fires the label's default and opens the hint directly below
    // it, on the passive layer and owned by that label.
    Tap(12, 11);
    EXPECT_EQ(firstCount.count, 1);
    Hint* hint = Hint::Current();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Hint::Owner(), first);
    EXPECT_EQ(hint->Layer(), FormLayer::Passive);
    EXPECT_TRUE(hint->IsOpen());
    EXPECT_EQ(hint->TopLeft().y, first->TopLeft().y + first->Height());

    // On the hint: it goes, and the control under it gets nothing.
    UiLog().clear();
    Tap(i16(hint->TopLeft().x + 1), i16(hint->TopLeft().y + 1));
    EXPECT_EQ(Hint::Current(), nullptr);
    EXPECT_TRUE(std::find(UiLog().begin(), UiLog().end(), "Under.Down") == UiLog().end());

    // Outside: it goes and the press reaches the second label, which opens its own.
    Tap(12, 11);
    ASSERT_NE(Hint::Current(), nullptr);
    Tap(12, 61);
    ASSERT_NE(Hint::Current(), nullptr);
    EXPECT_STREQ(Hint::Current()->GetCaption(), "The second");
    EXPECT_EQ(Hint::Owner(), second);
    // The screen and one hint are open: the second label's hint replaced the first.
    EXPECT_EQ(ui.App().FormCount(), 2u);

    // Destroying the first label leaves the second one's hint; destroying the second closes it.
    delete first;
    EXPECT_NE(Hint::Current(), nullptr);
    delete second;
    EXPECT_EQ(Hint::Current(), nullptr);
    EXPECT_EQ(Hint::Owner(), nullptr);
}

TEST_F(HintTest, AHoldHintWaitsForTheHoldAndLeavesItToOthers)
{
    Label* held = Make<Label>("Held: Label(10, 10, \"held\") { .Hint(\"Held long\"); .HoldHint(true); }");
    Label* bare = Make<Label>("Bare: Label(10, 60, \"bare\") { .Hint(\"At once\"); .HoldHint; }");
    // .HoldHint(true) sets the hold, while the bare .HoldHint leaves it off, as HoldsHint reports.
    EXPECT_TRUE(held->HoldsHint());
    EXPECT_FALSE(bare->HoldsHint());

    // A tap opens no hold hint, and a press held for 790 ms still shows none. Twenty more
    // milliseconds open it, and it stays after the lift.
    Tap(12, 11);
    EXPECT_EQ(Hint::Current(), nullptr);
    ui.system.Press(12, 11).Wait(790);
    ui.Run();
    EXPECT_EQ(Hint::Current(), nullptr);
    ui.system.Wait(20);
    ui.Run();
    ASSERT_NE(Hint::Current(), nullptr);
    EXPECT_STREQ(Hint::Current()->GetCaption(), "Held long");
    ui.system.Lift(12, 11).Wait(100);
    ui.Run();
    EXPECT_NE(Hint::Current(), nullptr);

    Tap(12, 61);
    ASSERT_NE(Hint::Current(), nullptr);
    EXPECT_STREQ(Hint::Current()->GetCaption(), "At once");
}

TEST_F(HintTest, AHintThatGoesWhileItsTimerOrAPressRunsLeavesTheLoopWorking)
{
    // Timed out during a tick, pressed, and pressed outside: each time the hint deletes itself
    // inside the dispatch, which goes on with the next event.
    Label* label = Make<Label>("L: Label(10, 10, \"label\") { .Hint(\"Short\"); }");
    CountingAction& count = CountDefault(*label);
    // Each round ends the hint a different way: by timeout, by a tap on it, or by a tap elsewhere.
    // A new tap on the label must then still fire the default and open a hint, so the count goes
    // 2, 4, 6.
    for (int round = 0; round < 3; ++round)
    {
        Tap(12, 11);
        ASSERT_NE(Hint::Current(), nullptr);
        const Point at = Hint::Current()->TopLeft();
        if (round == 0)
            ui.system.Wait(5700);
        else if (round == 1)
            ui.system.Press(i16(at.x + 1), i16(at.y + 1)).Lift(i16(at.x + 1), i16(at.y + 1));
        else
            ui.system.Press(200, 300).Lift(200, 300);
        ui.system.Wait(300).Press(12, 11).Lift(12, 11).Wait(300);
        ui.Run();
        EXPECT_EQ(count.count, 2 * round + 2) << round;
        ASSERT_NE(Hint::Current(), nullptr) << round;
        delete Hint::Current();
    }
}

TEST_F(HintTest, TheHintIsDrawnAtItsOwnOpacityWithItsTextInsideTheBorder)
{
    // The hint's back colour and the host screen's colour, as the screen stores them.
    const u16 green = Color(0, 252, 0).ToRGB565();
    const u16 ground = Color(0, 0, 128).ToRGB565();
    Hint::ShowAt(Rect(10, 10, 20, 10), "a", FindStyle("Help"));
    ui.Update();
    const Point at = Hint::Current()->TopLeft();
    // Filled at full opacity (the look's own opacity is not used), the text inside the border.
    EXPECT_EQ(ui.screen.Pixel(at.x, at.y), green);
    EXPECT_EQ(ui.screen.Pixel(i16(at.x + 2), i16(at.y + 2)), Color(255, 255, 255).ToRGB565());

    // One fade step on, the screen beneath shows through.
    ui.system.Wait(5000);
    ui.Run();
    ASSERT_EQ(Hint::Current()->Opacity(), 235);
    const u16 faded = ui.screen.Pixel(at.x, at.y);
    EXPECT_NE(faded, green);
    EXPECT_NE(faded, ground);
    // After the deletion and a redraw, the host screen's colour shows where the hint was.
    delete Hint::Current();
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(at.x, at.y), ground);
}
