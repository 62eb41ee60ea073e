// Reads arbitrary text as an input script (the programs' and the form viewer's --script option) for
// a screen chosen by the first byte. A script that is read has its times in order, its points on
// the screen, its keys and characters from 1 to 255, its targets and files single non-empty words,
// and written back out it reads again to the same steps; a refused one names a line and keeps no
// step.

#include "platform/host/HostScript.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
std::string Write(const std::vector<HostScript::Step>& steps)
{
    std::string text;
    for (const HostScript::Step& step : steps)
        text += (step.relative ? "+" + std::to_string(step.delta) : std::to_string(step.time)) + " " +
                HostScript::Describe(step) + "\n";
    return text;
}

bool OneWord(const std::string& word)
{
    return !word.empty() && word.find_first_of(" \t\r\n") == std::string::npos;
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
        if (step.time < last || step.time > 0x7FFFFFFF || (step.relative && step.time != last + step.delta))
            std::abort();
        last = step.time;
        switch (step.verb)
        {
        case HostScript::Verb::Tap:
        case HostScript::Verb::Down:
        case HostScript::Verb::Move:
        case HostScript::Verb::Up:
            if (step.target.empty() &&
                (step.x < 0 || step.y < 0 || step.x >= screen[0] || step.y >= screen[1]))
                std::abort();
            if (!step.target.empty() && !OneWord(step.target))
                std::abort();
            break;
        case HostScript::Verb::Key:
        case HostScript::Verb::KeyUp:
        case HostScript::Verb::Char:
            if (step.key < 1 || step.key > 255)
                std::abort();
            break;
        case HostScript::Verb::Shot:
        case HostScript::Verb::Wait:
            if (!OneWord(step.target) || step.timeout > 0x7FFFFFFF)
                std::abort();
            break;
        case HostScript::Verb::Close:
            break;
        }
    }
    HostScript again;
    if (!again.Parse(Write(script.Steps()), screen[0], screen[1], error) ||
        Write(again.Steps()) != Write(script.Steps()))
        std::abort();
    return 0;
}
