#include "tools/formview/FormViewer.h"
#include "tools/formview/ViewerScript.h"
#include "ui/app/Application.h"
#include "ui/controls/Button.h"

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

    static std::vector<ScriptStep> Script(const std::string& text)
    {
        ViewerScript script;
        std::string error;
        EXPECT_TRUE(script.Parse(text, error)) << error;
        return script.steps;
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
        viewer.Run(Script(std::string("down ").append(at).append("\nup ").append(at).append("\n")));
        EXPECT_TRUE(toggle->IsDown());
    }
}

// The clock is virtual: the waits tick the Application every 10 ms however long they are, and a
// second script goes on from where the first ended.
TEST_F(FormViewerTest, WaitsTickTheApplicationOnTheVirtualClock)
{
    FormViewer viewer(240, 320, 0);
    Open(viewer);
    const u32 ticks = viewer.App().TickCount();
    viewer.Run(Script("wait 5000\n"));
    EXPECT_EQ(viewer.Player().Clock(), 5000u);
    EXPECT_EQ(viewer.App().TickCount() - ticks, 500u);
    viewer.Run(Script("wait 30\n"));
    EXPECT_EQ(viewer.Player().Clock(), 5030u);
    EXPECT_EQ(viewer.App().TickCount() - ticks, 503u);
}
