/*
 * Tests the console service layer, in which clients type lines into services through sessions and
 * a manager holds the services and sessions and hands queued output back to the clients. Recorder
 * stands in for a client and logs connections, disconnections and printed lines as strings, so
 * each test compares a whole history at once. Echo stands in for a service that answers through
 * SendTo. Each test creates its ServiceManager before the services and clients, which are never
 * passed to it yet appear in its counts. Queued output reaches a client only when the test calls
 * DeliverOutput or DeliverAllOutput.
 */
#include "foundation/console/Service.h"
#include "foundation/console/ServiceClient.h"
#include "foundation/console/ServiceManager.h"
#include "foundation/console/ServiceSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Writes down what reaches it, in order: "+" for a connection, "-" for a disconnection, and the
// printed lines.
class Recorder : public ServiceClient
{
public:
    explicit Recorder(const char* name = "recorder") : ServiceClient(name) {}
    // Records whether a session already exists when the callback runs, so "+session" in a history
    // shows that the session was set up before OnConnect.
    void OnConnect() override { events.push_back(Session() ? "+session" : "+none"); }
    void OnDisconnect() override { events.push_back("-"); }
    void Print(const char* line) override { events.push_back(line); }
    std::vector<std::string> events;
};

// Echoes every line back, and queues three lines for "three".
class Echo : public Service
{
public:
    explicit Echo(const char* name) : Service(name, "echo>") {}
    void HandleLine(ServiceSession& session, const char* line) override
    {
        // Only the exact line "three" queues three lines; SendTo queues output rather than
        // printing it, so the lines arrive one per delivery.
        if (std::string(line) == "three")
        {
            for (const char* text : {"one", "two", "three"})
                SendTo(session, text);
            return;
        }
        SendTo(session, line);
    }
};

using Events = std::vector<std::string>;

} // namespace

TEST(ServiceTest, ConnectingAndDisconnectingByTypedLines)
{
    ServiceManager manager;
    Echo alpha("alpha");
    Echo beta("beta");
    Recorder client;
    // Runs of spaces split the words, and words after the service name are ignored; the connection
    // shows at once, with no delivery needed.
    client.HandleLine("connect   alpha extra words");
    EXPECT_EQ(client.events, Events{"+session"});
    EXPECT_EQ(&client.Session()->GetService(), &alpha);

    // An unknown name leaves the client on alpha and prints "service not found" to the client
    // straight away, before any delivery.
    client.HandleLine("connect gamma");
    EXPECT_EQ(client.events, (Events{"+session", "service not found"}));
    EXPECT_EQ(&client.Session()->GetService(), &alpha);

    // A lone "connect" and a "disconnect" with more words go to the service.
    client.HandleLine("connect");
    client.HandleLine("disconnect now");
    // A blank line reaches nobody: after the delivery only the two echoed lines appear.
    client.HandleLine("   ");
    manager.DeliverAllOutput();
    EXPECT_EQ(client.events, (Events{"+session", "service not found", "connect", "disconnect now"}));

    // Connecting while connected moves the client, so alpha is left with no sessions.
    client.HandleLine("connect beta");
    EXPECT_EQ(&client.Session()->GetService(), &beta);
    EXPECT_EQ(alpha.Sessions().Count(), 0);
    // A bare "disconnect" is handled by the client itself; it ends the session and the manager
    // drops it.
    client.HandleLine("disconnect");
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(manager.SessionCount(), 0);
    EXPECT_EQ(client.events.back(), "-");

    // Not connected: lines are dropped.
    size_t before = client.events.size();
    client.HandleLine("hello");
    manager.DeliverAllOutput();
    EXPECT_EQ(client.events.size(), before);
}

TEST(ServiceTest, OutputComesOneLinePerSessionPerDelivery)
{
    ServiceManager manager;
    Echo echo("echo");
    Recorder first("first");
    Recorder second("second");
    first.Connect(&echo);
    second.Connect(&echo);
    // Each "three" queues three lines on its own session, and one DeliverOutput passes only the
    // first line of each session, so it takes three calls to pass all three.
    first.HandleLine("three");
    second.HandleLine("three");
    manager.DeliverOutput();
    EXPECT_EQ(first.events, (Events{"+session", "one"}));
    EXPECT_EQ(second.events, (Events{"+session", "one"}));
    manager.DeliverOutput();
    manager.DeliverOutput();
    manager.DeliverOutput();
    EXPECT_EQ(first.events, (Events{"+session", "one", "two", "three"}));

    second.events.clear();
    // A broadcast goes to every session of the service, and DeliverAllOutput empties all queues in
    // a single call.
    echo.Broadcast("all");
    manager.DeliverAllOutput();
    EXPECT_EQ(second.events, Events{"all"});
    EXPECT_EQ(first.events.back(), "all");
}

TEST(ServiceTest, WhoeverGoesFirstNoClientKeepsADeadSession)
{
    {
        // The service goes: both clients are disconnected.
        ServiceManager manager;
        auto echo = std::make_unique<Echo>("echo");
        Recorder a;
        Recorder b;
        a.Connect(echo.get());
        b.Connect(echo.get());
        // Destroying the service disconnects both clients at once and takes the sessions and the
        // service out of the manager.
        echo.reset();
        EXPECT_EQ(a.events, (Events{"+session", "-"}));
        EXPECT_EQ(b.events, (Events{"+session", "-"}));
        EXPECT_EQ(manager.SessionCount(), 0);
        EXPECT_EQ(manager.ServiceCount(), 0);
    }
    {
        // The manager goes: its clients are disconnected before their sessions are deleted.
        Echo* echo = nullptr;
        Recorder client;
        {
            ServiceManager manager;
            // Allocated on the heap so it outlives the manager; the queued broadcast never reaches
            // the client, whose history holds only the connection and the disconnection.
            echo = new Echo("echo");
            client.Connect(echo);
            echo->Broadcast("queued");
        }
        EXPECT_FALSE(client.IsConnected());
        EXPECT_EQ(client.events, (Events{"+session", "-"}));
        EXPECT_EQ(echo->Sessions().Count(), 0);
        delete echo;
    }
    {
        // Without a service and without a default there is no connection.
        ServiceManager manager;
        Recorder client;
        // Connecting to null falls back to the manager's default service; with none set, nothing
        // happens and no callback runs.
        client.Connect(nullptr);
        EXPECT_FALSE(client.IsConnected());
        EXPECT_TRUE(client.events.empty());
        Echo echo("echo");
        manager.SetDefaultService(&echo);
        client.Connect(nullptr);
        EXPECT_TRUE(client.IsConnected());
    }
}
