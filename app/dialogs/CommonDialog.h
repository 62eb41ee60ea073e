#pragma once

// The base of the game's modal dialogs. Each is a Dialog whose shared layout comes from the record
// "CommonDialog" (a bottom bar "BottomFrame" with a frame of buttons "ButtonsFrame" holding
// "AcceptButton", "CancelButton" and "HelpButton"), loaded before the dialog's own record; the
// dialog takes that record's type as its look class and is modal unless its own record says
// otherwise. A derived dialog overrides Accept with its own work and closes itself when done.
//
// Actions: "Accept" (Accept) and "ShowHelp" (the dialog's help topic; see ShowHelp), made before
// any record is read so that the records can connect buttons to them.
//
// Properties of the dialog's own record, applied in this order once the children are bound (for
// the flags only their presence counts, whatever value they carry):
//   Accept(TEXT)   the accept button's caption        Cancel(TEXT)  the cancel button's caption
//   NoBottom       the bottom bar hidden               NoAccept      the accept button hidden, the
//   NoCancel       the cancel button hidden                          cancel button the default
//   Sound(NAME)    played while the dialog shows ("Silence" or none: no sound)
//   Help(NAME)     the help topic record; without one, or when none has that name, no help button
// A child "Buttons" of the dialog's own record is read into "ButtonsFrame", beside the standard
// buttons.
//
// Without the bottom bar the dialog closes on Enter, on Escape and on any press, inside or
// outside; Accept does not run then.
//
// The five children are required (Bindings): a "CommonDialog" record that lacks one makes every
// common dialog incomplete, so that none opens.

#include "ui/components/ChildBindings.h"
#include "ui/forms/Dialog.h"

class Button;
class Node;
class Sound;

class CommonDialog : public Dialog
{
public:
    // The dialog's own record, which its form class loads into it after this.
    explicit CommonDialog(const Node& node);
    ~CommonDialog() override;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;
    bool ReadChild(const Node& node) override;
    // A centred dialog is centred; then its sound plays once.
    void OnShow() override;
    // Its sound stops, also when still playing.
    void OnHide() override;
    bool KeyDown(KeyEvent& event) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusOutside(StylusEvent& event) override;

    // The dialog's own work when accepted; nothing here.
    virtual void Accept();
    // Opens the help topic in the help dialog (HelpDialog::Run). Without a topic nothing
    // happens. The help dialog is made ready through the form cache; when the heap's free bytes are
    // then below a fifth of its capacity it is released again and the world's notice
    // "NotEnoughMemory" shows instead.
    void ShowHelp();

    Component* BottomFrame() const { return bottomFrame; }
    Component* ButtonsFrame() const { return buttonsFrame; }
    Component* HelpButton() const { return helpButton; }
    Component* AcceptButton() const { return acceptButton; }
    Button* CancelButton() const { return cancelButton; }
    // The cancel button answers Enter from now on.
    void MakeCancelDefault();
    Sound* GetSound() const { return sound; }
    const Node* HelpTopic() const { return helpTopic; }

private:
    // The dialog's own record's properties, in their order.
    void ApplyProperties();
    bool HasNoBottom() const;
    // "Accept" and "ShowHelp" run through these.
    void OnAccept() { Accept(); }

    const Node& record;
    Sound* sound = nullptr;
    const Node* helpTopic = nullptr;
    Component* bottomFrame = nullptr;
    Component* buttonsFrame = nullptr;
    Component* helpButton = nullptr;
    Component* acceptButton = nullptr;
    Button* cancelButton = nullptr;
};
