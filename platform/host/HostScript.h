#pragma once

// A script of input for a run of the program (the --script option): stylus taps and drags, keys
// and a close request, each at a time counted in milliseconds from the start.
//
// One input a line, "MS VERB ARGUMENTS", words separated by blanks:
//
//     100 tap 120 40        a press and a release at (120, 40)
//     150 down 10 10        the stylus goes down, moves, comes up
//     160 move 60 10
//     170 up 60 10
//     500 key 13            a key pressed and released: the virtual-key code, decimal or 0x hex
//     900 close             the window is asked to close
//
// Blank lines and lines starting with '#' are left out. Times are whole milliseconds that never go
// back; points lie on the screen. A key gives its key-down and key-up messages, and between them
// the character for Backspace, Tab, Return and Escape, as a keyboard does. Any other line is
// refused with its number and the reason, and the whole script with it.
//
// Once started, the script is a service of the pump: each input is posted to the window in front
// when its time has come.

#include "platform/host/HostService.h"
#include "platform/host/WinTypes.h"

#include <string>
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
        Close
    };

    struct Step
    {
        DWORD time;
        Verb verb;
        int x;
        int y;
        int key;
    };

    // Longest script read, in bytes.
    static constexpr std::size_t MaxBytes = 1 << 20;

    // Reads the script's text for a screen of that size; false with "line N: why" in `error`.
    bool Parse(const std::string& text, int screenWidth, int screenHeight, std::string& error);
    const std::vector<Step>& Steps() const { return steps; }

    // Starts playing at `now` into the backend.
    void Start(HostBackend& target, DWORD now);
    // True once every step has been posted.
    bool Done() const { return next >= steps.size(); }

    DWORD DueIn(DWORD now) override;
    void Run(DWORD now) override;

private:
    void Post(const Step& step);

    std::vector<Step> steps;
    HostBackend* backend = nullptr;
    DWORD start = 0;
    std::size_t next = 0;
};
