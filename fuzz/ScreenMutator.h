#pragma once

// The mutator of the whole-game targets that keep one game running from one input to the next
// (RunningGame.h; ReportPages keeps its start-up): an input whose first byte chooses another screen
// (ScreenShapes.h) ends that game and starts the whole game again on its screen, a start-up that
// takes the time of ten to hundreds of inputs. So new inputs play on the screen of the game running
// now (libFuzzer's own mutation, its first byte then set to that screen) until the inputs on it have
// taken Share times as long as its start; then each new input chooses a screen at random, until one
// chooses another. The starts on other screens so take at most about a tenth of the target's time,
// and every screen comes up within a short pass. Inputs replay alike, their screen in their first
// byte; only the order in which the search tries them keeps the game. Included by the target's one
// source file.

#include "fuzz/ScreenShapes.h"

#include <cstddef>
#include <cstdint>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    constexpr int Share = 9;
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (size == 0)
        return 0;
    const bool served = RunningScreen::Clock::now() - runningScreen.since >= Share * runningScreen.start;
    data[0] = std::uint8_t(served ? seed % ScreenShapeCount : runningScreen.shape);
    return size;
}
