// The built client against the development server, played by an input
// script: the sample farm with one meta event whose building stands on the
// story offer plot before the event's introduction. The fifth event talks, opens
// its window and stores its first step after the window's lines; the zoo event
// brings its building in and talks before its window opens. The tiger event
// talks, opens its window on its lines and its paged help, told by its own
// character as the fifth event's is, and stores its first
// step; its introduction seen, it opens its window on the current task after
// loading.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class MetaEventIntroScriptTest : public ::testing::Test {
protected:
    // The plot and the one story offer of that kind, before its introduction.
    void UseEvent(const std::string& scenario) { _server.Start({{"--scenario", scenario}, {}}); }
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
    UseEvent("story-elephant-intro");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-meta5-intro.png";
    std::filesystem::remove(shot);
    const std::string script = "wait-loaded\nwait-ui btnContinue\nwait 1.5\nscreenshot " + shot.string() + "\n"
        + TapLines(3) + "wait 2\n" + TapLines(4) + "wait-text Meta5FrameTutor/Content/Panel/pers Director\nquit\n";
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
    UseEvent("story-zoo-intro");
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

TEST_F(MetaEventIntroScriptTest, TheTigerEventTalksOpensItsWindowAndItsHelpAndStoresStepOne)
{
    UseEvent("story-tiger-intro");
    const std::string script = "wait-loaded\n" + TapLines(4) + "wait-ui StoryOfferMeta6Window\n" + TapLines(2)
        + "wait-text Meta6FrameTutor/Content/Panel/pers Ringmaster\nwait 1\n"
          "tap-ui Meta6FrameTutor/Content/Panel/btnClose\n"
          "wait 3\ncheck-window StoryOfferMeta6Window\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winClose] win : Meta6FrameTutor"), std::string::npos) << output;
    EXPECT_TRUE(Stored("meta6_tutor", 1)) << output;
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}

TEST_F(MetaEventIntroScriptTest, TheTigerEventSeenBeforeOpensItsWindowOnTheCurrentTaskAfterLoading)
{
    UseEvent("story-tiger-return");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-meta6-return.png";
    std::filesystem::remove(shot);
    // No tap: the camera flies to the building and the window opens by itself,
    // its first stage's lines spoken over it.
    const std::string script = "wait-loaded\n" + TapLines(3)
        + "wait-ui Panel/tabs/tabRewards\nwait 1\nscreenshot " + shot.string() + "\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : StoryOfferMeta6Window"), std::string::npos) << output;
    EXPECT_TRUE(Stored("meta6_tutor", 2)) << "the first stage's lines are told once\n" << output;
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
