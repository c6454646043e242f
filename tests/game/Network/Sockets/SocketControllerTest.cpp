// The TCP push channel against a scripted server on the same loop: command
// lines, frames as they come off the wire, ping and pong, and every road back
// after the link goes down.

#include "game/GameLoopFixture.h"
#include "game/Network/Sockets/FakePushServer.h"
#include "game/Network/Sockets/SocketTestLoop.h"

#include "Network/Sockets/SocketController.h"
#include "User/Sockets/UserSockets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using test::FakePushServer;

// Writes down the events of one controller for later comparison. The handlers capture this
// object's address, so it must stay in place and outlive the controller's last event.
struct Recorded {
    explicit Recorded(AbstractSocketController& controller)
    {
        controller.OnConnect.Add([this](AbstractSocketController&) { ++Connects; });
        controller.OnDisconnect.Add(
            [this](AbstractSocketController&, const std::string& cause) { Disconnects.push_back(cause); });
        controller.OnDataBytesReceive.Add(
            [this](const std::vector<std::uint8_t>& bytes) { Messages.emplace_back(bytes.begin(), bytes.end()); });
        controller.OnDataStringReceive.Add([this](const std::string& text) { Texts.push_back(text); });
    }

    int Connects = 0;
    std::vector<std::string> Disconnects;
    std::vector<std::string> Messages;
    std::vector<std::string> Texts;
};

class SocketControllerTest : public SocketTestLoop {
protected:
    // The ping interval and the command words are static and shared by all controllers, so the
    // fixture sets the interval before each test and puts all of them back afterwards.
    SocketControllerTest() { UserSockets::PingInterval = UserSockets::DEFAULT_PING_INTERVAL; }
    ~SocketControllerTest() override
    {
        // Members are destroyed in reverse order, which would end Events before Controller;
        // resetting the controller first keeps the recorder alive for anything raised on the way
        // out.
        Controller.reset();
        UserSockets::PingInterval = UserSockets::DEFAULT_PING_INTERVAL;
        AbstractSocketController::COMMAND_SUBSCRIBE = "subscribe";
        AbstractSocketController::COMMAND_UNSUBSCRIBE = "unsubscribe";
    }

    // Only builds the controller and its recorder; no connection is opened yet. The port is wider
    // than 16 bits so that a test can pass one out of range.
    SocketController& Make(std::int32_t port)
    {
        Controller = std::make_unique<SocketController>(Poller, UserSocketSettings{"dev", "127.0.0.1", port});
        Events = std::make_unique<Recorded>(*Controller);
        return *Controller;
    }

    SocketController& MakeSubscribed(const std::vector<std::string>& channels)
    {
        Make(Server.Port()).Subscribe(channels, "pool");
        const std::string lines = SubscribeLines(channels);
        // EXPECT and not ASSERT, since GoogleTest's fatal checks need a function that returns
        // void. The comparison is exact, so a missing, repeated or reordered line fails.
        EXPECT_TRUE(Until([&] { return Server.LastReceived() == lines; }));
        return *Controller;
    }

    static std::string SubscribeLines(const std::vector<std::string>& channels)
    {
        std::string lines;
        for (const auto& channel : channels) {
            lines += "subscribe " + channel + "\r\n";
        }
        return lines;
    }

    bool UntilSubscribedOnConnection(int connections, const std::vector<std::string>& channels)
    {
        const std::string lines = SubscribeLines(channels);
        return Until([&] { return Server.Connections() == connections && Server.LastReceived() == lines; });
    }

    // Any earlier entry with this cause satisfies it at once, so it cannot wait for a second
    // disconnect of the same kind.
    bool UntilDisconnect(const std::string& cause)
    {
        return Until([&] { return std::count(Events->Disconnects.begin(), Events->Disconnects.end(), cause) > 0; });
    }

    FakePushServer Server{Poller.IoContext()};
    std::unique_ptr<SocketController> Controller;
    std::unique_ptr<Recorded> Events;
    LogRecord Log;
};

TEST_F(SocketControllerTest, SubscribeConnectsOnceAndSendsTheLineEachTime)
{
    auto& controller = MakeSubscribed({"market"});
    EXPECT_EQ(Events->Connects, 1);

    // A channel already listed is sent again over the open link, without a second connection.
    controller.Subscribe("market", "pool");
    EXPECT_TRUE(Until([&] { return Server.LastReceived() == SubscribeLines({"market", "market"}); }));
    EXPECT_EQ(Server.Connections(), 1);
    // A channel is found by its name and pool together, and the case of the name counts.
    EXPECT_TRUE(controller.IsConnectedToChannel("market", "pool"));
    EXPECT_FALSE(controller.IsConnectedToChannel("market", "other"));
    EXPECT_FALSE(controller.IsConnectedToChannel("Market", "pool"));

    // One list entry: the disconnect leaves it once.
    controller.Disconnect();
    EXPECT_EQ(Events->Disconnects, std::vector<std::string>{"End Connection"});
    EXPECT_FALSE(controller.IsConnectedToChannel("market", "pool"));
    // The disconnect event is raised within the call, but the unsubscribe line reaches the server
    // only as the loop runs.
    Run(1.0f);
    EXPECT_EQ(Server.LastReceived(), SubscribeLines({"market", "market"}) + "unsubscribe market\r\n");
}

TEST_F(SocketControllerTest, CommandWordsAreTheSharedOnes)
{
    AbstractSocketController::COMMAND_SUBSCRIBE = "sub";
    AbstractSocketController::COMMAND_UNSUBSCRIBE = "unsub";
    auto& controller = Make(Server.Port());
    controller.Subscribe("friends", "pool");
    ASSERT_TRUE(Until([&] { return Server.LastReceived() == "sub friends\r\n"; }));
    controller.Unsubscribe("friends", "pool");
    EXPECT_TRUE(Until([&] { return Server.LastReceived() == "sub friends\r\nunsub friends\r\n"; }));
    // The channel may leave the list only after its line has gone out, so this is waited for.
    EXPECT_TRUE(Until([&] { return !controller.IsConnectedToChannel("friends", "pool"); }));
}

TEST_F(SocketControllerTest, FramesAreRaisedWholeAndInOrderHoweverTheyArrive)
{
    MakeSubscribed({"market"});

    // The last body itself looks like the start of a frame: it travels as "$3\r\n$\r\n" and must
    // come out as three plain bytes. The "pong" frame is raised as a message too.
    Server.Send(FakePushServer::Frame("{\"a\":1}") + FakePushServer::Frame("pong") + FakePushServer::Frame("$\r\n"));
    ASSERT_TRUE(Until([&] { return Events->Messages.size() == 3; }));
    EXPECT_EQ(Events->Messages, (std::vector<std::string>{"{\"a\":1}", "pong", "$\r\n"}));

    // Five of the eight announced bytes; the three in "22}" complete the body. Nothing may be
    // raised in the time between.
    Server.Send("$8\r\n{\"b\":");
    Run(1.5f);
    EXPECT_EQ(Events->Messages.size(), 3u);
    Server.Send("22}");
    ASSERT_TRUE(Until([&] { return Events->Messages.size() == 4; }));
    EXPECT_EQ(Events->Messages.back(), "{\"b\":22}");
    EXPECT_TRUE(Events->Texts.empty());
}

TEST_F(SocketControllerTest, UnsubscribeSendsOnlyForAListedChannelOnALiveLink)
{
    auto& controller = MakeSubscribed({"a", "b", "c"});

    // Only this call matches a listed channel: "zzz" was never joined, and "b" was joined in
    // another pool.
    controller.Unsubscribe("a", "pool");
    controller.Unsubscribe("zzz", "pool");
    controller.Unsubscribe("b", "other");
    ASSERT_TRUE(Until([&] { return !controller.IsConnectedToChannel("a", "pool"); }));
    Run(1.0f);
    EXPECT_EQ(Server.LastReceived(), SubscribeLines({"a", "b", "c"}) + "unsubscribe a\r\n");

    // While down, a channel left is forgotten, so the reconnect does not join it again.
    Server.DropConnection();
    ASSERT_TRUE(UntilDisconnect("!IsConnected"));
    controller.Unsubscribe("b", "pool");
    EXPECT_FALSE(controller.IsConnectedToChannel("b", "pool"));
    // Passes the five-second reconnect delay. Of the three channels only "c" is left to join
    // again.
    Run(5.5f);
    EXPECT_TRUE(UntilSubscribedOnConnection(2, {"c"}));
}

TEST_F(SocketControllerTest, DisconnectWhileDownKeepsTheChannelsAndSaysNothing)
{
    auto& controller = MakeSubscribed({"c"});
    Server.DropConnection();
    ASSERT_TRUE(UntilDisconnect("!IsConnected"));

    // There is no link to end, so no "End Connection" follows, and the channel stays listed.
    controller.Disconnect();
    EXPECT_TRUE(controller.IsConnectedToChannel("c", "pool"));
    EXPECT_EQ(Events->Disconnects, std::vector<std::string>{"!IsConnected"});
}

TEST_F(SocketControllerTest, PingIsAnsweredOrTheLinkIsRenewed)
{
    UserSockets::PingInterval = 2;
    MakeSubscribed({"market"});

    // One two-second interval fits into 3.5 seconds and two do not, so exactly one ping is
    // expected.
    Run(3.5f, 0.5f);
    EXPECT_EQ(Server.Received(0), SubscribeLines({"market"}) + "ping\n");
    EXPECT_EQ(Events->Messages, std::vector<std::string>{"pong"});
    EXPECT_TRUE(Events->Disconnects.empty());

    // Takes effect on the open link, whose next ping then stays unanswered.
    Server.AnswerPings = false;
    Run(8.0f, 0.5f);
    EXPECT_EQ(Events->Disconnects.front(), "On waitingForPong");
    ASSERT_GE(Server.Connections(), 2);
    // Only the beginning is compared, because the new link may have sent pings of its own by now.
    EXPECT_TRUE(Server.Received(1).starts_with(SubscribeLines({"market"})));
}

TEST_F(SocketControllerTest, NegativePingIntervalTurnsPingingOff)
{
    UserSockets::PingInterval = -1;
    MakeSubscribed({"market"});
    // With no pongs coming, a ping would show up twice: in the received text and later as a
    // disconnect.
    Server.AnswerPings = false;
    Run(200.0f, 1.0f);
    EXPECT_EQ(Server.LastReceived(), SubscribeLines({"market"}));
    EXPECT_TRUE(Events->Disconnects.empty());
}

TEST_F(SocketControllerTest, LostLinkIsReconnectedAfterFiveSecondsWithItsChannels)
{
    MakeSubscribed({"a", "b"});

    Server.DropConnection();
    ASSERT_TRUE(UntilDisconnect("!IsConnected"));
    // Four seconds are still short of the delay; the 1.5 seconds below bring the total to 5.5 and
    // past it.
    Run(4.0f);
    EXPECT_EQ(Server.Connections(), 1);
    Run(1.5f);
    // The first link already holds these lines: wait for them on the new one.
    ASSERT_TRUE(UntilSubscribedOnConnection(2, {"a", "b"}));
    EXPECT_EQ(Events->Connects, 2);
}

TEST_F(SocketControllerTest, ReconnectKeepsTryingWhileTheServerIsDown)
{
    MakeSubscribed({"market"});

    Server.Stop();
    ASSERT_TRUE(UntilDisconnect("!IsConnected"));
    // Each run of 5.5 seconds leaves room for one more attempt, and a refused attempt must
    // schedule the next.
    Run(5.5f);
    ASSERT_TRUE(UntilDisconnect("OnFail"));
    Run(5.5f);
    EXPECT_GE(std::count(Events->Disconnects.begin(), Events->Disconnects.end(), "OnFail"), 2);

    // Opens the same port again, so the controller's unchanged settings still fit. Refused
    // attempts never became sessions, which makes this connection the second.
    Server.Listen();
    Run(5.5f);
    EXPECT_TRUE(UntilSubscribedOnConnection(2, {"market"}));
}

TEST_F(SocketControllerTest, FrameCutOffByALostLinkDoesNotSpoilTheNextLink)
{
    MakeSubscribed({"market"});
    // Four of ten bytes. If they survived the reconnect, the next frame's first six bytes would be
    // swallowed and "half$5\r\nfr" raised in place of "fresh".
    Server.Send("$10\r\nhalf");
    Run(1.0f);
    Server.DropConnection();
    ASSERT_TRUE(UntilDisconnect("!IsConnected"));
    Run(5.5f);
    ASSERT_TRUE(Until([&] { return Server.Connections() == 2; }));

    Server.Send(FakePushServer::Frame("fresh"));
    ASSERT_TRUE(Until([&] { return !Events->Messages.empty(); }));
    EXPECT_EQ(Events->Messages, std::vector<std::string>{"fresh"});
}

TEST_F(SocketControllerTest, LengthThatIsNotANumberRenewsTheLink)
{
    MakeSubscribed({"market"});
    // The frame before the bad length is still raised. The one after it is well formed but lost,
    // as the reader can no longer tell where frames begin.
    Server.Send(FakePushServer::Frame("kept") + "$4x\r\nlost" + FakePushServer::Frame("also lost"));

    ASSERT_TRUE(UntilDisconnect(SocketController::DISCONNECT_BAD_FRAME));
    EXPECT_EQ(Events->Messages, std::vector<std::string>{"kept"});
    EXPECT_EQ(Log.Texts(engine::LogLevel::Warning).size(), 1u);
    Run(5.5f);
    EXPECT_TRUE(UntilSubscribedOnConnection(2, {"market"}));
}

TEST_F(SocketControllerTest, FailedConnectRejectsAndIsNotRetriedWithoutChannels)
{
    const std::uint16_t port = Server.Port();
    // The port is noted first and then closed, so the connection is refused.
    Server.Stop();
    auto& controller = Make(port);

    auto connecting = controller.Connect();
    // A second call during a pending attempt returns the same promise and starts nothing new.
    EXPECT_EQ(controller.Connect().Id(), connecting.Id());
    ASSERT_TRUE(Until([&] { return !connecting.IsPending(); }));
    EXPECT_TRUE(connecting.IsRejected());
    // Long enough for several five-second retries, yet a single "OnFail" is expected: with no
    // channels listed there is nothing to reconnect for.
    Run(20.0f);
    EXPECT_EQ(Events->Disconnects, std::vector<std::string>{"OnFail"});
}

TEST_F(SocketControllerTest, PortOutOfRangeFailsAtOnce)
{
    // 70000 is above 65535, the highest TCP port. The loop is not run before the checks, so the
    // rejection and the event must both come from within the call.
    auto connecting = Make(70000).Connect();
    EXPECT_TRUE(connecting.IsRejected());
    EXPECT_EQ(Events->Disconnects, std::vector<std::string>{"OnFail"});
}

TEST_F(SocketControllerTest, CheckConnectionAndSendConnectWhenDown)
{
    auto& controller = Make(Server.Port());
    // Works on a controller that never connected: it reports its own cause and then opens the
    // link.
    controller.CheckConnection();
    EXPECT_EQ(Events->Disconnects, std::vector<std::string>{"CheckConnection"});
    ASSERT_TRUE(Until([&] { return controller.IsConnected(); }));

    Server.DropConnection();
    ASSERT_TRUE(Until([&] { return !controller.IsConnected(); }));
    // Sending while down opens a new link first and then delivers the text. The promise can
    // resolve before the server has read the bytes, so those are waited for separately.
    auto sent = controller.Send("hello\n");
    ASSERT_TRUE(Until([&] { return sent.IsResolved(); }));
    EXPECT_EQ(Server.Connections(), 2);
    EXPECT_TRUE(Until([&] { return Server.LastReceived() == "hello\n"; }));
}

TEST_F(SocketControllerTest, DroppedControllerIgnoresItsPendingTimers)
{
    MakeSubscribed({"market"});
    Server.DropConnection();
    ASSERT_TRUE(UntilDisconnect("!IsConnected"));
    // The reconnect is still waiting at this point. Six seconds go past its delay, and a second
    // connection would show that the timer outlived its controller.
    Controller.reset();
    Run(6.0f);
    EXPECT_EQ(Server.Connections(), 1);
}

} // namespace
