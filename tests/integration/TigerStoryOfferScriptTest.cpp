// The built client against the development server, played by an input
// script: the sample farm with the sixth meta event whose every task was
// taken, its building on the story offer plot. A tap on the building ends the
// offer on the server, and the answer (the final reward, the offer gone) is
// applied.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int TIGER_OFFER = 910;
constexpr int CRYSTALS = 2;

class TigerStoryOfferScriptTest : public ::testing::Test {
protected:
    TigerStoryOfferScriptTest()
    {
        // The event's introduction was seen long ago and every task is taken.
        _server.Start({{"--scenario", "story-tiger-done"}, {}});
        _crystals = ReadDataFile(_server.DataFolder() / "player.json")["items"].value(std::to_string(CRYSTALS), 0);
    }

    DevServerProcess _server;
    FarmScriptRun _run{"tiger-story-offer"};
    int _crystals = 0;
};

} // namespace

TEST_F(TigerStoryOfferScriptTest, ATapOnTheBuildingOfATakenEventEndsItOnTheServer)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-tiger-story-offer.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 3\nwait-object story_offer_object\ntap-object story_offer_object\nwait 3\nscreenshot " + shot.string() + "\nquit\n", 90, output);
    ASSERT_EQ(status, 0) << output;

    const auto sent = FarmScriptRun::Sent(_server, "story_action_end");
    ASSERT_EQ(sent.size(), 1U) << output;
    EXPECT_EQ(sent[0]["id"], TIGER_OFFER);
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "story_action_task_end").empty());

    const auto record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_actions"][std::to_string(TIGER_OFFER)]["id"], 0) << "the offer is over";
    EXPECT_EQ(record["items"][std::to_string(CRYSTALS)], _crystals + 10) << "the final reward";
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
