#pragma once

// The record of what a run did (the programs' and the form viewer's --log): one line per thing
// that happened, each stamped by the log with the run's clock. Any layer may write to it; the
// program that was asked for a log installs one (see Hook), and with none installed nothing is
// written anywhere. Writers name what happened in a few words: "action Buttons.Close",
// "form shown Buttons", "tap @Buttons.Ok (120, 40)"; the game adds its turns and session files.
//
//     RunLog::Note("form shown Buttons");

#include "foundation/Hook.h"

class RunLog : public Hook<RunLog>
{
public:
    // Writes one line through the installed log; nothing without one. `what` ends in NUL.
    static void Note(const char* what);

    // One line of the log, without its time and line end.
    virtual void Write(const char* what);
};
