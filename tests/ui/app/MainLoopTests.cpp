/*
 * Drives the application's main loop through a scripted harness and checks the ordered log of
 * "Name.Call" entries, the drawing passes and the links the application keeps. Each test shows
 * forms from text records, queues stylus, key, tick or close input on the harness system, then
 * runs the loop and compares the log. KeyHook runs test code inside key handling, so a test can
 * post events, show a modal form or repaint from within the loop and see how the loop takes them
 * up. The log returned by UiLog persists between runs, so tests clear it before the part they
 * check.
 */
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Each test gets a fresh harness: its system feeds scripted input and its screen counts drawing
// passes.
class MainLoopTest : public ::testing::Test
{
protected:
    UiHarness ui;
};

// A control that runs a body when a key reaches it.
class KeyHook : public FlatControl
{
public:
    // The control sits at 0,0 with a 1 x 1 extent and is named Hook, which prefixes its log
    // entries.
    KeyHook(Frame* parent, std::function<void()> body)
        : FlatControl(parent, i16(0), i16(0), i16(1), i16(1)), body(body)
    {
        SetName("Hook");
    }
    bool KeyDown(KeyEvent& event) override
    {
        // The base call writes the log entry before the body runs, so the entry comes before
        // anything the body causes.
        FlatControl::KeyDown(event);
        body();
        return true;
    }
    // Held by value; the lambdas given here capture the test's locals by reference, so the hook
    // must not run after the test returns.
    std::function<void()> body;
};
} // namespace

TEST_F(MainLoopTest, StylusGestures)
{
    // Each case names a gesture, a script that queues its stylus input, and the calls expected on
    // the form without the Host prefix.
    struct Case
    {
        const char* gesture;
        std::function<void(ScriptedSystem&)> script;
        std::vector<std::string> calls;
    };
    // From 10,10 to 13,14 is dx 3 and dy 4, a squared distance of 9 + 16 = 25: at that distance a
    // second press is already too far for a double tap, yet a move is still too short for a drag;
    // the double tap at 12,12 is only 4 + 4 = 8 away.
    const Case cases[] = {
        {"quick tap",
         [](ScriptedSystem& s) { s.Press(10, 10).Wait(100).Lift(10, 10).Wait(1000); },
         {"Down", "Up", "Tap", "End"}},
        {"held still",
         [](ScriptedSystem& s) { s.Press(10, 10).Wait(1000).Lift(10, 10); },
         {"Down", "Tap", "Hold", "Up", "End"}},
        {"double tap",
         [](ScriptedSystem& s)
         { s.Press(10, 10).Wait(50).Lift(10, 10).Wait(50).Press(12, 12).Lift(12, 12).Wait(1000); },
         {"Down", "Up", "Down", "DoubleTap", "Up", "End"}},
        {"a second press at a squared distance of exactly 25 is a new press",
         [](ScriptedSystem& s)
         { s.Press(10, 10).Lift(10, 10).Wait(50).Press(13, 14).Lift(13, 14).Wait(1000); },
         {"Down", "Up", "Down", "Up", "Tap", "End"}},
        {"drag",
         [](ScriptedSystem& s)
         { s.Press(10, 10).Wait(50).Move(20, 20).Move(30, 30).Lift(30, 30).Wait(1000); },
         {"Down", "Drag", "Move", "Drag", "Move", "Up", "End"}},
        {"a move at exactly 25 is no drag",
         [](ScriptedSystem& s) { s.Press(10, 10).Move(13, 14).Lift(13, 14).Wait(1000); },
         {"Down", "Move", "Up", "Tap", "End"}},
        {"a second press after the tap is a new press",
         [](ScriptedSystem& s)
         { s.Press(10, 10).Lift(10, 10).Wait(300).Press(10, 10).Lift(10, 10).Wait(300); },
         {"Down", "Up", "Tap", "End", "Down", "Up", "Tap", "End"}},
    };
    // One form serves every case, so each case must first let the previous gesture settle.
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100);");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gesture);
        UiLog().clear();
        // Waiting 1000 and running lets any gesture timer left by the previous case fire; the
        // clear that follows drops its entries, so each case starts with nothing pending.
        ui.system.Wait(1000);
        ui.Run();
        UiLog().clear();
        c.script(ui.system);
        ui.Run();
        std::vector<std::string> expected;
        for (const std::string& call : c.calls)
            expected.push_back("Host." + call);
        EXPECT_EQ(UiLog(), expected);
    }
    // Every script lifts the stylus, so after all cases no form stays pressed and the form is
    // still active.
    EXPECT_EQ(ui.App().PressedForm(), nullptr);
    EXPECT_TRUE(form->IsActive());
}

TEST_F(MainLoopTest, APressOnADisabledFormEndsThePreviousPressAndPressesNothing)
{
    ui.ShowForm("Left:FlatDialog(0, 0, 50, 50);");
    Form* right = ui.ShowForm("Right:FlatDialog(50, 0, 50, 50) { .Disabled; }");
    // The second press comes with no lift and lands on the disabled Right form at 60,10: Left gets
    // End for its unfinished press, Right logs nothing, and no form stays pressed.
    ui.system.Press(10, 10).Press(60, 10);
    ui.Run();
    EXPECT_EQ(UiLog(), (std::vector<std::string>{"Left.Down", "Left.End"}));
    EXPECT_EQ(ui.App().PressedForm(), nullptr);
    EXPECT_FALSE(right->IsEnabled());
}

TEST_F(MainLoopTest, RunBlocksForEventsAndHandlesPostedOnesInTheSamePass)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100);");
    int posted = 0;
    // Decides whether the hook invalidates the form, so the same key path can be checked with and
    // without a repaint.
    bool paints = true;
    auto* hook = new KeyHook(form,
                             [&]
                             {
                                 if (paints)
                                     form->Invalidate();
                                 // Only the first key posts, so keys 2 and 3 post nothing more and
                                 // the queue drains.
                                 if (posted++ == 0)
                                 {
                                     ui.App().PostEvent(new KeyDownEvent(2));
                                     ui.App().PostEvent(new KeyDownEvent(3));
                                 }
                             });
    hook->SetGroup(&form->FocusGroup());
    form->FocusNext();
    // Passes are counted from here, leaving out drawing done while the form was shown.
    const u32 passes = ui.screen.Passes();
    ui.system.KeyDown(1);
    // One call takes key 1 and the two keys posted while handling it; three keys, each
    // invalidating, give three passes.
    EXPECT_TRUE(ui.App().ProcessEvents() == false);
    EXPECT_EQ(UiLog(), (std::vector<std::string>{"Host.KeyDown 1", "Hook.KeyDown 1", "Host.KeyDown 2",
                                                 "Hook.KeyDown 2", "Host.KeyDown 3", "Hook.KeyDown 3"}));
    EXPECT_EQ(ui.screen.Passes() - passes, 3u) << "one repaint after each event";
    // Both the posted queue and the scripted input are empty afterwards.
    EXPECT_EQ(ui.App().QueuedEventCount(), 0);
    EXPECT_EQ(ui.system.Remaining(), 0u);
    // An event that leaves nothing to paint leaves the screen alone: no drawing pass.
    paints = false;
    const u32 idle = ui.screen.Passes();
    ui.system.KeyDown(4);
    EXPECT_TRUE(ui.App().ProcessEvents() == false);
    EXPECT_EQ(ui.screen.Passes(), idle);
    // With nothing more to come the loop ends (headless), at depth 0.
    EXPECT_EQ(ui.App().Run(), 0);
}

TEST_F(MainLoopTest, QuittingInsideANestedRunEndsEveryRun)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100);");
    Form* dialog = ui.MakeForm("Modal:FlatDialog(10, 10, 50, 50) { .Modal; }");
    u16 depthInside = 0;
    auto* hook = new KeyHook(form,
                             [&]
                             {
                                 dialog->Show();
                                 // Set only after Show returns, so a value of 1 shows control came
                                 // back to the hook once the nested run ended.
                                 depthInside = 1;
                             });
    hook->SetGroup(&form->FocusGroup());
    form->FocusNext();
    // Key 1 has the hook show the modal dialog; the Close queued after the posted key 5 quits,
    // every run then ends with 0, and key 9 stays unread.
    ui.system.KeyDown(1).Add(new KeyDownEvent(5)).Close().KeyDown(9);
    dialog->Hold();
    EXPECT_EQ(ui.App().Run(), 0);
    EXPECT_TRUE(ui.App().IsQuitting());
    EXPECT_EQ(depthInside, 1);
    EXPECT_EQ(ui.system.Remaining(), 1u) << "the events after the close are not taken";
    EXPECT_EQ(ui.App().ModalCount(), 0);
    // The quit brings the modal count to 0 yet leaves the dialog open until it is released.
    EXPECT_TRUE(dialog->IsOpen());
    dialog->Release();
}

TEST_F(MainLoopTest, KeysGoToOpenPopupsFirstThenTheActiveForm)
{
    Form* screen = ui.ShowForm("Screen:FlatScreen(0, 0, 240, 320) { .Keys(13); }");
    Form* popup = ui.ShowForm("Menu:FlatPopup(0, 0, 50, 50) { .Keys(27); }");
    Form* hint = ui.ShowForm("Hint:FlatPassive(0, 300, 50, 20) { .Keys(13, 27, 40); }");
    EXPECT_EQ(ui.App().ActiveForm(), screen) << "popups and passive forms never become active";
    // Menu takes 27 and sees KeyDown 13 before it passes on to the active Screen; KeyUp 13 then
    // goes to Screen alone, Char 9 goes to Menu, and Hint logs nothing though it lists 13 and 27.
    ui.system.KeyDown(27).KeyUp(27).KeyDown(13).KeyUp(13).Char(9);
    ui.Run();
    EXPECT_EQ(UiLog(), (std::vector<std::string>{"Menu.KeyDown 27", "Menu.KeyUp 27", "Menu.KeyDown 13",
                                                 "Screen.KeyDown 13", "Screen.KeyUp 13", "Menu.Char 9"}));
    popup->Close();
    hint->Close();
    screen->Close();
    EXPECT_EQ(ui.App().ActiveForm(), nullptr);
    UiLog().clear();
    KeyDownEvent key(13);
    // With no form open the application's KeyDown returns false and sets no key target.
    EXPECT_FALSE(ui.App().KeyDown(key));
    EXPECT_EQ(ui.App().KeyTarget(), nullptr);
}

TEST_F(MainLoopTest, DeletingTheKeyTargetOrThePressedFormClearsTheLinks)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100);");
    ui.system.KeyDown(1).Press(10, 10);
    ui.Run();
    EXPECT_EQ(ui.App().KeyTarget(), form);
    EXPECT_EQ(ui.App().PressedForm(), form);
    // Deleting the form clears the key target, the pressed form and the active form, so the KeyUp
    // and Lift that follow reach no deleted form.
    delete form;
    EXPECT_EQ(ui.App().KeyTarget(), nullptr);
    EXPECT_EQ(ui.App().PressedForm(), nullptr);
    EXPECT_EQ(ui.App().ActiveForm(), nullptr);
    ui.system.KeyUp(1).Lift(10, 10).Wait(1000);
    ui.Run();
    // The log was not cleared, so its 2 entries are the ones from the first run and the input
    // after the delete added none.
    EXPECT_EQ(UiLog().size(), 2u);
}

TEST_F(MainLoopTest, TheTickAdvancesTimersAndCounts)
{
    // Ticks of 10, 20 and 500 advance the clock to 10 + 20 + 500 = 530 and count three ticks.
    ui.system.Tick(10).Tick(20).Tick(500);
    ui.Run();
    EXPECT_EQ(ui.App().TickCount(), 3u);
    EXPECT_EQ(ui.system.Clock(), 530u);
}
