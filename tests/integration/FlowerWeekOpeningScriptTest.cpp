// The built client against the development server, played by an input script:
// the museum flower week before its first opening ("stp" 0) and a player who
// has not seen its tutorial. Once the farm has loaded, the keeper walks in to
// her stand beside the farm's locked land, the player's character steps beside
// her and the two exchange four phrases; then the event window opens, which
// starts the event on the server, and the keeper explains it in seven phrases
// of the same dialogue. Screenshots of the first phrase and of the window's
// tour are kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int MUSEUM_WEEK = 1566;
constexpr int OPENING_PHRASES = 4;
constexpr int WINDOW_PHRASES = 7;

} // namespace

TEST(FlowerWeekOpeningScriptTest, TheKeeperWalksInTalksAndHerWindowStartsTheEventAndTellsOfIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "flower-museum-opening"}, {}});
    FarmScriptRun run{"flower-museum-opening"};
    const std::filesystem::path talk = std::filesystem::temp_directory_path() / "farm-flower-museum-opening-talk.png";
    const std::filesystem::path tour = std::filesystem::temp_directory_path() / "farm-flower-museum-opening-tour.png";
    std::filesystem::remove(talk);
    std::filesystem::remove(tour);
    std::string script = "wait-loaded\nwait-text bubble/txtPhrase Good day! I keep the town museum.\nwait 1\nscreenshot "
        + talk.string() + "\n";
    for (int phrase = 0; phrase < OPENING_PHRASES; ++phrase) {
        script += "wait 1\ntap-ui bubble/btnContinue\n";
    }
    script += "wait-ui OfferWindowFW2\nwait 1\nscreenshot " + tour.string() + "\n";
    for (int phrase = 0; phrase < WINDOW_PHRASES; ++phrase) {
        if (phrase == WINDOW_PHRASES - 1) {
            // The tour's last phrase; a missing one would leave this wait to the end of the run.
            script += "wait-text bubble/txtPhrase Good luck!\n";
        }
        script += "wait 1\ntap-ui bubble/btnContinue\n";
    }
    script += "wait 2\nquit\n";
    std::string output;
    const int status = run.Play(server, script, 120, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(output.find("No path find"), std::string::npos) << "the keeper reaches her stand: " << output;
    const auto steps = FarmScriptRun::Sent(server, "actionstep");
    ASSERT_EQ(steps.size(), 1u) << "opening the window starts the event: " << output;
    EXPECT_EQ(steps[0].value("aid", 0), MUSEUM_WEEK);
    EXPECT_NE(output.find("[winOpen] win : OfferWindowFW2"), std::string::npos) << output;
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
    EXPECT_EQ(output.find("Promise Exception"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(talk));
    EXPECT_TRUE(std::filesystem::exists(tour));
}
