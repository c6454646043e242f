// The built client against the development server, played by an input
// script: the test's copy of the sample player has an online bonus whose
// first box's mark has already passed, so the box opens on the first tick; a
// tap on the bonus's icon opens its window, a tap on the open box shows its
// reward (a screenshot shows it), and taking it claims the box with
// "actionrwrs", which the server pays and saves. A tap on a box still closed
// tells what it will give.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int ONLINE_OFFER = 505;

class OnlineBonusScriptTest : public ::testing::Test {
protected:
    OnlineBonusScriptTest()
    {
        // The bonus began 400 s before the player registered: its first box (300 s) is due.
        _server.Start({{"--scenario", "offers-online-bonus-first-box"}, {}});
        CoinsBefore = ReadDataFile(_server.DataFolder() / "player.json")["items"].value("1", 0);
    }

    std::int64_t CoinsBefore = 0;
    // Opens the bonus's window from its HUD icon and plays `before`, a
    // screenshot named `name`, then `after`: the exit status.
    int PlayInWindow(const std::string& before, const std::string& name, const std::string& after, std::string& output) const
    {
        const std::filesystem::path shot = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove(shot);
        const int status = _run.Play(_server,
            "wait-loaded\nwait 3\n" + hud_offers::TapIcon("panelLeft", "OfferIconOnlineBonus") + "wait 2\n" + before
                + "screenshot " + shot.string() + "\n" + after + "quit\n",
            120, output);
        EXPECT_TRUE(std::filesystem::exists(shot)) << name;
        return status;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"online-bonus"};
};

TEST_F(OnlineBonusScriptTest, TheFirstBoxOpensAndIsPaidOnceTaken)
{
    std::string output;
    const int status = PlayInWindow("tap-ui mainGroup/rewardBoxes/box0/button\nwait 2\nwait-ui Panel/getRwdBtn\nwait 1\n",
        "online-bonus-reward.png", "tap-ui Panel/getRwdBtn\nwait 3\n", output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "actionrwrs");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].value("aid", 0), ONLINE_OFFER) << sent[0].dump();
    EXPECT_EQ(sent[0].value("task", 0), 1);

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const engine::json::Value& tasks = record["action"][std::to_string(ONLINE_OFFER)]["tasks"];
    EXPECT_EQ(tasks["1"].value("s", std::string()), "end");
    EXPECT_EQ(tasks["2"].value("s", std::string()), "") << "the second box's mark has not passed";
    EXPECT_EQ(record["items"].value("1", 0), CoinsBefore + 25);
}

TEST_F(OnlineBonusScriptTest, AClosedBoxTellsItsRewardOnATapAndClaimsNothing)
{
    std::string output;
    const int status = PlayInWindow("tap-ui mainGroup/rewardBoxes/box1/button\n"
                                    "wait-ui ItemCountHint/counters\nwait-text ItemCountHint/counters 50\nwait 1.5\n",
        "online-bonus-closed.png", "", output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "actionrwrs").empty()) << "a closed box is not claimed";
}

// The bonus's tutorial on the scenario whose player has not seen it: the
// character thinks of the box and a hand shows the bonus's icon once the left
// panel is paged to it; opening the bonus from that icon saves the first of
// the tutorial's steps, and the tutorial waits for the next box.
TEST(OnlineBonusTutorScriptTest, TheHandOnTheIconLeadsToTheBonusAndItsOpeningCountsOneStep)
{
    const std::string icon = "panelLeft/Viewport/ScrollContent/OfferIconOnlineBonus";
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("online-bonus",
        "wait-loaded\nwait 2\nwait-text BubbleThoughts/text Stay on the farm a while: the online bonus has a box for you.\n"
            + hud_offers::ShowIcon("panelLeft", "OfferIconOnlineBonus") + "wait-ui " + icon + "/TutorHand/hand\nwait 1\n"
            + "tap-ui " + icon + "/button\nwait-ui OnlineBonusWindow\nwait 2\nquit\n",
        60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_EQ(played.Flash.value("tutor_play", 0), 1) << played.Flash.dump();
    EXPECT_EQ(played.Output.find("Tutor disposed: TutorOfferOnline"), std::string::npos) << "one of two steps is done";
}

} // namespace
