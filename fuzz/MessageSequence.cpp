// Drives the system object with arbitrary sequences of window messages, delays, paints, focus changes
// and waits on the headless backend. At most one event waits at any time (the sanitizer sees any
// event that is lost without being deleted), every wait ends, and the framework heap is back where
// it started once the system object is gone.

#include "foundation/memory/MallocHeap.h"
#include "fuzz/HeapBalance.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeSystem.h"
#include "ui/events/SystemEvent.h"

#include <cstdint>
#include <cstdlib>

namespace
{
// Indexed by an input byte modulo the table's length, so only these messages are ever sent: with
// 14 entries, byte 200 picks entry 200 % 14 = 4, WM_KEYDOWN.
const UINT Messages[] = {WM_ACTIVATE,  WM_PAINT,    WM_CLOSE, WM_QUIT,      WM_KEYDOWN,
                         WM_KEYUP,     WM_CHAR,     WM_TIMER, WM_MOUSEMOVE, WM_LBUTTONDOWN,
                         WM_LBUTTONUP, MM_WOM_DONE, 0x3FF,    0x400};

// Hands out the fuzzer's bytes front to back; past the end every read yields 0 instead of failing,
// so an operation cut short by the end of the input still runs with zero arguments.
class Input
{
public:
    Input(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool AtEnd() const { return position >= size; }
    std::uint8_t Byte() { return position < size ? data[position++] : 0; }
    // Little-endian: with only the bytes 01 02 left, the result is 0x0201.
    std::uint32_t Word()
    {
        std::uint32_t value = Byte();
        value |= static_cast<std::uint32_t>(Byte()) << 8;
        value |= static_cast<std::uint32_t>(Byte()) << 16;
        value |= static_cast<std::uint32_t>(Byte()) << 24;
        return value;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Large inputs are skipped, which keeps each run short together with the 256-step cap below.
    if (size > 4096)
        return 0;
    static MallocHeap heap;
    const HeapBalance balance(heap);
    Input input(data, size);
    {
        // The backend is seeded from the first four bytes and declared before the system object,
        // so it is installed before the system is built and destroyed only after it.
        HeadlessBackend host(input.Word());
        HostBackend::Install(&host);
        CeSystem system(u"Marchfeud", nullptr);
        // Every later operation acts on the window, so a failed creation is reported as a crash.
        if (!system.Window())
            std::abort();
        for (int step = 0; step < 256 && !input.AtEnd(); ++step)
        {
            std::uint8_t operation = input.Byte();
            // Cases 0 and 1 both send a message directly, making direct messages twice as likely
            // as any other operation.
            switch (operation % 8)
            {
            case 0:
            case 1:
            {
                UINT message = Messages[input.Byte() % (sizeof Messages / sizeof Messages[0])];
                WPARAM wParam = input.Word();
                // Sign-extended from 32 bits, so negative coordinates packed in lParam reach the
                // handler.
                LPARAM lParam = static_cast<std::int32_t>(input.Word());
                system.HandleMessage(message, wParam, lParam);
                break;
            }
            case 2:
                system.Delay(input.Byte());
                break;
            case 3:
                // The caller deletes the returned event; a null result needs no check, as deleting
                // null does nothing.
                delete system.WaitEvent();
                break;
            case 4:
            {
                RECT rect{input.Byte(), input.Byte(), input.Byte(), input.Byte()};
                InvalidateRect(system.Window(), &rect, FALSE);
                break;
            }
            case 5:
                host.SetFocus((input.Byte() & 1) != 0);
                break;
            case 6:
            {
                UINT message = Messages[input.Byte() % (sizeof Messages / sizeof Messages[0])];
                // Unlike a direct message, an injected one gets only one byte for its wParam.
                host.Inject(message, input.Byte(), static_cast<std::int32_t>(input.Word()));
                break;
            }
            default:
                host.LateTimer(input.Byte());
                break;
            }
        }
    }
    // Runs after the block closes, when the system object and the backend are both destroyed.
    balance.Check();
    return 0;
}
