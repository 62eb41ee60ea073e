/*
 * Tests an on-screen keyboard built from a layout record: its keys' sizes and kinds, the
 * characters and key events that tapped or held keys send to the focused component, the shift,
 * Caps and Ctrl toggles, the mirroring of hardware keys, arrow codes on a turned screen, the
 * floating form that carries a keyboard, and a layout that nests itself. The fixture loads the
 * style and the layout, makes the keyboard at (0, 100) and focuses a KeyLog. Each test then reads
 * back, through Take, the entries the keys produced, in order.
 */
#include "tests/ui/controls/ControlFixture.h"
#include "ui/components/Component.h"
#include "ui/controls/KeyButton.h"
#include "ui/controls/Keyboard.h"
#include "ui/controls/KeyboardForm.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyEvent.h"

#include <string>
#include <vector>

namespace
{
const char* const KeyStyle = R"(Keys: Style
{
    Window { .Font(Kit.Blocks); }
    KeyButton : Button { .BackColor(0, 0, 128); }
})";

// Two rows of keys 10 high: letters with and without a shifted caption, Back, a key without code,
// a key without character; then both shifts, Caps, Ctrl and an arrow.
const char* const Layout = R"(TestKeys (120, 20)
{
    Letters: Frame(0, 10, alTop)
    {
        A: KeyButton(10, "a", "A", 0x41);
        B: KeyButton(10, "b", "", 0x42);
        Back: KeyButton(10, "<", "", 0x08);
        Zero: KeyButton(10, "z", "Z", 0);
        Quiet: KeyButton(10, "q", "Q", 0x51, true);
    }
    Modifiers: Frame(0, 10, alTop)
    {
        LShift: KeyButton(20, "Sh", "", 0x10, true);
        RShift: KeyButton(20, "Sh", "", 0x10, true);
        Caps: KeyButton(20, "Cp", "", 0, true);
        Ctrl: KeyButton(20, "Ct", "", 0x11, true);
        Left: KeyButton(10, "<-", "", 0x25, true);
    }
})";

// The focused component of the tests: notes every key and character that reaches it.
class KeyLog : public Component
{
public:
    // Its place and 1 x 1 size matter to no test; events reach it because it holds focus.
    explicit KeyLog(Frame* parent) : Component(parent, 0, 0, 1, 1) {}
    bool KeyDown(KeyEvent& event) override { return Note("down " + std::to_string(event.Key())); }
    bool KeyUp(KeyEvent& event) override { return Note("up " + std::to_string(event.Key())); }
    bool Char(CharEvent& event) override { return Note(std::string("char ") + char(event.Char())); }
    // Every handler returns this false result, so each event is recorded and reported as not
    // taken.
    bool Note(const std::string& entry)
    {
        entries.push_back(entry);
        return false;
    }
    // Swapping with an empty vector hands back everything noted so far and empties the log, so
    // each check sees only what happened since the previous Take.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(entries);
        return taken;
    }
    std::vector<std::string> entries;
};

using Entries = std::vector<std::string>;

class KeyboardTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        UseStyle(KeyStyle, "Keys");
        ui.Load(Layout);
        // The record names TestKeys, the layout loaded just above, so the Load must come before
        // this.
        keyboard = Make<Keyboard>("K: Keyboard(0, 100, TestKeys);");
        log = new KeyLog(screen);
        log->Realize();
        // Joining the screen's focus group and being selected makes the log the component that
        // keyboard events go to.
        log->SetGroup(&screen->FocusGroup());
        log->Select();
    }

    KeyButton* Key(const char* name) { return keyboard->Key(name); }

    // Presses the key with the stylus, holds it that long and lifts it.
    void Hold(const char* name, u32 milliseconds)
    {
        const Rect rect = Key(name)->ScreenRect();
        // Two pixels in from the top-left corner lies inside even the 10-wide keys.
        const i16 x = i16(rect.Left() + 2), y = i16(rect.Top() + 2);
        // Press, waits and lift are queued on the simulated system and only take effect when Run
        // plays them.
        ui.system.Press(x, y).Wait(milliseconds).Lift(x, y).Wait(300);
        ui.Run();
    }
    // A 10 ms hold is expected to give exactly one character, with no repeat.
    void Tap(const char* name) { Hold(name, 10); }

    Keyboard* keyboard = nullptr;
    KeyLog* log = nullptr;
};
} // namespace

TEST_F(KeyboardTest, TheLayoutGivesTheKeysTheirSizesAndTheModifiersToggle)
{
    // The 120 x 20 extent comes from the TestKeys header, two rows 10 high each; the position
    // comes from the keyboard record.
    EXPECT_TRUE(keyboard->Extent().Equals(Size(120, 20)));
    EXPECT_TRUE(keyboard->TopLeft().Equals(Point(0, 100)));
    // Both rows count: five letter keys and five modifiers, without the two frames.
    EXPECT_EQ(keyboard->Keys().Count(), 10);
    EXPECT_EQ(Key("A")->Width(), 10);
    EXPECT_EQ(Key("A")->KeyCode(), 0x41u);
    EXPECT_EQ(Key("A")->Type(), btRepeat);
    EXPECT_EQ(Key("Back")->Type(), btRepeat);
    // Only the four modifiers toggle; Left carries the same trailing true as they do yet repeats,
    // so that flag does not decide the kind.
    for (const char* toggle : {"LShift", "RShift", "Caps", "Ctrl"})
        EXPECT_EQ(Key(toggle)->Type(), btToggle) << toggle;
    EXPECT_EQ(Key("Left")->Type(), btRepeat);
}

TEST_F(KeyboardTest, AKeyPostsItsCharacterAndItsKeyEventsLikeAHardwareKey)
{
    Tap("A");
    // The character comes before the key down, then the key up; codes are logged in decimal, so
    // 0x41 shows as 65.
    EXPECT_EQ(log->Take(), (Entries{"char a", "down 65", "up 65"}));
    Tap("B");
    // B has an empty shifted caption, and its character is its code, 0x42, which the log prints as
    // B.
    EXPECT_EQ(log->Take(), (Entries{"char B", "down 66", "up 66"})) << "no shifted caption: the code's byte";
    // Zero, with code 0, and Quiet, flagged with a trailing true, both send key down and up but no
    // character.
    Tap("Zero");
    Tap("Quiet");
    EXPECT_EQ(log->Take(), (Entries{"down 0", "up 0", "down 81", "up 81"})) << "no characters";

    // Held, a repeating key posts one more character at every repeat, and one key down and up.
    Hold("Back", 600);
    const Entries held = log->Take();
    // At least five entries means the first character and key down, two or more repeated
    // characters and the key up, all within the 600 ms hold.
    ASSERT_GE(held.size(), 5u);
    EXPECT_EQ(held[0], "char \b");
    EXPECT_EQ(held[1], "down 8");
    EXPECT_EQ(held.back(), "up 8");
    for (size_t i = 2; i + 1 < held.size(); ++i)
        EXPECT_EQ(held[i], "char \b");
}

TEST_F(KeyboardTest, ShiftLastsOneKeyAndCapsInvertsIt)
{
    // Shift is a toggle for the next key only; the captions switch to the shifted ones as soon as
    // it is down.
    Tap("LShift");
    EXPECT_TRUE(Key("RShift")->IsDown()) << "both shifts move together";
    EXPECT_STREQ(Key("A")->GetCaption(), "A");
    EXPECT_STREQ(Key("B")->GetCaption(), "b") << "a key without a shifted caption keeps its own";
    log->Take();
    Tap("A");
    // Shifted, A sends "A", and that key releases both shifts and restores the normal captions.
    EXPECT_EQ(log->Take().front(), "char A");
    EXPECT_FALSE(Key("LShift")->IsDown());
    EXPECT_FALSE(Key("RShift")->IsDown());
    EXPECT_STREQ(Key("A")->GetCaption(), "a");

    // With Caps down the captions are shifted without any shift key.
    Tap("Caps");
    EXPECT_TRUE(Key("Caps")->IsDown());
    EXPECT_STREQ(Key("A")->GetCaption(), "A");
    Tap("RShift");
    EXPECT_STREQ(Key("A")->GetCaption(), "a") << "shift under Caps gives the normal captions";
    Tap("Ctrl");
    EXPECT_TRUE(Key("Ctrl")->IsDown());
    EXPECT_TRUE(Key("LShift")->IsDown()) << "Ctrl keeps the shift";
    log->Take();
    Tap("A");
    // Shift under Caps gives lower case even with Ctrl down.
    EXPECT_EQ(log->Take().front(), "char a");
    EXPECT_TRUE(Key("Caps")->IsDown()) << "Caps stays";
    EXPECT_TRUE(Key("Ctrl")->IsDown()) << "Ctrl stays";
}

TEST_F(KeyboardTest, AHardwareKeyPressesItsKeyOnScreenAndNeverRepeats)
{
    ui.system.KeyDown(0x41).Wait(1000);
    ui.Run();
    // The 1000 ms hold would be long enough for repeats if the mirrored key repeated.
    EXPECT_TRUE(Key("A")->IsDown());
    EXPECT_EQ(log->Take(), (Entries{"down 65"})) << "the mirror posts nothing, held or not";
    ui.system.KeyUp(0x41).Wait(100);
    ui.Run();
    EXPECT_FALSE(Key("A")->IsDown());
    EXPECT_EQ(log->Take(), (Entries{"up 65"}));

    // Hardware Caps Lock toggles the on-screen Caps, and the captions follow.
    ui.system.KeyDown(20).KeyUp(20);
    ui.Run();
    EXPECT_TRUE(Key("Caps")->IsDown());
    EXPECT_STREQ(Key("A")->GetCaption(), "A");
    // Hardware Shift presses the on-screen shift like a tap.
    ui.system.KeyDown(16);
    ui.Run();
    EXPECT_TRUE(Key("LShift")->IsDown());
    EXPECT_TRUE(Key("RShift")->IsDown());
    // Letting go of the hardware shift releases the on-screen shifts at once, unlike a tap, which
    // keeps shift down until the next key.
    ui.system.KeyUp(16);
    ui.Run();
    EXPECT_FALSE(Key("LShift")->IsDown());
}

TEST_F(KeyboardTest, OnATurnedScreenTheKeyboardsArrowsMeanWhatTheySay)
{
    // Orientation 1 turns the screen; Run applies the turn and Take clears whatever it produced.
    ui.screen.SetOrientation(1);
    ui.Run();
    log->Take();
    // Pressing and releasing the key in code, without the stylus, sends its own code 37 unchanged.
    Key("Left")->Press();
    Key("Left")->Release();
    ui.Run();
    EXPECT_EQ(log->Take(), (Entries{"down 37", "up 37"}));
    // The same code from hardware arrives as 38, so only hardware arrows are turned.
    ui.system.KeyDown(37).KeyUp(37);
    ui.Run();
    EXPECT_EQ(log->Take(), (Entries{"down 38", "up 38"})) << "hardware arrows turn with the screen";
}

TEST_F(KeyboardTest, TheKeyboardFormIsDraggedByItsBackgroundOnly)
{
    auto* form = dynamic_cast<KeyboardForm*>(ui.MakeForm(R"(Floating: KeyboardForm(0, 200, 140, 40)
    {
        Keyboard(10, 10, TestKeys);
    })"));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetKeyboard(), nullptr);
    // The form sits at (0, 200) and its keyboard 10 pixels in, at (10, 210); the form is expected
    // on the passive layer.
    form->ShowAt(0, 200);
    ui.Update();
    EXPECT_EQ(form->Layer(), FormLayer::Passive);
    // Dragging by a key moves nothing.
    ui.system.Press(12, 212).Move(40, 180).Lift(40, 180).Wait(300);
    ui.Run();
    EXPECT_TRUE(form->TopLeft().Equals(Point(0, 200)));
    // By the background it follows the stylus.
    ui.system.Press(2, 202).Move(22, 182).Move(32, 172).Lift(32, 172).Wait(300);
    ui.Run();
    EXPECT_TRUE(form->TopLeft().Equals(Point(30, 170)));
    EXPECT_FALSE(form->IsDragging());
}

// A keyboard placed for the upright screen comes to lie inside a screen on its side when shown,
// as near its place as it can; one that fits stays where it was put.
TEST_F(KeyboardTest, TheKeyboardFormIsShownInsideTheScreen)
{
    auto* form = dynamic_cast<KeyboardForm*>(ui.MakeForm(R"(Floating: KeyboardForm(0, 280, 140, 40)
    {
        Keyboard(10, 10, TestKeys);
    })"));
    ASSERT_NE(form, nullptr);
    ui.screen.SetOrientation(1);
    ui.Run();
    ASSERT_EQ(ui.screen.Height(), 240);
    form->Show();
    ui.Update();
    // The turned screen is 240 high, so the 40-high form placed at y 280 comes up to y 200, its
    // bottom on the screen's edge.
    EXPECT_TRUE(form->TopLeft().Equals(Point(0, 200)));
    form->Close();
    form->ShowAt(300, -5);
    ui.Update();
    // From (300, -5) the 140-wide form is pulled back to x 180, its right side on the screen's
    // edge, and down to y 0.
    EXPECT_TRUE(form->TopLeft().Equals(Point(180, 0)));
    form->Close();
    form->ShowAt(20, 30);
    ui.Update();
    // (20, 30) already lies inside the screen, so the form stays there.
    EXPECT_TRUE(form->TopLeft().Equals(Point(20, 30)));
}

TEST_F(KeyboardTest, ALayoutThatHoldsItselfEndsAFewKeyboardsDeep)
{
    // Loop holds a keyboard of Loop itself, so every keyboard would hold another; making the
    // layout stops after a few levels.
    ui.Load("Loop (20, 10) { Inner: Keyboard(0, 0, Loop); K: KeyButton(10, \"k\", \"\", 0x4B); }");
    auto* outer = Make<Keyboard>("Outer: Keyboard(0, 200, Loop);");
    int depth = 0;
    // Each step finds the keyboard named Inner inside the one before, until none is found.
    for (Component* at = outer; at; at = dynamic_cast<Frame*>(at)->FindChild("Inner"))
        ++depth;
    EXPECT_EQ(depth, 5) << "the outer keyboard and four nested ones";
}
