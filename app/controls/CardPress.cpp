/*
 * Static helpers keep a card's selected flag in step with a stylus press, so that the caller acts
 * only on a release made while the card is still selected.
 */
#include "app/controls/CardPress.h"

#include "ui/components/Component.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"

bool CardPress::Down(Component& card)
{
    card.SetSelected(true);
    return true;
}

bool CardPress::Move(Component& card, const StylusEvent& event)
{
    const Form* form = card.GetForm();
    // A move while the form is not active leaves the selection as it was.
    if (form && form->IsActive())
        card.SetSelected(event.IsInside(card.ScreenRect()));
    return true;
}

bool CardPress::Up(Component& card)
{
    if (!card.IsSelected())
        return false;
    card.SetSelected(false);
    return true;
}
