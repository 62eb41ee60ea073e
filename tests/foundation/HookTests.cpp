#include "foundation/Hook.h"

#include <gtest/gtest.h>

namespace
{

class Probe : public Hook<Probe>
{
public:
    virtual int Answer() { return 0; }
};

class FortyTwo : public Probe
{
public:
    int Answer() override { return 42; }
};

// A second base before the hook, so that the hook does not sit at the start of the object.
struct HookPadding
{
    virtual ~HookPadding() = default;
    long long bytes[3] = {};
};

class OffsetHook : public HookPadding, public Probe
{
public:
    int Answer() override { return 7; }
};

int AskProbe()
{
    Probe* probe = Probe::Current();
    return probe ? probe->Answer() : -1;
}

} // namespace

TEST(Hook, InstallsUntilTheHookIsDestroyed)
{
    EXPECT_EQ(Probe::Current(), nullptr);
    EXPECT_EQ(AskProbe(), -1);
    {
        FortyTwo hook;
        EXPECT_FALSE(Probe::IsInstalled());
        Probe::Install(&hook);
        EXPECT_EQ(Probe::Current(), &hook);
        EXPECT_EQ(AskProbe(), 42);
        // A hook that is not the installed one leaves the slot alone when it goes.
        {
            Probe other;
        }
        EXPECT_EQ(AskProbe(), 42);
    }
    EXPECT_EQ(Probe::Current(), nullptr);
    {
        OffsetHook hook;
        Probe::Install(&hook);
        EXPECT_EQ(Probe::Current(), static_cast<Probe*>(&hook));
        EXPECT_EQ(AskProbe(), 7);
    }
    EXPECT_EQ(Probe::Current(), nullptr);
}

TEST(HookDeathTest, InstallingIntoAnOccupiedSlotOrNothingStops)
{
    EXPECT_DEATH(Probe::Install(nullptr), "HookTests\\.cpp:[0-9]+: broken contract");
    FortyTwo first;
    Probe::Install(&first);
    FortyTwo second;
    EXPECT_DEATH(Probe::Install(&second), "HookTests\\.cpp:[0-9]+: broken contract");
    EXPECT_EQ(Probe::Current(), &first);
}
