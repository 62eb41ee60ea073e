#include "platform/host/HostScript.h"

#include "platform/host/HostBackend.h"

namespace
{
constexpr DWORD LatestTime = 0x7FFFFFFF;

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size())
    {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// A whole number of decimal digits (or hex digits after "0x" when allowed) up to `limit`.
bool Number(const std::string& word, DWORD limit, bool hex, DWORD& out)
{
    std::size_t at = 0;
    unsigned base = 10;
    if (hex && word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
    {
        base = 16;
        at = 2;
    }
    if (at >= word.size())
        return false;
    std::uint64_t value = 0;
    for (; at < word.size(); ++at)
    {
        char c = word[at];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        value = value * base + digit;
        if (value > limit)
            return false;
    }
    out = static_cast<DWORD>(value);
    return true;
}

bool ParseLine(const std::vector<std::string>& words, int width, int height, HostScript::Step& step,
               std::string& why)
{
    if (!Number(words[0], LatestTime, false, step.time))
    {
        why = "expected a time in milliseconds, found \"" + words[0] + "\"";
        return false;
    }
    if (words.size() < 2)
    {
        why = "the time is not followed by an input";
        return false;
    }
    const std::string& verb = words[1];
    std::size_t wanted;
    if (verb == "tap" || verb == "down" || verb == "move" || verb == "up")
    {
        step.verb = verb == "tap"    ? HostScript::Verb::Tap
                    : verb == "down" ? HostScript::Verb::Down
                    : verb == "move" ? HostScript::Verb::Move
                                     : HostScript::Verb::Up;
        wanted = 4;
        DWORD x = 0;
        DWORD y = 0;
        if (words.size() < 4 || !Number(words[2], 0xFFFF, false, x) || !Number(words[3], 0xFFFF, false, y))
        {
            why = verb + " needs a point: X and Y";
            return false;
        }
        if (x >= static_cast<DWORD>(width) || y >= static_cast<DWORD>(height))
        {
            why = "the point (" + words[2] + ", " + words[3] + ") lies outside the " + std::to_string(width) +
                  " x " + std::to_string(height) + " screen";
            return false;
        }
        step.x = static_cast<int>(x);
        step.y = static_cast<int>(y);
    }
    else if (verb == "key")
    {
        step.verb = HostScript::Verb::Key;
        wanted = 3;
        DWORD key = 0;
        if (words.size() < 3 || !Number(words[2], 255, true, key) || key == 0)
        {
            why = "key needs a virtual-key code from 1 to 255";
            return false;
        }
        step.key = static_cast<int>(key);
    }
    else if (verb == "close")
    {
        step.verb = HostScript::Verb::Close;
        wanted = 2;
    }
    else
    {
        why = "unknown input \"" + verb + "\" (tap, down, move, up, key or close)";
        return false;
    }
    if (words.size() > wanted)
    {
        why = "unexpected \"" + words[wanted] + "\" after the " + verb;
        return false;
    }
    return true;
}
} // namespace

bool HostScript::Parse(const std::string& text, int screenWidth, int screenHeight, std::string& error)
{
    steps.clear();
    next = 0;
    if (text.size() > MaxBytes)
    {
        error = "the script is longer than " + std::to_string(MaxBytes) + " bytes";
        return false;
    }
    std::size_t lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size())
    {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> words = Words(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        Step step{0, Verb::Close, 0, 0, 0};
        std::string why;
        if (ParseLine(words, screenWidth, screenHeight, step, why) && !steps.empty() &&
            step.time < steps.back().time)
            why = "the time goes back (" + words[0] + " after " + std::to_string(steps.back().time) + ")";
        if (!why.empty())
        {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            steps.clear();
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

void HostScript::Start(HostBackend& target, DWORD now)
{
    backend = &target;
    start = now;
    next = 0;
}

DWORD HostScript::DueIn(DWORD now)
{
    if (!backend || Done())
        return NoDeadline;
    DWORD at = start + steps[next].time;
    return static_cast<std::int32_t>(at - now) > 0 ? at - now : 0;
}

void HostScript::Run(DWORD now)
{
    while (backend && !Done() && static_cast<std::int32_t>(now - (start + steps[next].time)) >= 0)
        Post(steps[next++]);
}

void HostScript::Post(const Step& step)
{
    const LPARAM point =
        static_cast<LPARAM>((static_cast<std::uint32_t>(step.y) << 16) | static_cast<std::uint32_t>(step.x));
    const LPARAM keyDown = 1;
    const LPARAM keyUp = 1 | (LPARAM(1) << 30) | (LPARAM(1) << 31);
    switch (step.verb)
    {
    case Verb::Tap:
        backend->PostInput(WM_LBUTTONDOWN, 1, point);
        backend->PostInput(WM_LBUTTONUP, 0, point);
        break;
    case Verb::Down:
        backend->PostInput(WM_LBUTTONDOWN, 1, point);
        break;
    case Verb::Move:
        backend->PostInput(WM_MOUSEMOVE, 1, point);
        break;
    case Verb::Up:
        backend->PostInput(WM_LBUTTONUP, 0, point);
        break;
    case Verb::Key:
        backend->PostInput(WM_KEYDOWN, static_cast<WPARAM>(step.key), keyDown);
        if (step.key == 8 || step.key == 9 || step.key == 13 || step.key == 27)
            backend->PostInput(WM_CHAR, static_cast<WPARAM>(step.key), keyDown);
        backend->PostInput(WM_KEYUP, static_cast<WPARAM>(step.key), keyUp);
        break;
    case Verb::Close:
        backend->PostInput(WM_CLOSE, 0, 0);
        break;
    }
}
