/*
 * Tests the Application's separate registries of control, form and look classes, and the forms it
 * keeps, finds, closes and deletes. It also covers the monitor that hears action runs, dirty
 * merges and screen copies, and start-up and shut-down driven by an ObjectStore. Last come the
 * contract checks that end the process on unbalanced counters. Most tests build forms from text
 * through the UiHarness fixture, whose Application already knows the classes used here. MonitorLog
 * turns each monitor callback into one text line so a test can compare the whole sequence. The
 * start-up test builds the Application without the fixture to watch its global Current pointers
 * appear and vanish.
 */
#include "foundation/datatree/Node.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/text/String.h"
#include "tests/ui/support/RecordingScreen.h"
#include "tests/ui/support/ScriptedSystem.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/Action.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationHooks.h"
#include "ui/app/ApplicationMonitor.h"
#include "ui/components/ControlClass.h"
#include "ui/forms/Form.h"
#include "ui/forms/FormClass.h"
#include "ui/looks/LookClass.h"
#include "ui/looks/StyleManager.h"
#include "ui/region/Region.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class NamedLookClass : public LookClass
{
public:
    using LookClass::LookClass;
    // Gives an alias its own look class; the derived look carries only the new name.
    LookClass* Derive(const char* newName) const override { return new NamedLookClass(newName); }
};

// A control class that must never be used: the first registration of a name wins.
class Shadow : public FlatControl
{
public:
    using FlatControl::FlatControl;
};

class ApplicationTest : public ::testing::Test
{
protected:
    UiHarness ui;
};

using ApplicationDeathTest = ApplicationTest;
} // namespace

TEST_F(ApplicationTest, TheFirstRegistrationOfANameWins)
{
    ControlClass* first = ui.App().FindControlClass("FlatControl");
    // A second class under a taken name is ignored, and lookups keep returning the first one.
    ui.App().RegisterControlClass(new ControlClassOf<Shadow>("FlatControl"));
    EXPECT_EQ(ui.App().FindControlClass("FlatControl"), first);
    EXPECT_EQ(ui.App().FindControlClass(nullptr), nullptr);
    // Control and form classes are looked up separately, so a control class name finds no form
    // class.
    EXPECT_EQ(ui.App().FindFormClass("FlatControl"), nullptr);
    EXPECT_NE(ui.App().FindControlClass("Frame"), nullptr) << "the standard classes built so far";
    Form* form = ui.MakeForm("Host:FlatDialog(0, 0, 10, 10) { Child:FlatControl(1, 1); }");
    // The child built from text uses the first-registered class, not Shadow.
    EXPECT_EQ(dynamic_cast<Shadow*>(form->ChildAt(0)), nullptr);
    // An unknown class name yields no form at all.
    EXPECT_EQ(ui.App().CreateForm(*ui.Load("Nothing:NoSuchForm;")), nullptr);
}

TEST_F(ApplicationTest, AliasesDeriveControlAndLookClasses)
{
    // FlatControl needs a look class first, so that the alias BigButton can derive a look class of
    // its own from it.
    StyleManager::Current()->AddLookClass(new NamedLookClass("FlatControl"));
    // Each entry is alias:base; only control-class bases give aliases, so Popup2 (a form class)
    // and Wild (no class at all) are skipped.
    ui.App().RegisterAliases(*ui.Load("Classes { BigButton:FlatControl; Popup2:FlatDialog; Wild:Nothing; }"));
    ASSERT_NE(ui.App().FindControlClass("BigButton"), nullptr);
    EXPECT_EQ(ui.App().FindControlClass("Popup2"), nullptr) << "form classes have no aliases";
    EXPECT_EQ(ui.App().FindFormClass("Popup2"), nullptr);
    EXPECT_EQ(ui.App().FindControlClass("Wild"), nullptr);
    ASSERT_NE(StyleManager::Current()->FindLookClass("BigButton"), nullptr);
    EXPECT_EQ(StyleManager::Current()->FindLookClass("Popup2"), nullptr);
    Form* form = ui.MakeForm("Host:FlatDialog(0, 0, 10, 10) { Big:BigButton(1, 1); }");
    ASSERT_EQ(form->ChildCount(), 1);
    EXPECT_NE(dynamic_cast<FlatControl*>(form->ChildAt(0)), nullptr);
}

TEST_F(ApplicationTest, FormsAreFoundByNameClassAndPath)
{
    // Ignored names an unknown class and is skipped, which leaves two forms.
    ui.App().CreateForms(*ui.Load("Forms { First:FlatDialog(0, 0, 10, 10) { Panel:FlatFrame(5, 5) { "
                                  "Button:FlatControl(1, 1); } } Second:FlatScreen; Ignored:Unknown; }"));
    EXPECT_EQ(ui.App().FormCount(), 2);
    Form* first = ui.App().FindForm("First");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsOpen()) << "closed forms are found too";
    // The second argument also requires the form's class name to match.
    EXPECT_EQ(ui.App().FindForm("First", "FlatDialog"), first);
    EXPECT_EQ(ui.App().FindForm("First", "FlatScreen"), nullptr);
    // A path starts with the form's name; the rest is resolved inside that form.
    EXPECT_EQ(ui.App().FindByPath("First.Panel.Button"), first->FindComponent("Panel.Button"));
    EXPECT_EQ(ui.App().FindByPath("First"), first);
    EXPECT_EQ(ui.App().FindByPath("Nobody.Panel"), nullptr);
    EXPECT_EQ(ui.App().FindByPath(nullptr), nullptr);
}

TEST_F(ApplicationTest, ClosingAndDeletingForms)
{
    Form* screen = ui.ShowForm("Screen:FlatScreen;");
    Form* popup = ui.ShowForm("Menu:FlatPopup(0, 0, 20, 20);");
    ui.ShowForm("Other:FlatPopup(30, 0, 20, 20);");
    // Both popups close; the screen stays open.
    ui.App().ClosePopups();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(screen->IsOpen());
    ui.App().CloseAllForms();
    EXPECT_FALSE(screen->IsOpen());
    // Closed forms stay listed; only DeleteAllForms empties the list.
    ui.App().DeleteAllForms();
    EXPECT_EQ(ui.App().FormCount(), 0);
}

TEST_F(ApplicationTest, ShutDownActionSetsTheQuitFlag)
{
    ui.App().ShutDownAction()->ExecuteNoArg();
    EXPECT_TRUE(ui.App().IsQuitting());
    // Run still returns 0 with a key press waiting in the scripted system.
    ui.system.KeyDown(1);
    EXPECT_EQ(ui.App().Run(), 0);
}

namespace
{
// Writes down what the Application tells its monitor, one line each.
class MonitorLog : public ApplicationMonitor
{
public:
    // Installed in the constructor, so it hears only what happens after it is declared; the form
    // shown before it reports nothing.
    MonitorLog() { ApplicationMonitor::Install(this); }

    void ActionRun(const Action& action) override
    {
        String path;
        if (action.Owner())
            action.Owner()->AppendPath(path);
        // "-" stands in for a null path text, which is what the ownerless action in the test below
        // produces.
        lines.push_back(std::string("run ") + (path.CStr() ? path.CStr() : "-") + " " + action.Name());
    }
    void DirtyMerged(const Region& marked, const Region& merged) override
    {
        lines.push_back(std::string("update ")
                            .append(std::to_string(marked.Count()))
                            .append(" -> ")
                            .append(Text(merged.Bounds())));
    }
    void ScreenCopied(const Rect& part, const Point& to) override
    {
        lines.push_back(std::string("copy ")
                            .append(Text(part))
                            .append(" to ")
                            .append(std::to_string(to.x))
                            .append(",")
                            .append(std::to_string(to.y)));
    }

    // A rect at left 10 and top 20, 40 wide and 30 high, gives "10,20 40x30".
    static std::string Text(const Rect& rect)
    {
        return std::to_string(rect.Left()) + "," + std::to_string(rect.Top()) + " " +
               std::to_string(rect.Width()) + "x" + std::to_string(rect.Height());
    }

    std::vector<std::string> lines;
};
} // namespace

TEST_F(ApplicationTest, AMonitorHearsEveryActionRunAndEveryCopyToTheScreen)
{
    Form* form = ui.ShowForm("Box:FlatDialog(10, 20, 40, 30);");
    MonitorLog log;
    struct Named : Action
    {
        Named() : Action("Count") {}
    } free;
    // Resize runs Count (no owner, hence "-") and then the form's own Hide, in connection order.
    form->Connect("Resize", &free);
    form->Connect("Resize", form->FindAction("Hide"));
    form->Resize(50, 30);
    ui.Update();
    const std::vector<std::string> expected = {
        "run - Count",
        "run Box Hide",
        // Hidden while it grew: the area it covered is dirty, but no form shows there to copy.
        "update 1 -> 10,20 40x30",
    };
    EXPECT_EQ(log.lines, expected);

    log.lines.clear();
    form->Show();
    ui.Update();
    // A form shown copies itself at once.
    const std::vector<std::string> shown = {"copy 0,0 50x30 to 10,20"};
    EXPECT_EQ(log.lines, shown);

    // Moved a little: the area it left and the one it covers now, merged into one copy.
    log.lines.clear();
    // The old span 10..50 and the new 14..64 across, both 30 high from top 20, merge into 10,20
    // 54x30.
    form->SetPosition(Point(14, 20));
    ui.Update();
    const std::vector<std::string> moved = {"update 2 -> 10,20 54x30", "copy 0,0 50x30 to 14,20"};
    EXPECT_EQ(log.lines, moved);

    log.lines.clear();
    ui.Update();
    EXPECT_TRUE(log.lines.empty()) << "an update with nothing dirty tells nothing";
}

namespace
{
class CountingStore : public ObjectStore
{
public:
    // Counts shut-downs so the test can tell that two closes save only once.
    void OnQuit() override { ++quits; }
    int quits = 0;
};
} // namespace

TEST(ApplicationStartUpTest, TheStoreMakesRunsAndDeletesTheApplication)
{
    // The data block registry, screen and scripted system are declared before the hooks, so they
    // outlive the Application built inside the block.
    HeapDataBlockRegistry blocks;
    RecordingScreen screen(240, 320);
    ScriptedSystem system;
    EXPECT_EQ(Application::Current(), nullptr);
    {
        ApplicationHooks hooks;
        auto* store = new CountingStore();
        // Set once the hooks and the store exist.
        Application* application = Application::Current();
        ASSERT_NE(application, nullptr);
        // The Application is its own screen and event hook while it lives.
        EXPECT_EQ(ScreenApplication::Current(), application);
        EXPECT_EQ(SystemEventTarget::Current(), application);
        EXPECT_EQ(application->ScreenWidth(), 240);
        EXPECT_EQ(application->ScreenHeight(), 320);
        EXPECT_NE(StyleManager::Current(), nullptr);

        RegisterFlatClasses(*application);
        // Forms still open when the store goes are deleted with the Application, calling nothing
        // back into it.
        Form* form = new FlatForm(FormLayer::Dialog, i16(0), i16(0), i16(100), i16(100));
        form->Show();
        new FlatControl(form, i16(0), i16(0), i16(10), i16(10));
        // Two close requests are queued so the run ends by itself and sees a second shut-down.
        system.Close().Close();
        store->RunApplication();
        EXPECT_EQ(store->quits, 1) << "the first shut-down saves, later ones change nothing";
        EXPECT_TRUE(application->IsQuitting());

        // The turned screen lays the forms out again.
        screen.SetOrientation(ScreenCanvas::Landscape);
        // The screen's 240x320 turns to 320 wide in landscape.
        EXPECT_EQ(application->ScreenWidth(), 320);
        // Deleting the store takes the Application down and clears each Current pointer, the style
        // manager's included.
        delete store;
        EXPECT_EQ(Application::Current(), nullptr);
        EXPECT_EQ(StyleManager::Current(), nullptr);
        EXPECT_EQ(ScreenApplication::Current(), nullptr);
        EXPECT_EQ(SystemEventTarget::Current(), nullptr);
    }
    // Leaving the hooks' scope keeps them cleared.
    EXPECT_EQ(ScreenApplication::Current(), nullptr);
    EXPECT_EQ(SystemEventTarget::Current(), nullptr);
}

// Counters and lists the callers keep balanced: a caller that breaks the balance stops at the broken
// call instead of leaving a wrong count behind. (A form released more than held is gone at its last
// release; only a memory checker sees a later one.)
TEST_F(ApplicationDeathTest, UnbalancedCallsStop)
{
    Form* form = ui.MakeForm("Host:FlatDialog(0, 0, 10, 10);");
    ASSERT_NE(form, nullptr);
    Event event("E");
    Action action("A");
    struct Case
    {
        const char* what;
        const char* where;
        std::function<void()> fault;
    };
    const Case cases[] = {
        {"a 256th hold of a form", "Form\\.cpp",
         [&]
         {
             // The form already has one hold (HoldCount is 1 below), so 255 more make the 256th.
             for (int i = 0; i < 255; ++i)
                 form->Hold();
         }},
        {"a form added twice", "Application\\.cpp", [&] { ui.App().AddForm(form); }},
        {"a form removed that is not listed", "Application\\.cpp",
         [&]
         {
             // The first removal succeeds; the second finds the form no longer listed.
             ui.App().RemoveForm(form);
             ui.App().RemoveForm(form);
         }},
        {"a resume without its suppress", "Event\\.cpp", [&] { event.Resume(); }},
        {"a 256th suppress", "Event\\.cpp",
         [&]
         {
             // Starting from zero, the 256th call is the one that stops.
             for (int i = 0; i < 256; ++i)
                 event.Suppress();
         }},
        {"an enable without its disable", "Action\\.cpp", [&] { action.Enable(); }},
        {"a 256th disable", "Action\\.cpp",
         [&]
         {
             for (int i = 0; i < 256; ++i)
                 action.Disable();
         }},
    };
    for (const Case& c : cases)
        EXPECT_DEATH(c.fault(), std::string(c.where) + ":[0-9]+: broken contract") << c.what;
    // The balanced calls leave everything as it was.
    form->Hold();
    form->Release();
    // One hold and one release bring the count back to the form's starting 1.
    EXPECT_EQ(form->HoldCount(), 1);
    EXPECT_TRUE(ui.App().Forms().Contains(form));
}
