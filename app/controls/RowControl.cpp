/*
 * Implements the pressable row. The constructor loads the class record, the stylus handlers keep a
 * pressed flag that DrawLook uses to fill and outline the row, and a lift while pressed calls the
 * subclass's Act.
 */
#include "app/controls/RowControl.h"

#include "media/canvas/Canvas.h"
#include "ui/components/ChildBindings.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"

RowControl::RowControl(Frame* parent, const char* classNameText) : CompoundControl(parent)
{
    className = classNameText;
    name = classNameText;
    LoadClassRecord(classNameText);
    Loaded();
}

bool RowControl::BindRow(const ChildBindings& bindings)
{
    if (!bindings.CheckAndBind(*this))
        return false;
    bound = 1;
    BindChildren();
    return true;
}

bool RowControl::IsTransparent() const
{
    // Unpressed, DrawLook paints nothing, so the row is always transparent then; pressed, the
    // frame's own rule decides.
    return !pressed || Frame::IsTransparent();
}

void RowControl::DrawLook()
{
    Canvas* canvas = Canvas::Current();
    if (!pressed || !look || !canvas)
        return;
    look->Apply(*this);
    const Rect whole(size);
    canvas->FillRect(whole);
    canvas->FrameRect(whole);
}

void RowControl::SetPressed(bool flag)
{
    // Repaints only on a real change, so moves that stay inside or outside the row cause no extra
    // repaints.
    if ((pressed != 0) == flag)
        return;
    pressed = flag ? 1 : 0;
    Invalidate();
}

bool RowControl::StylusDown(StylusEvent&)
{
    SetPressed(true);
    return true;
}

bool RowControl::StylusMove(StylusEvent& event)
{
    if (form && form->IsActive())
        SetPressed(ScreenRect().Contains(event.Position()));
    return true;
}

bool RowControl::StylusUp(StylusEvent&)
{
    if (!pressed)
        return true;
    // Clearing the press repaints first; the watch tells whether the row still exists before Act
    // runs.
    ComponentWatch self(this);
    SetPressed(false);
    if (self)
        Act();
    return true;
}
