// The built client against the development server, played by an input
// script: a tap on the sample farm's order board opens the board, the third
// card's order asks for four eggs of which the player holds three, the send
// opens the missing-resources alert, two taps on its price buy the egg
// ("itembuy") and the car takes the order ("carorderend2"). The server's
// saved record follows. The whole loop: the first card's order goes with the
// car, which drives the farm's road off the map and comes back with the
// reward, and a tap on the parked car takes it ("carorderrwrd2" from the
// car's parking cell). A free order and an order sent after a video go
// without their goods; the VIP offer's coins show under the cards and, once
// the subscription is bought from the board, as the player's own; a skin's
// name and time left show in the title.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/render/RenderTestSupport.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

class OrdersBoardScriptTest : public ::testing::Test {
protected:
    static constexpr int EGG = 20;
    static constexpr int COINS = 1;
    static constexpr int SAMPLE_COINS = 1500;
    // The board stands on cells 15..16 x 69..70; the first card's order goes with the car.
    static constexpr const char* SEND_FIRST_ORDER = "wait-loaded\nwait 1\ntap-cell 16 70\nwait 1\n"
                                                    "tap-ui card0/selectButton\nwait 0.5\ntap-ui sendOrderButton\nwait 1.5\n";

    OrdersBoardScriptTest() { _server.Start(); }

    int Play(const std::string& script, std::string& output) { return _run.Play(_server, script, 60, output); }
    static bool Has(const std::vector<std::string>& commands, const std::string& command)
    {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }

    DevServerProcess _server;

private:
    FarmScriptRun _run{"orders-board"};
};

// The board stands on cells 15..16 x 69..70, left of the fields and off the road.
TEST_F(OrdersBoardScriptTest, AnOrderAskingForMoreThanIsHeldIsBoughtAndSentWithTheCar)
{
    std::string output;
    const int status = Play("wait-loaded\nwait 1\n"
                            "tap-cell 16 70\nwait 1\n"
                            "tap-ui card2/selectButton\nwait 0.5\n"
                            "tap-ui sendOrderButton\nwait 1\n"
                            "tap-ui buttonNeedPrice\nwait 0.3\ntap-ui buttonNeedPrice\nwait 3\nquit\n",
        output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("OrdersBoardWindow"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    ASSERT_TRUE(Has(commands, "itembuy")) << output;
    ASSERT_TRUE(Has(commands, "carorderend2")) << output;
    EXPECT_LT(std::find(commands.begin(), commands.end(), "itembuy"),
        std::find(commands.begin(), commands.end(), "carorderend2"))
        << "the missing egg is bought before the car goes";

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(EGG), 0), 0) << "three held and one bought, four sent";
    const engine::json::Value& board = record["cordr2"];
    EXPECT_TRUE(board.contains("reward")) << "the car brings back the order's reward";
    EXPECT_GT(board["orders"]["3"].value("tm", 0), 0) << "the slot waits for its next order";
}

// The car parks on 23..24 x 66..67, behind field 8, which leaves the car's
// far cells to the car; the first card's order asks for 2 wheat for 30 coins.
// The send closes the board; the drive to the left exit and back takes about 8 s.
TEST_F(OrdersBoardScriptTest, TheCarDrivesOffWithTheOrderAndBackAndATapTakesItsReward)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "orders-board-car-road.png";
    std::string output;
    const int status = Play(std::string(SEND_FIRST_ORDER) + "screenshot " + shot.string() + "\n"
                            "wait 10\ntap-cell 24 67\nwait 3\nquit\n",
        output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("No path find"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    ASSERT_TRUE(Has(commands, "carorderend2")) << output;
    const std::vector<engine::json::Value> takes = FarmScriptRun::Sent(_server, "carorderrwrd2");
    ASSERT_EQ(takes.size(), 1u) << "one tap on the parked car takes the reward: " << output;
    EXPECT_EQ(takes[0].value("x", 0), 24);
    EXPECT_EQ(takes[0].value("y", 0), 67);

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_FALSE(record["cordr2"].contains("reward")) << "the reward is taken";
    EXPECT_EQ(record["items"].value(std::to_string(COINS), 0), SAMPLE_COINS + 30);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// While the car is away the send button fills from left to right: a greyed
// copy covers the part not filled yet, so the player sees the wait; once the
// car is back the button shows whole again.
TEST_F(OrdersBoardScriptTest, TheSendButtonFillsWhileTheCarIsAway)
{
    const std::filesystem::path away = std::filesystem::temp_directory_path() / "orders-board-send-away.png";
    const std::filesystem::path back = std::filesystem::temp_directory_path() / "orders-board-send-back.png";
    std::string output;
    const int status = Play(std::string(SEND_FIRST_ORDER) + "tap-cell 16 70\nwait 1\n"
                            "tap-ui card1/selectButton\nwait 0.5\n"
                            "screenshot " + away.string() + "\n"
                            "tap-ui Panel/closeButton\nwait 12\n"
                            "tap-cell 16 70\nwait 1\n"
                            "tap-ui card1/selectButton\nwait 0.5\n"
                            "screenshot " + back.string() + "\nquit\n",
        output);
    ASSERT_EQ(status, 0) << output;
    render_test::Image during(away);
    render_test::Image after(back);
    ASSERT_TRUE(during.Loaded() && after.Loaded());
    // The send button spans 823..1073 x 495..571 at 1280x720; its label sits in the middle.
    const SDL_Rect right{1010, 500, 55, 60};
    const auto grey = [](engine::Color c) { return c.a > 0.99f && c.r == c.g && c.g == c.b && c.r < 0.6f; };
    const auto green = [](engine::Color c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
    EXPECT_GT(during.CountWhere(grey, right), 2500) << "the unfilled part is greyed";
    EXPECT_GT(during.CountWhere(green, SDL_Rect{826, 500, 8, 60}), 400) << "the filled part shows the button";
    EXPECT_EQ(after.CountWhere(grey, right), 0) << "back from its trip the button is whole";
    EXPECT_GT(after.CountWhere(green, right), 2500);
}

// "buildings-orders-time-limited": the first card's order is time-limited and
// its window closes 45 s after the player registers. The board, left open with
// that card selected, takes the expired order down itself; the player taps
// nothing but the card.
class OrdersBoardTimeLimitScriptTest : public ::testing::Test {
protected:
    OrdersBoardTimeLimitScriptTest() { _server.Start({{"--scenario", "buildings-orders-time-limited"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"orders-board-time-limit"};
};

TEST_F(OrdersBoardTimeLimitScriptTest, TheOpenBoardTakesDownTheOrderWhoseWindowClosed)
{
    const std::filesystem::path running = std::filesystem::temp_directory_path() / "orders-board-time-limit.png";
    const std::filesystem::path expired = std::filesystem::temp_directory_path() / "orders-board-time-limit-over.png";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-cell 16 70\nwait 1\n"
        "tap-ui card0/selectButton\nwait 1\nscreenshot " + running.string() + "\n"
        "check-window OrdersBoardWindow\nwait 45\nscreenshot " + expired.string() + "\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    const std::vector<engine::json::Value> removed = FarmScriptRun::Sent(_server, "carorderdel2");
    ASSERT_EQ(removed.size(), 1u) << output;
    EXPECT_EQ(removed[0].value("id", 0), 1) << removed[0].dump();
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "carorderend2").empty());
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_FALSE(record["cordr2"]["orders"]["1"].value("is_time", false)) << "the next order took the slot";
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(expired));
}

// "buildings-orders-free-advert": the first card's order is free, the
// second goes after a video of the test partner (point 66, partner 660) and
// asks for thirty wheat that the player lacks. Either goes with the car
// without taking any goods.
class OrdersBoardFreeAdvertScriptTest : public ::testing::Test {
protected:
    static constexpr int WHEAT = 10;
    static constexpr int SAMPLE_WHEAT = 12;
    static constexpr int ADVERT_PARTNER = 660;

    OrdersBoardFreeAdvertScriptTest() { _server.Start({{"--scenario", "buildings-orders-free-advert"}, {}}); }

    // The board opens once the test partner's adverts are loaded, so the advert order shows as one.
    int Play(const std::string& script, std::string& output)
    {
        return _run.Play(_server, "wait-loaded\nwait 6\ntap-cell 16 70\nwait 1.5\n" + script + "wait 3\nquit\n", 90, output);
    }
    // The script sends the slot's order: the car takes it, naming the advert partner
    // when one paid for it, the player keeps the wheat, and the car's reward is the order's coins.
    void ExpectSentWithoutGoods(const std::string& script, int slot, std::optional<int> advertPartner, int coins)
    {
        std::string output;
        ASSERT_EQ(Play(script, output), 0) << output;
        const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "carorderend2");
        ASSERT_EQ(sent.size(), 1u) << output;
        EXPECT_EQ(sent[0].value("id", 0), slot) << sent[0].dump();
        EXPECT_EQ(sent[0].contains("adp_id") ? std::optional(sent[0].value("adp_id", 0)) : std::nullopt, advertPartner)
            << sent[0].dump();
        const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
        EXPECT_EQ(record["items"].value(std::to_string(WHEAT), 0), SAMPLE_WHEAT) << "no goods were asked for";
        EXPECT_EQ(record["cordr2"]["reward"][0].value("cnt", 0), coins) << record["cordr2"].dump();
    }

    DevServerProcess _server;
    FarmScriptRun _run{"orders-board-free-advert"};
};

TEST_F(OrdersBoardFreeAdvertScriptTest, AFreeOrderGoesWithTheCarForNothing)
{
    ExpectSentWithoutGoods("tap-ui card0/selectButton\nwait-text sendOrderButton/text Free\n"
                           "wait-text advertOrderText This order is free: send it for nothing.\n"
                           "check-window OrdersBoardWindow\ntap-ui sendOrderButton\n",
        1, std::nullopt, 40);
}

TEST_F(OrdersBoardFreeAdvertScriptTest, AnAdvertOrderGoesAfterItsVideoWithoutItsGoods)
{
    ExpectSentWithoutGoods("tap-ui card1/selectButton\nwait-text advertOrderText Watch a video to send this order.\n"
                           "check-window OrdersBoardWindow\ntap-ui sendAdvertOrderButton\nwait-text Panel/main Rewarded! Close the window\nwait 0.5\n"
                           "key Escape\n",
        2, ADVERT_PARTNER, 90);
}

// The board's VIP button opens the subscription window on "offers-vip-order-board".
const std::string OPEN_VIP_FROM_BOARD = "wait-loaded\nwait 1\ntap-cell 16 70\nwait-ui OrdersBoardWindow\nwait 1\n"
                                        "wait-ui VipInActive\ntap-ui BtnVip\nwait-ui OfferVipWindowSN\nwait 1\n";

// Plays the script in the subscription window opened from the board.
FarmScriptRun::Played PlayInTheVipWindowOfTheBoard(const std::string& script)
{
    return FarmScriptRun::PlayScenario("offers-vip-order-board", OPEN_VIP_FROM_BOARD + script, 60);
}

// "offers-vip-order-board": the VIP subscription on offer doubles the order
// board's coins. The board tells so under its cards; its VIP button closes
// the board and opens the offer.
TEST(OrdersBoardVipScriptTest, TheBoardTellsOfTheVipCoinsAndItsButtonOpensTheOffer)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("offers-vip-order-board",
        "wait-loaded\nwait 1\ntap-cell 16 70\nwait-ui OrdersBoardWindow\nwait 1\n"
        "wait-text VipInActive/VipCnt2 x2\nwait-text VipDesc VIP players get more coins\n"
        "check-window OrdersBoardWindow\ntap-ui BtnVip\nwait-ui OfferVipWindowSN\nquit\n",
        60);
    EXPECT_EQ(played.Status, 0) << played.Output;
}

// "offers-vip-order-board" with nothing bought before: the subscription's
// restore finds no payment, so the player is told so in a box whose OK button
// closes it, and the subscription window is gone: the farm takes taps again.
TEST(OrdersBoardVipScriptTest, ARestoreThatFindsNothingIsToldInABoxThePlayerCanDismiss)
{
    const FarmScriptRun::Played played = PlayInTheVipWindowOfTheBoard(
        "tap-ui OfferVipWindowSN/Content/Panel/BtnRestore\n"
        "wait-text InfoScreen/Content/Panel/main You have no active subscriptions\n"
        "wait-text InfoScreen/Content/Panel/buttons/btn0 OK\ncheck-window InfoScreen\n"
        "tap-ui InfoScreen/Content/Panel/buttons/btn0\nwait 1\ntap-cell 16 70\nwait-ui OrdersBoardWindow\nquit\n");
    EXPECT_EQ(played.Status, 0) << played.Output;
}

// "offers-vip-order-board": under the subscription's periods, the privacy
// policy and the terms of service, named by the settings, open their addresses.
TEST(OrdersBoardVipScriptTest, TheSubscriptionsPolicyAndTermsOpenTheirAddresses)
{
    const FarmScriptRun::Played played = PlayInTheVipWindowOfTheBoard(
        "wait-text OfferVipWindowSN/Content/Panel/ScrollDownContent/btnPolicy Privacy policy\n"
        "wait-text OfferVipWindowSN/Content/Panel/ScrollDownContent/btnTos Terms of service\ncheck-window OfferVipWindowSN\n"
        "tap-ui OfferVipWindowSN/Content/Panel/ScrollDownContent/btnPolicy\nwait 0.5\n"
        "tap-ui OfferVipWindowSN/Content/Panel/ScrollDownContent/btnTos\nwait 0.5\nquit\n");
    ASSERT_EQ(played.Status, 0) << played.Output;
    const std::size_t privacy = played.Output.find("[SystemBrowser] Open https://farm.example.com/privacy");
    const std::size_t terms = played.Output.find("[SystemBrowser] Open https://farm.example.com/terms");
    ASSERT_NE(privacy, std::string::npos) << played.Output;
    ASSERT_NE(terms, std::string::npos) << played.Output;
    EXPECT_LT(privacy, terms);
}

// "offers-vip-order-board" bought: the board's VIP button opens the
// subscription, whose month and Subscribe buttons pay for position 1463 in the
// store stand-in. The server marks the offer bought, and the board, opened
// again, shows the doubled coins as the player's own.
TEST(OrdersBoardVipScriptTest, TheSubscriptionBoughtFromTheBoardMakesItsCoinsThePlayers)
{
    constexpr int VIP_OFFER = 1460;
    constexpr int MONTH_POSITION = 1463;
    DevServerProcess server;
    server.Start({{"--scenario", "offers-vip-order-board"}, {}});
    FarmScriptRun run{"vip-subscription"};
    std::string output;
    const int status = run.Play(server,
        OPEN_VIP_FROM_BOARD +
        "tap-ui OfferVipWindowSN/Content/Panel/Prices/price1/Btn\nwait 0.5\n"
        "tap-ui OfferVipWindowSN/Content/Panel/BtnBuy\nwait 3\nkey Escape\nwait 1\n"
        "tap-cell 16 70\nwait-ui OrdersBoardWindow\nwait 1\nwait-text VipActive/VipCnt1 x2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(server, "payment");
    ASSERT_EQ(payments.size(), 1U) << output;
    EXPECT_EQ(payments[0]["pos"], MONTH_POSITION) << payments[0].dump();
    const engine::json::Value offer = FarmScriptRun::SavedRecord(server)["action"][std::to_string(VIP_OFFER)];
    EXPECT_EQ(offer.value("s", 0), 1) << offer.dump();
}

// "buildings-order-board-skin": the board wears a timed winter skin; its
// title gives the skin's name and time left in place of the board's name, and
// reads whole beside the skin's badge.
TEST(OrdersBoardSkinScriptTest, TheTitleNamesTheSkinAndItsTimeLeft)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("buildings-order-board-skin",
        "wait-loaded\nwait 1\ntap-cell 16 70\nwait-ui OrdersBoardWindow\nwait 1\n"
        "wait-text timerTitlePanel/title Winter board\nwait-text timerTitlePanel/timer 1d 23h\n"
        "check-window OrdersBoardWindow\nquit\n",
        60);
    EXPECT_EQ(played.Status, 0) << played.Output;
}

} // namespace
