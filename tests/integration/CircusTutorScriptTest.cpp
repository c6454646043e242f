// The built client against the development server, played by an input script:
// the sample scenario "circus", the farm with a story-offer plot of its own and
// the circus as the player's one story offer, its tutorial not seen. After
// loading, the circus takes the plot, the camera jumps to it and the director
// and the player exchange three phrases; the player taps the
// circus, hears six more phrases in its window, finds its tabs, help and
// close buttons locked, taps the first poster, and
// the tutorial is stored as shown ("circus_tut" 1). A screenshot of the farm
// dialogue is kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

class CircusTutorScriptTest : public ::testing::Test {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=circus scripts/run".
    CircusTutorScriptTest() { _server.Start({{"--scenario", "circus"}, {}}); }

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
    // The window stays locked for the poster: its tab, help and close buttons do nothing.
    script += "wait 2\ntap-ui Panel/Bookmarks/tasks\nwait 0.5\ntap-ui Panel/BtnHelp\nwait 0.5\ntap-ui Panel/btnClose\nwait 1\n";
    script += "tap-ui Posters/poster1\nwait-ui StoryOfferCircusPosterWindow\nwait 2\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output, {"--log-level", "debug"});
    ASSERT_EQ(status, 0) << output;

    EXPECT_NE(output.find("run story object focus"), std::string::npos) << output;
    EXPECT_EQ(output.find("win : StoryOfferCircusHelpWindow"), std::string::npos) << "help is locked: " << output;
    bool stored = false;
    for (const auto& flash : FarmScriptRun::Sent(_server, "flash")) {
        stored = stored || flash["sett"].value("circus_tut", 0) == 1;
    }
    EXPECT_TRUE(stored) << "the settings command stores the tutorial: " << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("circus_tut", 0), 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The stock sample's circus, whose first task waits for its items with its
// island done: the poster the lesson would point at opens nothing, so after
// the window's six phrases the lesson ends, the give hint's hand points at the
// tasks tab and the window closes by its button and by the back key. The
// circus icon is tapped again after each close: a window left open covers it.
TEST(CircusStockTutorScriptTest, AfterItsPhrasesTheCircusWindowLetsThePlayerOnAndOut)
{
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run{"circus-stock-tutor"};
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-circus-stock-hand.png";
    std::filesystem::remove(shot);
    const std::string openCircus =
        hud_offers::TapIcon("panelLeft", "StoryOfferIconCircus") + "wait-ui StoryOfferCircusWindow\nwait 1\n";
    std::string script = "wait-loaded\nwait 2\n" + openCircus + "wait-ui DialogueWindow\n";
    for (int phrase = 0; phrase < 6; ++phrase) {
        script += "wait 1\ntap-ui bubble/btnContinue\n";
    }
    script += "wait 2\nscreenshot " + shot.string() + "\ntap-ui Bookmarks/tasks\nwait-ui DialogueWindow\nwait 1\n"
              "tap-ui bubble/btnContinue\nwait 2\ntap-ui btnClose\nwait 1\n"
        + openCircus + "key Escape\nwait 1\n" + openCircus + "quit\n";
    std::string output;
    const int status = run.Play(server, script, 120, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value flash = FarmScriptRun::SavedRecord(server)["flash"];
    EXPECT_EQ(flash.value("circus_tut", 0), 1) << "the lesson ended with its phrases";
    EXPECT_EQ(flash.value("circus_give_tut", 0), 1) << "the tasks tab's hint was followed";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// A scenario name is a file name of the sample's: one that is not plain words,
// names no file, or names one whose patch does not apply, leaves the
// "server" settings no object or gives a web farm no code stops the server
// before it listens.
TEST(SampleScenarioStartTest, ANameThatIsNotAScenarioOfTheSampleStopsTheServer)
{
    for (const char* name : {"../player", "Circus", "no-such-scenario", "broken", "broken-server", "server-no-object",
             "web-farm-no-code", "web-farm-broken"}) {
        DevServerProcess server;
        std::ofstream(server.DataFolder() / "scenarios" / "broken.json")
            << R"({"player": [{"op": "remove", "path": "/no_such_section"}]})";
        std::ofstream(server.DataFolder() / "scenarios" / "broken-server.json")
            << R"({"server": [{"op": "remove", "path": "/no_such_setting"}]})";
        std::ofstream(server.DataFolder() / "scenarios" / "server-no-object.json")
            << R"({"server": [{"op": "replace", "path": "", "value": 2}]})";
        std::ofstream(server.DataFolder() / "scenarios" / "web-farm-no-code.json") << R"({"web_farm": {"sn": "ok"}})";
        std::ofstream(server.DataFolder() / "scenarios" / "web-farm-broken.json")
            << R"({"web_farm": {"code": "1", "sn": "ok", "player": [{"op": "remove", "path": "/no_such_section"}]}})";
        EXPECT_THROW(server.Start({{"--scenario", name}, {}}), std::runtime_error) << name;
    }
}
