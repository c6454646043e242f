// The built client against the development server, played by an input
// script: the sample farm with the tortoise event before its opening, its
// sport camp on the story offer plot. Between the bars the coach and the
// player speak three lines; then a hand points at the sport camp, whose tap
// moves the event on to its first task's intro on the server.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int TORTOISE_OFFER = 1630;
constexpr int TORTOISE_PLOT_UID = 1190;
constexpr int TORTOISE_PLOT_ENTITY = 880;

class TortoiseStartTutorScriptTest : public ::testing::Test {
protected:
    TortoiseStartTutorScriptTest()
    {
        using devserver_wire::Json;
        EditDataFile(_server.DataFolder() / "static" / "entity.json", [](Json& entities) {
            entities["decor"]["880"] = Json::parse(R"({"id": 880, "#id": "story_offer_object", "type": "decor",
                "wx": 3, "wy": 3, "lvls": {"1": {}}})");
        });
        EditDataFile(_server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["1"]["map"].push_back(Json::array({TORTOISE_PLOT_UID, TORTOISE_PLOT_ENTITY, 22, 66, 0}));
            player["flash"].erase("meta4_tutor");
            // The sample's other story offers would take the one plot first.
            player.erase("story_actions");
            Json tasks = Json::object();
            for (int task = 1; task <= 5; ++task) {
                tasks[std::to_string(task)] = Json::parse(R"({"status": "", "island": 101})");
            }
            player["story_actions"]["1630"] = Json{{"id", TORTOISE_OFFER}, {"type", "tortoise"}, {"tm", 2000000000}, {"task", tasks}};
        });
        _server.Start();
    }

    DevServerProcess _server;
    FarmScriptRun _run{"tortoise-start-tutor"};
};

} // namespace

TEST_F(TortoiseStartTutorScriptTest, TheLinesBetweenTheBarsEndWithAHandOnTheSportCampWhoseTapStartsTheEvent)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-tortoise-start-tutor.png";
    std::filesystem::remove(shot);
    std::string script = "wait-loaded\nwait-ui topPart\n";
    for (int line = 0; line < 3; ++line) {
        script += "wait-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 1\n";
    }
    script += "wait 1\nscreenshot " + shot.string() + "\ntap-cell 21 65\nwait 3\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const auto sent = FarmScriptRun::Sent(_server, "flash");
    bool moved = false;
    for (auto call : sent) {
        moved = moved || call["sett"].value("meta4_tutor", 0) == 10;
    }
    EXPECT_TRUE(moved) << "the tap stores the first task's intro at once\n" << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("meta4_tutor", 0), 10);
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
