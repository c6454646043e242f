// The built client against the development server, played by an input script:
// the HUD's settings button opens the settings, the music switch turns the
// music off, and a notification switched off in the notification settings is
// saved by the server a few quiet seconds later, and one locked below the
// player's level names its level on a held press; the music and sound switches
// stop the farm's tracks and start them again.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SettingsScriptTest : public ::testing::Test {
protected:
    SettingsScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"settings"};
};

TEST_F(SettingsScriptTest, MusicOffAndANotificationOffAreKeptByTheServer)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                            "tap-ui buttons/btnSettings\nwait 1\n"
                            "tap-ui topButtonsContainer/musicOnBtn\nwait 1\n"
                            "tap-ui notifyContainer/notifyBtn\nwait 1\n"
                            "tap-ui content/notify_12/toggle\nwait 7\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["flash"].value("music", -1), 0) << output;
    EXPECT_EQ(record["notif"]["12"].value("en", -1), 0) << output;
    EXPECT_EQ(record["notif"]["15"].value("en", -1), 1) << "untouched";
    EXPECT_EQ(record["notif_tm"].value("sh", -1), 8) << "the hours as they were";
}

// The sample's special offers need level 20: holding a press on their greyed
// row says so, and the hint goes a while after the release.
TEST_F(SettingsScriptTest, ALockedNotificationSaysWhichLevelUnlocksIt)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                            "tap-ui buttons/btnSettings\nwait 1\n"
                            "tap-ui notifyContainer/notifyBtn\nwait 1\n"
                            "wait-ui content/notify_21\npress 500 350\n"
                            "wait-text TextHint/text From level 20\n"
                            "release 500 350\nwait 3\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
}

// The settings' privacy policy and terms texts open their addresses in the browser.
TEST_F(SettingsScriptTest, ThePrivacyPolicyAndTheTermsOpenTheirAddresses)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                            "tap-ui buttons/btnSettings\nwait 1\n"
                            "tap-ui privPolText\nwait 0.5\n"
                            "tap-ui liceseText\nwait 0.5\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::size_t privacy = output.find("[SystemBrowser] Open https://farm.example.com/privacy");
    const std::size_t terms = output.find("[SystemBrowser] Open https://farm.example.com/terms");
    ASSERT_NE(privacy, std::string::npos) << output;
    ASSERT_NE(terms, std::string::npos) << output;
    EXPECT_LT(privacy, terms) << "in the order they were tapped";
}

// The advert choices button asks the advert SDK's consent for its privacy
// options form (this build has none, so the stand-in only logs the call).
TEST_F(SettingsScriptTest, TheAdvertChoicesButtonAsksForThePrivacyOptionsForm)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                            "tap-ui buttons/btnSettings\nwait 1\n"
                            "tap-ui consentBtn\nwait 0.5\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[GoogleMobileAdsConsentController] Privacy options form"), std::string::npos) << output;
}

// Off stops a track and forgets it, so on starts the farm's track anew; a
// switch that did not reach the sound manager, or a stop that kept the name,
// would leave one start of each.
TEST_F(SettingsScriptTest, TheMusicAndSoundSwitchesStopTheFarmsTracksAndStartThemAgain)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                            "tap-ui buttons/btnSettings\nwait 1\n"
                            "tap-ui topButtonsContainer/musicOnBtn\nwait 0.5\n"
                            "tap-ui topButtonsContainer/musicOffBtn\nwait 0.5\n"
                            "tap-ui topButtonsContainer/soundOnBtn\nwait 0.5\n"
                            "tap-ui topButtonsContainer/soundOffBtn\nwait 1\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const auto count = [&output](const std::string& line) {
        std::size_t found = 0;
        for (std::size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1)) {
            ++found;
        }
        return found;
    };
    EXPECT_EQ(count("Play music sound/music_ambience/background_music_loop"), 2U) << output;
    EXPECT_EQ(count("Play atmosphere sound/music_ambience/ambience_loop"), 2U) << output;
}

} // namespace
