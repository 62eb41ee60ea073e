/*
 * Runs the debug console's window. BindChildren gives the console the dialog's focus group,
 * selects it and folds the keyboard away. The Expand and Shrink actions swap which toggle button
 * shows and whether the keyboard frame shows. KeyDown closes the dialog on an Escape that nothing
 * else took.
 */
#include "app/dialogs/ConsoleDialog.h"

#include "ui/actions/MethodAction.h"
#include "ui/components/ChildBindings.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Console.h"
#include "ui/events/KeyEvent.h"

namespace
{
constexpr u32 EscapeKey = 27;

} // namespace

const BoundChild ConsoleDialog::BoundChildren[] = {
    RequiredChild<&ConsoleDialog::expandButton>("ExpandButton"),
    RequiredChild<&ConsoleDialog::shrinkButton>("ShrinkButton"),
    RequiredChild<&ConsoleDialog::console>("Console"),
    RequiredChild<&ConsoleDialog::keyboardFrame>("KeyboardFrame"),
};

const ChildBindings ConsoleDialog::Bindings(BoundChildren);

ConsoleDialog::ConsoleDialog(const Node& node) : Dialog(node), CurrentInstance(CurrentWay::IfFree)
{
    AddAction(new MethodAction<ConsoleDialog>("Expand", this, &ConsoleDialog::Expand));
    AddAction(new MethodAction<ConsoleDialog>("Shrink", this, &ConsoleDialog::Shrink));
}

ConsoleDialog::~ConsoleDialog() = default;

void ConsoleDialog::BindChildren()
{
    Dialog::BindChildren();
    // This hides one toggle button before Expand runs, so the first opening starts in a consistent
    // folded state.
    shrinkButton->Hide();
    console->SetGroup(&FocusGroup());
    console->Select();
    Expand();
}

void ConsoleDialog::Expand()
{
    expandButton->Hide();
    shrinkButton->Show();
    keyboardFrame->Hide();
    expanded = 1;
}

void ConsoleDialog::Shrink()
{
    // The line is read before the keyboard frame shows and takes room from the console, so the
    // same line can be scrolled back into view.
    const u32 last = console ? console->LastVisibleLine() : 0;
    shrinkButton->Hide();
    expandButton->Show();
    keyboardFrame->Show();
    if (console)
        console->ScrollToLine(last);
    expanded = 0;
}

bool ConsoleDialog::KeyDown(KeyEvent& event)
{
    // The watch tells whether handling the key destroyed the dialog, so Close is never called on a
    // dead object.
    ComponentWatch self(this);
    if (Dialog::KeyDown(event))
        return true;
    if (!self || event.Key() != EscapeKey)
        return false;
    Close();
    return true;
}
