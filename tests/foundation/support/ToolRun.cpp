/*
 * Runs built programs directly through posix_spawn, with no shell, and collects their exit status
 * and output for tests. RunTool sends descriptors 1 and 2 to files in the scratch folder, waits
 * for the child, then reads and deletes those files. RunToolAsOtherUser puts setpriv in front of
 * the program when running as root. StartTool leaves the child running, with both streams in one
 * file that WaitForText polls. ExpectRefusals pairs RunTool with before-and-after descriptions of
 * the scratch folder.
 */
#include "tests/foundation/support/ToolRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// Starts program with the arguments and what the actions open; false when it could not be started.
bool Spawn(const char* program, const std::vector<std::string>& arguments,
           const posix_spawn_file_actions_t& actions, pid_t& child)
{
    // argv[0] is the program itself, followed by the arguments; the pointers point into all, which
    // must outlive the posix_spawn call, and the list ends with nullptr.
    std::vector<std::string> all = {program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // posix_spawn does not search PATH, so program must be a path; the child inherits this
    // process's environment.
    return posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
}
} // namespace

ToolOutcome RunTool(const char* program, const TempFolder& scratch, const std::vector<std::string>& arguments)
{
    const std::string outFile = scratch / "stdout.txt";
    const std::string errorFile = scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // exitCode keeps its -1 when the spawn fails or when the child ends by a signal instead of by
    // exiting.
    ToolOutcome outcome;
    pid_t child;
    if (Spawn(program, arguments, actions, child))
    {
        int status = 0;
        waitpid(child, &status, 0);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = TempFolder::Read(outFile);
    outcome.error = TempFolder::Read(errorFile);
    // Removing the capture files keeps the scratch folder as it was, which ExpectRefusals relies
    // on when comparing descriptions.
    std::filesystem::remove(outFile);
    std::filesystem::remove(errorFile);
    return outcome;
}

bool OtherUserAvailable()
{
    // Only root can switch to another user, and the switch goes through setpriv, so both
    // conditions must hold.
    return geteuid() == 0 && access("/usr/bin/setpriv", X_OK) == 0;
}

ToolOutcome RunToolAsOtherUser(const char* program, const TempFolder& scratch,
                               const std::vector<std::string>& arguments)
{
    if (!OtherUserAvailable())
        return RunTool(program, scratch, arguments);
    // setpriv sets the real and effective user and group ids, drops supplementary groups, then
    // runs the program with the original arguments that follow it.
    std::vector<std::string> asNobody = {"--reuid=65534", "--regid=65534", "--clear-groups", program};
    asNobody.insert(asNobody.end(), arguments.begin(), arguments.end());
    return RunTool("/usr/bin/setpriv", scratch, asNobody);
}

bool StartTool(const char* program, const std::vector<std::string>& arguments, const std::string& output,
               pid_t& child)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in order, so this dup2 comes after the open and makes standard error share
    // the output file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const bool spawned = Spawn(program, arguments, actions, child);
    posix_spawn_file_actions_destroy(&actions);
    return spawned;
}

bool WaitForText(const std::string& file, const std::string& text, int seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The whole file is reread every 50 ms. A file that does not exist yet reads as empty, so
    // polling can start before the child has created it.
    while (TempFolder::Read(file).find(text) == std::string::npos)
    {
        // The deadline is checked only after a read, so even a limit of 0 seconds gets one look at
        // the file.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool IsOneLine(const std::string& text)
{
    // The only line feed must be the last character: "oops\n" passes, while "a\nb\n" and "oops"
    // fail.
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

void ExpectRefusals(const char* program, const TempFolder& scratch, const std::vector<RefusalCase>& cases)
{
    // The snapshot is taken once, before the first case, so each case must leave the folder
    // exactly as it found it.
    const std::string before = TempFolder::Describe(scratch.Path());
    for (const RefusalCase& c : cases)
    {
        ToolOutcome outcome = RunTool(program, scratch, c.arguments);
        EXPECT_NE(outcome.exitCode, 0) << c.what;
        EXPECT_TRUE(IsOneLine(outcome.error)) << c.what << ": " << outcome.error;
        EXPECT_EQ(outcome.out, "") << c.what;
        EXPECT_EQ(TempFolder::Describe(scratch.Path()), before) << c.what;
    }
}
