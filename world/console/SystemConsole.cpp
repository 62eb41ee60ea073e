/*
 * Answers the commands of the "system" console service: the build code, the battery percent and
 * the heap's counts, each read when it is asked for.
 */
#include "world/console/SystemConsole.h"

#include "foundation/console/ServiceManager.h"
#include "foundation/memory/Heap.h"
#include "foundation/settings/System.h"
#include "world/console/ConsoleLine.h"
#include "world/rules/GameScreens.h"

SystemConsole::SystemConsole() : Service("system", "system>") {}

SystemConsole::~SystemConsole() = default;

void SystemConsole::HandleLine(ServiceSession& session, const char* text)
{
    ConsoleLine line(text);
    if (line.Count() == 0)
        return;
    if (line.Is(0, "build"))
        SendTo(session, BuildCode);
    else if (line.Is(0, "battery"))
    {
        // Without a System instance the battery reads 0.
        System* system = System::Current();
        String percent;
        (void)percent.Format("%d", int(system ? system->BatteryPercent() : 0));
        SendTo(session, percent.CStr());
    }
    else if (line.Is(0, "memory"))
    {
        if (GameScreens* screens = GameScreens::Current())
            screens->OpenSystemDialog();
        // Each of the three counts reads 0 without a heap, and all three go to every connected
        // console.
        Heap* heap = Heap::Current();
        String counts;
        (void)counts.Format(
            "records: %u\nallocated: %u\npeak size: %u", heap ? unsigned(heap->LiveBlocks()) : 0u,
            heap ? unsigned(heap->BytesInUse()) : 0u, heap ? unsigned(heap->PeakBytes()) : 0u);
        Broadcast(counts.CStr());
        // Delivery is asked for only after the broadcast, so the counts are part of what goes out.
        if (ServiceManager* manager = ServiceManager::Current())
            manager->DeliverOutput();
    }
    else
        SendTo(session, "command not recognized");
}
