#include "foundation/CurrentInstance.h"

#include <gtest/gtest.h>

namespace
{

class Manager : public CurrentInstance<Manager>
{
};

class Scoped : public CurrentInstance<Scoped>
{
public:
    Scoped() : CurrentInstance(CurrentWay::Nested) {}
    using CurrentInstance::MakeCurrent;
};

class Loaded : public CurrentInstance<Loaded>
{
public:
    Loaded() : CurrentInstance(CurrentWay::IfFree) {}
};

class Chosen : public CurrentInstance<Chosen>
{
public:
    Chosen() : CurrentInstance(CurrentWay::Later) {}
    using CurrentInstance::ClearCurrent;
    using CurrentInstance::MakeCurrent;
    using CurrentInstance::TakeCurrent;
};

// A second base before the helper, so that the helper does not sit at the start of the object.
struct Padding
{
    virtual ~Padding() = default;
    long long bytes[3] = {};
};

class Offset : public Padding, public CurrentInstance<Offset>
{
};

// A class current in its base's slot and in its own.
class Special : public Manager, public CurrentInstance<Special>
{
public:
    using CurrentInstance<Special>::Current;
};

} // namespace

TEST(CurrentInstance, OnlyOneIsCurrentUntilItGoes)
{
    EXPECT_EQ(Manager::Current(), nullptr);
    {
        Manager manager;
        EXPECT_EQ(Manager::Current(), &manager);
        EXPECT_TRUE(manager.IsCurrent());
    }
    EXPECT_EQ(Manager::Current(), nullptr);
    {
        Offset offset;
        EXPECT_EQ(Offset::Current(), &offset);
    }
    EXPECT_EQ(Offset::Current(), nullptr);
    {
        Special special;
        EXPECT_EQ(Special::Current(), &special);
        EXPECT_EQ(Manager::Current(), static_cast<Manager*>(&special));
    }
    EXPECT_EQ(Special::Current(), nullptr);
    EXPECT_EQ(Manager::Current(), nullptr);
}

TEST(CurrentInstanceDeathTest, ASecondLiveInstanceStops)
{
    Manager first;
    EXPECT_DEATH(Manager second, "CurrentInstanceTests\\.cpp:[0-9]+: broken contract");
    EXPECT_EQ(Manager::Current(), &first);

    Chosen battle;
    Chosen other;
    battle.TakeCurrent();
    battle.TakeCurrent();
    EXPECT_DEATH(other.TakeCurrent(), "CurrentInstanceTests\\.cpp:[0-9]+: broken contract");
    EXPECT_EQ(Chosen::Current(), &battle);
}

// Whatever the way, an instance that goes while another is current leaves that one current.
TEST(CurrentInstance, AnInstanceThatIsNotCurrentLeavesTheSlotAlone)
{
    Scoped outer;
    {
        Scoped inner;
        EXPECT_EQ(Scoped::Current(), &inner);
        outer.MakeCurrent();
    }
    EXPECT_EQ(Scoped::Current(), &outer);
    {
        Scoped* inner = new Scoped;
        Scoped* innermost = new Scoped;
        delete inner;
        EXPECT_EQ(Scoped::Current(), innermost);
        delete innermost;
    }
    // The current one going leaves none: the slot never falls back on an instance that may be gone.
    EXPECT_EQ(Scoped::Current(), nullptr);

    Loaded first;
    {
        Loaded second;
        EXPECT_EQ(Loaded::Current(), &first);
        EXPECT_FALSE(second.IsCurrent());
    }
    EXPECT_EQ(Loaded::Current(), &first);

    Chosen a;
    Chosen b;
    EXPECT_EQ(Chosen::Current(), nullptr);
    a.MakeCurrent();
    b.MakeCurrent();
    a.ClearCurrent();
    EXPECT_EQ(Chosen::Current(), &b);
    {
        Chosen c;
        c.MakeCurrent();
        a.MakeCurrent();
    }
    EXPECT_EQ(Chosen::Current(), &a);
    a.ClearCurrent();
    EXPECT_EQ(Chosen::Current(), nullptr);
}
