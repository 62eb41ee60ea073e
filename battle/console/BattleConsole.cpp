/*
 * Splits each console line into words and runs battle commands against the current battle. fps
 * reports or sets its speed, debug and grid switch the battle view's overlays through the host,
 * list and select work on units by index, and script shows or replaces one unit's orders. Empty
 * lines, and every line while no battle exists, are ignored without a reply. Unit numbers go
 * through UnitAt and cells through OnBattleMap, so a bad number gets an error reply instead of
 * reaching the unit.
 */
#include "battle/console/BattleConsole.h"

#include "battle/core/Battle.h"
#include "battle/core/BattleHost.h"
#include "battle/field/BattleMap.h"
#include "battle/scripts/UnitScript.h"
#include "battle/units/BattleUnit.h"
#include "world/console/ConsoleLine.h"

namespace
{
// The unit of that number in the current battle; none for a number outside the list.
BattleUnit* UnitAt(i32 index)
{
    Battle* battle = Battle::Current();
    // The negative check must come before the u16 cast, where -1 would wrap to 65535.
    if (!battle || index < 0 || index >= battle->GetUnits().Count())
        return nullptr;
    return battle->GetUnits().At(u16(index));
}

bool OnBattleMap(i32 column, i32 row)
{
    BattleMap* map = BattleMap::Current();
    // Without a map the size is 0, so no cell passes.
    u8 size = map ? map->GetSize() : 0;
    return column >= 0 && row >= 0 && column < size && row < size;
}
} // namespace

BattleConsole::BattleConsole() : Service("battle", "battle>") {}

BattleConsole::~BattleConsole() = default;

void BattleConsole::HandleLine(ServiceSession& session, const char* text)
{
    ConsoleLine line(text);
    if (line.Count() == 0)
        return;
    Battle* battle = Battle::Current();
    if (!battle)
        return;
    BattleHost* host = BattleHost::Current();
    // Any second word but "off", or none at all, means on: "grid" alone switches the grid on.
    u8 on = line.Is(1, "off") ? 0 : 1;
    if (line.Is(0, "fps"))
    {
        if (line.Count() == 1)
        {
            String fps;
            (void)fps.Format("%02d", int(1000u / battle->GetTimerPeriod()));
            SendTo(session, fps.CStr());
        }
        else if (u8 speed = u8(line.Number(1)))
            battle->SetSpeed(speed);
    }
    else if (line.Is(0, "debug"))
    {
        if (host)
            host->SetDebugOverlay(on);
    }
    else if (line.Is(0, "grid"))
    {
        if (host)
            host->SetGrid(on);
    }
    else if (line.Is(0, "list"))
    {
        // Units without a script are never listed, and with "selected" unselected units are
        // skipped too. The printed number is the list index that select and script take.
        bool selectedOnly = line.Is(1, "selected");
        const ReferenceList<BattleUnit>& units = battle->GetUnits();
        for (u16 index = 0; index < units.Count(); index++)
        {
            BattleUnit* unit = units.At(index);
            if (!unit->GetScript() || (selectedOnly && !unit->IsSelected()))
                continue;
            String entry;
            (void)entry.Format("%02d: %s", int(index), unit->GetScript()->GetDescription().CStr());
            SendTo(session, entry.CStr());
        }
    }
    else if (line.Is(0, "select"))
    {
        if (line.Count() < 2)
            SendTo(session, "usage: select <index> [off]");
        else if (BattleUnit* unit = UnitAt(line.Number(1)))
            unit->SetSelected(line.Is(2, "off") ? 0 : 1);
        else
            SendTo(session, "index is out of range");
    }
    else if (line.Is(0, "script"))
        Script(session, line);
    else
        SendTo(session, "command not recognized");
}

void BattleConsole::Script(ServiceSession& session, const ConsoleLine& line)
{
    if (line.Count() < 2)
    {
        SendTo(session, "usage: script <index> [<script>] [<params>]");
        return;
    }
    BattleUnit* unit = UnitAt(line.Number(1));
    if (!unit)
    {
        SendTo(session, "index is out of range");
        return;
    }
    // With only an index, the unit's current script is reported instead of changed.
    if (line.Count() == 2)
    {
        UnitScript* script = unit->GetScript();
        SendTo(session, script ? script->GetDescription().CStr() : "no script");
        return;
    }
    if (line.Is(2, "move"))
    {
        if (line.Count() < 5)
            SendTo(session, "usage: script <index> move <col> <row>");
        else if (!OnBattleMap(line.Number(3), line.Number(4)))
            SendTo(session, "cell is out of range");
        else
            unit->MoveTo(u8(line.Number(3)), u8(line.Number(4)));
    }
    else if (line.Is(2, "wander"))
        unit->Wander();
    else if (line.Is(2, "chase") || line.Is(2, "attack"))
    {
        bool chase = line.Is(2, "chase");
        // The target is looked up only when a fourth word exists, so a short line gets the usage
        // reply rather than the out-of-range one.
        BattleUnit* target = line.Count() >= 4 ? UnitAt(line.Number(3)) : nullptr;
        if (line.Count() < 4)
            SendTo(session,
                   chase ? "usage: script <index> chase <target>" : "usage: script <index> attack <target>");
        else if (!target)
            SendTo(session, "target index is out of range");
        else if (chase)
            unit->Chase(target);
        else
            unit->Attack(target, true);
    }
    else
        SendTo(session, "script name not recognized");
}
