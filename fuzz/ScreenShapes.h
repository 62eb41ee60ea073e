#pragma once

// The screens the whole-game targets play on, the shapes players use: marchfeud upright at 240x320,
// at 480x640 (the wide archive's records apply there) and on a landscape device of 320x240, and
// marchfeud-ce3's half-size surface on a 480x640 screen. The first byte of such a target's input
// chooses one (ShapeOf); the rest is the target's own.
//
// The points a target taps are the screen's as the program draws it then (ScreenPoints).

#include "platform/host/ScriptResolver.h"
#include "tests/app/support/GameHarness.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

struct ScreenShape
{
    // The display as the device has it.
    i16 width;
    i16 height;
    // marchfeud-ce3's surface (GameHarness::Setup::halfSize).
    bool halfSize;

    // The setup on this screen.
    GameHarness::Setup On(GameHarness::Setup setup) const
    {
        setup.width = width;
        setup.height = height;
        setup.halfSize = halfSize;
        return setup;
    }
};

inline constexpr ScreenShape ScreenShapes[] = {
    {240, 320, false},
    {480, 640, false},
    {320, 240, false},
    {480, 640, true},
};
inline constexpr std::size_t ScreenShapeCount = sizeof(ScreenShapes) / sizeof(ScreenShapes[0]);

// The screen an input's first byte chooses, by its index.
inline std::size_t ShapeOf(std::uint8_t byte)
{
    return byte % ScreenShapeCount;
}

// The screen of the game a target keeps running from one input to the next, and how long that
// game took to start, the end of the one before included (ScreenMutator.h weighs it).
struct RunningScreen
{
    using Clock = std::chrono::steady_clock;

    // Starts the game on the screen of that index through `begin`, timed.
    template <class Begin> void Start(std::size_t to, Begin begin)
    {
        const Clock::time_point from = Clock::now();
        shape = to;
        begin();
        since = Clock::now();
        start = since - from;
    }

    std::size_t shape = 0;
    // When the game started, and how long its start took.
    Clock::time_point since = Clock::now();
    Clock::duration start = Clock::duration::zero();
};
inline RunningScreen runningScreen;

// The screen as the program draws it now, in a script's points (halved on the half-size surface,
// turned with the screen; the display's size as the shape gives it when nothing draws yet). The
// targets place their points on a screen of 240x320 and scale them to this one, so that an input
// taps the same places of the forms on every screen, and its points on 240x320 are what they were.
struct ScreenPoints
{
    explicit ScreenPoints(std::size_t shape)
        : width(ScreenShapes[shape].halfSize ? ScreenShapes[shape].width / 2 : ScreenShapes[shape].width),
          height(ScreenShapes[shape].halfSize ? ScreenShapes[shape].height / 2 : ScreenShapes[shape].height)
    {
        if (ScriptResolver* resolver = ScriptResolver::Current())
            (void)resolver->ScreenSize(width, height);
    }

    // A point of the 240x320 screen on this one.
    int X(int x) const { return x * width / 240; }
    int Y(int y) const { return y * height / 320; }

    int width;
    int height;
};
