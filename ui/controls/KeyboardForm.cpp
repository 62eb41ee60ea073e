/*
 * A passive keyboard form that turns a press on its background into a drag. StylusDown starts the
 * drag and records where the form was grabbed. StylusMove and StylusUp take events only while
 * dragging and otherwise hand them to Form. Show clamps the form into the screen before opening
 * it.
 */
#include "ui/controls/KeyboardForm.h"

#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Keyboard.h"
#include "ui/events/StylusEvent.h"

#include <algorithm>

KeyboardForm::KeyboardForm(const Node& node) : Form(FormLayer::Passive, node) {}

void KeyboardForm::Load(const Node& node)
{
    Form::Load(node);
    keyboard = dynamic_cast<Keyboard*>(FindChild("Keyboard"));
}

bool KeyboardForm::StylusDown(StylusEvent& event)
{
    ComponentWatch self(this);
    // A press taken by a key, or one that left the form destroyed or disabled, starts no drag; the
    // press is taken in every case.
    if (Form::StylusDown(event) || !self || !enabled)
        return true;
    dragging = 1;
    grabOffset = event.Position();
    // Example: a press at 120, 300 on a form at 100, 280 gives offset 20, 20. Moving to 150, 310
    // then puts the form at 130, 290.
    grabOffset.Subtract(topLeft);
    return true;
}

bool KeyboardForm::StylusMove(StylusEvent& event)
{
    if (!dragging)
        return Form::StylusMove(event);
    Point corner = event.Position();
    corner.Subtract(grabOffset);
    SetPosition(corner);
    return true;
}

bool KeyboardForm::StylusUp(StylusEvent& event)
{
    if (!dragging)
        return Form::StylusUp(event);
    dragging = 0;
    return true;
}

void KeyboardForm::Show()
{
    // A screen width of 0 or less leaves the place as it is.
    if (Application* application = Application::Current(); application && application->ScreenWidth() > 0)
    {
        const i16 right = i16(application->ScreenWidth() - Width());
        const i16 bottom = i16(application->ScreenHeight() - Height());
        // Clamped to the right or bottom edge first, then to 0, so a form larger than the screen
        // sits at the left or top. For example, a 400-wide form on a 320-wide screen gives right
        // -80, then x 0.
        const i16 x = std::max<i16>(0, std::min(topLeft.x, right));
        const i16 y = std::max<i16>(0, std::min(topLeft.y, bottom));
        if (x != topLeft.x || y != topLeft.y)
            SetPosition(Point(x, y));
    }
    Form::Show();
}

void KeyboardForm::ShowAt(i16 x, i16 y)
{
    SetPosition(Point(x, y));
    Show();
}
