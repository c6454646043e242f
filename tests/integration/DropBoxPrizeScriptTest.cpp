// The built client against the development server, played by an input
// script: a level-up drop box waits for the player, so the loaded farm shows
// its parcel by the lottery postman's place, named for what it is. A tap on
// it opens the box ("dropbox" with the level-up kind, once); the server clears
// the box and the parcel leaves the farm.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int LEVEL_UP_BOX = 1;

class DropBoxPrizeScriptTest : public ::testing::Test {
protected:
    DropBoxPrizeScriptTest() { _server.Start({{"--scenario", "attractions-drop-box"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"drop-box-prize"};
};

TEST_F(DropBoxPrizeScriptTest, TheNamedParcelOpensTheLevelUpBoxOnceAndLeaves)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "drop-box-prize.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait-object MapObjectDropBoxPrize\nwait-text MapObjectDropBoxPrize Gift box\n"
        "screenshot " + shot.string() + "\n"
        // A second tap while the box is on its way opens nothing more.
        "tap-object MapObjectDropBoxPrize\ntap-object MapObjectDropBoxPrize\nwait 3\n"
        "tap-object MapObjectDropBoxPrize\nquit\n",
        60, output);
    EXPECT_NE(status, 0) << output;
    EXPECT_NE(output.find("no map object MapObjectDropBoxPrize is in sight to tap"), std::string::npos)
        << "the parcel is gone once its box is open\n" << output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << output;

    const std::vector<engine::json::Value> opened = FarmScriptRun::Sent(_server, "dropbox");
    ASSERT_EQ(opened.size(), 1U) << output;
    EXPECT_EQ(opened.front().value("id", 0), LEVEL_UP_BOX);
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["dbox"][std::to_string(LEVEL_UP_BOX)], false);
}

} // namespace
