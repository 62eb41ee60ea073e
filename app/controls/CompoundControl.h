#pragma once

// The base of the game's quantity controls (transfer, recruit, trade, allocate, value, page
// buttons): a frame whose inner children come from the library record named after its class, so
// that every dialog placing one gets the same spins, labels and panels, connected to the control's
// named actions.
//
// Building, in this order: the frame from the placing record; the subclass adds its actions; the
// class record's values are read as geometry and its properties and children loaded into the
// control (LoadClassRecord); the subclass looks up the subject its own record's value 0 names.
// The factory then loads the placing record on top (its properties and children; its values are
// the subject, never geometry, so ReadAlign reads nothing) and the subclass binds its children,
// which its Bindings require, and shows its initial values.
//
// Every action ends by firing "Default", whether or not a value changed; the owning dialog
// connects it to its own update. Setters fire nothing. Number labels are filled through the checked
// template of their own caption, and rewritten only when their number changes.
//
// A class record that places a control of its own kind (directly or through others) would load
// itself for ever: beyond a few levels of nesting no class record is loaded, and the control lacks
// its children.

#include "ui/actions/MethodAction.h"
#include "ui/components/Frame.h"

class Label;

class CompoundControl : public Frame
{
public:
    // The placing record's values name the control's subject, not its geometry.
    void ReadAlign(const Node&) override {}

    // value + delta, and a sum, clamped to 0 .. 65535.
    static u16 Step(u16 value, i32 delta);
    static u16 Saturated(u32 value) { return value > 0xFFFF ? u16(0xFFFF) : u16(value); }

protected:
    CompoundControl(Frame* parent, const Node& node);
    // A control made in code, without alignment.
    explicit CompoundControl(Frame* parent);

    // The library's record of the class's name: its values as geometry, its body into the control.
    void LoadClassRecord(const char* classRecord);
    template <class T> void AddMethod(const char* actionName, T* target, void (T::*member)())
    {
        AddAction(new MethodAction<T>(actionName, target, member));
    }
    // Fires "Default"; every action ends with it.
    void Changed() { FireEvent(nullptr); }

    // The label's caption template filled with the number(s).
    static void ShowNumber(Label* label, i32 value);
    static void ShowNumbers(Label* label, i32 first, i32 second);
    // Stores the value and refills the label when the value differs from the stored one.
    static void UpdateNumber(Label* label, u16& stored, u16 value);
    static void Enable(Component* child, bool flag);
};
