// The airship fair's tutorial on the stock sample, whose player has not seen
// it, against the development server: the HUD's airship button opens the
// fair's rating with page 1; its load button opens the airship window, where
// pages 2 to 4 follow in place; page 4's send button brings page 5 over the
// rating, whose button ends the tutorial and tells the server "pvp2Tutor" 1.

#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// How often the log tells that a window of that class opened.
int PvpTutorOpenings(const std::string& output, const std::string& window)
{
    const std::string line = "[winOpen] win : " + window + "\n";
    int count = 0;
    for (std::size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + line.size())) {
        ++count;
    }
    return count;
}

TEST(PvpTutorScriptTest, TheLoadButtonOfTheFirstPageLeadsThroughTheAirshipPagesToTheSavedEnd)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("",
        "wait-loaded\nwait 2\ntap-ui btnAirship\nwait-ui PVPAirshipWindowTutor\nwait 1\n"
        "tap-ui btnLoad\nwait 2\n"
        // Pages 2 and 3 go on with the next button, page 4 once something is loaded and sent.
        "tap-ui nextBtn\nwait 1\ntap-ui nextBtn\nwait 1\ntap-ui plus\nwait 1\ntap-ui SendBtn\nwait 2\n"
        "tap-ui nextBtn\nwait 2\nquit\n",
        60);
    const std::string& output = played.Output;
    ASSERT_EQ(played.Status, 0) << output;
    EXPECT_EQ(PvpTutorOpenings(output, "PvpAirshipWindow"), 1) << output;
    EXPECT_EQ(PvpTutorOpenings(output, "PVPAirshipWindowTutor"), 3) << "page 1, pages 2 to 4 in place, page 5";
    EXPECT_EQ(played.Flash.value("pvp2Tutor", 0), 1) << played.Flash.dump();
}

} // namespace
