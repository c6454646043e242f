// The built client against the development server, played by an input
// script: the sample farm with the tortoise event before its opening, its
// sport camp on the story offer plot. Between the bars the coach and the
// player speak three lines; then a hand points at the sport camp, whose tap
// moves the event on to its first task's intro on the server.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class TortoiseStartTutorScriptTest : public ::testing::Test {
protected:
    TortoiseStartTutorScriptTest()
    {
        // The sample's other story offers, which would take the one plot first, are gone.
        _server.Start({{"--scenario", "story-tortoise-intro"}, {}});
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
