/*
 * Turns the programs' command line into HostOptions. Each word is an option, given alone or as
 * name=value, and an option that needs a value otherwise takes the next word. Parse stops at the
 * first mistake with one line in `error`, and fields set by earlier words keep their new values.
 * Numbers are read by WholeNumber and Seconds, the screen size by HostScreenSize::Parse, and Usage
 * holds the text that --help shows.
 */
#include "platform/host/HostOptions.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace
{
// Digits only, up to `limit`.
bool WholeNumber(const std::string& text, int limit, int& out)
{
    // More than nine digits is refused before summing, so the value stays below 10^9 and the int
    // cannot overflow; an empty text is no number.
    if (text.empty() || text.size() > 9)
        return false;
    int value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // Only the upper bound is checked here, so 0 passes and callers that need at least 1 test that
    // themselves.
    if (value > limit)
        return false;
    out = value;
    return true;
}

// Seconds with up to three decimals, at most a week.
bool Seconds(const std::string& text, DWORD& milliseconds)
{
    // Worked: "2.5" gives whole "2" and fraction "5", padded to "500", so 2500 ms; "5" has no
    // point, so the whole text is the seconds and gives 5000 ms.
    std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    int seconds = 0;
    // Refused: an empty whole part such as ".5", more than three decimals, or a point with nothing
    // after it such as "2.".
    if (!WholeNumber(whole, 7 * 24 * 3600, seconds) || fraction.size() > 3 ||
        (point != std::string::npos && fraction.empty()))
        return false;
    int thousandths = 0;
    // Pads the decimals to thousandths, so "25" becomes "250"; an absent fraction becomes "000".
    fraction.resize(3, '0');
    if (!WholeNumber(fraction, 999, thousandths))
        return false;
    // At most 604800 s * 1000 + 999, which fits a DWORD.
    milliseconds = static_cast<DWORD>(seconds) * 1000 + static_cast<DWORD>(thousandths);
    return true;
}
} // namespace

const char* HostOptions::Usage()
{
    return "options:\n"
           "  --screen WxH              the device's screen (240x320; each side 96 to 1024); wider than "
           "high:\n"
           "                            a landscape device, held on its side\n"
           "  --zoom N                  window pixels per screen pixel (1 to 16; default: the largest that "
           "fits)\n"
           "  --memory-layout L         portrait, landscape or landscape-reversed frame buffer (default:\n"
           "                            landscape on a screen wider than high, else portrait)\n"
           "  --display-rotated         the display starts turned by 90 degrees\n"
           "  --minimize-on-deactivate  minimise the window when it loses the focus\n"
           "  --headless                no window and no sound, a virtual clock\n"
           "  --quit-after S            ask the window to close after S seconds\n"
           "  --script FILE             play the input of the script (MS or +MS, then tap|down|move|up X Y\n"
           "                            or @PATH, key|keyup VK, char C, shot FILE, wait @FORM [MS], close)\n"
           "  --screenshot FILE         write the screen at the end as a PNG picture\n"
           "  --audio-capture FILE.wav  write what was played as a 16-bit stereo WAV\n"
           "  --log FILE                write what the run did, a line each with its time\n"
           "  --kill-at-file-call N     (headless) end at once, as killed, before the Nth file call\n"
           "  --platform-check          run the platform check\n"
           "  --new-game                start a new game rather than restore the last one\n"
           "  --fit-check               at each script shot, note in the log (else on stderr) where\n"
           "                            the forms shown do not fit the screen (see the README)\n"
           "  --help                    this text\n";
}

// Words are read from argv[1] on; `given` marks each valued option already seen, in the order of
// `valued`.
bool HostOptions::Parse(int argc, const char* const* argv, std::string& error)
{
    // Each option that takes a value may be given once: a second one is a slip on the command line,
    // and letting the last win would hide it.
    static constexpr std::array<std::string_view, 9> valued = {
        "--screen",     "--zoom",          "--memory-layout", "--quit-after",       "--script",
        "--screenshot", "--audio-capture", "--log",           "--kill-at-file-call"};
    std::array<bool, valued.size()> given{};
    for (int i = 1; i < argc; ++i)
    {
        // A null word becomes empty and ends as an unknown option.
        std::string word = argv[i] ? argv[i] : "";
        std::string name = word;
        std::string value;
        bool hasValue = false;
        std::size_t equals = word.find('=');
        // Only words that begin with "--" are split, and at their first "=", so "--log=a=b.txt"
        // names the file "a=b.txt" while "-h=x" stays whole and is unknown.
        if (word.rfind("--", 0) == 0 && equals != std::string::npos)
        {
            name = word.substr(0, equals);
            value = word.substr(equals + 1);
            hasValue = true;
        }
        // The value after "=" is used even when empty; otherwise the next word is taken and
        // skipped, whatever it looks like, so "--script --headless" names a script "--headless".
        auto take = [&](std::string& out)
        {
            if (hasValue)
            {
                out = value;
                return true;
            }
            if (i + 1 >= argc || !argv[i + 1])
            {
                error = name + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto flag = [&](bool& out)
        {
            if (hasValue)
            {
                error = name + " takes no value";
                return false;
            }
            out = true;
            return true;
        };
        // Repeats are caught here, before the value is read, so a second --zoom fails even when
        // its value is bad.
        for (std::size_t k = 0; k < valued.size(); ++k)
        {
            if (name != valued[k])
                continue;
            if (given[k])
            {
                error = name + " is given twice";
                return false;
            }
            given[k] = true;
        }
        std::string text;
        if (name == "--screen")
        {
            if (!take(text))
                return false;
            // The programs' least side (96) applies, not the viewers' smaller one.
            if (!HostScreenSize::Parse(text, MinSide, width, height))
            {
                error = "--screen needs WIDTHxHEIGHT with each side from 96 to 1024, not \"" + text + "\"";
                return false;
            }
        }
        else if (name == "--zoom")
        {
            if (!take(text))
                return false;
            // WholeNumber caps at MaxZoom (16); zero is refused by the second test.
            if (!WholeNumber(text, MaxZoom, zoom) || zoom < 1)
            {
                error = "--zoom needs a whole number from 1 to 16, not \"" + text + "\"";
                return false;
            }
        }
        else if (name == "--memory-layout")
        {
            if (!take(text))
                return false;
            // Marks the layout as chosen, so Layout() no longer follows the screen's shape.
            layoutGiven = true;
            if (text == "portrait")
                layout = HostDisplay::Layout::Portrait;
            else if (text == "landscape")
                layout = HostDisplay::Layout::Landscape;
            else if (text == "landscape-reversed")
                layout = HostDisplay::Layout::LandscapeReversed;
            else
            {
                error = "--memory-layout is portrait, landscape or landscape-reversed, not \"" + text + "\"";
                return false;
            }
        }
        else if (name == "--quit-after")
        {
            if (!take(text))
                return false;
            if (!Seconds(text, quitAfterMilliseconds))
            {
                error = "--quit-after needs seconds, such as 5 or 2.5, not \"" + text + "\"";
                return false;
            }
            quitAfter = true;
        }
        else if (name == "--script" || name == "--screenshot" || name == "--audio-capture" || name == "--log")
        {
            if (!take(text))
                return false;
            // An empty name comes from "--log=" or from an empty next word.
            if (text.empty())
            {
                error = name + " needs a file name";
                return false;
            }
            (name == "--script"       ? script
             : name == "--screenshot" ? screenshot
             : name == "--log"        ? log
                                      : audioCapture) = text;
        }
        else if (name == "--kill-at-file-call")
        {
            if (!take(text))
                return false;
            int count = 0;
            // 999999999 is the largest value WholeNumber's nine-digit limit lets through; zero
            // would mean never, so it is refused.
            if (!WholeNumber(text, 999999999, count) || count < 1)
            {
                error = "--kill-at-file-call needs a whole number from 1, not \"" + text + "\"";
                return false;
            }
            killAtFileCall = static_cast<unsigned long>(count);
        }
        else if (name == "--platform-check")
        {
            if (!flag(platformCheck))
                return false;
        }
        else if (name == "--new-game")
        {
            if (!flag(newGame))
                return false;
        }
        else if (name == "--fit-check")
        {
            if (!flag(fitCheck))
                return false;
        }
        else if (name == "--display-rotated")
        {
            if (!flag(displayRotated))
                return false;
        }
        else if (name == "--minimize-on-deactivate")
        {
            if (!flag(minimizeOnDeactivate))
                return false;
        }
        else if (name == "--headless")
        {
            if (!flag(headless))
                return false;
        }
        else if (name == "--help" || name == "-h")
        {
            // "-h" is the only short name accepted.
            if (!flag(help))
                return false;
        }
        else
        {
            // The whole word is quoted, including any "=value".
            error = "unknown option \"" + word + "\"";
            return false;
        }
    }
    // Checked after every word is read, so --headless may come before or after
    // --kill-at-file-call.
    if (killAtFileCall && !headless)
    {
        error = "--kill-at-file-call needs --headless";
        return false;
    }
    return true;
}
