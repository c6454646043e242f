// The farmer pass track of the built client against the development server,
// played by an input script: the test's copy of the sample player holds ten
// pass tokens, so the pass icon opens the track with its first threshold
// reached; once the bars have run up from the old count, that row's own take
// button sends one "actionrwrs" of the pass for its threshold, the server
// gives the prize and the items window shows it. Screenshots show the track
// and the prize. On "rewards-zoo-pass-decor" the first prize is a decoration
// for the stash: once the prize window closes it flies to the HUD's shop
// button, which the track hides, so a copy of that button shows on the track
// while it flies. On "minigames-farmer-pass-premium" every free prize is
// reached: the door of the track's end takes them all and, the premium pass
// not bought, offers the premium prizes.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = devserver_wire::Json;

constexpr int PASS = 501;
constexpr const char* FIRST_TAKE =
    "FarmerPassWindow/Content/ScrollView/scrollContent/FarmerPassRow/container/FarmerPassItemView/Btn";
// The end row's door, fourth after the sample pass's three thresholds.
constexpr const char* DOOR =
    "FarmerPassWindow/Content/ScrollView/scrollContent/FarmerPassRow[4]/container/FarmerPassItemView/Door";

class FarmerPassTrackScriptTest : public ::testing::Test {
protected:
    FarmerPassTrackScriptTest()
    {
        const std::filesystem::path player = _server.DataFolder() / "player.json";
        Json record = Json::parse(devserver_wire::ReadFile(player));
        record["items"]["40"] = 10;
        std::ofstream(player) << record.dump();
        _server.Start();
    }

    DevServerProcess _server;
    FarmScriptRun _run{"farmer-pass-track"};
};

TEST_F(FarmerPassTrackScriptTest, TheReachedRowsButtonClaimsItsPrizeOnTheServer)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_farmer_pass_track";
    std::filesystem::create_directories(shots);
    const std::filesystem::path track = shots / "track.png";
    const std::filesystem::path prize = shots / "prize.png";
    for (const auto& shot : {track, prize}) {
        std::filesystem::remove(shot);
    }
    std::string output;
    const int status = _run.Play(_server,
        std::string("wait-loaded\nwait 1\nwait-ui farmerPassButton\ntap-ui farmerPassButton\n") + "wait-ui " + FIRST_TAKE
            + "\nwait 5\nscreenshot " + track.string() + "\ntap-ui " + FIRST_TAKE
            + "\nwait-ui YouGotItemsWindow\nwait 1\nscreenshot " + prize.string() + "\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    for (const auto& shot : {track, prize}) {
        EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    }

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), PASS);
    EXPECT_EQ(claims.front().value("id", 0), 1) << "the first threshold alone";
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("10", -1), 17) << "the first prize, five of item 10, joins the twelve held";
}

TEST(FarmerPassStashFlightScriptTest, AStashedPrizeFliesToACopyOfTheShopButtonOverTheTrack)
{
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-zoo-pass-decor"}, {}});
    const FarmScriptRun run{"farmer-pass-stash-flight"};
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farmer-pass-stash-flight.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = run.Play(server,
        std::string("wait-loaded\nwait 1\nwait-ui farmerPassButton\ntap-ui farmerPassButton\nwait-ui ") + FIRST_TAKE
            + "\nwait 5\ntap-ui " + FIRST_TAKE
            + "\nwait-ui YouGotItemsWindow\nwait 1\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\n"
              "wait-ui FarmerPassWindow/shopButton\nwait 0.3\nscreenshot " + shot.string() + "\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["store"].value("340", 0), 1) << "the decoration reaches the stash";
}

TEST(FarmerPassDoorScriptTest, TheEndRowsDoorTakesEveryPrizeAndOffersThePremiumOnes)
{
    DevServerProcess server;
    server.Start({{"--scenario", "minigames-farmer-pass-premium"}, {}});
    const FarmScriptRun run{"farmer-pass-door"};
    std::string output;
    const int status = run.Play(server,
        std::string("wait-loaded\nwait 1\nwait-ui farmerPassButton\ntap-ui farmerPassButton\nwait-ui FarmerPassWindow/Content/BtnOk\n")
            + "wait 8\nwait-text " + DOOR + " Season's end\ntap-ui " + DOOR
            + "\nwait-ui YouGotItemsWindow\nwait 1\ntap-ui getRwdBtn\nwait-ui FarmerPassPremiumThresholdsWindow\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_FALSE(claims.empty()) << output;
    EXPECT_EQ(claims.front().value("aid", 0), PASS);
}

} // namespace
