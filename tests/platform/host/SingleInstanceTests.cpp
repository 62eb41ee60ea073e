/*
 * Checks that only one instance of the program runs at a time. The probe program is started
 * through a pipe and prints "ready" once it owns the instance. A second `CeSystem` with the same
 * name then gets no window, and the probe prints "raised" and exits with status 0. After it is
 * gone, the next start gets a window again.
 */
#include "platform/wince/CeSystem.h"
#include "tests/platform/support/SdlHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace
{
class SingleInstanceTest : public SdlHost
{
protected:
    // Reads one line from the probe's output and drops its newline. Returns "(end)" when the pipe
    // is closed or fails, so a probe that dies early fails the comparison instead of hanging. A
    // line longer than 63 characters would come back in pieces.
    static std::string Line(FILE* from)
    {
        char buffer[64] = {};
        if (!std::fgets(buffer, sizeof buffer, from))
            return "(end)";
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        return line;
    }
};
} // namespace

TEST_F(SingleInstanceTest, ASecondProcessBringsTheFirstForwardAndEnds)
{
    FILE* first = popen(MARCHFEUD_INSTANCE_PROBE, "r");
    ASSERT_NE(first, nullptr);
    // The probe must hold the instance before this process starts, or both could race to become
    // the first.
    ASSERT_EQ(Line(first), "ready");
    {
        // A backend has to be installed before `CeSystem` is built, and again after the inner
        // scope ends.
        ASSERT_TRUE(StartBackend({}));
        CeSystem second(u"MarchfeudProbe", nullptr);
        EXPECT_EQ(second.Window(), nullptr);
    }
    EXPECT_EQ(Line(first), "raised");
    int status = pclose(first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // With the first program gone, the next start is the one instance.
    ASSERT_TRUE(StartBackend({}));
    CeSystem next(u"MarchfeudProbe", nullptr);
    EXPECT_NE(next.Window(), nullptr);
}
