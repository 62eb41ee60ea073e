/*
 * Checks how an Event passes its connected actions to the Application's queue of calls and how
 * that queue runs them. The tests cover arrival order even when a call fires another event,
 * counted suppressions and global holds whose dropped calls never run later, counted disabling,
 * unlinking when either side is destroyed, and dropping calls tied to a destroyed component. Note
 * logs its name on entry and a slash-prefixed name on exit, so nesting shows in the log. Most
 * tests need the UiHarness fixture for an Application; without one, firing runs nothing.
 */
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/Action.h"
#include "ui/actions/Event.h"
#include "ui/actions/ForwardAction.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/components/Component.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// An action that notes its name (with the argument it got, when one) and then runs a body.
class Note : public Action
{
public:
    Note(const char* name, std::vector<std::string>& log, std::function<void()> body = {})
        : Action(name), log(log), body(std::move(body))
    {
    }

    void Execute(void* argument) override
    {
        // A star marks a non-null argument, so "A*" means the action got one; the closing "/A"
        // entry is written after the body, so anything the body sets off is logged between the
        // two.
        log.push_back(std::string(Name()) + (argument ? "*" : ""));
        if (body)
            body();
        log.push_back(std::string("/") + Name());
    }

private:
    // Borrowed from the test, so the vector must outlive the action.
    std::vector<std::string>& log;
    std::function<void()> body;
};

class EventTest : public ::testing::Test
{
protected:
    // Supplies the Application that firing needs; EventWithoutApplicationTest shows what happens
    // without it.
    UiHarness ui;
    std::vector<std::string> log;
};
} // namespace

TEST_F(EventTest, CallsRunInArrivalOrderAcrossNestedFires)
{
    Event first("First");
    Event second("Second");
    Note b1("B1", log);
    // A1's body fires the second event while A1 is still running, which puts B1 in the queue
    // behind the already waiting A2.
    Note a1("A1", log, [&] { second.Fire(); });
    Note a2("A2", log);
    first.Connect(&a1);
    first.Connect(&a2);
    second.Connect(&b1);
    EXPECT_TRUE(first.Fire());
    // A2 and then B1 run inside A1's call, in the order they were queued.
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "A2", "/A2", "B1", "/B1", "/A1"}));
    // Every queued call has run by the time the outer Fire returns.
    EXPECT_EQ(ui.App().PendingCallCount(), 0);
}

TEST_F(EventTest, ConnectionsSuppressionHoldsAndDisabling)
{
    Event event("E");
    Note action("A", log);
    event.Connect(&action);
    // The same action connected twice is two connections, so one fire gives 2 runs × 2 log entries
    // = 4.
    event.Connect(&action);
    EXPECT_TRUE(event.Fire());
    EXPECT_EQ(log.size(), 4u) << "connected twice, it runs twice";

    log.clear();
    event.Suppress();
    event.Suppress();
    event.Resume();
    // Suppressions are counted: after two Suppress calls and one Resume the event is still
    // suppressed and Fire reports false.
    EXPECT_FALSE(event.Fire());
    event.Resume();
    EXPECT_TRUE(event.Fire());
    EXPECT_EQ(log.size(), 4u) << "two suppressions need two resumptions, and nothing ran later";

    log.clear();
    Event other("Other");
    other.Connect(&action);
    // HoldAll is counted the same way but holds every event at once, including ones that were
    // never suppressed.
    Event::HoldAll();
    Event::HoldAll();
    Event::ResumeAll();
    EXPECT_FALSE(event.Fire());
    EXPECT_FALSE(other.Fire());
    Event::ResumeAll();
    EXPECT_TRUE(other.Fire());
    EXPECT_EQ(log.size(), 2u) << "every event waits for the last hold's end, and nothing held ran later";
    other.DisconnectAll();

    log.clear();
    // Disabling is counted as well, so one Enable after two Disable calls leaves the action
    // disabled.
    action.Disable();
    action.Disable();
    action.Enable();
    EXPECT_TRUE(event.Fire()) << "every action disabled still counts as fired";
    EXPECT_TRUE(log.empty());
    action.Enable();

    // Disconnect removes only one of the two connections, and both sides report one left.
    event.Disconnect(&action);
    EXPECT_EQ(event.ConnectionCount(), 1);
    EXPECT_EQ(action.ConnectionCount(), 1);
    event.DisconnectAll();
    EXPECT_FALSE(event.Fire());
    // A null action gives no connection.
    event.Connect(nullptr);
    EXPECT_FALSE(event.IsConnected());
}

TEST_F(EventTest, AnActionDisabledAfterItsCallWasQueuedStillRuns)
{
    Event event("E");
    Note second("Second", log);
    // Second's call is already queued when First disables it, and the queued call is not removed.
    Note first("First", log, [&] { second.Disable(); });
    event.Connect(&first);
    event.Connect(&second);
    event.Fire();
    EXPECT_EQ(log, (std::vector<std::string>{"First", "/First", "Second", "/Second"}));
}

TEST_F(EventTest, AForwardActionFiresItsEventAfterEverythingAlreadyWaiting)
{
    Event first("E1");
    Event second("E2");
    Note late("Late", log);
    Note other("Other", log);
    ForwardAction forward("Forward", &second);
    second.Connect(&late);
    first.Connect(&forward);
    first.Connect(&other);
    int argument = 0;
    // Forward is queued before Other, but running it only fires E2, which queues Late behind
    // Other; the argument is passed on, hence "Late*".
    first.FireWith(&argument);
    EXPECT_EQ(log, (std::vector<std::string>{"Other*", "/Other", "Late*", "/Late"}));
    EXPECT_TRUE(forward.RefersTo(&second));
}

TEST_F(EventTest, DestroyingAComponentDropsTheCallsQueuedForIt)
{
    auto* doomed = new Component(nullptr, alNone);
    doomed->SetName("Doomed");
    std::vector<std::string> shown;
    Event event("E");
    Note killer("Killer", log,
                [&]
                {
                    delete doomed;
                    doomed = nullptr;
                });
    Note after("After", log);
    event.Connect(&killer);
    // The component's own Show and Hide actions are connected, so its destruction must also take
    // them out of the event.
    event.Connect(doomed->FindAction("Show"));
    event.Connect(doomed->FindAction("Hide"));
    event.Connect(&after);
    // The component is the argument of every queued call, so once Killer deletes it the pending
    // Show, Hide and After calls are all dropped.
    event.FireWith(doomed);
    // The component's actions and the call whose argument was the component are dropped; the
    // rest still run in order.
    EXPECT_EQ(log, (std::vector<std::string>{"Killer*", "/Killer"}));
    // Killer and After stay connected; only the component's two actions went with it.
    EXPECT_EQ(event.ConnectionCount(), 2);
    log.clear();
    // Fired with no argument, nothing ties After to the deleted component, so it runs.
    event.Fire();
    EXPECT_EQ(log, (std::vector<std::string>{"Killer", "/Killer", "After", "/After"}));
}

TEST_F(EventTest, DestroyingEitherSideUnlinksTheOther)
{
    Event event("E");
    {
        Note action("A", log);
        // Leaving the block destroys other and then action; event, which outlives both, must end
        // with no connections.
        event.Connect(&action);
        Event other("Other");
        other.Connect(&action);
    }
    EXPECT_FALSE(event.IsConnected());
    Note action("A", log);
    {
        Event shortLived("S");
        shortLived.Connect(&action);
        // The event's death removes both of its connections to the one action.
        shortLived.Connect(&action);
    }
    EXPECT_EQ(action.ConnectionCount(), 0);
}

TEST(EventWithoutApplicationTest, FiresNothing)
{
    std::vector<std::string> log;
    Event event("E");
    Note action("A", log);
    event.Connect(&action);
    // With no Application, Fire reports false and the action never runs.
    EXPECT_FALSE(event.Fire());
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, MethodActionsCallTheirMemberWithOrWithoutTheArgument)
{
    struct Target
    {
        void Plain() { ++plain; }
        void WithArgument(void* argument) { last = argument; }
        int plain = 0;
        // last starts at this rather than null, so finding null after ExecuteNoArg proves the
        // member was called with null.
        void* last = this;
    } target;
    MethodAction<Target> plain("Plain", &target, &Target::Plain);
    MethodAction<Target> withArgument("Arg", &target, &Target::WithArgument);
    int value = 0;
    // Plain takes no argument, so Execute drops &value, and both this call and ExecuteNoArg count.
    plain.Execute(&value);
    plain.ExecuteNoArg();
    withArgument.Execute(&value);
    EXPECT_EQ(target.plain, 2);
    EXPECT_EQ(target.last, &value);
    withArgument.ExecuteNoArg();
    EXPECT_EQ(target.last, nullptr);
    EXPECT_TRUE(plain.RefersTo(&target));
    // RefersTo holds for the target object and for the action itself, and for nothing else.
    EXPECT_TRUE(plain.RefersTo(&plain));
    EXPECT_FALSE(plain.RefersTo(&value));
}
