// The built client against the development server on the sample farm: the
// server pushes the commands "/rateus" and "/installref test_ref" on the
// player's channel while the game runs; the review runs (its two behaviour
// logs reach the server) and one profile command carries the referrer.

#include "integration/ChannelPush.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using devserver_wire::Json;

class ServerCommandsScriptTest : public ::testing::Test {
protected:
    ServerCommandsScriptTest() { _server.Start(); }

    // Pushes the message until the client is subscribed and gets it; false when it never did.
    bool PushWhenSubscribed(const std::string& channel, const std::string& message)
    {
        return ::PushWhenSubscribed(_server.HttpPort(), channel, Json{{"message", message}}, _stop);
    }

    // The acts of every behaviour log the server received.
    std::vector<std::string> Acts() const
    {
        std::vector<std::string> acts;
        const auto requests =
            Json::parse(devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").Body, nullptr, false);
        for (const auto& entry : requests.value("requests", Json::array())) {
            for (const auto& command : entry.value("sent", Json::array())) {
                if (command.contains("act")) {
                    acts.push_back(command.value("act", ""));
                }
            }
        }
        return acts;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"server-commands"};
    std::atomic<bool> _stop{false};
};

TEST_F(ServerCommandsScriptTest, PushedCommandsRunTheReviewAndSendTheReferrerOnce)
{
    std::string output;
    ASSERT_EQ(_run.Play(_server, "wait-loaded\nquit\n", 120, output), 0) << output;
    const std::string uid = FarmScriptRun::SavedRecord(_server)["info"].value("uid", "");
    ASSERT_FALSE(uid.empty());
    devserver_wire::Post(_server.HttpPort(), "/devserver/requests", R"({"clear": true})");

    bool rateUsDelivered = false;
    bool refDelivered = false;
    std::thread pusher([&] {
        const std::string channel = "ch:" + uid + ":frndinfo";
        rateUsDelivered = PushWhenSubscribed(channel, "/rateus");
        refDelivered = rateUsDelivered && PushWhenSubscribed(channel, "/installref test_ref");
    });
    const int status = _run.Play(_server, "wait-loaded\nwait 5\nquit\n", 120, output);
    _stop = true;
    pusher.join();
    ASSERT_EQ(status, 0) << output;
    ASSERT_TRUE(rateUsDelivered && refDelivered) << output;

    const auto acts = Acts();
    EXPECT_EQ(std::count(acts.begin(), acts.end(), "RateUs: call"), 1) << output;
    EXPECT_EQ(std::count(acts.begin(), acts.end(), "RateUs: Android, no errors"), 1) << output;
    const auto names = FarmScriptRun::Sent(_server, "uname");
    const auto withRef = std::count_if(
        names.begin(), names.end(), [](const auto& command) { return command.value("ref", "") == "test_ref"; });
    EXPECT_EQ(withRef, 1) << output;
}

} // namespace
