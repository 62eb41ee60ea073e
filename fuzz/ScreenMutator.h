#pragma once

// The mutator of the whole-game targets that keep one game running from one input to the next
// (RunningGame.h; ReportPages keeps its start-up): an input whose first byte chooses another screen
// (ScreenShapes.h) ends that game and starts the whole game again on its screen, a start-up that
// takes the time of about ten inputs. So most new inputs play on the screen of the game running
// now: libFuzzer's own mutation, its first byte then set to that screen; one in SwitchOdds chooses a
// screen at random instead. Inputs replay alike, their screen in their first byte; only the order
// in which the search tries them keeps the game. Included by the target's one source file.

#include "fuzz/ScreenShapes.h"

#include <cstddef>
#include <cstdint>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    constexpr unsigned int SwitchOdds = 16;
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (size > 0)
        data[0] = std::uint8_t(seed % SwitchOdds == 0 ? seed / SwitchOdds % ScreenShapeCount : runningScreen);
    return size;
}
