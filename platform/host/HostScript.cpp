/*
 * Reads a script of timed inputs into Steps and plays them as a service of the backend's pump.
 * Parse checks every line against the screen; Start registers the script; DueIn tells the pump how
 * long until a step is due, and Run posts each step whose time has come as window messages. Times
 * count milliseconds from Start, absolute or "+" after the previous step, and Run holds back while
 * posted input is still queued. A wait step holds the play until ScriptResolver reports its form
 * active or its timeout ends. A failure stops the play, is noted with its line, and may post a
 * close.
 */
#include "platform/host/HostScript.h"

#include "foundation/RunLog.h"
#include "foundation/text/Hex.h"
#include "platform/host/HostBackend.h"
#include "platform/host/ScriptResolver.h"

#include <cstdio>
#include <utility>

namespace
{
// The latest time a step may name: the largest positive signed 32-bit value, the span within which
// HasCome's signed difference still orders two times.
constexpr DWORD LatestTime = 0x7FFFFFFF;

struct VerbName
{
    const char* name;
    HostScript::Verb verb;
};

// Serves both ways: Parse maps a word to its verb, and NameOf maps a verb back for Describe.
const VerbName VerbNames[] = {
    {"tap", HostScript::Verb::Tap},     {"down", HostScript::Verb::Down}, {"move", HostScript::Verb::Move},
    {"up", HostScript::Verb::Up},       {"key", HostScript::Verb::Key},   {"keyup", HostScript::Verb::KeyUp},
    {"char", HostScript::Verb::Char},   {"shot", HostScript::Verb::Shot}, {"wait", HostScript::Verb::Wait},
    {"close", HostScript::Verb::Close},
};

const char* NameOf(HostScript::Verb verb)
{
    for (const VerbName& known : VerbNames)
        if (known.verb == verb)
            return known.name;
    return "";
}

// A word of the script as a message quotes it: control bytes (a script that is no text holds them)
// are shown as \xNN, never sent to the terminal as they are.
std::string Quoted(const std::string& word)
{
    std::string quoted = "\"";
    for (char c : word)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        // A tab, byte 0x09, is shown as \x09.
        if (byte < 0x20 || byte == 0x7F)
        {
            static const char digits[] = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += digits[byte >> 4];
            quoted += digits[byte & 15];
        }
        else
            quoted += c;
    }
    return quoted + "\"";
}

bool Pointing(HostScript::Verb verb)
{
    return verb == HostScript::Verb::Tap || verb == HostScript::Verb::Down ||
           verb == HostScript::Verb::Move || verb == HostScript::Verb::Up;
}

// True when `time` has come at `now` (the clock may wrap).
bool HasCome(DWORD time, DWORD now)
{
    // Worked across the wrap: time 0xFFFFFFF0 and now 0x10 give a difference of 0x20, which is
    // non-negative, so the time has come.
    return static_cast<std::int32_t>(now - time) >= 0;
}

// Splits at spaces and tabs only; runs of them yield no empty words.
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
    // "0x" alone has no digits after the prefix, so it stays decimal and fails on the "x".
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
        const int digit = HexDigitValue(word[at]);
        // HexDigitValue serves both bases: a negative result or a digit not below the base refuses
        // the word, so "A" fails in decimal.
        if (digit < 0 || static_cast<unsigned>(digit) >= base)
            return false;
        value = value * base + static_cast<unsigned>(digit);
        // Checked at each digit on a 64-bit value, so a long word stops as soon as it passes the
        // limit and cannot overflow.
        if (value > limit)
            return false;
    }
    out = static_cast<DWORD>(value);
    return true;
}

// True when the word holds no control character (a NUL would cut a file name short).
bool Printable(const std::string& word)
{
    for (char c : word)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

// "@PATH": the path, which must not be empty.
bool Target(const std::string& word, std::string& out)
{
    // "@" alone is refused, and so is a path with control bytes.
    if (word.size() < 2 || word[0] != '@' || !Printable(word))
        return false;
    out = word.substr(1);
    return true;
}

// The verb and its arguments (the words after the time).
bool ParseInput(const std::vector<std::string>& words, int width, int height, bool turns,
                HostScript::Step& step, std::string& why)
{
    // ParseLine has checked that the time has a word after it.
    const std::string& verb = words[1];
    bool known = false;
    for (const VerbName& name : VerbNames)
        if (verb == name.name)
        {
            step.verb = name.verb;
            known = true;
        }
    if (!known)
    {
        why =
            "unknown input " + Quoted(verb) + " (tap, down, move, up, key, keyup, char, shot, wait or close)";
        return false;
    }
    // How many words this verb's line may hold; the check after the switch refuses any beyond.
    std::size_t wanted = 2;
    DWORD value = 0;
    switch (step.verb)
    {
    case HostScript::Verb::Tap:
    case HostScript::Verb::Down:
    case HostScript::Verb::Move:
    case HostScript::Verb::Up:
    {
        // A target is tried first, so any "@PATH" word is a component rather than a coordinate.
        if (words.size() >= 3 && Target(words[2], step.target))
        {
            wanted = 3;
            break;
        }
        wanted = 4;
        DWORD x = 0;
        DWORD y = 0;
        if (words.size() < 4 || !Number(words[2], 0xFFFF, false, x) || !Number(words[3], 0xFFFF, false, y))
        {
            why = verb + " needs a point: X and Y, or @PATH";
            return false;
        }
        const bool upright = x < static_cast<DWORD>(width) && y < static_cast<DWORD>(height);
        // Worked: on a 240x320 screen that turns, (300, 100) lies outside the upright screen but
        // inside the turned 320x240 one, so it is accepted.
        const bool turned = turns && x < static_cast<DWORD>(height) && y < static_cast<DWORD>(width);
        if (!upright && !turned)
        {
            why = "the point (" + words[2] + ", " + words[3] + ") lies outside the " + std::to_string(width) +
                  " x " + std::to_string(height) + " screen" + (turns ? " either way round" : "");
            return false;
        }
        step.x = static_cast<int>(x);
        step.y = static_cast<int>(y);
        break;
    }
    case HostScript::Verb::Key:
    case HostScript::Verb::KeyUp:
        wanted = 3;
        // Decimal or 0x hex, such as 13 or 0x0D; zero is refused.
        if (words.size() < 3 || !Number(words[2], 255, true, value) || value == 0)
        {
            why = verb + " needs a virtual-key code from 1 to 255";
            return false;
        }
        step.key = static_cast<int>(value);
        break;
    case HostScript::Verb::Char:
        wanted = 3;
        // A single printable character is taken as itself, so "char 5" sends the character 5 (code
        // 0x35); a code of 5 is written 0x05.
        if (words.size() >= 3 && words[2].size() == 1 && words[2][0] > ' ' && words[2][0] < 0x7F)
            step.key = static_cast<unsigned char>(words[2][0]);
        else if (words.size() >= 3 && Number(words[2], 255, true, value) && value > 0)
            step.key = static_cast<int>(value);
        else
        {
            why = "char needs one printable character or a code from 1 to 255";
            return false;
        }
        break;
    case HostScript::Verb::Shot:
        wanted = 3;
        if (words.size() < 3 || !Printable(words[2]))
        {
            why = "shot needs a file name without control characters";
            return false;
        }
        step.target = words[2];
        break;
    case HostScript::Verb::Wait:
        wanted = 3;
        if (words.size() < 3 || !Target(words[2], step.target))
        {
            why = "wait needs a form: @NAME, then at most a time in milliseconds";
            return false;
        }
        // A wait without a time gets DefaultWait.
        step.timeout = HostScript::DefaultWait;
        if (words.size() >= 4)
        {
            wanted = 4;
            if (!Number(words[3], LatestTime, false, step.timeout))
            {
                why = "wait's time is milliseconds, not " + Quoted(words[3]);
                return false;
            }
        }
        break;
    case HostScript::Verb::Close:
        break;
    }
    // Worked: "tap 10 20 30" allows four words but holds five, so the message names "30".
    if (words.size() > wanted)
    {
        why = "unexpected " + Quoted(words[wanted]) + " after the " + verb;
        return false;
    }
    return true;
}

bool ParseLine(const std::vector<std::string>& words, int width, int height, bool turns, DWORD previous,
               HostScript::Step& step, std::string& why)
{
    const std::string& time = words[0];
    // Words are never empty, so time[0] exists.
    step.relative = time[0] == '+';
    DWORD value = 0;
    if (!Number(step.relative ? time.substr(1) : time, LatestTime, false, value))
    {
        why = "expected a time in milliseconds or +MS, found " + Quoted(time);
        return false;
    }
    if (step.relative)
    {
        // Refused when previous plus the step would pass LatestTime; previous 100 with "+50" gives
        // time 150 and delta 50.
        if (value > LatestTime - previous)
        {
            why = "the time passes " + std::to_string(LatestTime) + " ms";
            return false;
        }
        step.delta = value;
        step.time = previous + value;
    }
    else if (value < previous)
    {
        // An absolute time equal to the previous one is allowed; only an earlier one is refused.
        why = "the time goes back (" + time + " after " + std::to_string(previous) + ")";
        return false;
    }
    else
        step.time = value;
    if (words.size() < 2)
    {
        why = "the time is not followed by an input";
        return false;
    }
    return ParseInput(words, width, height, turns, step, why);
}
} // namespace

// Reads in 4096-byte chunks; on a read error `text` is left as it was.
bool HostScript::ReadFile(const std::string& path, std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::string bytes;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    if (read)
        text = std::move(bytes);
    return read;
}

bool HostScript::Parse(const std::string& text, int screenWidth, int screenHeight, std::string& error,
                       bool turns)
{
    // Cleared first, so a failed parse leaves an empty script rather than the old one.
    steps.clear();
    next = 0;
    failure.clear();
    failureCode = 0;
    if (text.size() > MaxBytes)
    {
        error = "the script is longer than " + std::to_string(MaxBytes) + " bytes";
        return false;
    }
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size())
    {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        // Past the last newline `at` moves beyond the text, which ends the loop.
        at = end + 1;
        ++lineNumber;
        // Drops the carriage return of CRLF line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> words = Words(line);
        // Blank lines and lines whose first word begins with "#" are skipped but still counted, so
        // messages name the line as it stands in the file.
        if (words.empty() || words[0][0] == '#')
            continue;
        Step step;
        step.line = lineNumber;
        std::string why;
        // Each time is checked against the previous step's time, 0 for the first step.
        if (!ParseLine(words, screenWidth, screenHeight, turns, steps.empty() ? 0 : steps.back().time, step,
                       why))
        {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            // No partial script is kept after an error.
            steps.clear();
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

// Gives a step in the script's own words, such as "key 13", "char 0x35" or "wait @NAME 5000", for
// the log and for messages.
std::string HostScript::Describe(const Step& step)
{
    std::string text = NameOf(step.verb);
    if (Pointing(step.verb) && step.target.empty())
        text += " " + std::to_string(step.x) + " " + std::to_string(step.y);
    else if (Pointing(step.verb) || step.verb == Verb::Wait)
        text += " @" + step.target;
    else if (step.verb == Verb::Shot)
        text += " " + step.target;
    else if (step.verb == Verb::Char)
    {
        // In hex: a single digit would read back as that digit's character.
        const char* digits = "0123456789ABCDEF";
        text += std::string(" 0x") + digits[(step.key >> 4) & 0xF] + digits[step.key & 0xF];
    }
    else if (step.verb != Verb::Close)
        text += " " + std::to_string(step.key);
    if (step.verb == Verb::Wait)
        text += " " + std::to_string(step.timeout);
    return text;
}

void HostScript::Start(HostBackend& target, DWORD now)
{
    // Stopping first keeps a restart from registering the script with the backend twice.
    Stop();
    backend = &target;
    start = now;
    // Relative times and passed waits are measured from previousDue, which starts at the moment of
    // Start.
    previousDue = now;
    next = 0;
    observed = 0;
    failure.clear();
    failureCode = 0;
    closePosted = false;
    backend->AddService(this);
}

void HostScript::Stop()
{
    if (backend)
        backend->RemoveService(this);
    backend = nullptr;
}

// Hands each step to the observer once, and only when the play moves past it, so the step's posted
// input has already been handled; `observed` keeps a step from being handed twice.
void HostScript::ObservePrevious()
{
    if (observer && next > 0 && observed < next)
    {
        observed = next;
        observer(steps[next - 1]);
    }
}

// The last step has no later step to trigger ObservePrevious, so the end of play hands it over
// here unless the script failed.
void HostScript::FinishObserving()
{
    if (failure.empty() && next >= steps.size())
        ObservePrevious();
}

bool HostScript::Done() const
{
    if (!failure.empty())
        return true;
    // Played out also means the backend's queue holds no posted input from the last steps.
    return next >= steps.size() && (!backend || backend->Queue().PostedCount() == 0);
}

bool HostScript::Closes() const
{
    for (const Step& step : steps)
        if (step.verb == Verb::Close)
            return true;
    return false;
}

DWORD HostScript::Clock() const
{
    return backend ? backend->Now() - start : 0;
}

// Relative steps count from previousDue. An absolute step is due at start + time, but once a wait
// has ended later it is due at previousDue; with start 1000 and a wait ending at 9000, a step at
// 5000 is due at 9000, not 6000.
DWORD HostScript::DueTime() const
{
    const Step& step = steps[next];
    if (step.relative)
        return previousDue + step.delta;
    // An absolute time that a wait has already passed is due at once.
    const DWORD at = start + step.time;
    return HasCome(at, previousDue) ? previousDue : at;
}

// The time until Run has work: 0 for at once, NoDeadline when nothing more will be played.
DWORD HostScript::DueIn(DWORD now)
{
    // Once played out with a close still to post, 0 makes the pump call Run, which posts the close
    // when the queue is empty.
    if (backend && failure.empty() && next >= steps.size() && closeWhenPlayedOut && !closePosted)
        return 0;
    if (!backend || !failure.empty() || next >= steps.size())
        return NoDeadline;
    const DWORD due = DueTime();
    if (!HasCome(due, now))
        return due - now;
    const Step& step = steps[next];
    if (step.verb != Verb::Wait)
        return 0;
    // A wait is looked at whenever the pump passes, and runs when its form is active or its time
    // is up.
    ScriptResolver* resolver = ScriptResolver::Current();
    if (resolver && resolver->IsActive(step.target))
        return 0;
    // A wait's timeout counts from its due time.
    const DWORD end = due + step.timeout;
    return HasCome(end, now) ? 0 : end - now;
}

void HostScript::Run(DWORD now)
{
    while (backend && failure.empty() && next < steps.size())
    {
        const Step& step = steps[next];
        const DWORD due = DueTime();
        // A step that is not due or is blocked is left for a later call, and the steps after it
        // wait as well.
        if (!HasCome(due, now) || Blocked(step, now))
            return;
        ObservePrevious();
        if (step.verb == Verb::Wait)
        {
            ScriptResolver* resolver = ScriptResolver::Current();
            if (!(resolver && resolver->IsActive(step.target)))
            {
                // When the form is not active and the timeout has not ended, Run returns and the
                // wait is looked at again on a later call.
                if (HasCome(due + step.timeout, now))
                    Fail(step,
                         "the form " + step.target + " was not active within " +
                             std::to_string(step.timeout) + " ms",
                         2);
                return;
            }
            RunLog::Note(("wait @" + step.target + ": active").c_str());
            // A wait ends at the moment its form was seen active, so a following "+MS" counts from
            // then.
            previousDue = now;
            ++next;
            continue;
        }
        if (!Take(step, now))
            return;
        // The due time, not the moment of running, becomes previousDue, so lateness does not add
        // up: due 100, run at 130, then "+50" is due at 150, not 180.
        previousDue = due;
        ++next;
    }
    // Played out once the last input has been handled.
    if (backend && failure.empty() && next >= steps.size() && closeWhenPlayedOut && !closePosted &&
        backend->Queue().PostedCount() == 0)
    {
        // Set first, so the close is posted only once.
        closePosted = true;
        backend->PostInput(WM_CLOSE, 0, 0);
    }
}

bool HostScript::Blocked(const Step& step, DWORD now) const
{
    // Any posted input still in the queue holds back every step, so each step lands after the
    // previous one.
    if (backend->Queue().PostedCount() > 0)
        return true;
    DWORD timer = NoDeadline;
    // A shot also waits while the queue reports a timer due at once.
    return step.verb == Verb::Shot && backend->Queue().NextTimerIn(now, timer) && timer == 0;
}

// The point is the step's X and Y, or the resolver's position for a target; tap and down also need
// the target to be pressable. When the resolver reports a screen size, the point must lie on it.
bool HostScript::Point(const Step& step, int& x, int& y, std::string& why) const
{
    ScriptResolver* resolver = ScriptResolver::Current();
    x = step.x;
    y = step.y;
    if (!step.target.empty())
    {
        if (!resolver)
        {
            why = "nothing in this program shows components";
            return false;
        }
        if (!resolver->Locate(step.target, x, y, why))
            return false;
        if ((step.verb == Verb::Tap || step.verb == Verb::Down) && !resolver->Pressable(step.target, why))
            return false;
    }
    int width = 0;
    int height = 0;
    if (resolver && resolver->ScreenSize(width, height) && (x < 0 || y < 0 || x >= width || y >= height))
    {
        why = "the point (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
              std::to_string(width) + " x " + std::to_string(height) + " screen";
        return false;
    }
    return true;
}

bool HostScript::Take(const Step& step, DWORD)
{
    const LPARAM keyDown = 1;
    // Repeat count 1 for both; the release also sets bits 30 and 31, the previous-state and
    // transition bits that Windows sets for a key release.
    const LPARAM keyUp = 1 | (LPARAM(1) << 30) | (LPARAM(1) << 31);
    std::string line = Describe(step);
    int x = 0;
    int y = 0;
    LPARAM point = 0;
    if (Pointing(step.verb))
    {
        std::string why;
        if (!Point(step, x, y, why))
        {
            Fail(step, why, 2);
            return false;
        }
        if (!step.target.empty())
            line += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        // Converted to window coordinates after the screen check and the log text, which use
        // screen coordinates.
        if (ScriptResolver* resolver = ScriptResolver::Current())
            resolver->ToWindow(x, y);
        // x in the low word, y in the high one: (10, 20) packs to 0x0014000A.
        point = static_cast<LPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                                    static_cast<std::uint32_t>(x & 0xFFFF));
    }
    // Noted before posting; a step that fails to find its point is noted through Fail instead.
    RunLog::Note(line.c_str());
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
        // For these four codes a WM_CHAR with the same code is also posted, between the key's down
        // and up.
        if (step.key == 8 || step.key == 9 || step.key == 13 || step.key == 27)
            backend->PostInput(WM_CHAR, static_cast<WPARAM>(step.key), keyDown);
        backend->PostInput(WM_KEYUP, static_cast<WPARAM>(step.key), keyUp);
        break;
    case Verb::KeyUp:
        backend->PostInput(WM_KEYUP, static_cast<WPARAM>(step.key), keyUp);
        break;
    case Verb::Char:
        backend->PostInput(WM_CHAR, static_cast<WPARAM>(step.key), keyDown);
        break;
    case Verb::Shot:
        // A shot writes the picture at once rather than posting anything; its failure uses code 1,
        // whereas the other failures in this file use 2.
        if (!backend->Display().WriteScreenshot(step.target))
        {
            Fail(step, "cannot write the picture " + step.target, 1);
            return false;
        }
        if (checkFit)
            NoteFit(step);
        break;
    case Verb::Close:
        backend->PostInput(WM_CLOSE, 0, 0);
        break;
    case Verb::Wait:
        break;
    }
    return true;
}

// A non-empty `failure` stops Run and DueIn and makes Done true.
void HostScript::Fail(const Step& step, const std::string& why, int code)
{
    failure = "line " + std::to_string(step.line) + ": " + why;
    failureCode = code;
    RunLog::Note(("script stopped, " + failure).c_str());
    // The run ends as a close request ends it, so that the program leaves in good order.
    if (backend && closeOnFailure)
        backend->PostInput(WM_CLOSE, 0, 0);
}

// Each fit failure the resolver reports becomes one line: in the log when one is open, otherwise
// on the standard error stream after the program's name.
void HostScript::NoteFit(const Step& step)
{
    ScriptResolver* resolver = ScriptResolver::Current();
    if (!resolver)
        return;
    std::vector<std::string> failures;
    resolver->CheckFit(failures);
    for (const std::string& failure : failures)
    {
        const std::string line = "fit " + step.target + ": " + failure;
        if (RunLog::Current())
            RunLog::Note(line.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", HostBackend::ProgramName(), line.c_str());
    }
}
