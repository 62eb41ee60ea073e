#pragma once

// The base of the rows that the relations and lands dialogs make in code, one per player or land:
// a frame whose children come from the library record named after its class, which takes the
// class's name as the name of its look, and which reacts to a tap on the whole row.
//
// A press anywhere on the row presses it; while its form is active, sliding out of the row
// releases it and sliding back presses it again; lifting while pressed acts (Act). While pressed,
// the row is filled and outlined in its look's colours under its children; otherwise it draws
// nothing of its own.

#include "app/controls/CompoundControl.h"

class ChildBindings;

class RowControl : public CompoundControl
{
public:
    bool IsPressed() const { return pressed != 0; }
    // Whether the record held every child the class requires, so that they are bound.
    bool IsBound() const { return bound != 0; }

    // Not pressed it lets what lies beneath show.
    bool IsTransparent() const override;
    void DrawLook() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;

protected:
    // Loads the class record; the subclass then binds its children (BindRow).
    RowControl(Frame* parent, const char* classNameText);

    // Binds the children when the record holds every required one (the missing ones are noted as
    // load warnings); true when bound.
    bool BindRow(const ChildBindings& bindings);
    // What a release on the row does; the row may be gone afterwards.
    virtual void Act() = 0;

private:
    void SetPressed(bool flag);

    u8 pressed = 0;
    u8 bound = 0;
};
