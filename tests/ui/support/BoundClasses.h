#pragma once

// Test classes that bind named children as the game's forms and controls do, so that tests can
// plant records that lack them.
//
// "BoundDialog" (a Dialog) requires a label "Score" whose caption it fills with two numbers
// ("%d/%d") and may have a label "Note"; "BoundPanel" (a Frame) requires a child "Value" of any
// class. Binding uses the required child without a presence test, as the game's classes do, logs
// "Score.Bound" or "Value.Bound", "Note.Bound" when the note is bound, and "Name.Bind".
// "BoundList" (a Frame) keeps a list of labels: "First" required, "Second" optional; it logs
// "First.Bound", "Second.Bound" when the second is bound, and "Name.Bind".
// RegisterBoundClasses registers the three under those names.

#include "ui/components/ChildBindings.h"
#include "ui/components/Frame.h"
#include "ui/forms/Dialog.h"

class Application;
class Label;

class BoundDialog : public Dialog
{
public:
    explicit BoundDialog(const Node& node) : Dialog(node) {}

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;

    Label* score = nullptr;
    Label* note = nullptr;
};

class BoundPanel : public Frame
{
public:
    BoundPanel(Frame* parent, const Node& node) : Frame(parent, node) {}

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;

    Component* value = nullptr;
};

class BoundList : public Frame
{
public:
    BoundList(Frame* parent, const Node& node) : Frame(parent, node) {}

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;

    Label* items[2] = {};
};

void RegisterBoundClasses(Application& application);
