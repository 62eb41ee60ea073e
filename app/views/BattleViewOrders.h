#pragma once

// What a tap on the battle field does once the view's scrolling has declined it: with the debug
// overlay on, a tap on a unit selects it or lets it go (the overlay lists and draws the selected
// units); otherwise the tapped cell flashes and the human's elite unit attacks a unit of another
// side standing there, or moves to the cell (a friend's cell included). Without an elite and the
// overlay off, a tap does nothing.

#include "foundation/Types.h"

class BattleViewLayout;
class Point;

class BattleViewOrders
{
public:
    // The tap at the point of the picture; true when it was taken. A tap beyond the field, or on a
    // cell without an object, is not.
    static bool Tap(const BattleViewLayout& layout, const Point& picture, bool debug);
};
