#pragma once

// How a card takes a tap, shared by the cards (MainCard) and the credits lines (CreditsRecord): the
// press selects it (shown pressed), a move while its form is active keeps it selected only while the
// stylus is over it, and a release while it is still selected unselects it and tells the card to
// act. A release after the stylus left the card does nothing.

class Component;
class StylusEvent;

class CardPress
{
public:
    // Selects the card; the press is taken.
    static bool Down(Component& card);
    // Selected follows whether the stylus is over the card, while its form is active; taken.
    static bool Move(Component& card, const StylusEvent& event);
    // True when the card was selected: it is unselected and should act now.
    static bool Up(Component& card);
};
