// The built client against the development server, played by an input
// script: the sample farm with a zoo story offer whose first task is active,
// after the zoo tutorial's first step. On the home farm the offer's building
// takes the story offer plot, the task is ended from the map and waited for,
// and the answer is applied; a screenshot shows the farm.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int ZOO_OFFER = 700;
constexpr int PLOT_ENTITY = 880;

class ZooStoryOfferScriptTest : public ::testing::Test {
protected:
    ZooStoryOfferScriptTest()
    {
        using devserver_wire::Json;
        EditDataFile(_server.DataFolder() / "static" / "entity.json", [](Json& entities) {
            entities["decor"]["880"] = Json::parse(R"({"id": 880, "#id": "story_offer_object", "type": "decor",
                "wx": 3, "wy": 3, "lvls": {"1": {}}})");
        });
        EditDataFile(_server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["1"]["map"].push_back(Json::array({880, PLOT_ENTITY, 34, 70, 0}));
            player["flash"]["meta2_tutor"] = 1;
            // The sample's other story offers would take the one plot first.
            player.erase("story_actions");
            player["story_actions"]["700"] = Json::parse(R"({"id": 700, "type": "zoo", "tm": 2000000000,
                "reward": {"id": 2, "cnt": 10}, "task": {
                    "1": {"status": "active", "island": 101, "data": {"animal_type": 1}, "its": {"id": 2, "cnt": 3}},
                    "2": {"status": "", "island": 101}}})");
        });
        _server.Start();
    }

    DevServerProcess _server;
    FarmScriptRun _run{"zoo-story-offer"};
};

} // namespace

TEST_F(ZooStoryOfferScriptTest, TheZooTaskIsEndedFromTheHomeFarmAndItsAnswerApplied)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-zoo-story-offer.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 6\nscreenshot " + shot.string() + "\nquit\n", 90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const auto sent = FarmScriptRun::Sent(_server, "story_action_task_end");
    ASSERT_EQ(sent.size(), 1U) << "the building stands and the map chain ends the active task once\n" << output;
    EXPECT_EQ(sent[0]["aid"], ZOO_OFFER);
    EXPECT_EQ(sent[0]["task"], 1);
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "story_action_end").empty()) << "task 2 is still to come";

    const auto record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_actions"]["700"]["task"]["1"]["status"], "end");
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
