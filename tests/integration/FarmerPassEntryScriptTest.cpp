// The farmer pass entry of the built client against the development server,
// played by an input script: the scenario's player has no pass and holds ten
// pass tokens, and its catalogue sells season 1 as offer 501.
// The pass icon starts season 1 ("actioninit") and opens the entry window
// (the sample player has done the pass tutorials, so no introduction runs);
// its button closes it, and the icon then opens the new track, whose first
// prize (five tokens) is reached and taken. Screenshots show the entry and
// the track.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int FIRST_SEASON_OFFER = 501;
constexpr const char* ENTRY_OK = "FarmerPassEnterWindow/Content/Panel/BtnOk";
constexpr const char* TRACK_FIRST_TAKE =
    "FarmerPassWindow/Content/ScrollView/scrollContent/FarmerPassRow/container/FarmerPassItemView/Btn";
constexpr const char* TRACK_TAKE_ALL = "FarmerPassWindow/Content/BtnOk";

class FarmerPassEntryScriptTest : public ::testing::Test {
protected:
    FarmerPassEntryScriptTest()
    {
        // The board tutorial after the introduction is a story of its own: the scenario has it seen.
        _server.Start({{"--scenario", "minigames-farmer-pass-entry"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"farmer-pass-entry"};
};

TEST_F(FarmerPassEntryScriptTest, ThePassIconStartsTheFirstSeasonAndItsTrackGivesTheReachedPrize)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_farmer_pass_entry";
    std::filesystem::create_directories(shots);
    const std::filesystem::path entry = shots / "entry.png";
    const std::filesystem::path track = shots / "track.png";
    for (const auto& shot : {entry, track}) {
        std::filesystem::remove(shot);
    }
    std::string output;
    const int status = _run.Play(_server,
        std::string("wait-loaded\nwait 1\nwait-ui farmerPassButton\ntap-ui farmerPassButton\n") + "wait-ui " + ENTRY_OK
            + "\nwait 2\nscreenshot " + entry.string() + "\ntap-ui " + ENTRY_OK + "\nwait 2\ntap-ui farmerPassButton\nwait-ui " + TRACK_FIRST_TAKE + "\nwait 5\nscreenshot " + track.string()
            + "\ntap-ui " + TRACK_TAKE_ALL + "\nwait-ui YouGotItemsWindow\nwait 1\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    for (const auto& shot : {entry, track}) {
        EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    }

    const std::vector<engine::json::Value> starts = FarmScriptRun::Sent(_server, "actioninit");
    ASSERT_EQ(starts.size(), 1u) << output;
    EXPECT_EQ(starts.front().value("aid", 0), FIRST_SEASON_OFFER);
    EXPECT_EQ(starts.front().value("car_order", 0), 2);
    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), FIRST_SEASON_OFFER);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("10", -1), 17) << "the first prize, five of item 10, joins the twelve held";
}

} // namespace
