#pragma once

// Runs a built command-line tool (no shell) with its output captured, for the tools' tests.

#include "tests/foundation/support/TempFolder.h"

#include <string>
#include <sys/types.h>
#include <vector>

struct ToolOutcome
{
    int exitCode = -1;
    std::string out;
    std::string error;
};

// Runs program with the arguments; its standard output and error pass through files of scratch,
// which are removed again.
ToolOutcome RunTool(const char* program, const TempFolder& scratch,
                    const std::vector<std::string>& arguments);

// RunTool as another user where the tests may act as one (as root: as nobody, through setpriv),
// for what a second user of a shared folder meets; else as this user. The scratch folder must let
// that user reach what the program needs.
ToolOutcome RunToolAsOtherUser(const char* program, const TempFolder& scratch,
                               const std::vector<std::string>& arguments);
// True when RunToolAsOtherUser runs as another user.
bool OtherUserAvailable();

// Starts program with the arguments and returns at once, its standard output and error going to
// the file (made anew); false when it could not be started. The caller waits for the child.
bool StartTool(const char* program, const std::vector<std::string>& arguments, const std::string& output,
               pid_t& child);
// Waits until the file shows the text, for at most the seconds; false when it did not.
bool WaitForText(const std::string& file, const std::string& text, int seconds = 10);

// True when the text is exactly one line ending in a line feed.
bool IsOneLine(const std::string& text);

struct RefusalCase
{
    const char* what;
    std::vector<std::string> arguments;
};

// Runs each case and expects a refusal: a non-zero exit, one line on standard error, nothing on
// standard output, and the scratch folder left exactly as it was.
void ExpectRefusals(const char* program, const TempFolder& scratch, const std::vector<RefusalCase>& cases);
