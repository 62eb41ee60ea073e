#pragma once

// A script of input for a run of the programs or the form viewer (their --script option): stylus
// taps and drags, keys and characters, pictures of the screen, waits for a form, and a close
// request, each at a time counted in milliseconds.
//
// One input a line, "TIME VERB ARGUMENTS", words separated by blanks:
//
//     100 tap 120 40             a press and a release at (120, 40)
//     +50 tap @Buttons.Ok        the same in the middle of the shown component Buttons.Ok
//     150 down 10 10             the stylus goes down, moves, comes up (each at a point or @PATH)
//     +10 move 60 10
//     +10 up 60 10
//     500 key 13                 a key pressed and released: the virtual-key code, decimal or 0x hex
//     +0 keyup 13                a key released only
//     +0 char a                  a character: one printable character, or its code (decimal or 0x)
//     +20 shot after.png         the screen as it is then, written as a PNG file
//     +0 wait @Menu 2000         until the form Menu is active, for at most 2000 ms (5000 without)
//     900 close                  the window is asked to close
//
// TIME is the milliseconds since the start, never going back, or "+MS" after the line before (after
// a wait: after the moment its form became active). Blank lines and lines starting with '#' are left
// out. Points lie on the screen as the program draws it; a key gives its key-down and key-up
// messages, and between them the character for Backspace, Tab, Return and Escape, as a keyboard
// does. Any other line is refused with its number and the reason, and the whole script with it.
//
// Playing. Once started the script is a service of the pump: each input is posted to the window in
// front when its time has come and the input posted before it has been taken from the queue (so
// the program has handled it, and repainted, first). A picture also lets a timer that is due tick
// first. Targets, forms, the screen's frame and its pictures come from the installed
// ScriptResolver. A target that resolves to nothing or is hidden, a point off the screen, a wait
// whose form is not active in time, or a picture that cannot be written stops the script: the
// failure names the line, and the program is asked to close (CloseOnFailure).

#include "platform/host/HostService.h"
#include "platform/host/WinTypes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class HostBackend;

class HostScript : public HostService
{
public:
    enum class Verb
    {
        Tap,
        Down,
        Move,
        Up,
        Key,
        KeyUp,
        Char,
        Shot,
        Wait,
        Close
    };

    struct Step
    {
        // The time from the start as written, with every "+MS" added up.
        DWORD time = 0;
        // Written as "+MS": `delta` after the line before.
        bool relative = false;
        DWORD delta = 0;
        Verb verb = Verb::Close;
        int x = 0;
        int y = 0;
        int key = 0;
        // The target after '@' (a pointing verb or a wait), or the picture's file.
        std::string target;
        DWORD timeout = 0;
        int line = 0;
    };

    HostScript() = default;
    ~HostScript() override { Stop(); }

    // Longest script read, in bytes.
    static constexpr std::size_t MaxBytes = 1 << 20;
    // How long a wait lasts when its line gives no time.
    static constexpr DWORD DefaultWait = 5000;

    // The script file's bytes as they are (the programs' and the viewers' --script); false, `text`
    // left as it was, when it cannot be opened or read: a folder opens as a file does and then fails
    // to read, and is refused as an unreadable script is, not played as an empty one.
    static bool ReadFile(const std::string& path, std::string& text);
    // Reads the script's text for a screen of that size, which the program may turn (`turns`: a
    // point may lie on it either way round); false with "line N: why" in `error`.
    bool Parse(const std::string& text, int screenWidth, int screenHeight, std::string& error,
               bool turns = false);
    const std::vector<Step>& Steps() const { return steps; }
    // The script's words for the step, as a line of it would give them (without the time).
    static std::string Describe(const Step& step);

    // Starts playing at `now` into the backend, which it joins as a service.
    void Start(HostBackend& target, DWORD now);
    // Leaves the backend's services.
    void Stop();
    // Calls the observer with each step once its input has been handled: when the next step is
    // due (or the script is played out, FinishObserving); a host that reports what each line did
    // (the form viewer's dump) watches so. None: nothing is called.
    void Observe(std::function<void(const Step&)> stepObserver) { observer = std::move(stepObserver); }
    // The last step's call, once the script is played out; nothing when it was made already.
    void FinishObserving();
    // Whether a failure asks the window to close (so by default; a host that runs the pump itself
    // and stops at Done needs no close).
    void CloseOnFailure(bool close) { closeOnFailure = close; }
    // Whether the window is asked to close once every step has been taken and its input handled,
    // as a last line "close" would (a headless run, which nothing else would end). A script
    // without steps is played out at once.
    void CloseWhenPlayedOut(bool close) { closeWhenPlayedOut = close; }
    // Whether each shot also runs the resolver's fit check over what the program shows, noting
    // each failure in the RunLog as "fit FILE: FAILURE" (on stderr when no log is installed).
    void CheckFitAtShots(bool check) { checkFit = check; }
    // True once every step has been taken and its input handled, or the script failed.
    bool Done() const;
    // True when some step asks the window to close.
    bool Closes() const;
    // "line N: why" once a step failed, else "".
    const std::string& Failure() const { return failure; }
    // The exit code the failure calls for: 2 for the script's own fault, 1 for a picture that could
    // not be written; 0 without a failure.
    int FailureCode() const { return failureCode; }
    // Milliseconds since the start.
    DWORD Clock() const;

    DWORD DueIn(DWORD now) override;
    void Run(DWORD now) override;

private:
    // When the step at `next` is due, on the backend's clock.
    DWORD DueTime() const;
    // True while the step must wait for what the queue still holds.
    bool Blocked(const Step& step, DWORD now) const;
    // Takes the step; false when it failed (the failure is set).
    bool Take(const Step& step, DWORD now);
    bool Point(const Step& step, int& x, int& y, std::string& why) const;
    void Fail(const Step& step, const std::string& why, int code);
    // The fit check's failures at a shot, noted.
    void NoteFit(const Step& step);

    // The observer's call for the step before `next`, once.
    void ObservePrevious();

    std::vector<Step> steps;
    std::function<void(const Step&)> observer;
    std::size_t observed = 0;
    HostBackend* backend = nullptr;
    DWORD start = 0;
    // When the step before `next` was due (a met wait: when it was met).
    DWORD previousDue = 0;
    std::size_t next = 0;
    std::string failure;
    int failureCode = 0;
    bool closeOnFailure = true;
    bool closeWhenPlayedOut = false;
    bool closePosted = false;
    bool checkFit = false;
};
