/*
 * Runs a one-off check of the device: the display and its frame buffer, the settings store, the
 * orientation, the game's archives, drawing and sound, then an event loop that echoes stylus and
 * keys until it is told to stop. Run calls the steps in order: CheckDisplay sets the screen that
 * the later steps read, DrawPattern fills the surface that Show, Mark and DragTo copy to the
 * screen, and PlayTone keeps the tone and its in-memory file alive until StopTone. Fail prints
 * every failure but keeps only the first as the summary, and Run returns whether none failed.
 */
#include "app/main/PlatformCheck.h"

#include "app/GameStartup.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/Directory.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/System.h"
#include "foundation/streams/StoredFields.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"
#include "media/canvas/BlockCanvas.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/color/Color.h"
#include "media/graphics/GraphicsManager.h"
#include "media/sound/SoundSystem.h"
#include "media/sound/WaveSound.h"
#include "platform/wince/CeDisplay.h"
#include "ui/events/KeyEvent.h"
#include "ui/events/StylusEvent.h"
#include "ui/events/SystemEvent.h"
#include "world/rules/PreferenceCatalogue.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
constexpr u32 KeyReturn = 13;
constexpr u32 KeyEscape = 27;
// The side of the coloured square drawn just inside each corner of the pattern.
constexpr i16 CornerSide = 8;
// The side of the quit box, centred at the top; a press inside it ends the loop.
constexpr i16 QuitSide = 16;
// Samples per second of the tone; with 16-bit mono samples that is 44100 bytes a second.
constexpr u32 ToneRate = 22050;
// Long enough for every buffer of a stopped sound to come back.
constexpr int ToneStopSteps = 200;

const Color Black(0, 0, 0);
const Color White(255, 255, 255);
const Color Red(255, 0, 0);
const Color Green(0, 255, 0);
const Color Yellow(255, 255, 0);
const Color Blue(0, 0, 255);
const Color Grey(128, 128, 128);
const Color Cyan(0, 255, 255);
const Color Magenta(255, 0, 255);

// The orientation value as the degrees printed; any value not listed counts as 0.
[[maybe_unused]] u32 Degrees(u32 orientation)
{
    switch (orientation)
    {
    case 1:
        return 90;
    case 2:
        return 180;
    case 4:
        return 270;
    default:
        return 0;
    }
}

// The four characters of a WAVE file's tag.
u8* StoreTag(u8* at, const char (&tag)[5])
{
    // Only the four letters are copied; the string's closing null is left out.
    std::memcpy(at, tag, 4);
    return at + 4;
}
} // namespace

// The cache is made and budgeted first, and the object installs itself as the system event target
// for its key, stylus and tick handlers.
PlatformCheck::PlatformCheck() : cache(std::make_unique<ResourceCache>())
{
    cache->SetBudget(CacheBudget);
    SystemEventTarget::Install(this);
}

PlatformCheck::~PlatformCheck()
{
    // The archives go before the folder they are in.
    tone.reset();
    // The in-memory file system that holds the tone's wave goes only after the tone that reads
    // from it.
    toneFiles.reset();
    startup.reset();
    texts.reset();
    library.reset();
    folder.reset();
    surface.reset();
    cache.reset();
}

Rect PlatformCheck::QuitBox(i16 surfaceWidth)
{
    // Centred across and 2 pixels from the top: on a 240-wide surface, (240 - 16) / 2 = 112, so
    // the box spans 112 to 127.
    return Rect(static_cast<i16>((surfaceWidth - QuitSide) / 2), 2, QuitSide, QuitSide);
}

bool PlatformCheck::ToneImage(u32 frequency, u32 milliseconds, ValueArray<u8>& image)
{
    // One second gives 22050 frames, that is 44100 bytes of samples.
    const u32 frames = ToneRate * milliseconds / 1000;
    // 44 bytes of WAVE header and two bytes for each 16-bit mono frame; a failed resize makes no
    // image.
    if (!image.Resize(44 + frames * 2))
        return false;
    // The RIFF size counts everything after its own field: the 36 header bytes that follow it plus
    // the data.
    u8* at = StoreU32(StoreTag(image.begin(), "RIFF"), 36 + frames * 2);
    at = StoreU32(StoreTag(StoreTag(at, "WAVE"), "fmt "), 16);
    // PCM format 1 and one channel, then the rate and bytes per second (rate times 2), then a
    // block align of 2 and 16 bits a sample.
    at = StoreU16(StoreU16(at, 1), 1);
    at = StoreU32(StoreU32(at, ToneRate), ToneRate * 2);
    at = StoreU16(StoreU16(at, 2), 16);
    at = StoreU32(StoreTag(at, "data"), frames * 2);
    // The phase step per sample in radians; 440 Hz gives 2π × 440 / 22050, about 0.1254.
    const double step = 2.0 * 3.14159265358979323846 * frequency / ToneRate;
    // Each sample is a sine of peak 8000, rounded and stored as the bits of a signed 16-bit value.
    for (u32 i = 0; i < frames; ++i)
        at = StoreU16(at, static_cast<u16>(static_cast<i16>(std::lround(8000.0 * std::sin(step * i)))));
    return true;
}

void PlatformCheck::Fail(const char* step, const char* why)
{
    std::printf("failed, %s: %s\n", step, why);
    std::fflush(stdout);
    // Only the first failure becomes the summary Run prints; later ones are printed but not kept.
    if (!failed)
        (void)(failure.Assign(step) && failure.Append(": ") && failure.Append(why));
    failed = true;
}

bool PlatformCheck::Run()
{
    // A failed step does not stop the later ones; those that need the screen do nothing without
    // it.
    CheckDisplay();
    CheckRegistry();
    TakeOrientation();
    MountArchives();
    DrawPattern();
    PlayTone();
    System* system = System::Current();
    // Events are handled one at a time until a press on the quit box, Escape or ShutDown sets
    // done, or the system gives no more events.
    while (!done && system)
    {
        SystemEvent* event = system->WaitEvent();
        if (!event)
            break;
        event->Execute();
        delete event;
    }
    // Stopped before the summary, whether or not the tone has already ended.
    StopTone();
    if (Heap* heap = Heap::Current())
        std::printf("heap: peak %u KB of %u KB\n", unsigned(MemoryFigure::Peak(heap) / 1024),
                    heap->Capacity() / 1024);
    if (!failed)
        std::printf("platform check passed\n");
    else
        std::printf("platform check failed: %s\n", Failure());
    std::fflush(stdout);
    return !failed;
}

void PlatformCheck::CheckDisplay()
{
    screen = ScreenCanvas::Current();
    if (!screen)
    {
        Fail("display", "there is no screen");
        return;
    }
    CeDisplay* display = CeDisplay::Current();
    if (!display)
    {
        Fail("display", "the screen is not the device's display");
        return;
    }
    const char* mode = display->IsRawMode()    ? "raw frame buffer"
                       : display->IsHalfSize() ? "GAPI at half size"
                                               : "GAPI";
    std::printf("display: %s on a %d x %d screen, frame buffer laid out %s\n", mode, display->ScreenWidth(),
                display->ScreenHeight(), display->IsLandscape() ? "landscape" : "portrait");
#ifdef MARCHFEUD_CE3
    std::printf("display: orientation not asked (Windows CE 3.00)\n");
#else
    std::printf("display: orientation %u degrees%s\n", Degrees(display->SavedOrientation()),
                display->SavedOrientation() != 0 ? ", turned back to 0" : "");
#endif
    std::fflush(stdout);
}

void PlatformCheck::CheckRegistry()
{
    Settings* settings = Settings::Current();
    if (!settings)
    {
        Fail("registry", "there are no settings");
        return;
    }
    // Counts runs in the settings store: read, raise by one, write, read back.
    i32 runs = PreferenceCatalogue::GetInteger("PlatformCheckRuns");
    // A negative count, or one at INT_MAX, starts again from 0, so runs + 1 cannot overflow.
    if (runs < 0 || runs == INT_MAX)
        runs = 0;
    settings->SetInteger("PlatformCheckRuns", runs + 1);
    // The -1 default tells a value that was not kept apart from any count written here, which is
    // at least 1.
    if (settings->GetInteger("PlatformCheckRuns", -1) != runs + 1)
    {
        Fail("registry", "\"PlatformCheckRuns\" did not keep its new value");
        return;
    }
    std::printf("registry: run %ld\n", static_cast<long>(runs + 1));
    std::fflush(stdout);
}

void PlatformCheck::TakeOrientation()
{
    if (!screen)
        return;
    // The default is this screen's own layout, which need not be the current canvas yet.
    Settings* settings = Settings::Current();
    bool landscape = screen->IsLandscape();
    if (settings)
        landscape = settings->GetBoolean("Landscape", landscape);
    // A stored "Landscape" choice wins over the screen's own layout, and Turn writes that choice
    // back.
    screen->SetOrientation(landscape ? ScreenCanvas::Landscape : ScreenCanvas::Portrait);
    std::printf("surface: %d x %d, %s\n", screen->Width(), screen->Height(),
                screen->Orientation() != 0 ? "landscape" : "portrait");
    std::fflush(stdout);
}

void PlatformCheck::MountArchives()
{
    System* system = System::Current();
    // Without a System the folder stays empty and the step fails.
    folder.reset(system ? system->ProgramDirectory(0) : nullptr);
    if (!folder || !folder->Root())
    {
        Fail("archives", "the program's folder cannot be read");
        return;
    }
    // The program's own start-up mounts them; each problem it finds fails the step.
    library = std::make_unique<Library>();
    texts = std::make_unique<TextTable>();
    startup = std::make_unique<GameStartup>(*library, *texts);
    Directory* root = folder->Root();
    // The game's own start-up gets the one root directory and mounts what it finds in it.
    bool mounted = startup->MountArchives(&root, 1);
    const StringList& warnings = startup->Loader().Warnings();
    // Every loader warning fails the step, even when mounting went on.
    for (u16 i = 0; i < warnings.Count(); ++i)
        Fail("archives", warnings.At(i)->CStr());
    const StringList& paths = startup->Loader().ArchivePaths();
    if (!mounted || paths.Count() == 0)
    {
        Fail("archives", "there is none in the program's folder");
        return;
    }
    std::printf("archives: %u mounted (", unsigned(paths.Count()));
    for (u16 i = 0; i < paths.Count(); ++i)
    {
        const char* path = paths.At(i)->CStr() ? paths.At(i)->CStr() : "";
        // Only the part after the last slash is printed; a path without one is printed whole.
        const char* name = std::strrchr(path, '/');
        std::printf("%s%s", i == 0 ? "" : ", ", name ? name + 1 : path);
    }
    std::printf(")\n");
    std::fflush(stdout);
}

void PlatformCheck::DrawPattern()
{
    if (!screen)
        return;
    // The surface is made once and only resized later, so Turn can draw again at the new size.
    if (!surface)
    {
        // The forms' kind of surface, made by the graphics manager.
        GraphicsManager* graphics = GraphicsManager::Current();
        // Without a graphics manager, a plain BlockCanvas is made.
        surface.reset(graphics ? graphics->CreateCanvas() : new BlockCanvas);
    }
    const i16 width = screen->Width();
    const i16 height = screen->Height();
    // The resize comes first, so the surface is resized even when the screen has no area.
    if (!surface->Resize(screen->SizeRef()) || width < 1 || height < 1)
    {
        char why[64];
        std::snprintf(why, sizeof why, "no surface of %d x %d to be had", width, height);
        Fail("drawing", why);
        return;
    }
    surface->Lock();
    surface->SetFillColor(Black);
    surface->FillRect(Rect(0, 0, width, height));
    surface->SetPenColor(White);
    surface->FrameRect(Rect(0, 0, width, height));
    // Each colour refers to one of the file's constant colours, which outlive the array.
    const struct
    {
        i16 x;
        i16 y;
        const Color& color;
    } corners[] = {
        {1, 1, Red},
        {static_cast<i16>(width - 1 - CornerSide), 1, Green},
        {static_cast<i16>(width - 1 - CornerSide), static_cast<i16>(height - 1 - CornerSide), Yellow},
        {1, static_cast<i16>(height - 1 - CornerSide), Blue},
    };
    // Each square sits one pixel inside the white frame: on a 240 x 320 surface the top-right one
    // starts at x = 240 - 1 - 8 = 231.
    for (const auto& corner : corners)
    {
        surface->SetFillColor(corner.color);
        surface->FillRect(Rect(corner.x, corner.y, CornerSide, CornerSide));
    }
    Rect box = QuitBox(width);
    surface->SetFillColor(Grey);
    surface->FillRect(box);
    surface->SetPenColor(White);
    surface->FrameRect(box);
    // The cross is inset 3 pixels inside the box's edges: a 16-pixel box at 112 gives lines from
    // 115 to 124.
    const i16 left = static_cast<i16>(box.Left() + 3);
    const i16 top = static_cast<i16>(box.Top() + 3);
    const i16 right = static_cast<i16>(box.Left() + box.Width() - 4);
    const i16 bottom = static_cast<i16>(box.Top() + box.Height() - 4);
    surface->Line(left, top, right, bottom);
    surface->Line(right, top, left, bottom);
    surface->Unlock();

    // Onto the screen, and back: the frame buffer holds what was drawn.
    screen->Lock();
    // Without a frame buffer nothing can be copied or read back, so the screen is unlocked before
    // the step fails.
    if (!screen->HasPixels())
    {
        screen->Unlock();
        Fail("drawing", "the display gave no frame buffer");
        return;
    }
    surface->CopyToScreen(Rect(0, 0, width, height), Point(0, 0));
    // One probe on the white frame's corner, one in each corner square and one at the quit box's
    // centre, each compared with the surface.
    const Point probes[] = {
        Point(0, 0),
        Point(1, 1),
        Point(static_cast<i16>(width - 2), 1),
        Point(static_cast<i16>(width - 2), static_cast<i16>(height - 2)),
        Point(1, static_cast<i16>(height - 2)),
        Point(static_cast<i16>(box.Left() + box.Width() / 2), static_cast<i16>(box.Top() + box.Height() / 2)),
    };
    const Point* missing = nullptr;
    // When several probes differ, the last one is named.
    for (const Point& probe : probes)
        if (*screen->PixelAt(probe) != *surface->PixelAt(probe))
            missing = &probe;
    screen->Unlock();
    if (missing)
    {
        char why[80];
        std::snprintf(why, sizeof why, "the pixel at %d,%d did not reach the frame buffer", missing->x,
                      missing->y);
        Fail("drawing", why);
        return;
    }
    std::printf("drawing: the test pattern is on the screen\n");
    std::fflush(stdout);
}

void PlatformCheck::PlayTone()
{
    SoundSystem* sounds = SoundSystem::Current();
    if (!sounds)
    {
        Fail("sound", "there is no sound system");
        return;
    }
    ValueArray<u8> image;
    toneFiles = std::make_unique<MemoryFileSystem>();
    // One second of 440 Hz: 44 + 44100 bytes, kept as Tone.wav in memory for the WaveSound to
    // read.
    FileEntry* file =
        ToneImage(440, 1000, image) ? toneFiles->AddFile("Tone.wav", image.begin(), image.Count()) : nullptr;
    if (!file)
    {
        Fail("sound", "no memory for the tone");
        return;
    }
    tone = std::make_unique<WaveSound>("Tone", file);
    sounds->Play(tone.get(), false);
    // A playing sound is locked by its stream.
    if (!tone->IsLocked())
    {
        Fail("sound", "the tone did not start: no wave device took it");
        return;
    }
    // The start time lets OnTick report how long the tone played.
    toneStarted = System::Current() ? System::Current()->Ticks() : 0;
    tonePlaying = true;
    std::printf("sound: a tone of 440 Hz for one second\n");
    std::fflush(stdout);
}

void PlatformCheck::StopTone()
{
    // There is nothing to stop when there is no tone or it has already ended.
    if (!tone || !tone->IsLocked())
        return;
    StopSound(tone.get());
    System* system = System::Current();
    // Waits up to 200 steps of 10 ms, two seconds, for the stream to let go of the sound; without
    // a System it does not wait.
    for (int step = 0; step < ToneStopSteps && tone->IsLocked() && system; ++step)
        system->Delay(10);
    // A channel that never gave its buffers back still holds the sound: it must outlive it.
    if (tone->IsLocked())
        tone.release();
}

void PlatformCheck::OnTick(TickEvent&)
{
    // The end is reported once: tonePlaying is cleared on the first tick that finds the sound
    // unlocked.
    if (tone && tonePlaying && !tone->IsLocked())
    {
        tonePlaying = false;
        u32 now = System::Current() ? System::Current()->Ticks() : toneStarted;
        // Unsigned subtraction gives the right span even when the tick count wrapped between start
        // and end.
        std::printf("sound: the tone ended after %lu ms\n", static_cast<unsigned long>(now - toneStarted));
        std::fflush(stdout);
    }
}

void PlatformCheck::Show(const Rect& rect)
{
    // Nothing is copied while the screen is suspended or before DrawPattern has made a surface.
    if (!surface || !screen || screen->IsSuspended())
        return;
    screen->Lock();
    if (screen->HasPixels())
        surface->CopyToScreen(rect, Point(rect.Left(), rect.Top()));
    screen->Unlock();
}

void PlatformCheck::AddDirtyRect(const Rect& rect)
{
    // A dirty area is repainted from the surface, which keeps the pattern and every mark drawn on
    // it.
    Show(rect);
}

void PlatformCheck::Mark(const Point& point)
{
    if (!surface)
        return;
    surface->SetPenColor(Cyan);
    // A 5-pixel cross centred on the point, from x - 2 to x + 2 and from y - 2 to y + 2.
    surface->HLine(static_cast<i16>(point.x - 2), point.y, 5);
    surface->VLine(point.x, static_cast<i16>(point.y - 2), 5);
    Show(Rect(static_cast<i16>(point.x - 2), static_cast<i16>(point.y - 2), 5, 5));
}

void PlatformCheck::DragTo(const Point& point)
{
    if (!surface)
        return;
    surface->SetPenColor(Magenta);
    surface->LineTo(lastPoint, point);
    // The box around both ends, inclusive: from 10,20 to 4,25 it is 7 x 6 at 4,20.
    const i16 left = point.x < lastPoint.x ? point.x : lastPoint.x;
    const i16 top = point.y < lastPoint.y ? point.y : lastPoint.y;
    const i16 right = point.x > lastPoint.x ? point.x : lastPoint.x;
    const i16 bottom = point.y > lastPoint.y ? point.y : lastPoint.y;
    Show(Rect(left, top, static_cast<i16>(right - left + 1), static_cast<i16>(bottom - top + 1)));
    // The next move draws on from here.
    lastPoint = point;
}

bool PlatformCheck::StylusDown(StylusEvent& event)
{
    const Point& point = event.Position();
    // The quit box is taken at the current width, so it follows the screen when Turn changes it.
    if (screen && event.IsInside(QuitBox(screen->Width())))
    {
        std::printf("stylus: the quit box\n");
        std::fflush(stdout);
        done = true;
        return true;
    }
    std::printf("stylus: press at %d,%d\n", point.x, point.y);
    std::fflush(stdout);
    Mark(point);
    // Moves draw only after a press outside the quit box, until the stylus is lifted.
    dragging = true;
    lastPoint = point;
    return true;
}

bool PlatformCheck::StylusMove(StylusEvent& event)
{
    if (dragging)
        DragTo(event.Position());
    return true;
}

bool PlatformCheck::StylusUp(StylusEvent&)
{
    dragging = false;
    return true;
}

bool PlatformCheck::KeyDown(KeyEvent& event)
{
    if (event.Key() == KeyEscape)
    {
        std::printf("keys: Escape\n");
        std::fflush(stdout);
        done = true;
        return true;
    }
    if (event.Key() == KeyReturn)
    {
        Turn();
        return true;
    }
    // Other keys are left unhandled.
    return false;
}

void PlatformCheck::Turn()
{
    if (!screen)
        return;
    if (!screen->CanRotate())
    {
        std::printf("orientation: a square screen does not turn\n");
        std::fflush(stdout);
        return;
    }
    // Any nonzero orientation counts as landscape, so the next one is portrait; from portrait it
    // is landscape.
    const u32 next = screen->Orientation() != 0 ? ScreenCanvas::Portrait : ScreenCanvas::Landscape;
    screen->SetOrientation(next);
    if (Settings* settings = Settings::Current())
        settings->SetBoolean("Landscape", next == ScreenCanvas::Landscape);
    std::printf("orientation: turned to %s, surface %d x %d\n", next ? "landscape" : "portrait",
                screen->Width(), screen->Height());
    std::fflush(stdout);
    // The surface is resized, and the pattern is drawn and checked again at the new width and
    // height.
    DrawPattern();
}

void PlatformCheck::ShutDown()
{
    std::printf("close: requested\n");
    std::fflush(stdout);
    // The loop in Run stops after this event.
    done = true;
}
