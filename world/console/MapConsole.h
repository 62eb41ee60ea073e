#pragma once

// The console service of the current map, "map": the list of its lands, and the garrison of a land,
// seen or changed. Seeing the garrison of a land the current player does not own, and every change,
// set the current player's cheat flag. Made when a map is loaded, deleted when it is unloaded.

#include "foundation/console/Service.h"

class MapConsole : public Service
{
public:
    MapConsole();
    ~MapConsole() override;

    void HandleLine(ServiceSession& session, const char* line) override;
};
