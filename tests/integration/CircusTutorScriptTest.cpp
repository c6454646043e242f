// The built client against the development server, played by an input script:
// the sample farm with a story-offer plot of its own (in this test's copy of
// the data) and the circus as the player's one story offer, its tutorial not
// seen. After loading, the circus takes the plot, the camera jumps to it and
// the director and the player exchange three phrases; the player taps the
// circus, hears six more phrases in its window, taps the first poster, and
// the tutorial is stored as shown ("circus_tut" 1). A screenshot of the farm
// dialogue is kept for a person to look at.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class CircusTutorScriptTest : public ::testing::Test {
protected:
    static constexpr int CIRCUS_OFFER = 911;
    static constexpr int PLOT_ENTITY = 1920;
    static constexpr int PLOT = 1185;

    CircusTutorScriptTest()
    {
        using devserver_wire::Json;
        EditDataFile(_server.DataFolder() / "static" / "entity.json", [](Json& entities) {
            entities["decor"][std::to_string(PLOT_ENTITY)] = {{"id", PLOT_ENTITY}, {"#id", "story_offer_object"},
                {"type", "decor"}, {"wx", 2}, {"wy", 2}, {"rotate", "0"}, {"move", "0"}, {"store", "0"}, {"lvls", {{"1", Json::object()}}}};
        });
        EditDataFile(_server.DataFolder() / "static" / "lang_main_en.json", [](Json& texts) {
            texts["entity_" + std::to_string(PLOT_ENTITY)] = "Circus grounds";
        });
        EditDataFile(_server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["1"]["map"].push_back(Json::array({PLOT, PLOT_ENTITY, 27, 79, 0}));
            // The circus is the story offer whose building takes the plot.
            Json circus = player["story_actions"][std::to_string(CIRCUS_OFFER)];
            // The first task's island is still to play: its poster is the way on.
            circus["task"]["1"]["status"] = "";
            player["story_actions"] = Json{{std::to_string(CIRCUS_OFFER), circus}};
            player["flash"].erase("circus_tut");
        });
        _server.Start();
    }

    DevServerProcess _server;
    FarmScriptRun _run{"circus-tutor"};
};

} // namespace

TEST_F(CircusTutorScriptTest, TheFarmWindowAndPosterStepsStoreTheTutorial)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-circus-tutor.png";
    std::filesystem::remove(shot);
    std::string script = "wait-loaded\nwait-ui DialogueWindow\nwait 1\nscreenshot " + shot.string() + "\n";
    for (int phrase = 0; phrase < 3; ++phrase) {
        script += "wait 1\ntap-ui bubble/btnContinue\n";
    }
    script += "wait 2\ntap-cell 27 79\nwait-ui StoryOfferCircusWindow\nwait-ui DialogueWindow\n";
    for (int phrase = 0; phrase < 6; ++phrase) {
        script += "wait 1\ntap-ui bubble/btnContinue\n";
    }
    script += "wait 2\ntap-ui Posters/poster1\nwait-ui StoryOfferCircusPosterWindow\nwait 2\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output, {"--log-level", "debug"});
    ASSERT_EQ(status, 0) << output;

    EXPECT_NE(output.find("run story object focus"), std::string::npos) << output;
    bool stored = false;
    for (const auto& flash : FarmScriptRun::Sent(_server, "flash")) {
        stored = stored || flash["sett"].value("circus_tut", 0) == 1;
    }
    EXPECT_TRUE(stored) << "the settings command stores the tutorial: " << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("circus_tut", 0), 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}
