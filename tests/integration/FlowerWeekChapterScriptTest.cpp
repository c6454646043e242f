// The built client against the development server, played by an input script:
// the archaeology flower week at its first week's last day, done. Taking the
// day brings the week's prize; the window then closes, the date spot on the
// farm grows a stage with the camera on it, the archaeologist and the player's
// character, parked beside him, speak the first chapter's three phrases, and
// the event's window opens again on the next week.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

constexpr int ARCHAEOLOGY_WEEK = 1568;
constexpr const char* WINDOW_OPENED = "[winOpen] win : OfferWindowFW4";

} // namespace

TEST(FlowerWeekChapterScriptTest, TheArchaeologistsFirstChapterGrowsHisSpotTalksAndReopensTheWindow)
{
    DevServerProcess server;
    server.Start({{"--scenario", "flower-archaeology-week-end"}, {}});
    FarmScriptRun run{"flower-archaeology-week-end"};
    std::string script = "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
        + "wait 2\ntap-ui TaskButton\nwait-ui YouGotItemsWindow\nwait 1\ntap-ui getRwdBtn\n"
          "wait-ui OfferFlowersWeekRewardWindow\nwait 1\ntap-ui BtnOk\n"
          "wait-text bubble/txtPhrase The first part of the place is ready!\n";
    for (int phrase = 0; phrase < 3; ++phrase) {
        script += "wait 1\ntap-ui bubble/btnContinue\n";
    }
    script += "wait-ui OfferWindowFW4\nwait 1\nquit\n";
    std::string output;
    const int status = run.Play(server, script, 90, output);
    ASSERT_EQ(status, 0) << output;

    const auto claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_FALSE(claims.empty()) << output;
    EXPECT_EQ(claims.front().value("aid", 0), ARCHAEOLOGY_WEEK);
    const std::size_t first = output.find(WINDOW_OPENED);
    ASSERT_NE(first, std::string::npos) << output;
    EXPECT_NE(output.find(WINDOW_OPENED, first + 1), std::string::npos) << "the chapter reopens the window: " << output;
    EXPECT_EQ(output.find("No path find"), std::string::npos) << output;
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
