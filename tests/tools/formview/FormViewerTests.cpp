#include "foundation/RunLog.h"
#include "media/canvas/ScreenCanvas.h"
#include "tests/foundation/support/TempFolder.h"
#include "tools/formview/FormViewer.h"
#include "ui/app/Application.h"
#include "ui/controls/Button.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The gallery's button dialog over the program's archives, on the platform's headless backend.
class FormViewerTest : public ::testing::Test
{
protected:
    void Open(FormViewer& viewer)
    {
        ASSERT_TRUE(viewer.IsOpen()) << viewer.Failure();
        std::string error;
        ASSERT_TRUE(viewer.LoadProgram({MARCHFEUD_ARCHIVE_FOLDER}, error)) << error;
        viewer.AddArchiveDocuments("Gallery");
        ASSERT_NE(viewer.ShowForm("Buttons"), nullptr);
    }

    static void Play(FormViewer& viewer, const std::string& text)
    {
        std::string error;
        EXPECT_TRUE(viewer.Play(text, error)) << error;
    }
};
} // namespace

// Script points are the forms' screen points, upright and turned: a tap in the middle of the
// toggle button switches it on.
TEST_F(FormViewerTest, TheStylusLandsWhereTheScriptSaysOnEveryOrientation)
{
    for (u32 orientation : {0u, 1u})
    {
        SCOPED_TRACE(orientation);
        FormViewer viewer(240, 320, orientation);
        Open(viewer);
        auto* toggle = dynamic_cast<Button*>(viewer.App().FindByPath("Buttons.Toggle"));
        ASSERT_NE(toggle, nullptr);
        const Rect rect = toggle->ScreenRect();
        const std::string at = std::to_string(rect.Left() + rect.Width() / 2) + " " +
                               std::to_string(rect.Top() + rect.Height() / 2);
        Play(viewer, "0 tap " + at + "\n");
        EXPECT_TRUE(toggle->IsDown());
        // Addressed by its path the toggle is tapped in the middle of its visible part.
        Play(viewer, "0 tap @Buttons.Toggle\n");
        EXPECT_FALSE(toggle->IsDown());
    }
}

// The clock is virtual: the time between steps ticks the Application every 10 ms however long it
// is, each step is taken at its time, and a second script goes on from where the first ended.
TEST_F(FormViewerTest, TimeBetweenStepsTicksTheApplicationOnTheVirtualClock)
{
    // Notes each line with the viewer's clock.
    class Lines : public RunLog
    {
    public:
        explicit Lines(const FormViewer& viewer) : viewer(viewer) { RunLog::Install(this); }
        void Write(const char* what) override { text += std::to_string(viewer.Clock()) + " " + what + "\n"; }
        const FormViewer& viewer;
        std::string text;
    };
    TempFolder scratch;
    const std::string shot = scratch / "shot.png";
    FormViewer viewer(240, 320, 0);
    Open(viewer);
    Lines lines(viewer);
    const u32 ticks = viewer.App().TickCount();
    Play(viewer, "5000 shot " + shot + "\n");
    EXPECT_NE(lines.text.find("5000 shot " + shot + "\n"), std::string::npos) << lines.text;
    EXPECT_EQ(viewer.App().TickCount() - ticks, viewer.Clock() / 10);
    const u32 second = viewer.Clock();
    Play(viewer, "+30 shot " + shot + "\n");
    EXPECT_NE(lines.text.find(std::to_string(second + 30) + " shot "), std::string::npos) << lines.text;
    EXPECT_EQ(viewer.App().TickCount() - ticks, viewer.Clock() / 10);
}

// A script waits for a form to become active, and stops at the line whose target is missing,
// hidden, disabled or covered by a modal form (over it, or anywhere above its form: a modal dialog
// swallows presses outside itself; a press there would be refused or swallowed), or whose form
// never comes.
TEST_F(FormViewerTest, WaitsForFormsAndStopsAtTargetsThatAreNotThere)
{
    FormViewer viewer(240, 320, 0);
    Open(viewer);
    Play(viewer, "0 wait @Buttons 100\n");
    Form* notice = viewer.ShowForm("Notice");
    ASSERT_NE(notice, nullptr);
    Play(viewer, "0 wait @Notice\n+10 tap @Buttons.Toggle\n");
    // Where the modal notice stands.
    enum Modal
    {
        None,
        OverTheToggle,
        Elsewhere
    };
    const struct
    {
        const char* script;
        Modal modalNotice;
        bool buttonsClosed;
        const char* failure;
    } cases[] = {
        {"0 tap @Buttons.Nothing\n", None, false, "line 1: no component Buttons.Nothing is there"},
        {"\n0 wait @Scrolling 200\n", None, false, "line 2: the form Scrolling was not active within 200 ms"},
        {"0 down @Missing\n", None, false, "line 1: no component Missing is there"},
        {"0 tap @Buttons.Toggle\n+10 tap @Buttons.Disabled\n", None, false,
         "line 2: Buttons.Disabled is disabled"},
        {"0 down @Buttons.Disabled\n", None, false, "line 1: Buttons.Disabled is disabled"},
        {"0 tap @Buttons.Toggle\n", OverTheToggle, false, "line 1: Buttons.Toggle is covered by Notice"},
        {"0 tap @Buttons.Toggle\n", Elsewhere, false, "line 1: Buttons.Toggle is covered by Notice"},
        {"0 tap @Buttons.Toggle\n", None, true, "line 1: Buttons.Toggle is hidden"},
    };
    Form* buttons = viewer.App().FindForm("Buttons");
    ASSERT_NE(buttons, nullptr);
    for (const auto& test : cases)
    {
        // A tap activates its dialog, which rises to the top: the modal notice is raised over it,
        // its corner on the toggle's.
        notice->SetModal(test.modalNotice != None);
        if (test.modalNotice != None)
        {
            // Elsewhere: below the toggle, clear of it.
            const Rect toggle = buttons->FindComponent("Toggle")->ScreenRect();
            notice->SetPosition(test.modalNotice == OverTheToggle ? Point(toggle.Left(), toggle.Top())
                                                                  : Point(toggle.Left(), toggle.Bottom()));
            ASSERT_EQ(notice->ScreenRect().Contains(Point(i16(toggle.Left() + toggle.Width() / 2),
                                                          i16(toggle.Top() + toggle.Height() / 2))),
                      test.modalNotice == OverTheToggle);
            notice->Activate();
        }
        if (test.buttonsClosed)
            buttons->Hide();
        std::string error;
        EXPECT_FALSE(viewer.Play(test.script, error)) << test.script;
        EXPECT_EQ(error, test.failure) << test.script;
        EXPECT_EQ(viewer.Script().FailureCode(), 2) << test.script;
    }
}

// Forms of one name may be several, as each game screen has its own game menu: a path names the
// one that is shown, wherever it stands among them.
TEST_F(FormViewerTest, APathNamesTheShownFormOfItsName)
{
    FormViewer viewer(240, 320, 0);
    Open(viewer);
    Form* first = viewer.App().FindForm("Buttons");
    ASSERT_NE(first, nullptr);
    Form* second = viewer.ShowForm("Buttons");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    for (Form* shown : {first, second})
    {
        (shown == first ? second : first)->Hide();
        shown->Show();
        auto* toggle = dynamic_cast<Button*>(shown->FindComponent("Toggle"));
        ASSERT_NE(toggle, nullptr);
        const bool down = toggle->IsDown();
        Play(viewer, "0 tap @Buttons.Toggle\n");
        EXPECT_NE(toggle->IsDown(), down) << (shown == first ? "first" : "second");
    }
}

// The viewer has no full-screen form below its dialogs, as the game has: what no form covers is
// cleared, so that closing the only dialog leaves a black screen, upright and turned.
TEST_F(FormViewerTest, ClosingTheOnlyDialogClearsTheScreen)
{
    for (u32 orientation : {0u, 1u})
    {
        SCOPED_TRACE(orientation);
        FormViewer viewer(240, 320, orientation);
        Open(viewer);
        ScreenCanvas& screen = viewer.Screen();
        const auto inked = [&screen]
        {
            u32 count = 0;
            screen.Lock();
            for (i16 y = 0; y < screen.Height(); ++y)
                for (i16 x = 0; x < screen.Width(); ++x)
                    if (const u16* pixel = screen.PixelAddress(x, y); pixel && *pixel != 0)
                        ++count;
            screen.Unlock();
            return count;
        };
        Play(viewer, "0 wait @Buttons\n");
        EXPECT_GT(inked(), 0u);
        Play(viewer, "+10 key 27\n");
        const Component* dialog = viewer.App().FindByPath("Buttons");
        EXPECT_TRUE(!dialog || !dialog->IsVisible());
        EXPECT_EQ(inked(), 0u);
    }
}
