// The WebSocket push pools against a scripted server on the same loop: one
// connection per pool with every channel in its address, the hand-over to a
// new connection when the channels change, and the replacement of a failed one.

#include "game/GameLoopFixture.h"
#include "game/Network/Sockets/FakeWebSocketServer.h"
#include "game/Network/Sockets/SocketTestLoop.h"

#include "Network/Logs/ServerLogs.h"
#include "Network/Sockets/WebSocketController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using test::FakeWebSocketServer;

// The scheme is read once per run; the test servers speak plain ws://.
const bool PlainScheme = [] {
    // Initialisation at namespace scope runs before main starts the tests, so the variable is set
    // before the first controller is built. The final 1 replaces a value already in the
    // environment.
    setenv(WebSocketController::SCHEME_VARIABLE, "ws", 1);
    return true;
}();

// Matches by substring, so a test can name the telling part of a log line and leave out what
// surrounds it. An empty list gives false.
bool Contains(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// Client and server run on the io context of one Poller, so both ends move forward in the same
// Frame calls and a test needs no second thread. Handlers store what they receive in the public
// members, which the tests read after stepping frames.
class WebSocketControllerTest : public SocketTestLoop {
protected:
    WebSocketControllerTest()
    {
        _connected = ServerLogs::SocketConnected.Subscribe([this] { ++PoolsOpened; });
        _disconnected =
            ServerLogs::SocketDisconnected.Subscribe([this](std::int32_t type) { PoolsClosed.push_back(type); });
    }
    // The controller goes first because its handlers push into Messages and Disconnects. These are
    // declared after it, so implicit destruction would end them while the controller still lived.
    // The log subscriptions capture this and must be disposed before the fixture is gone.
    ~WebSocketControllerTest() override
    {
        Controller.reset();
        _connected.Dispose();
        _disconnected.Dispose();
    }

    // Builds a controller for the fake server's port and attaches the handlers before a channel is
    // subscribed, so early messages are recorded too. The returned reference is valid until the
    // next Make or the teardown, since both destroy the controller behind it.
    WebSocketController& Make(const std::string& host = "127.0.0.1")
    {
        const GetServerResponse::WebSocketServer wss{host, Server.Port(), "push"};
        Controller = std::make_unique<WebSocketController>(Poller, UserSocketSettings{"wss", host, Server.Port()}, wss);
        Controller->OnDataStringReceive.Add([this](const std::string& text) { Messages.push_back(text); });
        Controller->OnDisconnect.Add(
            [this](AbstractSocketController&, const std::string& cause) { Disconnects.push_back(cause); });
        return *Controller;
    }

    // Tests number connections from 0 in order of arrival, counting closed ones too. False means
    // five seconds of real time passed without that connection being open.
    bool UntilOpen(int index) { return Until([&] { return Server.IsOpen(index); }); }

    // Declared before Controller and built on the base class's Poller, so the io context exists
    // before the server and outlives it.
    FakeWebSocketServer Server{Poller.IoContext()};
    std::unique_ptr<WebSocketController> Controller;
    std::vector<std::string> Messages;
    std::vector<std::string> Disconnects;
    int PoolsOpened = 0;
    std::vector<std::int32_t> PoolsClosed;
    LogRecord Log;

private:
    engine::Disposable _connected;
    engine::Disposable _disconnected;
};

TEST_F(WebSocketControllerTest, OnePoolIsOneConnectionListingItsChannels)
{
    auto& controller = Make();
    controller.Subscribe(std::vector<std::string>{"market", "friends"}, "main");
    ASSERT_TRUE(UntilOpen(0));
    EXPECT_EQ(Server.Target(0), "/push/msub?id=market,friends");
    // The label keeps the "wss" given in the user settings, although the traffic itself runs over
    // plain ws.
    EXPECT_EQ(controller.ToString(), "wss | 127.0.0.1:" + std::to_string(Server.Port()));
    EXPECT_EQ(PoolsOpened, 1);
    EXPECT_TRUE(controller.IsConnectedToChannel("friends", "main"));
    EXPECT_FALSE(controller.IsConnectedToChannel("friends", "other"));

    Run(0.5f);
    Server.Send(0, "{\"users\":{}}");
    ASSERT_TRUE(Until([&] { return !Messages.empty(); }));
    EXPECT_EQ(Messages, std::vector<std::string>{"{\"users\":{}}"});

    // Repeating a channel the pool already holds must not start a hand-over; the second of game
    // time gives a wrong one the chance to appear.
    controller.Subscribe("market", "main");
    Run(1.0f);
    EXPECT_EQ(Server.Connections(), 1);
    EXPECT_EQ(PoolsOpened, 1);
}

TEST_F(WebSocketControllerTest, PoolsAreSeparateConnections)
{
    auto& controller = Make();
    controller.Subscribe("market", "a");
    controller.Subscribe("race", "b");
    ASSERT_TRUE(UntilOpen(1));
    std::vector<std::string> targets{Server.Target(0), Server.Target(1)};
    // The two connections may arrive in either order, so the targets are sorted before they are
    // compared.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/push/msub?id=market", "/push/msub?id=race"}));
    EXPECT_EQ(PoolsOpened, 2);
}

TEST_F(WebSocketControllerTest, ChannelChangeMovesThePoolToANewConnection)
{
    auto& controller = Make();
    controller.Subscribe("a", "main");
    ASSERT_TRUE(UntilOpen(0));

    controller.Subscribe("b", "main");
    ASSERT_TRUE(UntilOpen(1));
    EXPECT_EQ(Server.Target(1), "/push/msub?id=a,b");
    // The old connection is closed once the new one serves.
    ASSERT_TRUE(Until([&] { return !Server.IsOpen(0); }));
    EXPECT_TRUE(Until([&] { return Contains(Log.Texts(engine::LogLevel::Info), "normal closed."); }));

    Server.Send(1, "on the new one");
    ASSERT_TRUE(Until([&] { return !Messages.empty(); }));
    EXPECT_EQ(Messages, std::vector<std::string>{"on the new one"});
    // The hand-over replaces the socket inside a living pool, so the count stays at 1 although the
    // server saw two connections.
    EXPECT_EQ(PoolsOpened, 1);
}

TEST_F(WebSocketControllerTest, TwoChangesInOneFrameOpenOneConnection)
{
    // No frame is stepped between the three calls, so the pool's channels go from a to a,b to b
    // before it connects, and the address lists b alone.
    auto& controller = Make();
    controller.Subscribe("a", "main");
    controller.Subscribe("b", "main");
    controller.Unsubscribe("a", "main");
    ASSERT_TRUE(UntilOpen(0));
    Run(1.0f);
    EXPECT_EQ(Server.Connections(), 1);
    EXPECT_EQ(Server.Target(0), "/push/msub?id=b");
}

TEST_F(WebSocketControllerTest, LastChannelLeftClosesThePool)
{
    auto& controller = Make();
    controller.Subscribe("a", "main");
    ASSERT_TRUE(UntilOpen(0));
    Run(0.5f);

    controller.Unsubscribe("a", "main");
    // The pool is reported closed inside Unsubscribe, before another frame; the socket itself
    // needs further frames to close.
    EXPECT_EQ(PoolsClosed, std::vector<std::int32_t>{-1});
    EXPECT_TRUE(Contains(Log.Texts(engine::LogLevel::Info), "[WebSocketPool] WebSocket pool main closed"));
    ASSERT_TRUE(Until([&] { return !Server.IsOpen(0); }));
    // Ten seconds is twice the reconnect delay, so a pool that still wanted to come back would
    // have shown a second connection.
    Run(10.0f);
    EXPECT_EQ(Server.Connections(), 1);

    controller.Unsubscribe("never", "unknown pool");
    EXPECT_FALSE(controller.IsConnectedToChannel("never", "unknown pool"));
}

TEST_F(WebSocketControllerTest, FailedConnectionIsReplacedFiveSecondsAfterItCloses)
{
    auto& controller = Make();
    controller.Subscribe(std::vector<std::string>{"a", "b"}, "main");
    ASSERT_TRUE(UntilOpen(0));
    Run(0.5f);

    Server.Drop(0);
    // The delay counts from the moment the client notices the loss, so the test waits for that log
    // line before it measures. After 4 seconds there is no new connection yet; after 4 + 1.5 = 5.5
    // the five seconds are over.
    ASSERT_TRUE(Until([&] { return Contains(Log.Texts(engine::LogLevel::Error), "WebSocket closed after error."); }));
    Run(4.0f);
    EXPECT_EQ(Server.Connections(), 1);
    Run(1.5f);
    ASSERT_TRUE(UntilOpen(1));
    EXPECT_EQ(Server.Target(1), "/push/msub?id=a,b");

    Server.Send(1, "back");
    ASSERT_TRUE(Until([&] { return !Messages.empty(); }));
    EXPECT_EQ(Messages, std::vector<std::string>{"back"});
    EXPECT_TRUE(controller.IsConnectedToChannel("a", "main"));
}

TEST_F(WebSocketControllerTest, ServerCloseWhileChannelsRemainIsReplacedAfterFiveSeconds)
{
    for (const std::uint16_t code : {1000, 1001, 4000}) {
        SCOPED_TRACE(code);
        // The server lives through the whole loop and a round uses two connections, so first is 0,
        // then 2, then 4.
        const int first = Server.Connections();
        auto& controller = Make();
        controller.Subscribe("a", "main");
        ASSERT_TRUE(UntilOpen(first));
        Run(0.5f);

        Server.Close(first, code);
        Run(4.0f);
        EXPECT_EQ(Server.Connections(), first + 1);
        Run(1.5f);
        ASSERT_TRUE(UntilOpen(first + 1));
        Server.Send(first + 1, "back");
        ASSERT_TRUE(Until([&] { return !Messages.empty(); }));
        EXPECT_EQ(Messages, std::vector<std::string>{"back"});
        // A message left over from this round would satisfy the next round's wait before its own
        // message arrived.
        Messages.clear();
        controller.Disconnect();
        Run(0.5f);
    }
}

TEST_F(WebSocketControllerTest, DisconnectClosesEveryPool)
{
    auto& controller = Make();
    controller.Subscribe("a", "one");
    controller.Subscribe("b", "two");
    ASSERT_TRUE(Until([&] { return Server.OpenConnections() == 2; }));

    controller.Disconnect();
    // The event is raised once for the controller, not once per pool, and before Disconnect
    // returns.
    EXPECT_EQ(Disconnects, std::vector<std::string>{"End Connection"});
    EXPECT_FALSE(controller.IsConnectedToChannel("a", "one"));
    EXPECT_TRUE(Until([&] { return Server.OpenConnections() == 0; }));
}

TEST_F(WebSocketControllerTest, RefusedAddressIsLoggedAndOpensNothing)
{
    // The empty host makes an address the client refuses at once: the error is already logged when
    // Subscribe returns, without a frame.
    auto& controller = Make("");
    controller.Subscribe("a", "main");
    EXPECT_EQ(Log.Texts(engine::LogLevel::Error).size(), 1u);
    Run(1.0f);
    EXPECT_EQ(Server.Connections(), 0);
    // The answer reflects the subscription, not a live socket: the channel counts as connected
    // although the server saw nothing.
    EXPECT_TRUE(controller.IsConnectedToChannel("a", "main"));
}

} // namespace
