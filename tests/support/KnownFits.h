#pragma once

// The fit check's known failures (tests/support/KnownFits.txt): what the check finds today and
// the game has not yet mended. A test that runs the check hands every failure it saw to Expect,
// under its own name for where it looked and on which screen ("records 240x320" for the sweep over
// every form record, "LostGameTest.Case 480x640 ce3" for a whole game), and Expect:
//   - tolerates a failure the list holds for that place, and prints it ("known fit failure: ...");
//   - fails on a failure the list does not hold, printing the line to add;
//   - fails on a listed failure of that place that no longer occurs, so that the list only
//     shrinks as faults are mended: remove the line.
// A line of the list is "WHERE | FORM | PATH | WHAT | \"TEXT\"" (FitCheck::Failure::Key after
// the place); other lines (blank ones, comments starting with '#') are left out.

#include <string>
#include <vector>

class KnownFits
{
public:
    struct Seen
    {
        // "FORM | PATH | WHAT | \"TEXT\"" (FitCheck::Failure::Key).
        std::string key;
        // The numbers that show it, printed with it.
        std::string detail;
    };

    // Every failure the test saw at `where`, repeats allowed.
    static void Expect(const std::string& where, const std::vector<Seen>& seen);
    // The listed lines (without the place) of `where`.
    static std::vector<std::string> Listed(const std::string& where);
};
