#pragma once

// The debug console's window: a Console with an on-screen keyboard below it that folds away to
// give the console the whole dialog. It lives in its form-cache slot, so the console's output,
// history and the keyboard's state survive closing and opening again; the first opening has the
// keyboard folded away. The console has the focus, so typed keys and characters (a hardware
// keyboard's or the on-screen one's) reach it; Escape, which the console leaves, closes the
// dialog. Folding and unfolding the keyboard keeps the console's last visible line where it was.
//
// Required children: "Console" (a Console), "KeyboardFrame" (the frame holding the keyboard),
// "ExpandButton" (shown while the keyboard shows; connected to "Form.Expand") and "ShrinkButton"
// (shown while it is folded away; connected to "Form.Shrink").

#include "foundation/CurrentInstance.h"
#include "ui/components/ChildBindings.h"
#include "ui/forms/Dialog.h"

class Console;

class ConsoleDialog : public Dialog, public CurrentInstance<ConsoleDialog>
{
public:
    // The first one made from data is the current one.
    explicit ConsoleDialog(const Node& node);
    ~ConsoleDialog() override;

    using CurrentInstance<ConsoleDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    // Gives the console the focus and folds the keyboard away.
    void BindChildren() override;
    // The focused console and the form's buttons first; Escape, when nothing took it, closes.
    bool KeyDown(KeyEvent& event) override;

    // "Expand": the keyboard folded away, the console taking its room.
    void Expand();
    // "Shrink": the keyboard shown, the console's last visible line kept.
    void Shrink();
    bool IsExpanded() const { return expanded != 0; }
    Console* GetConsole() const { return console; }

private:
    u8 expanded = 0;
    Component* expandButton = nullptr;
    Component* shrinkButton = nullptr;
    Console* console = nullptr;
    Component* keyboardFrame = nullptr;
};
