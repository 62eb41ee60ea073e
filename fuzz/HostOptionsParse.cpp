// The programs' command line on the host: the bytes are the words after the program's name, each
// ended by a zero byte. A line the options refuse has a reason, and the launcher then ends the
// program with exit code 2 before it starts anything, having written a line with the reason; a
// line they accept holds values in their ranges and reads the same a second time. Nothing may crash
// or leak.
//
// The launcher's line is caught in memory rather than written: nearly every input is refused, and
// a line each filled the fuzzer's output (6.8 million lines in 8 minutes). Only the C stream
// `stderr` is swapped; the sanitizers and libFuzzer write a finding's report to the standard error
// itself, which stays where it was.

#include "platform/host/HostLauncher.h"
#include "platform/host/HostOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
bool Same(const HostOptions& a, const HostOptions& b)
{
    return a.width == b.width && a.height == b.height && a.zoom == b.zoom && a.layout == b.layout &&
           a.displayRotated == b.displayRotated && a.minimizeOnDeactivate == b.minimizeOnDeactivate &&
           a.headless == b.headless && a.quitAfter == b.quitAfter &&
           a.quitAfterMilliseconds == b.quitAfterMilliseconds && a.script == b.script &&
           a.screenshot == b.screenshot && a.audioCapture == b.audioCapture && a.log == b.log &&
           a.killAtFileCall == b.killAtFileCall && a.platformCheck == b.platformCheck &&
           a.newGame == b.newGame && a.fitCheck == b.fitCheck && a.help == b.help;
}

bool InRange(const HostOptions& options)
{
    const bool layout = options.layout == HostDisplay::Layout::Portrait ||
                        options.layout == HostDisplay::Layout::Landscape ||
                        options.layout == HostDisplay::Layout::LandscapeReversed;
    return options.width >= HostOptions::MinSide && options.width <= HostOptions::MaxSide &&
           options.height >= HostOptions::MinSide && options.height <= HostOptions::MaxSide &&
           options.zoom >= 0 && options.zoom <= HostOptions::MaxZoom && layout &&
           options.quitAfterMilliseconds <= DWORD(7 * 24 * 3600) * 1000 + 999 &&
           (options.quitAfter || options.quitAfterMilliseconds == 0);
}
// The launcher started on a refused line, its message to the standard error caught: false when it
// started the program, or ended it with another code than 2 or without a line holding the reason.
bool LauncherRefuses(int argc, const char* const* argv, const std::string& reason)
{
    char* text = nullptr;
    std::size_t length = 0;
    FILE* caught = open_memstream(&text, &length);
    if (!caught)
        std::abort();
    FILE* const kept = stderr;
    stderr = caught;
    bool refused = false;
    {
        HostLauncher launcher;
        refused = !launcher.Start(argc, argv) && launcher.ExitCode() == 2;
    }
    stderr = kept;
    if (std::fclose(caught) != 0)
        std::abort();
    const std::string message(text, length);
    std::free(text);
    return refused && !message.empty() && message.back() == '\n' && message.find(reason) != std::string::npos;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    std::vector<std::string> words = {"marchfeud"};
    std::string word;
    bool help = false;
    for (std::size_t i = 0; i < size; ++i)
    {
        if (data[i] != 0)
        {
            word.push_back(char(data[i]));
            continue;
        }
        help = help || word == "--help" || word == "-h";
        words.push_back(word);
        word.clear();
    }
    if (!word.empty())
    {
        help = help || word == "--help" || word == "-h";
        words.push_back(word);
    }
    std::vector<const char*> argv;
    for (const std::string& each : words)
        argv.push_back(each.c_str());
    argv.push_back(nullptr);
    const int argc = int(words.size());

    HostOptions options;
    std::string error;
    if (!options.Parse(argc, argv.data(), error))
    {
        if (error.empty())
            std::abort();
        // Help answers before the line is read (and prints the usage); any other refused line ends
        // the program with 2, having started nothing.
        if (!help && !LauncherRefuses(argc, argv.data(), error))
            std::abort();
        return 0;
    }
    if (!error.empty() || !InRange(options))
        std::abort();
    HostOptions again;
    if (!again.Parse(argc, argv.data(), error) || !Same(options, again))
        std::abort();
    return 0;
}
