#pragma once

// Test classes that bind named children as the game's forms and controls do, so that tests can
// plant records that lack them.
//
// "BoundDialog" (a Dialog) requires a child "Score" whose caption it fills with two numbers
// ("%d/%d") and may have a "Note"; "BoundPanel" (a Frame) requires a child "Value". Binding uses
// the required child without a presence test, as the game's classes do, and logs "Name.Bind".
// RegisterBoundClasses registers both under those names.

#include "ui/components/ChildBindings.h"
#include "ui/components/Frame.h"
#include "ui/forms/Dialog.h"

class Application;

class BoundDialog : public Dialog
{
public:
    explicit BoundDialog(const Node& node) : Dialog(node) {}

    static const ChildBindings Bindings;
    void BindChildren() override;

    Component* score = nullptr;
    Component* note = nullptr;
};

class BoundPanel : public Frame
{
public:
    BoundPanel(Frame* parent, const Node& node) : Frame(parent, node) {}

    static const ChildBindings Bindings;
    void BindChildren() override;

    Component* value = nullptr;
};

void RegisterBoundClasses(Application& application);
