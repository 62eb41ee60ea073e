// The first start of the single-instance test: it opens its window on the desktop backend, says
// "ready", and waits up to ten seconds for a second start to ask it to come forward.

#include "platform/host/SdlBackend.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeHeap.h"
#include "platform/wince/CeSystem.h"
#include "ui/events/SystemEvent.h"

#include <cstdio>

int main()
{
    CeHeap heap(0x800000);
    SdlBackend backend(SdlBackend::Options{});
    if (!backend.Start())
        return 2;
    HostBackend::Install(&backend);
    CeSystem system(u"MarchfeudProbe", nullptr);
    if (!system.Window())
    {
        std::puts("second");
        return 3;
    }
    std::puts("ready");
    std::fflush(stdout);
    DWORD start = GetTickCount();
    while (backend.RaiseRequests() == 0 && GetTickCount() - start < 10000)
        delete system.WaitEvent();
    std::puts(backend.RaiseRequests() > 0 ? "raised" : "not raised");
    return backend.RaiseRequests() > 0 ? 0 : 1;
}
