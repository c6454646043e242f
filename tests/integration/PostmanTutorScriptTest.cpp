// The built client against the development server, played by an input script
// through the second estate's postman tutorial. On "account-estate-postman-tutorial"
// (nothing seen) the staged postman walks in with the young couple and says
// his three lines, read with the dialogue's Continue; the welcome is then
// stored as the tutorial's first step ("es2_pstmn" 1) and the next step waits
// for a telegram. On "account-estate-postman-helicopter" (the telegram step
// done, a telegram held, the helicopter and the estate on the farm) the player
// gives the helicopter its order, speeds it up and collects the first estate
// puzzle's pieces, which ends the helicopter step; a tap on the estate ends
// the tutorial. Screenshots are kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The values of "es2_pstmn" the client stored, in the order it sent them.
std::vector<int> StoredSteps(const DevServerProcess& server)
{
    std::vector<int> steps;
    for (const auto& flash : FarmScriptRun::Sent(server, "flash")) {
        if (const int step = flash["sett"].value("es2_pstmn", -1); step >= 0) {
            steps.push_back(step);
        }
    }
    return steps;
}

class PostmanTutorScriptTest : public ::testing::Test {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=NAME scripts/run".
    void StartScenario(const char* scenario) { _server.Start({{"--scenario", scenario}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"postman-tutor"};
};

TEST_F(PostmanTutorScriptTest, TheWelcomesThreeLinesStoreItsFirstStep)
{
    StartScenario("account-estate-postman-tutorial");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "postman-tutor-welcome.png";
    std::filesystem::remove(shot);
    std::string script = "wait-loaded\nwait-text DialogueWindow Good morning! I bring a letter from the old estate.\nwait 1\n"
                         "screenshot " + shot.string() + "\n";
    for (const char* line : {"A letter for us? Let me read it!",
             "The estate waits for its new owners. Send me telegrams and I will tell them you are coming."}) {
        script += "tap-ui bubble/btnContinue\nwait-text DialogueWindow " + std::string(line) + "\nwait 1\n";
    }
    script += "tap-ui bubble/btnContinue\nwait 6\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("es2_pstmn", -1), 1) << "the welcome is the first step";
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

// The hand leads from the order card to the running order's speed-up; the
// step ends only once the collected pieces complete the first puzzle (nine),
// and the last step only on the tap on the estate.
TEST_F(PostmanTutorScriptTest, TheHelicoptersOrderCompletesTheFirstPuzzleAndATapOnTheEstateEndsTheTutorial)
{
    StartScenario("account-estate-postman-helicopter");
    const std::filesystem::path panel = std::filesystem::temp_directory_path() / "postman-tutor-helicopter-panel.png";
    const std::filesystem::path estate = std::filesystem::temp_directory_path() / "postman-tutor-estate.png";
    std::filesystem::remove(panel);
    std::filesystem::remove(estate);
    const std::string script =
        "wait-loaded\nwait-text DialogueWindow The helicopter flies goods to the estate. Give it an order.\nwait 1\n"
        "tap-ui bubble/btnContinue\nwait 2\ntap-object helicopter\nwait-ui contract0/icon/TutorHand\nwait 1\n"
        "tap-ui contracts/contract0\nwait-ui speedupButton/TutorHand\nwait 1\nscreenshot " + panel.string() + "\n"
        "tap-ui activeSlot/speedupButton\nwait 0.3\ntap-ui activeSlot/speedupButton\n"
        "wait-text DialogueWindow The helicopter brings puzzle pieces back. Collect the first picture.\nwait 1\n"
        "tap-ui bubble/btnContinue\nwait 2\ntap-object helicopter\nwait 8\n"
        "screenshot " + estate.string() + "\ntap-cell 42 78\nwait 3\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 180, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("130", 0), 9) << "the order's drop is the first puzzle's nine pieces";
    EXPECT_EQ(StoredSteps(_server), (std::vector<int>{3, 4})) << "the helicopter step, then the estate step: " << output;
    EXPECT_EQ(record["flash"].value("es2_pstmn", -1), 4);
    EXPECT_TRUE(render_test::Image(panel).Loaded()) << panel;
    EXPECT_TRUE(render_test::Image(estate).Loaded()) << estate;
}

} // namespace
