// The built client against the development server on the sample farm, whose
// player belongs to the sample community: the start-up answer carries the
// community with its members and chat history, already seen, the client
// subscribes the community's channel, another member's message pushed on it
// arrives as "newmsg", and the HUD's chat mark counts that one message. A
// screenshot shows the mark.

#include "integration/ChannelPush.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using devserver_wire::Json;

class CommunityChatScriptTest : public ::testing::Test {
protected:
    CommunityChatScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"community-chat"};
    std::atomic<bool> _stop{false};
};

TEST_F(CommunityChatScriptTest, AMembersPushedMessageMakesTheChatMarkCountOne)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_community_chat";
    std::filesystem::create_directories(shots);
    const std::filesystem::path shot = shots / "chat_mark.png";
    std::filesystem::remove(shot);
    bool delivered = false;
    std::thread pusher([&] {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch()).count();
        const Json message{{"global",
            {{"cmmnt", {{"id", "7"}, {"newmsg", {{"tm", now}, {"src", "9001"}, {"txt", "Anyone has spare eggs?"}}}}}}}};
        delivered = PushWhenSubscribed(_server.HttpPort(), "cmmnt:7", message, _stop);
    });
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        "wait-text chatButton/alarm/count 1\n"
        "wait 1\n"
        "screenshot " + shot.string() + "\n"
        "quit\n",
        120, output);
    _stop = true;
    pusher.join();
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(delivered) << "the client never subscribed to the community's channel\n" << output;
    EXPECT_NE(output.find("Anyone has spare eggs?"), std::string::npos) << "the pushed message did not reach the client\n" << output;
    EXPECT_EQ(output.find("The pushed answer cannot be read"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
