// The built client against the development server, played by an input
// script: the sample farm with one meta event whose building stands on the
// story offer plot before the event's introduction. The fifth event talks, opens
// its window and stores its first step after the window's lines; the zoo event
// brings its building in and talks before its window opens.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int META_PLOT_UID = 1191;
constexpr int META_PLOT_ENTITY = 880;

class MetaEventIntroScriptTest : public ::testing::Test {
protected:
    // The plot and the one story offer of that type, before its introduction.
    void UseEvent(int id, const std::string& type, const std::string& tutorKey)
    {
        using devserver_wire::Json;
        EditDataFile(_server.DataFolder() / "static" / "entity.json", [](Json& entities) {
            entities["decor"]["880"] = Json::parse(R"({"id": 880, "#id": "story_offer_object", "type": "decor",
                "wx": 3, "wy": 3, "lvls": {"1": {}}})");
        });
        EditDataFile(_server.DataFolder() / "player.json", [&](Json& player) {
            player["maps"]["1"]["map"].push_back(Json::array({META_PLOT_UID, META_PLOT_ENTITY, 22, 66, 0}));
            player["flash"].erase(tutorKey);
            player.erase("story_actions");
            Json tasks = Json::object();
            for (int task = 1; task <= 3; ++task) {
                tasks[std::to_string(task)] = Json{{"status", task == 1 ? "active" : ""}, {"island", 101}};
            }
            player["story_actions"][std::to_string(id)]
                = Json{{"id", id}, {"type", type}, {"tm", 2000000000}, {"task", tasks}};
        });
        _server.Start();
    }
    static std::string TapLines(int count)
    {
        std::string script;
        for (int line = 0; line < count; ++line) {
            script += "wait-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 0.5\n";
        }
        return script;
    }
    bool Stored(const std::string& key, int value) const
    {
        for (auto call : FarmScriptRun::Sent(_server, "flash")) {
            if (call["sett"].value(key, -1) == value) {
                return true;
            }
        }
        return false;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"meta-event-intro"};
};

} // namespace

TEST_F(MetaEventIntroScriptTest, TheFifthEventTalksOpensItsWindowAndStoresStepOneAfterTheWindowsLines)
{
    UseEvent(1631, "elephant", "meta5_tutor");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-meta5-intro.png";
    std::filesystem::remove(shot);
    const std::string script = "wait-loaded\nwait-ui btnContinue\nwait 1.5\nscreenshot " + shot.string() + "\n"
        + TapLines(3) + "wait 2\n" + TapLines(4) + "wait 2\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(Stored("meta5_tutor", 1)) << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("meta5_tutor", 0), 1);
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}

TEST_F(MetaEventIntroScriptTest, TheZooEventsStartTalksBeforeItsWindowAndStoresNothingYet)
{
    UseEvent(1632, "zoo", "meta2_tutor");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-zoo-intro.png";
    std::filesystem::remove(shot);
    const std::string script = "wait-loaded\nwait-ui btnContinue\nwait 1.5\nscreenshot " + shot.string() + "\n"
        + TapLines(5) + "wait 2\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_FALSE(Stored("meta2_tutor", 1)) << "step 1 waits for the help screen's close\n" << output;
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
