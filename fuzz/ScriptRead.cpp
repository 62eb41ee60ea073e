// Reads arbitrary text as an input script (the programs' --script option) for a screen chosen by the
// first byte. A script that is read has its times in order, its points on the screen and its keys
// from 1 to 255, and written back out it reads again to the same steps; a refused one names a line.

#include "platform/host/HostScript.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
const char* const Verbs[] = {"tap", "down", "move", "up", "key", "close"};

std::string Write(const std::vector<HostScript::Step>& steps)
{
    std::string text;
    for (const HostScript::Step& step : steps)
    {
        text += std::to_string(step.time) + " " + Verbs[static_cast<int>(step.verb)];
        if (step.verb == HostScript::Verb::Key)
            text += " " + std::to_string(step.key);
        else if (step.verb != HostScript::Verb::Close)
            text += " " + std::to_string(step.x) + " " + std::to_string(step.y);
        text += "\n";
    }
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 1 << 16)
        return 0;
    const int sizes[][2] = {{240, 320}, {320, 240}, {480, 640}, {96, 96}};
    const int* screen = sizes[data[0] % 4];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    HostScript script;
    std::string error;
    if (!script.Parse(text, screen[0], screen[1], error))
    {
        if (error.rfind("line ", 0) != 0 || !script.Steps().empty())
            std::abort();
        return 0;
    }
    DWORD last = 0;
    for (const HostScript::Step& step : script.Steps())
    {
        if (step.time < last || step.time > 0x7FFFFFFF)
            std::abort();
        last = step.time;
        bool pointed = step.verb != HostScript::Verb::Key && step.verb != HostScript::Verb::Close;
        if (pointed && (step.x < 0 || step.y < 0 || step.x >= screen[0] || step.y >= screen[1]))
            std::abort();
        if (step.verb == HostScript::Verb::Key && (step.key < 1 || step.key > 255))
            std::abort();
    }
    HostScript again;
    if (!again.Parse(Write(script.Steps()), screen[0], screen[1], error) ||
        Write(again.Steps()) != Write(script.Steps()))
        std::abort();
    return 0;
}
