#pragma once

// The names of the console services of a player and of its council: the identifier of the
// player's character, and that followed by ".council"; each service's prompt is its name and ">".

#include "foundation/text/String.h"

class Player;

struct ServiceNames
{
    static String PlayerName(const Player* player, const char* suffix);
    static String Prompt(const String& name);
};
