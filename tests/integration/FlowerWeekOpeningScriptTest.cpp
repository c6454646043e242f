// The built client against the development server, played by an input script:
// each flower-week edition before its first opening ("stp" 0) and a player who
// has not seen its tutorial. Once the farm has loaded, the event character
// walks in to its stand beside the farm's locked land, the player's character
// steps beside it and the two exchange the edition's opening phrases; then the
// event window opens, which starts the event on the server, and the character
// explains it in seven phrases of the same dialogue. Screenshots of the first
// phrase and of the window's tour are kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int WINDOW_PHRASES = 7;

struct Opening {
    const char* Scenario;
    int OfferId;
    int Phrases;
    const char* FirstPhrase;
    const char* Window;
    const char* LastTourPhrase;
};

const Opening OPENINGS[] = {
    {"flower-museum-opening", 1566, 4, "Good day! I keep the town museum.", "OfferWindowFW2", "Time is short: hurry, and good luck!"},
    {"flower-contest-opening", 1567, 5, "Hello, neighbour! The farm beauty contest is near.", "OfferWindowFW3", "Time is short: hurry, and good luck!"},
    {"flower-archaeology-opening", 1568, 4, "Hi! I am Roni, the archaeologist.", "OfferWindowFW4", "Time is short: hurry, and good luck!"},
    {"flower-zoo-opening", 1569, 5, "Hello! I look after the zoo.", "OfferWindowFW5", "Time is short: hurry, and good luck!"},
    {"flower-new-year-opening", 1570, 3, "Ho ho ho! The holidays are coming.", "OfferWindowFW6", "Happy New Year and good luck!"},
};

class FlowerWeekOpeningScriptTest : public ::testing::TestWithParam<Opening> {};

std::string OpeningName(const ::testing::TestParamInfo<Opening>& info)
{
    std::string name;
    for (const char* c = info.param.Scenario; *c != '\0'; ++c) {
        if (*c != '-') {
            name += *c;
        }
    }
    return name;
}

} // namespace

TEST_P(FlowerWeekOpeningScriptTest, TheCharacterWalksInTalksAndItsWindowStartsTheEventAndTellsOfIt)
{
    const Opening& opening = GetParam();
    DevServerProcess server;
    server.Start({{"--scenario", opening.Scenario}, {}});
    FarmScriptRun run{opening.Scenario};
    const std::filesystem::path talk
        = std::filesystem::temp_directory_path() / ("farm-" + std::string(opening.Scenario) + "-talk.png");
    const std::filesystem::path tour
        = std::filesystem::temp_directory_path() / ("farm-" + std::string(opening.Scenario) + "-tour.png");
    std::filesystem::remove(talk);
    std::filesystem::remove(tour);
    std::string script = "wait-loaded\nwait-text bubble/txtPhrase " + std::string(opening.FirstPhrase) + "\nwait 1\nscreenshot "
        + talk.string() + "\n";
    for (int phrase = 0; phrase < opening.Phrases; ++phrase) {
        script += "wait 1\ntap-ui bubble/btnContinue\n";
    }
    script += "wait-ui " + std::string(opening.Window) + "\nwait 1\nscreenshot " + tour.string() + "\n";
    for (int phrase = 0; phrase < WINDOW_PHRASES; ++phrase) {
        if (phrase == WINDOW_PHRASES - 1) {
            // The tour's last phrase; a missing one would leave this wait to the end of the run.
            script += "wait-text bubble/txtPhrase " + std::string(opening.LastTourPhrase) + "\n";
        }
        script += "wait 1\ntap-ui bubble/btnContinue\n";
    }
    script += "wait 2\nquit\n";
    std::string output;
    const int status = run.Play(server, script, 120, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(output.find("No path find"), std::string::npos) << "the character reaches its stand: " << output;
    const auto steps = FarmScriptRun::Sent(server, "actionstep");
    ASSERT_EQ(steps.size(), 1u) << "opening the window starts the event: " << output;
    EXPECT_EQ(steps[0].value("aid", 0), opening.OfferId);
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
    EXPECT_EQ(output.find("Promise Exception"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(talk));
    EXPECT_TRUE(std::filesystem::exists(tour));
}

INSTANTIATE_TEST_SUITE_P(Editions, FlowerWeekOpeningScriptTest, ::testing::ValuesIn(OPENINGS), OpeningName);
