#pragma once

// The platform services: the event source of the main loop, the clock, delays, the battery and
// keep-awake, number formatting, the random seed and the program's own folder. The platform layer
// derives the one system object of the program; constructing it makes it the current System and
// destroying it clears that pointer. Code that runs headless (tools, tests) finds no current System
// and must cope: String::FromInt and FromHex then format with the C runtime.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"

class FileSystem;
class SystemEvent;

class System : public CurrentInstance<System>
{
public:
    System();
    virtual ~System();

    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Suspends the display and minimises the window; nothing in the base.
    virtual void Minimize();
    // The next queued event, waiting for window messages until one is produced. The caller owns the
    // event and deletes it after executing it.
    virtual SystemEvent* WaitEvent() = 0;
    // Milliseconds since an arbitrary origin.
    virtual u32 Ticks() = 0;
    virtual u32 TicksPerSecond() = 0;
    // The battery charge in percent; 100 in the base.
    virtual u8 BatteryPercent();
    // Keeps the device awake; nothing in the base.
    virtual void ResetIdle();
    // Waits, keeping the screen and the sound alive.
    virtual void Delay(u32 milliseconds) = 0;
    // Writes the value in decimal ("-" for negatives, no leading zeros), NUL-terminated, into a
    // buffer of at least 24 bytes.
    virtual void FormatDecimal(i32 value, char* buffer) = 0;
    // Writes the 32-bit pattern of the value in lower-case hexadecimal without prefix or leading
    // zeros, NUL-terminated, into a buffer of at least 16 bytes.
    virtual void FormatHex(i32 value, char* buffer) = 0;
    // Seeds the C runtime's random generator.
    virtual void SeedRandom(u32 seed) = 0;
    // Seeds the random generator from the clock.
    virtual void Init();
    // The storage locations of the program, by index: a new file system owned by the caller, or null
    // when there is no such location. Location 0 is the folder of the program file; callers ask for
    // 0, 1, 2 and so on until the answer is null.
    virtual FileSystem* ProgramDirectory(u32 index) = 0;
};
