// The built client against the development server, played by an input
// script: the sample player has the second estate, whose postman waits on the
// farm with an order of three slots. A tap on him opens his order panel; its
// first slot's button sells 3 wheat for 40 coins ("estate2_order_end"), and
// the pigeon scene that follows is saved as a screenshot. The server's saved
// record follows the sale: the wheat taken, the coins paid, the next order
// of the series after the postman's rest. While he rests, a tap shows his
// rest panel, whose speed-up (a double tap) pays crystals; giving a series up
// asks first; a series out of time shows its missed orders red; a complete one
// opens its present, then brings its reward window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int POSTMAN_COINS = 1;
constexpr int POSTMAN_WHEAT = 10;

constexpr int POSTMAN_CRYSTALS = 2;
constexpr int POSTMAN_EXPERIENCE = 3;

const std::string TAP_POSTMAN = "wait-object pers_postman_estate\ntap-object pers_postman_estate\n";
const std::string ORDER_PANEL = "EstatePostmanOrderPanel";
const std::string GIVE_UP = "tap-ui " + ORDER_PANEL + "/_cancelOrderButton\n";

std::filesystem::path Shot(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("estate-postman-" + name + ".png");
}

// A fresh screenshot of that name.
std::string Screenshot(const std::string& name)
{
    std::filesystem::remove(Shot(name));
    return "screenshot " + Shot(name).string() + "\n";
}

class EstatePostmanScriptTest : public ::testing::Test {
protected:
    EstatePostmanScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"estate-postman"};
};

// The player starts the server as the README says, "FARM_SCENARIO=<scenario> scripts/run".
class EstatePostmanSeriesScriptTest : public ::testing::Test {
protected:
    void Start(const std::string& scenario) { _server.Start({{"--scenario", scenario}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"estate-postman-series"};
};

TEST_F(EstatePostmanScriptTest, ATapOnThePostmanSellsASlotAndThePigeonBringsItsReward)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "estate-postman-pigeon.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        + TAP_POSTMAN + "wait 1\n"
        "tap-ui EstatePostmanOrderPanel/_estatePostmanPanelWithOrders/0/_orderSellButton\nwait 1.5\n"
        "screenshot " + shot.string() + "\nwait 2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : EstatePostmanOrderPanel"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "estate2_order_end"), 1) << ::testing::PrintToString(commands);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(POSTMAN_WHEAT), -1), 9);
    EXPECT_EQ(record["items"].value(std::to_string(POSTMAN_COINS), -1), 1540);
    EXPECT_EQ(record["estate2"]["orders"].value("number", 0), 2) << "the next order of the series";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(EstatePostmanScriptTest, WhileHeRestsHisPanelsDoubleTappedSpeedUpPaysCrystalsAndHeOffersTheNextOrder)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n" + TAP_POSTMAN
            + "tap-ui " + ORDER_PANEL + "/_estatePostmanPanelWithOrders/0/_orderSellButton\nwait 8\n" + TAP_POSTMAN
            + "wait-ui EstatePostmanCooldownPanel/_cooldownTimerSpeedUp/_speedUpButton\nwait 1\n"
            // A button takes no tap while its squash plays: the second tap comes a moment later.
            + Screenshot("rest") + "tap-ui EstatePostmanCooldownPanel/_cooldownTimerSpeedUp/_speedUpButton\nwait 0.3\n"
            + "tap-ui EstatePostmanCooldownPanel/_cooldownTimerSpeedUp/_speedUpButton\nwait 3\n" + TAP_POSTMAN
            + "wait-ui " + ORDER_PANEL + "/_estatePostmanPanelWithOrders/0/_orderSellButton\nwait 1\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : EstatePostmanCooldownPanel"), std::string::npos) << output;

    const std::vector<engine::json::Value> speedUps = FarmScriptRun::Sent(_server, "estate2_order_global_speedup");
    ASSERT_EQ(speedUps.size(), 1U) << "one double tap, one speed-up";
    EXPECT_EQ(speedUps[0].value("global_speed_up", 0), 5) << speedUps[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(POSTMAN_CRYSTALS), -1), 20);
    EXPECT_EQ(record["estate2"]["orders"].value("number", 0), 2);
    EXPECT_TRUE(std::filesystem::exists(Shot("rest")));
}

TEST_F(EstatePostmanScriptTest, GivingUpAsksFirstAndNoLeadsBackToTheOrderWhileYesSendsIt)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n" + TAP_POSTMAN + "wait-ui " + ORDER_PANEL + "/_cancelOrderButton\n" + GIVE_UP
            + "wait-ui EstatePostmanCancelPanel/noBtn\nwait 1\n" + Screenshot("give-up")
            + "tap-ui EstatePostmanCancelPanel/noBtn\nwait-ui " + ORDER_PANEL + "/_cancelOrderButton\nwait 1\n"
            + GIVE_UP + "wait-ui EstatePostmanCancelPanel/yesBtn\ntap-ui EstatePostmanCancelPanel/yesBtn\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "estate2_order_cancel"), 1) << ::testing::PrintToString(commands);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "estate2_order_end"), 0);
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["estate2"]["orders"].value("number", 0), 1) << "a new series";
    EXPECT_TRUE(std::filesystem::exists(Shot("give-up")));
}

TEST_F(EstatePostmanSeriesScriptTest, ASeriesOutOfTimeShowsItsMissedOrdersRedAndCanBeGivenUp)
{
    Start("account-postman-series-failed");
    std::string output;
    const int status = _run.Play(_server,
        // Only a served or missed order's mark shows: the third shows, red, as the time has run out.
        "wait-loaded\nwait 1\n" + TAP_POSTMAN + "wait-ui " + ORDER_PANEL + "/_estatePostmanOrderProgress/2/_indicatorImage\n"
            + "wait 1\n" + Screenshot("failed") + GIVE_UP
            + "wait-ui EstatePostmanCancelPanel/yesBtn\ntap-ui EstatePostmanCancelPanel/yesBtn\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "estate2_order_cancel"), 1) << ::testing::PrintToString(commands);
    EXPECT_TRUE(std::filesystem::exists(Shot("failed")));
}

TEST_F(EstatePostmanSeriesScriptTest, ACompleteSeriesBringsItsRewardWindowWhoseTakeSendsTheRewardCommand)
{
    Start("account-postman-series-complete");
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n" + TAP_POSTMAN + "wait-ui EstatePostmanRewardWindow/Content/_rewardPresentContainer/present\n"
            + Screenshot("present") + "check-window EstatePostmanRewardWindow\n"
            + "wait-ui YouGotItemsNewWindow/Content/Panel/getRwdBtn\nwait 1\n" + Screenshot("reward") + "tap-ui YouGotItemsNewWindow/Content/Panel/getRwdBtn\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "estate2_order_reward"), 1) << ::testing::PrintToString(commands);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(POSTMAN_COINS), -1), 1600);
    EXPECT_EQ(record["items"].value(std::to_string(POSTMAN_EXPERIENCE), -1), 160);
    EXPECT_FALSE(record["estate2"]["orders"].value("end", true)) << "the next series";
    EXPECT_TRUE(std::filesystem::exists(Shot("present"))) << "the present shows before the reward";
    EXPECT_TRUE(std::filesystem::exists(Shot("reward")));
}

} // namespace
