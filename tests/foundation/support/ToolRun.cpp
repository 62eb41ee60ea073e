#include "tests/foundation/support/ToolRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

ToolOutcome RunTool(const char* program, const TempFolder& scratch, const std::vector<std::string>& arguments)
{
    std::vector<std::string> all = {program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const std::string outFile = scratch / "stdout.txt";
    const std::string errorFile = scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ToolOutcome outcome;
    pid_t child;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
    {
        int status = 0;
        waitpid(child, &status, 0);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = TempFolder::Read(outFile);
    outcome.error = TempFolder::Read(errorFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errorFile);
    return outcome;
}

bool IsOneLine(const std::string& text)
{
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

void ExpectRefusals(const char* program, const TempFolder& scratch, const std::vector<RefusalCase>& cases)
{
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
