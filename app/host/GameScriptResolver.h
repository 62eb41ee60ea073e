#pragma once

// What an input script finds in the game: besides components by path (FormScriptResolver),
// "land:ID" names a land of the current map by its id, tapped at its label point on the current
// map view, which scrolls first when the point lies outside it.

#include "app/host/FormScriptResolver.h"

class GameScriptResolver : public FormScriptResolver
{
public:
    bool Locate(const std::string& target, int& x, int& y, std::string& why) override;
};
