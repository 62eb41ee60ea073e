#pragma once

// What the programs run until the game application exists: a check, on the device's own classes,
// that the platform does what the game will need of it. Each step prints what it found:
//
// - display: the drawing mode (raw frame buffer, GAPI, or GAPI at half size), the frame buffer's
//   layout, the surface and the display orientation that was found;
// - registry: "PlatformCheckRuns" counted up by one and read back;
// - orientation: taken from the preference "Landscape" (by default the frame buffer's layout);
// - archives: every "*.wad" archive of the program's folder mounted into one tree by the program's
//   start-up (GameStartup), and counted;
// - drawing: the test pattern drawn into an off-screen canvas and copied onto the screen between
//   Lock and Unlock, then read back from the frame buffer;
// - sound: a tone of one second at 440 Hz, made here, played through the sound system.
//
// The pattern: black, a white frame one pixel wide along the edges, 8 x 8 squares in the corners
// (red top left, then clockwise green, yellow, blue) and a quit box at the top centre (grey with a
// white cross). Every stylus press is marked with a cyan cross where it maps on the surface, every
// drag with a magenta line. Return turns the surface (when it is not square) and stores the new
// orientation in "Landscape"; Escape, a press on the quit box or a close request ends the check,
// which then prints "platform check passed" or the first step that failed and why.
//
// The check is the system events' target while it runs: the system object's events execute into it.

#include "foundation/Types.h"
#include "foundation/containers/ValueArray.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/text/String.h"
#include "ui/events/SystemEventTarget.h"

#include <memory>

class BlockCanvas;
class FileSystem;
class GameStartup;
class Library;
class MemoryFileSystem;
class ResourceCache;
class ScreenCanvas;
class Sound;
class TextTable;

class PlatformCheck : public SystemEventTarget
{
public:
    // The cache budget of the device: 3 MB.
    static constexpr u32 CacheBudget = 0x300000;

    PlatformCheck();
    ~PlatformCheck() override;

    // Runs every step and then the events until the check is ended; true when every step passed.
    bool Run();
    // The first step that failed, "" while none has.
    const char* Failure() const { return failure.CStr() ? failure.CStr() : ""; }

    bool KeyDown(KeyEvent& event) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    void OnTick(TickEvent& event) override;
    void AddDirtyRect(const Rect& rect) override;
    void ShutDown() override;

    // The quit box on a surface of that width.
    static Rect QuitBox(i16 surfaceWidth);
    // The bytes of a WAVE file: 16-bit mono at 22050 Hz, `milliseconds` of a sine of `frequency` Hz;
    // false when the heap has no room for them.
    [[nodiscard]] static bool ToneImage(u32 frequency, u32 milliseconds, ValueArray<u8>& image);

private:
    void CheckDisplay();
    void CheckRegistry();
    void TakeOrientation();
    void MountArchives();
    void DrawPattern();
    void PlayTone();
    void StopTone();
    void Turn();
    void Mark(const Point& point);
    void DragTo(const Point& point);
    // Copies that part of the surface onto the screen; nothing while the display is suspended.
    void Show(const Rect& rect);
    void Fail(const char* step, const char* why);

    ScreenCanvas* screen = nullptr;
    std::unique_ptr<ResourceCache> cache;
    std::unique_ptr<BlockCanvas> surface;
    std::unique_ptr<FileSystem> folder;
    std::unique_ptr<Library> library;
    std::unique_ptr<TextTable> texts;
    std::unique_ptr<GameStartup> startup;
    std::unique_ptr<MemoryFileSystem> toneFiles;
    std::unique_ptr<Sound> tone;
    u32 toneStarted = 0;
    bool tonePlaying = false;
    bool dragging = false;
    Point lastPoint;
    bool done = false;
    // A step failed (even when there was no room to keep which).
    bool failed = false;
    String failure;
};
