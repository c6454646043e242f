// The built client against the development server, played by an input script:
// the sample farm's flower event before its first opening ("stp" 0) and a
// player who has not seen its tutorial. After loading, the flower girl walks
// in and she and the player's character exchange six phrases; the player taps
// her, which starts the event on the server and opens its window, where she
// explains its parts in seven lines, her head beside each; the tutorial is
// then stored as shown ("fw_tut" 1). Screenshots of the walk-in and of a lifted window part are
// kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int FLOWER_EVENT = 504;

class FlowersTutorScriptTest : public ::testing::Test {
protected:
    FlowersTutorScriptTest()
    {
        _server.Start({{"--scenario", "rewards-flower-tutorial"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"flowers-tutor"};
};

} // namespace

TEST_F(FlowersTutorScriptTest, TheGirlWalksInTalksAndAfterHerTapTheWindowTourStoresTheTutorial)
{
    const std::filesystem::path walk = std::filesystem::temp_directory_path() / "farm-flowers-tutor-walk.png";
    const std::filesystem::path lifted = std::filesystem::temp_directory_path() / "farm-flowers-tutor-lifted.png";
    std::filesystem::remove(walk);
    std::filesystem::remove(lifted);
    std::string script = "wait-loaded\nwait 2\nscreenshot " + walk.string() + "\nwait-ui DialogueWindow\n";
    for (int phrase = 0; phrase < 6; ++phrase) {
        script += "wait 1\ntap-ui bubble/btnContinue\n";
    }
    // The camera followed her walk in and stays on her: she is tapped where she stands.
    script += "wait 2\ntap-cell 33 81\nwait-ui LineTutorWindow\n";
    // Her head has no art in the sample: its tile names her beside her line.
    script += "wait-text Clips/BottomLeft/Image Flora\n";
    // Until its prompt shows, two seconds on, a tap on her line is held back.
    script += "wait 1\ntap 300 640\nwait 0.3\nwait-text Clips/BottomLeft/Text This is my flower calendar.\n";
    // A tap on the dark back, in the corner that no lifted part covers, ends each line; the second lifts the pots.
    for (int line = 0; line < 7; ++line) {
        script += "wait 1\n";
        if (line == 1) {
            script += "screenshot " + lifted.string() + "\n";
        }
        script += "tap 1270 710\n";
    }
    // The last hand rests on the go button of the day still to be done.
    script += "wait-ui BtnGo/TutorHand/hand\nwait 2\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output, {"--log-level", "debug"});
    ASSERT_EQ(status, 0) << output;

    EXPECT_NE(output.find("run Flower Girl focus"), std::string::npos) << output;
    EXPECT_EQ(output.find("No path find to point (33, 81)"), std::string::npos) << "she walks in along her road: " << output;
    const auto steps = FarmScriptRun::Sent(_server, "actionstep");
    ASSERT_EQ(steps.size(), 1u) << "her tap starts the event: " << output;
    EXPECT_EQ(steps[0].value("aid", 0), FLOWER_EVENT);
    bool stored = false;
    for (const auto& flash : FarmScriptRun::Sent(_server, "flash")) {
        stored = stored || flash["sett"].value("fw_tut", 0) == 1;
    }
    EXPECT_TRUE(stored) << "the settings command stores the tutorial: " << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("fw_tut", 0), 1);
    EXPECT_TRUE(std::filesystem::exists(walk));
    EXPECT_TRUE(std::filesystem::exists(lifted));
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
