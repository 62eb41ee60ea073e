#pragma once

// The backend of tests (and of a program run without a screen): no window of its own, a virtual
// millisecond clock that only moves when the program sleeps or waits, input injected at chosen
// times, and failures on request. Its registry lives in memory unless a file is named, and its
// single-instance claim touches no real lock unless one is taken (LockInstance, as a run of a
// program does): whether another process holds the class is a knob.
//
// Waiting moves the clock straight to the next timer or scheduled input, so a test runs as fast as
// the program can compute. With no timer and no input left, GetMessageW answers WM_QUIT.
//
// Sound plays by the virtual clock and every played buffer is kept (HostWaveOut::KeepPlayed) for
// the tests to read; the launcher keeps them only under --audio-capture. The display keeps its
// image for the tests to read. Message boxes are recorded (and written to the
// standard error stream).
//
//     HeadlessBackend host(0xFFFFFF00);   // a clock that wraps soon
//     HostBackend::Install(&host);
//     host.InjectAt(500, WM_LBUTTONDOWN, 0, MakePoint(10, 20));

#include "platform/host/HostBackend.h"
#include "platform/host/HostScreenSize.h"
#include "platform/host/RegistryFile.h"

#include <vector>

class HeadlessBackend : public HostBackend
{
public:
    explicit HeadlessBackend(DWORD startTicks = 0);

    DWORD Now() override { return clock; }
    void SleepFor(DWORD milliseconds) override;
    void Wait(DWORD timeout) override;
    bool CanReceive() const override { return !scheduled.empty(); }
    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    BYTE BatteryPercent() override { return battery; }
    void KeepAwake() override { ++keepAwakeCalls; }
    bool ModulePath(std::string& out) override;
    std::uint64_t AvailableMemory() override { return availableMemory; }
    void ShowMessage(const std::string& title, const std::string& text) override;
    RegistryFile* Registry() override { return &registry; }
    Claim ClaimInstance(const std::u16string& className) override;
    bool RaiseOther(const std::u16string& className) override;
    bool OpenWindow(HostWindow& window) override;
    bool MinimizeWindow(HostWindow& window) override;
    bool RefusesHeap() override { return failHeap; }
    bool RefusesAllocation() override;
    bool RefusesOpen() override;
    DWORD WritableBytes(DWORD count) override;
    void FileCall() override;

    // lParam of a point, as the stylus messages carry it.
    static LPARAM MakePoint(int x, int y);

    // Input for the window in front: at once, or when the clock reaches `time`.
    void Inject(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void InjectAt(DWORD time, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The program's window loses or gains the focus (WM_ACTIVATE when that changes).
    void SetFocus(bool active) { SetActive(active); }
    // The next timer messages come this much later than they are due.
    void LateTimer(DWORD milliseconds) { Queue().DelayTimers(milliseconds); }

    // The knobs.
    void SetScreen(int width, int height);
    void SetBattery(BYTE percent) { battery = percent; }
    void SetAvailableMemory(std::uint64_t bytes) { availableMemory = bytes; }
    // An empty path: the program file cannot be found.
    void SetModulePath(std::string path);
    void FailWindow(bool fail) { failWindow = fail; }
    void FailHeap(bool fail) { failHeap = fail; }
    // After `count` more allocations from any private heap succeed, every further one fails; -1 ends
    // the failures.
    void FailAllocationsAfter(int count) { allocationsLeft = count; }
    // Likewise for opening files.
    void FailOpensAfter(int count) { opensLeft = count; }
    // After `bytes` more bytes are written, writes store nothing more (a full disk); -1 ends it.
    void FailWritesAfter(long long bytes) { writableLeft = bytes; }
    // The process ends at once by SIGKILL, as a kill from outside would end it, before its Nth file
    // call from now (counted from 1); 0 never.
    void KillAtFileCall(unsigned long call)
    {
        killAt = call;
        fileCalls = 0;
    }
    unsigned long FileCalls() const { return fileCalls; }
    // Another process holds the window class: FindWindowW finds its window.
    void HoldClassElsewhere(bool held) { classHeldElsewhere = held; }
    // The registry reads and writes this file instead of memory.
    void UseRegistryFile(const std::string& path) { registry = RegistryFile(path); }

    // What the program did.
    int RaisesRequested() const { return raisesRequested; }
    int KeepAwakeCalls() const { return keepAwakeCalls; }
    int Minimizations() const { return minimizations; }
    // Every message box shown, as "title: text".
    const std::vector<std::string>& Messages() const { return messages; }

private:
    struct Scheduled
    {
        DWORD time;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    void DeliverDue();

    DWORD clock;
    std::vector<Scheduled> scheduled;
    RegistryFile registry;
    std::string modulePath = "/opt/marchfeud/marchfeud";
    int screenWidth = HostScreenSize::DefaultWidth;
    int screenHeight = HostScreenSize::DefaultHeight;
    BYTE battery = 100;
    std::uint64_t availableMemory = 64u << 20;
    std::vector<std::string> messages;
    bool failWindow = false;
    bool failHeap = false;
    int allocationsLeft = -1;
    int opensLeft = -1;
    long long writableLeft = -1;
    unsigned long killAt = 0;
    unsigned long fileCalls = 0;
    bool classHeldElsewhere = false;
    int raisesRequested = 0;
    int keepAwakeCalls = 0;
    int minimizations = 0;
};
