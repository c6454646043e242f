// The built client against the development server, played by an input
// script: the sample farm's due character order brings its guest to the
// waiting area at once, by the silo of the first view; a tap on the guest's
// bubble opens the order panel and its send hands the two wheat over
// ("guestorderend"); the server pays the
// reward and lists the guest's next order for later. A screenshot shows the
// waiting guest and the lottery postman. Without its art, the guest stands in
// under the name of its order's character.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class GuestOrderScriptTest : public ::testing::Test {
protected:
    static constexpr int WHEAT = 10;
    static constexpr int COINS = 1;

    GuestOrderScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"guest-order"};
};

TEST_F(GuestOrderScriptTest, TheDueGuestWaitsWithItsBubbleAndTheSentOrderIsPaidAndComesBackLater)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-guests.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait-ui MapObjectPersOrder_1/NewPersBubble/btn\nscreenshot " + shot.string() + "\n"
        "tap-ui MapObjectPersOrder_1/NewPersBubble/btn\nwait-ui PersOrder/sell\n"
        "tap-ui PersOrder/sell\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    ASSERT_NE(std::find(commands.begin(), commands.end(), "guestorderend"), commands.end()) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(WHEAT), 0), 10) << "two of the twelve wheat handed over";
    EXPECT_EQ(record["items"].value(std::to_string(COINS), 0), 1540);
    const engine::json::Value& orders = record["gordr"];
    EXPECT_FALSE(orders.contains("1"));
    ASSERT_TRUE(orders.contains("3")) << orders.dump();
    EXPECT_GT(orders["3"].value("tm", std::int64_t{0}), static_cast<std::int64_t>(std::time(nullptr)))
        << "the guest comes back later";
}

// Order 1's character is the catalogue's first, "guest_order_1".
TEST_F(GuestOrderScriptTest, TheWaitingGuestIsNamedAfterItsOrdersCharacter)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-guest-name.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait-text MapObjectPersOrder_1 Granny\nscreenshot " + shot.string() + "\nquit\n", 60, output,
        {"--size", "1280x720"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
