/*
 * Tests forms within the application: nested modal runs, holds and release, CanClose, deletion
 * while open or while handlers run, focus moves, key buttons, moving and resizing, stylus routing
 * around modal and popup forms, and docked forms. Each test gets a UiHarness. Its system queue
 * takes presses, chars and keys, ui.Run or App().Run dispatches them, and its screen can be read
 * pixel by pixel. TapHook runs a body after the normal tap handling. Stubborn refuses to close
 * until allowClose is set, and reports its deletion through a pointer.
 */
#include "media/canvas/BlockCanvas.h"
#include "tests/ui/support/CountingAction.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// These are the pixel values the screen reads back where colours (0, 0, 255) and (255, 0, 0) were
// drawn.
constexpr u16 Blue = 0x001F;
constexpr u16 Red = 0xF800;

class FormTest : public ::testing::Test
{
protected:
    UiHarness ui;
};

// A control that runs a body on a tap.
class TapHook : public FlatControl
{
public:
    TapHook(Frame* parent, i16 x, i16 y, std::function<void()> body)
        : FlatControl(parent, x, y, i16(20), i16(20)), body(std::move(body))
    {
        SetName("Hook");
        RequestLayout();
    }
    bool StylusTap(StylusEvent& event) override
    {
        // The base tap handling runs before the body. Bodies in these tests show, close or release
        // forms.
        FlatControl::StylusTap(event);
        body();
        return true;
    }
    std::function<void()> body;
};

// A dialog that may refuse to close and notes its deletion.
class Stubborn : public FlatForm
{
public:
    Stubborn(bool* deleted) : FlatForm(FormLayer::Dialog, i16(0), i16(0), i16(50), i16(50)), deleted(deleted)
    {
        SetName("Stubborn");
    }
    // The flag belongs to the caller and has to outlive the form.
    ~Stubborn() override { *deleted = true; }
    // Close consults this. While it is false, the form stays open and visible.
    bool CanClose() override { return allowClose; }
    bool allowClose = false;
    bool* deleted;
};
} // namespace

TEST_F(FormTest, ModalRunsNestAndEachShowReturnsOnlyWhenItsFormClosed)
{
    Form* screen = ui.ShowForm("Screen:FlatScreen;");
    Form* outer = ui.MakeForm("Outer:FlatDialog(0, 0, 100, 100) { .Modal; }");
    Form* inner = ui.MakeForm("Inner:FlatDialog(100, 100, 100, 100) { .Modal; }");
    // Each held form stays alive across its runs until the test releases it at the end.
    outer->Hold();
    inner->Hold();
    std::vector<std::string> steps;
    // The taps nest: the screen's hook shows Outer modally, and Outer's hook shows Inner modally.
    // Each push_back happens only when its Show returns.
    new TapHook(screen, 200, 0,
                [&]
                {
                    outer->Show();
                    // Depth 1: Outer's nested run has ended, and only the test's own App().Run is
                    // left.
                    steps.push_back("outer returned with depth " + std::to_string(ui.App().RunDepth()));
                });
    new TapHook(outer, 0, 0,
                [&]
                {
                    inner->Show();
                    steps.push_back("inner returned");
                });
    // Outer closes while Inner's run is still going. Outer's Show still returns only after Inner's
    // run ends, which gives the order in steps.
    new TapHook(inner, 0, 0, [&] { outer->Close(); });
    auto* closer = new TapHook(inner, 40, 0, [&] { inner->Close(); });
    closer->SetName("Closer");
    ui.system.Press(205, 5).Lift(205, 5).Wait(300);     // opens the outer dialog
    ui.system.Press(5, 5).Lift(5, 5).Wait(300);         // opens the inner dialog
    ui.system.Press(105, 105).Lift(105, 105).Wait(300); // closes the outer one first
    ui.system.Press(145, 105).Lift(145, 105).Wait(300); // then the inner one
    EXPECT_EQ(ui.App().Run(), 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"inner returned", "outer returned with depth 1"}));
    EXPECT_FALSE(outer->IsOpen());
    EXPECT_FALSE(inner->IsOpen());
    EXPECT_EQ(ui.App().ModalCount(), 0);
    EXPECT_EQ(outer->HoldCount(), 2) << "each run gave back the hold it took";
    outer->Release();
    inner->Release();
}

TEST_F(FormTest, AModalFormClosedByItsOwnButtonIsReleasedAndDeleted)
{
    Form* screen = ui.ShowForm("Screen:FlatScreen;");
    bool deleted = false;
    bool returned = false;
    new TapHook(screen, 0, 0,
                [&]
                {
                    // Made inside the tap, so its modal Show runs nested within the screen's tap
                    // handling.
                    auto* dialog = new Stubborn(&deleted);
                    dialog->allowClose = true;
                    dialog->SetModal(true);
                    auto* button = new TapHook(dialog, 10, 10, [] {});
                    button->ConnectDefault(dialog->FindAction("Close"));
                    // The button gives up the maker's hold and closes the form: the run ends and releases the
                    // last hold.
                    button->body = [button, dialog]
                    {
                        dialog->Release();
                        button->FireDefault(nullptr);
                    };
                    dialog->Show();
                    returned = true;
                });
    // The first tap opens the dialog. The second, at (15, 15), lands in the 20-square button at
    // (10, 10).
    ui.system.Press(5, 5).Lift(5, 5).Wait(300).Press(15, 15).Lift(15, 15).Wait(300);
    ui.Run();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(deleted);
    // Only the screen remains among the forms.
    EXPECT_EQ(ui.App().FormCount(), 1);
}

TEST_F(FormTest, CloseAsksCanClose)
{
    bool deleted = false;
    auto* form = new Stubborn(&deleted);
    form->Show();
    form->Close();
    // CanClose said no, so Close left the form open and visible.
    EXPECT_TRUE(form->IsOpen());
    EXPECT_TRUE(form->IsVisible());
    form->allowClose = true;
    // The Close action closes once CanClose allows it, and the Open action reopens the form.
    form->FindAction("Close")->ExecuteNoArg();
    EXPECT_FALSE(form->IsOpen());
    form->FindAction("Open")->ExecuteNoArg();
    EXPECT_TRUE(form->IsOpen());
    form->Release();
    // Release dropped the last hold, and the form was deleted.
    EXPECT_TRUE(deleted);
}

TEST_F(FormTest, AnOpenFormThatRefusesToCloseIsHiddenWhenDeleted)
{
    Form* screen = ui.ShowForm("Screen:FlatScreen { .Color(0, 0, 255); }");
    bool deleted = false;
    auto* form = new Stubborn(&deleted);
    // The form paints in this colour, so pixel (5, 5) shows whether it is on screen.
    form->color = Red;
    form->Show();
    ui.Update();
    EXPECT_EQ(ui.App().ActiveForm(), form);
    EXPECT_EQ(ui.screen.Pixel(5, 5), Red);
    // Deleting the form directly skips CanClose. The test expects the form hidden and the screen
    // active again.
    delete form;
    EXPECT_EQ(ui.App().ActiveForm(), screen) << "the next form is activated";
    EXPECT_TRUE(screen->IsActive());
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(5, 5), Blue) << "where it was shows the screen again";
}

TEST_F(FormTest, WhatOneBranchDeletesInAnotherWhileTheFormGoesNoLongerReachesTheForm)
{
    // A control that notes its form link as it goes, and a frame that takes it down with itself
    // from another branch of the tree (as a page takes its tab from the tabs frame).
    struct Noting : FlatControl
    {
        Noting(Frame* parent, Form** seen) : FlatControl(parent, i16(0), i16(0), i16(10), i16(10)), seen(seen)
        {
        }
        // Runs during the dialog's teardown, when GetForm must already give null.
        ~Noting() override { *seen = GetForm(); }
        Form** seen;
    };
    struct Taking : FlatFrame
    {
        Taking(Frame* parent, Component* other)
            : FlatFrame(parent, i16(0), i16(0), i16(20), i16(20)), other(other)
        {
        }
        // Deletes a component in another branch while the dialog's children are being destroyed.
        ~Taking() override { delete other; }
        Component* other;
    };
    ui.ShowForm("Screen:FlatScreen;");
    Form* dialog = ui.ShowForm("Dialog:FlatDialog(0, 0, 100, 100);");
    auto* holder = new FlatFrame(dialog, i16(0), i16(0), i16(50), i16(50));
    auto* inner = new FlatFrame(holder, i16(0), i16(0), i16(20), i16(20));
    // Starts at the dialog, so a null afterwards can come only from the destructor.
    Form* seen = dialog;
    auto* cousin = new Noting(inner, &seen);
    // Children go last first: the frame made last goes first and deletes the cousin, whose own
    // frames are still standing.
    new Taking(dialog, cousin);
    ui.Update();
    // Before deletion the cousin reaches the dialog, so a later null comes from the teardown.
    ASSERT_EQ(cousin->GetForm(), dialog);
    delete dialog;
    EXPECT_EQ(seen, nullptr) << "the form part is gone: nothing below may call it";
    EXPECT_EQ(ui.App().FormCount(), 1);
}

TEST_F(FormTest, TabMovesTheFocusOverVisibleEnabledMembersOfTheFormsGroup)
{
    Form* form =
        ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) { A:FlatControl(1, 1); Panel:FlatFrame(10, 10) { "
                    "B:FlatControl(1, 1); Hidden:FlatControl(1, 1) { .Hidden; } Off:FlatControl(1, 1) { "
                    ".Disabled; } } Stranger:FlatControl(1, 1); C:FlatControl(1, 1); }");
    // Stranger joins another group, so tabbing skips it even though it is visible and enabled.
    SelectionGroup other;
    // Hidden and Off join the focus group but are skipped for being hidden or disabled.
    for (const char* path : {"A", "Panel.B", "Panel.Hidden", "Panel.Off", "C"})
        form->FindComponent(path)->SetGroup(&form->FocusGroup());
    form->FindComponent("Stranger")->SetGroup(&other);
    std::vector<std::string> visited;
    for (int i = 0; i < 4; ++i)
    {
        // Char 9 is tab. Four tabs visit A, B and C, then wrap to A.
        ui.system.Char(9);
        ui.Run();
        visited.push_back(form->Focused()->Name());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C", "A"}));
    // From A, moving back goes to the last member, C, and selection follows focus.
    form->FocusPrevious();
    EXPECT_STREQ(form->Focused()->Name(), "C");
    EXPECT_TRUE(form->Focused()->IsSelected());
    EXPECT_FALSE(form->FindComponent("A")->IsSelected());
    // Stranger leaves the local group before that group is destroyed at the end of the block.
    form->FindComponent("Stranger")->SetGroup(nullptr);
}

TEST_F(FormTest, KeysTheFocusedComponentLeavesGoToTheVisibleKeyButtonsInOrder)
{
    Form* form =
        ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) { Field:FlatControl(1, 1) { .Keys(65); } "
                    "Cancel:FlatControl(1, 1) { .Keys(27, 13); } Ok:FlatControl(1, 1) { .Keys(13); } "
                    "Gone:FlatControl(1, 1) { .Keys(13, 27, 40); .Hidden; } }");
    form->FindComponent("Field")->SetGroup(&form->FocusGroup());
    form->FocusNext();
    form->AddKeyButton(form->FindComponent("Gone"));
    form->AddKeyButton(form->FindComponent("Ok"));
    form->AddKeyButton(form->FindComponent("Cancel"));
    // Ok is added twice but counted once, so Gone, Ok and Cancel make three.
    form->AddKeyButton(form->FindComponent("Ok"));
    EXPECT_EQ(form->KeyButtonCount(), 3);
    // Each key goes to the form, then to the focused Field, then to the visible key buttons in the
    // order added. It stops at the first one whose Keys list it. So 65 stops at Field, and 13
    // stops at Ok before Cancel. 40 is listed only by the hidden Gone, so it passes through every
    // one.
    ui.system.KeyDown(65).KeyDown(13).KeyDown(40);
    ui.Run();
    EXPECT_EQ(UiLog(), (std::vector<std::string>{"Host.KeyDown 65", "Field.KeyDown 65", "Host.KeyDown 13",
                                                 "Field.KeyDown 13", "Ok.KeyDown 13", "Host.KeyDown 40",
                                                 "Field.KeyDown 40", "Ok.KeyDown 40", "Cancel.KeyDown 40"}));
    form->RemoveKeyButton(form->FindComponent("Ok"));
    // Gone and Cancel remain.
    EXPECT_EQ(form->KeyButtonCount(), 2);
}

TEST_F(FormTest, MovingAndResizingAVisibleForm)
{
    ui.ShowForm("Screen:FlatScreen { .Color(0, 0, 255); }");
    Form* form = ui.ShowForm("Box:FlatDialog(0, 0, 40, 40) { .Color(255, 0, 0); }");
    CountingAction counter;
    // Moving the form fires no Resize action; resizing it fires one.
    form->Connect("Resize", &counter);
    form->SetPosition(Point(100, 100));
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(5, 5), Blue) << "the form below shows again where it was";
    EXPECT_EQ(ui.screen.Pixel(105, 105), Red);
    EXPECT_EQ(counter.count, 0);
    const u32 paints = static_cast<FlatForm*>(form)->paints;
    // Resizing repaints once. The form then covers (100, 100) to (160, 160), so (155, 155) is red.
    form->Resize(60, 60);
    ui.Update();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(static_cast<FlatForm*>(form)->paints, paints + 1);
    EXPECT_EQ(ui.screen.Pixel(155, 155), Red);
    EXPECT_EQ(form->Surface().Width(), 60);
}

TEST_F(FormTest, PressesOutsideAModalFormAreSwallowedAndOutsideOthersGoOn)
{
    ui.ShowForm("Screen:FlatScreen;");
    Form* dialog = ui.ShowForm("Dialog:FlatDialog(0, 0, 50, 50);");
    // A press outside a non-modal dialog goes on to the screen below.
    ui.system.Press(100, 100).Lift(100, 100).Wait(300);
    ui.Run();
    EXPECT_EQ(UiLog().at(0), "Screen.Down");
    dialog->SetModal(true);
    UiLog().clear();
    ui.system.Press(100, 100).Lift(100, 100).Wait(300);
    ui.Run();
    // Once the dialog is modal, the same press reaches no form.
    EXPECT_TRUE(UiLog().empty());
    // A popup above closes at a press outside it and lets the press on.
    Form* popup = ui.ShowForm("Menu:FlatPopup(100, 0, 50, 50);");
    // (10, 10) lies outside the popup at (100, 0). The popup closes, and the press goes on to
    // Dialog.
    ui.system.Press(10, 10).Lift(10, 10).Wait(300);
    ui.Run();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(UiLog().at(0), "Dialog.Down");
}

TEST_F(FormTest, HidingThePressedFormEndsThePressWithoutStylusEnd)
{
    ui.ShowForm("Screen:FlatScreen;");
    Form* dialog = ui.ShowForm("Dialog:FlatDialog(0, 0, 50, 50);");
    ui.system.Press(10, 10);
    ui.Run();
    // Hiding the form mid-press clears the pressed form. The later lift reaches no one, so Dialog
    // logs only its Down.
    dialog->Hide();
    EXPECT_EQ(ui.App().PressedForm(), nullptr);
    ui.system.Lift(10, 10).Wait(1000);
    ui.Run();
    EXPECT_EQ(UiLog(), std::vector<std::string>{"Dialog.Down"});
    EXPECT_STREQ(ui.App().ActiveForm()->Name(), "Screen");
}

TEST_F(FormTest, HandlersMayDeleteWhatDispatchesThem)
{
    Form* screen = ui.ShowForm("Screen:FlatScreen;");
    // A non-modal dialog released by its own button during the tap.
    Form* dialog = ui.ShowForm("Dialog:FlatDialog(0, 0, 50, 50);");
    // The dialog is released from inside its own hook's tap handling.
    new TapHook(dialog, 0, 0, [dialog] { dialog->Release(); });
    // A control whose action deletes it, on the press itself.
    struct SelfDeleting : FlatControl
    {
        SelfDeleting(Frame* parent) : FlatControl(parent, i16(100), i16(100), i16(20), i16(20))
        {
            SetName("Self");
            RequestLayout();
        }
        bool StylusDown(StylusEvent&) override
        {
            // FireDefault runs Die, which deletes this control inside its own StylusDown.
            FireDefault(nullptr);
            return true;
        }
        void Die() { delete this; }
    };
    auto* self = new SelfDeleting(screen);
    self->ConnectDefault(self->AddAction(new MethodAction<SelfDeleting>("Die", self, &SelfDeleting::Die)));
    // A popup that deletes itself when pressed outside.
    struct Vanishing : FlatForm
    {
        Vanishing() : FlatForm(FormLayer::Popup, i16(200), i16(0), i16(40), i16(40)) { SetName("Vanishing"); }
        bool StylusOutside(StylusEvent&) override
        {
            // Nothing touches members after the delete.
            delete this;
            return false;
        }
    };
    (new Vanishing())->Show();
    // The first press lies outside Vanishing at (200, 0) and hits the dialog's hook at (5, 5). The
    // press at (105, 105) hits Self, and the move and lift follow after Self is gone.
    ui.system.Press(5, 5).Lift(5, 5).Wait(300).Press(105, 105).Move(150, 150).Lift(150, 150).Wait(300);
    ui.Run();
    // Dialog, popup and Self are all gone. The screen is the one form left, with no children, and
    // it is active.
    EXPECT_EQ(ui.App().FormCount(), 1);
    EXPECT_EQ(screen->ChildCount(), 0);
    EXPECT_EQ(ui.App().ActiveForm(), screen);
}

TEST_F(FormTest, ADockedFormMarksItsStripDirtyWhenShownAndHidden)
{
    ui.ShowForm("Screen:FlatScreen { .Color(0, 0, 255); }");
    // Docked to the bottom, the bar covers (5, 300). Closing it has to mark that strip dirty for
    // the screen to show blue there again.
    Form* bar = ui.ShowForm("Bar:FlatDialog(30, 30, alBottom) { .Color(255, 0, 0); }");
    EXPECT_EQ(ui.screen.Pixel(5, 300), Red);
    bar->Close();
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(5, 300), Blue);
}
