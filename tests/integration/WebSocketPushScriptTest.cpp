// The built client on the sample scenario whose "server" answer picks the
// WebSocket push channels: the player's channels subscribe through the
// development server's WebSocket port, and a command pushed on the player's
// own channel reaches the game there (its referrer goes out with the profile).

#include "integration/ChannelPush.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "Network/Sockets/WebSocketController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using devserver_wire::Json;

class WebSocketPushScriptTest : public ::testing::Test {
protected:
    WebSocketPushScriptTest()
    {
        // The development server's WebSocket port speaks plain ws, as scripts/run tells the client.
        setenv(WebSocketController::SCHEME_VARIABLE, "ws", 1);
        _server.Start({{"--scenario", "push-websocket"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"push-websocket"};
    std::atomic<bool> _stop{false};
};

TEST_F(WebSocketPushScriptTest, ThePlayersChannelTakesAPushOverTheWebSocket)
{
    std::string output;
    ASSERT_EQ(_run.Play(_server, "wait-loaded\nquit\n", 120, output), 0) << output;
    const std::string uid = FarmScriptRun::SavedRecord(_server)["info"].value("uid", "");
    ASSERT_FALSE(uid.empty());

    bool delivered = false;
    std::thread pusher([&] {
        delivered = PushWhenSubscribed(_server.HttpPort(), "ch:" + uid + ":frndinfo", Json{{"message", "/installref ws_ref"}}, _stop);
    });
    // Nothing on screen marks the push: the run stays long enough for a slow client to subscribe, take
    // it and pass its referrer on, within the time the pusher keeps trying.
    const int status = _run.Play(_server, "wait-loaded\nwait 20\nquit\n", 120, output);
    _stop = true;
    pusher.join();
    ASSERT_EQ(status, 0) << output;
    ASSERT_TRUE(delivered) << output;

    EXPECT_NE(output.find("[WebSocketPool] Message from socket"), std::string::npos) << output;
    EXPECT_EQ(output.find("[SocketController]"), std::string::npos) << "no TCP push channel\n" << output;
    const auto names = FarmScriptRun::Sent(_server, "uname");
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                  [](const auto& command) { return command.value("ref", "") == "ws_ref"; }),
        1)
        << output;
}

} // namespace
