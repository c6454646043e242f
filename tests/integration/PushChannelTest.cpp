// The push channels against the development server: channels subscribed over
// TCP and WebSocket, pushes posted to the server's control endpoint arriving as
// server answers, frames joined and split on the wire, ping and pong, and the
// way back after the server went away.

#include "game/Network/Sockets/SocketTestLoop.h"
#include "integration/DevServerProcess.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Sockets/SocketController.h"
#include "Network/Sockets/WebSocketController.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The development server speaks plain ws://; the scheme is read once per run.
const bool PlainScheme = [] {
    setenv(WebSocketController::SCHEME_VARIABLE, "ws", 1);
    return true;
}();

class PushChannelTest : public SocketTestLoop {
protected:
    PushChannelTest()
    {
        Server.Start();
        Game::User = std::make_shared<UserData>();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Poller.HttpClient());
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        _updated = Game::ServerDataUpdater->Updated.Subscribe(
            [this](const BaseApiResponse& response) { Messages.push_back(response.Message.value_or("")); });
        _disconnected =
            ServerLogs::SocketDisconnected.Subscribe([this](std::int32_t type) { Disconnects.push_back(type); });
        UserSockets::SetEnabled();
        UserSockets::ResetSettings();
        UserSockets::PingInterval = UserSockets::DEFAULT_PING_INTERVAL;
    }

    ~PushChannelTest() override
    {
        Sockets.reset();
        _updated.Dispose();
        _disconnected.Dispose();
        Game::ServerDataUpdater.reset();
        Game::Network.reset();
        Game::User.reset();
        // Cached players must go before the process ends: the statics they reach on
        // release are gone by then.
        Game::AllUsers.reset();
        UserSockets::PingInterval = UserSockets::DEFAULT_PING_INTERVAL;
    }

    void InitSockets(std::int32_t socketType)
    {
        GetServerResponse::SocketServers msrv;
        msrv.Servers["dev"] = {"127.0.0.1", Server.TcpPort()};
        msrv.Cmd["subscribe"] = "subscribe";
        msrv.Cmd["unsubscribe"] = "unsubscribe";
        UserSockets::Init(msrv, {"127.0.0.1", Server.WsPort(), "push"}, socketType);
        Sockets = std::make_unique<UserSockets>(Poller);
    }

    // The number of subscribers the server delivered the push to.
    int Push(const std::string& channel, const Json& payload)
    {
        const std::string body = Json{{"channel", channel}, {"payload", payload}}.dump();
        auto answer = Poller.HttpClient().Post(Server.BaseUrl() + "devserver/push",
            std::vector<std::uint8_t>(body.begin(), body.end()), "application/json", 5);
        EXPECT_TRUE(Until([&] { return !answer.IsPending(); }));
        if (!answer.IsResolved() || !answer.Result().IsOk()) {
            return -1;
        }
        return Json::parse(answer.Result().Text())["delivered"].get<int>();
    }

    // Pushes until a subscriber got it, as subscribing takes a few frames to reach the server.
    bool PushWhenSubscribed(const std::string& channel, const Json& payload)
    {
        return Until([&] { return Push(channel, payload) == 1; }, 0.1f);
    }

    void RestartServerOnTheSamePorts()
    {
        const auto http = std::to_string(Server.HttpPort());
        const auto tcp = std::to_string(Server.TcpPort());
        const auto ws = std::to_string(Server.WsPort());
        Server.Stop();
        Run(1.0f);
        Server.Start({{"--port", http, "--tcp-port", tcp, "--ws-port", ws}, {}});
    }

    DevServerProcess Server;
    std::unique_ptr<UserSockets> Sockets;
    std::vector<std::string> Messages;
    std::vector<std::int32_t> Disconnects;

private:
    engine::Disposable _updated;
    engine::Disposable _disconnected;
};

TEST_F(PushChannelTest, TcpPushesArriveAsServerAnswersJoinedOrSplit)
{
    InitSockets(1);
    Sockets->CreateSocket("dev").Subscribe("market", "main");
    ASSERT_TRUE(PushWhenSubscribed("market", {{"message", "first"}}));

    // Two pushes land in one poll; a large one comes in many pieces.
    ASSERT_EQ(Push("market", {{"message", "second"}}), 1);
    ASSERT_EQ(Push("market", {{"message", "third"}}), 1);
    const std::string large(300'000, 'x');
    ASSERT_EQ(Push("market", {{"message", large}}), 1);
    ASSERT_EQ(Push("market", "not an answer"), 1);
    ASSERT_TRUE(Until([&] { return Messages.size() == 4; }));
    EXPECT_EQ(Messages[0], "first");
    EXPECT_EQ(Messages[1], "second");
    EXPECT_EQ(Messages[2], "third");
    EXPECT_EQ(Messages[3], large);
    Run(1.0f);
    EXPECT_EQ(Messages.size(), 4u);
}

TEST_F(PushChannelTest, TcpPingIsAnsweredByPong)
{
    UserSockets::PingInterval = 2;
    InitSockets(1);
    auto& controller = Sockets->CreateSocket("dev");
    int pongs = 0;
    controller.OnDataBytesReceive.Add([&](const std::vector<std::uint8_t>& bytes) {
        pongs += std::string(bytes.begin(), bytes.end()) == SocketController::PONG_ANSWER ? 1 : 0;
    });
    controller.Subscribe("market", "main");
    ASSERT_TRUE(PushWhenSubscribed("market", {{"message", "up"}}));

    // Frames slow enough in real time for the server to answer within one interval.
    for (int frame = 0; frame < 40; ++frame) {
        Frame(0.25f);
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_GE(pongs, 2);
    EXPECT_TRUE(Disconnects.empty());
}

TEST_F(PushChannelTest, TcpChannelComesBackAfterTheServerRestarts)
{
    InitSockets(1);
    Sockets->CreateSocket("dev").Subscribe("market", "main");
    ASSERT_TRUE(PushWhenSubscribed("market", {{"message", "before"}}));

    RestartServerOnTheSamePorts();
    ASSERT_TRUE(Until([&] { return !Disconnects.empty(); }));
    EXPECT_EQ(Disconnects.front(), 1);
    Run(5.5f);
    ASSERT_TRUE(PushWhenSubscribed("market", {{"message", "after"}}));
    ASSERT_TRUE(Until([&] { return Messages.size() == 2; }));
    EXPECT_EQ(Messages, (std::vector<std::string>{"before", "after"}));
}

TEST_F(PushChannelTest, WebSocketPoolDeliversAndComesBackAfterTheServerRestarts)
{
    InitSockets(2);
    Sockets->CreateSocket(UserSockets::WEB_SOCKET_SERVER_ID).Subscribe(std::vector<std::string>{"market", "friends"}, "main");
    ASSERT_TRUE(PushWhenSubscribed("friends", {{"message", "before"}}));
    ASSERT_EQ(Push("market", {{"message", "market"}}), 1);
    ASSERT_TRUE(Until([&] { return Messages.size() == 2; }));

    RestartServerOnTheSamePorts();
    Run(5.5f);
    ASSERT_TRUE(PushWhenSubscribed("market", {{"message", "after"}}));
    ASSERT_TRUE(Until([&] { return Messages.size() == 3; }));
    EXPECT_EQ(Messages, (std::vector<std::string>{"before", "market", "after"}));
}

} // namespace
