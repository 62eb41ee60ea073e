/*
 * Runs the SDL backend for real and checks how SDL events become the device's events. Each test
 * pushes SDL events, and Next then has CeSystem wait for, execute and describe them through the
 * EventRecorder installed as SystemEventTarget, skipping ticks and paints. The backend's options
 * give the device screen, a zoom and a flag. The window is the screen times the zoom, turned on
 * its side where asked, and stylus points are divided back by the zoom and clamped to the screen.
 * Other cases cover key mapping, signals, focus and minimising, the preferences file, and start
 * failures.
 */
#include "foundation/settings/Settings.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeSystem.h"
#include "tests/platform/support/EventRecorder.h"
#include "tests/platform/support/SdlHost.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace
{
class SdlWindowTest : public SdlHost
{
protected:
    SdlWindowTest() { SystemEventTarget::Install(&recorder); }

    // The next event other than ticks and paints, executed and described.
    std::string Next(CeSystem& system)
    {
        // Capped at 1000 events, so a stream of nothing but ticks and paints ends as "only ticks"
        // instead of hanging the test.
        for (int tries = 0; tries < 1000; ++tries)
        {
            std::unique_ptr<SystemEvent> event(system.WaitEvent());
            // A null event from WaitEvent ends the search with "none".
            if (!event)
                return "none";
            event->Execute();
            // rfind with position 0 is a prefix test: events whose description begins with "tick"
            // or "paint" are skipped.
            if (recorder.last.rfind("tick", 0) != 0 && recorder.last.rfind("paint", 0) != 0)
                return recorder.last;
        }
        return "only ticks";
    }

    // SDL_PushEvent returns 1 when the event is queued; any other result fails the test.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    // A motion event carries its point in motion; a button event carries it in button, always as
    // the left button.
    static SDL_Event Mouse(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION)
        {
            event.motion.x = x;
            event.motion.y = y;
        }
        else
        {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }

    static SDL_Event Text(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Copies at most the buffer size less one byte, so the zero-filled event keeps the text
        // terminated.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        return event;
    }

    static SDL_Event Window(Uint8 what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    EventRecorder recorder;
};
} // namespace

TEST_F(SdlWindowTest, TheWindowIsTheScreenTimesTheZoomAndInputBecomesEvents)
{
    ASSERT_TRUE(StartBackend({240, 320, 2, false}));
    CeSystem system(u"Marchfeud", nullptr);
    ASSERT_NE(system.Window(), nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(system.Window()->native), &width, &height);
    // The 240 by 320 screen at zoom 2.
    EXPECT_EQ(width, 480);
    EXPECT_EQ(height, 640);

    // The stylus: moves count only while it is down, and points are clamped to the screen.
    Push(Mouse(SDL_MOUSEMOTION, 10, 10));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 41, 81));
    Push(Mouse(SDL_MOUSEMOTION, 1000, -5));
    Push(Mouse(SDL_MOUSEBUTTONUP, 3, 3));
    // The motion before the button-down is dropped. 41,81 halves to 20,40 by integer division.
    EXPECT_EQ(Next(system), "down 20,40");
    // 1000,-5 lies off the 240 by 320 screen and clamps to 239,0.
    EXPECT_EQ(Next(system), "move 239,0");
    // 3,3 halves to 1,1.
    EXPECT_EQ(Next(system), "up 1,1");

    // Keys: a virtual-key code, the control characters the device makes, and characters up to 255.
    Push(Key(SDL_KEYDOWN, SDLK_RETURN));
    Push(Key(SDL_KEYDOWN, SDLK_RETURN, true));
    Push(Key(SDL_KEYUP, SDLK_RETURN));
    Push(Text("\xc3\xa9\xe2\x82\xac"
              "a"));
    EXPECT_EQ(Next(system), "keydown 13");
    // The first key-down of Return yields both the key-down and the control character 13.
    EXPECT_EQ(Next(system), "char 13");
    // The repeated key-down is not taken; its character is.
    EXPECT_EQ(Next(system), "char 13");
    EXPECT_EQ(Next(system), "keyup 13");
    // Characters come as signed chars, so one above 127 shows as negative, here -23; "a" gives 97.
    EXPECT_EQ(Next(system), "char -23");
    EXPECT_EQ(Next(system), "char 97");

    // Losing the focus lifts a pressed stylus; the desktop window is not minimised.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // 100,100 halves to 50,50. Losing focus then produces an up at the same point.
    EXPECT_EQ(Next(system), "down 50,50");
    EXPECT_EQ(Next(system), "up 50,50");
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_EQ(Next(system), "keydown 27");
    // While focus is lost, there is no foreground window.
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    // With the start flag false the window stays as it is; the test below sets the flag and finds
    // the window minimised.
    EXPECT_FALSE(system.Window()->minimized);
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The character for Escape follows its key-down. Regaining focus makes the window the
    // foreground window again.
    EXPECT_EQ(Next(system), "char 27");
    EXPECT_EQ(GetForegroundWindow(), system.Window());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // SDL_QUIT becomes a close event.
    EXPECT_EQ(Next(system), "close");
}

// A landscape device held on its side: the device's own screen is 240 x 320, the window lies across
// the desktop, its top-left corner the device's bottom-left, and the window's arrow keys press the
// device's keys that point that way.
TEST_F(SdlWindowTest, ADeviceHeldOnItsSideLiesAcrossTheWindowAndTakesInputTurned)
{
    SdlBackend::Options options;
    options.zoom = 2;
    options.audio = false;
    options.sideways = true;
    ASSERT_TRUE(StartBackend(options));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 240) << "the device's own screen stands upright";
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 320);
    CeSystem system(u"Marchfeud", nullptr);
    ASSERT_NE(system.Window(), nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(system.Window()->native), &width, &height);
    // Width and height swap: the 320 by 240 turned screen at zoom 2 is 640 by 480.
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    Push(Mouse(SDL_MOUSEMOTION, 639, 479));
    Push(Mouse(SDL_MOUSEBUTTONUP, 2000, 20));
    // The window's top-left is the device's bottom-left, so 0,0 becomes 0,319.
    EXPECT_EQ(Next(system), "down 0,319");
    // 639,479 halves to 319,239. Turned, the window's y becomes the device's x, and 319 minus the
    // window's x becomes the device's y, giving 239,0.
    EXPECT_EQ(Next(system), "move 239,0");
    // 2000,20 halves to 1000,10, so x becomes 10, and y, 319 - 1000, clamps to 0.
    EXPECT_EQ(Next(system), "up 10,0");

    // Each window arrow presses the device arrow one turn round (Up gives 37, the left key, per
    // the table below), while letters are unchanged.
    const std::pair<SDL_Keycode, const char*> keys[] = {
        {SDLK_UP, "keydown 37"},   {SDLK_RIGHT, "keydown 38"}, {SDLK_DOWN, "keydown 39"},
        {SDLK_LEFT, "keydown 40"}, {SDLK_a, "keydown 65"},
    };
    for (const auto& [key, event] : keys)
    {
        Push(Key(SDL_KEYDOWN, key));
        EXPECT_EQ(Next(system), event);
    }
}

TEST_F(SdlWindowTest, InterruptAndTerminateAskTheProgramToClose)
{
    ASSERT_TRUE(StartBackend({}));
    CeSystem system(u"Marchfeud", nullptr);
    for (int signal : {SIGINT, SIGTERM})
    {
        // raise sends the signal to this process, and the backend turns it into a close event
        // instead of ending the test.
        ASSERT_EQ(raise(signal), 0);
        EXPECT_EQ(Next(system), "close");
    }
}

TEST_F(SdlWindowTest, TheDevicesBehaviourOnRequestMinimisesOnDeactivation)
{
    // A 320 by 240 screen at zoom 1 with the flag set; the screen metric follows the given width.
    ASSERT_TRUE(StartBackend({320, 240, 1, true}));
    CeSystem system(u"Marchfeud", nullptr);
    ASSERT_NE(system.Window(), nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(Key(SDL_KEYDOWN, SDLK_a));
    EXPECT_EQ(Next(system), "keydown 65");
    // After focus is lost, the window is minimised by the time the next event is handled.
    EXPECT_TRUE(system.Window()->minimized);
}

TEST_F(SdlWindowTest, PreferencesAreKeptInTheConfigurationFolderAcrossRuns)
{
    // Two starts over the same temporary folder; the second reads the Runs value that the first
    // set.
    for (int run = 1; run <= 2; ++run)
    {
        ASSERT_TRUE(StartBackend({}));
        CeSystem system(u"Marchfeud", nullptr);
        ASSERT_NE(Settings::Current(), nullptr);
        EXPECT_EQ(Settings::Current()->GetInteger("Runs", 0), run - 1);
        Settings::Current()->SetInteger("Runs", run);
    }
    // 2 is stored as four little-endian bytes of type 4.
    std::string file = TempFolder::Read(temp / "config/marchfeud/registry");
    EXPECT_NE(file.find("HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud\tRuns\t4\t02000000\n"),
              std::string::npos);
}

TEST_F(SdlWindowTest, AProgramPathTheDeviceCannotTakeRefusesToStart)
{
    // The test program's own path is fine; the check is on what ModulePath reports.
    EXPECT_TRUE(StartBackend({}));
    // Overrides only ModulePath, to report a path of 301 characters, which Start refuses.
    struct LongPath : SdlBackend
    {
        LongPath() : SdlBackend(Options{}) {}
        bool ModulePath(std::string& out) override
        {
            out = "/" + std::string(300, 'x');
            return true;
        }
    };
    LongPath longPath;
    EXPECT_FALSE(longPath.Start());
    // A zero screen width also makes Start fail.
    SdlBackend badSize({0, 320, 1, false});
    EXPECT_FALSE(badSize.Start());
}

TEST(SdlKeysTest, KeysBecomeTheDevicesVirtualKeys)
{
    struct Case
    {
        int sdl;
        int virtualKey;
    };
    // Letters and digits map to their upper-case character codes, arrows and number-pad keys to
    // consecutive codes, and keys with no device counterpart to 0.
    const Case cases[] = {
        {SDLK_a, 'A'},         {SDLK_z, 'Z'},         {SDLK_0, '0'},       {SDLK_9, '9'},
        {SDLK_LEFT, 0x25},     {SDLK_UP, 0x26},       {SDLK_RIGHT, 0x27},  {SDLK_DOWN, 0x28},
        {SDLK_RETURN, 0x0D},   {SDLK_KP_ENTER, 0x0D}, {SDLK_ESCAPE, 0x1B}, {SDLK_BACKSPACE, 0x08},
        {SDLK_DELETE, 0x2E},   {SDLK_F1, 0x70},       {SDLK_F24, 0x87},    {SDLK_KP_0, 0x60},
        {SDLK_KP_9, 0x69},     {SDLK_SPACE, 0x20},    {SDLK_LSHIFT, 0x10}, {SDLK_COMMA, 0xBC},
        {SDLK_APPLICATION, 0}, {SDLK_MUTE, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlBackend::VirtualKey(c.sdl), c.virtualKey) << c.sdl;
}
