/*
 * Handles the map console: list sends one id=name line for each land of the current map, and guard
 * shows or sets one branch of a land's garrison. Looking at another player's land and every change
 * mark the current player's cheat flag. A change to the selected land also refreshes the land
 * info.
 */
#include "world/console/MapConsole.h"

#include "world/console/ConsoleLine.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/GameScreens.h"
#include "world/session/Session.h"

MapConsole::MapConsole() : Service("map", "map>") {}

MapConsole::~MapConsole() = default;

void MapConsole::HandleLine(ServiceSession& session, const char* text)
{
    ConsoleLine line(text);
    if (line.Count() == 0)
        return;
    Map* map = Map::Current();
    if (line.Is(0, "list"))
    {
        if (map)
            for (Land* land : map->GetLands())
            {
                String entry;
                (void)entry.Format("%s=%s", land->GetId().CStr(), land->GetName().CStr());
                SendTo(session, entry.CStr());
            }
        return;
    }
    if (!line.Is(0, "guard"))
    {
        SendTo(session, "command not recognized");
        return;
    }
    // With no map loaded every land lookup fails, so guard with a land answers "land not found".
    Land* land = map && line.Count() >= 2 ? map->FindLand(line.Word(1)) : nullptr;
    if (line.Count() >= 2 && !land)
    {
        SendTo(session, "land not found");
        return;
    }
    Player* current = CurrentPlayer();
    if (line.Count() == 2)
    {
        if (current && land->GetOwner() != current)
            current->SetCheatFlag(1);
        SendTo(session, land->GetGuard().ToText().CStr());
        return;
    }
    // A bare guard also ends up here, since its word count of 1 is neither 2 nor 4.
    if (line.Count() != 4)
    {
        SendTo(session, "usage: guard <land> [<branch> <number>]");
        return;
    }
    ArmyEntry* entry = land->GetGuard().FindByName(line.Word(2));
    if (!entry)
    {
        SendTo(session, "branch not found");
        return;
    }
    // The number is held to 0..65535 rather than wrapped, so -1 sets 0.
    entry->SetCount(line.Quantity(3));
    if (current)
        current->SetCheatFlag(1);
    if (land == Session::GetSelectedLand())
        if (GameScreens* screens = GameScreens::Current())
            screens->RefreshLandInfo();
}
