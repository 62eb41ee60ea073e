#pragma once

// The layer of a form, fixed by its constructor. Forms are stacked by layer, lowest first.
//
//   Screen   the full screens and the splash screen: never moved up when activated; laid out on a
//            copy of the client rectangle, so that a docked screen narrows nothing
//   Dialog   dialogs: moved to the top (below popups) and made the active form when activated
//   Passive  the hint popup and the keyboard form: moved to the top (below popups) when activated,
//            but never the active form, so the form the user types into stays active
//   Popup    popup menus and drop-down lists: always above everything; a press outside closes them

#include "foundation/Types.h"

enum class FormLayer : u32
{
    Screen = 0,
    Dialog = 1,
    Passive = 2,
    Popup = 3,
};
