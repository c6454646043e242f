// The built client against the development server, played by an input script:
// the sample player holds chicken feed; once a drag has brought the chicken
// pen into sight, a tap on it opens its animals panel, and two taps on the
// panel's food feed two hens ("contrstrt" twice), which then eat. The pen's
// bubble then shows food for the hungry hen; a tap on it opens the panel again
// and the last feed goes to her. A tap on the grass closes the panel each
// time. The server's saved record follows, and a screenshot shows the pen
// once the panel has closed. With no food held and the food offer giving food
// away, the panel's food wears the free mark and a tap on it offers that food;
// the same holds for the boost once the pen's pump has no charge left. With
// no food and only the offer's advert, the bubble shows the advert; with a
// hen that has laid, it shows the eggs, which the panel's collect takes.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class PenFeedScriptTest : public ::testing::Test {
protected:
    static constexpr int CHICKEN_FOOD = 30;
    static constexpr int EGG_CONTRACT = 4;

    PenFeedScriptTest()
    {
        // Three chicken food: one for each hen.
        _server.Start({{"--scenario", "buildings-chicken-food"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"pen-feed"};
};

TEST_F(PenFeedScriptTest, ThePensPanelAndThenItsBubbleFeedTheHensThatTheServerSetsEating)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "pen-feed-eating.png";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\n"
        "drag-cells 18 68 25 70 0.5\nwait 1\n"
        "tap-cell 17 73\nwait-ui AnimalsPanel/feed\nwait 1\n"
        "tap-ui AnimalsPanel/feed\nwait 0.5\ntap-ui AnimalsPanel/feed\nwait 1\n"
        "tap-cell 19 82\nwait-ui DoubleItemAdBubble/second\nwait 1\n"
        "tap-ui DoubleItemAdBubble/second\nwait-ui AnimalsPanel/feed\nwait 1\n"
        "tap-ui AnimalsPanel/feed\nwait 1\n"
        "tap-cell 19 82\nwait 1.5\n"
        "screenshot " + shot.string() + "\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : AnimalsPanel"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "contrstrt"), 3)
        << "two hens fed through the panel, the third through the bubble: " << ::testing::PrintToString(commands);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(CHICKEN_FOOD), -1), 0);
    int eating = 0;
    for (const auto& slot : record["maps"]["1"]["objects"]["3"].value("slot", engine::json::Value::array())) {
        eating += slot.value("cid", 0) == EGG_CONTRACT ? 1 : 0;
    }
    EXPECT_EQ(eating, 3) << record.dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The client against the development server on a README scenario.
struct ScenarioRun {
    ScenarioRun(const char* scenario, const char* name) : run(name) { server.Start({{"--scenario", scenario}, {}}); }

    DevServerProcess server;
    FarmScriptRun run;
};

// Taps the pen, waits for the tool's mark, then taps the tool; a screenshot of each.
std::string MarkThenTap(const std::string& tool, const std::string& mark, const std::string& shots)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    return "wait-loaded\nwait 2\n"
           "drag-cells 18 68 25 70 0.5\nwait 1\n"
           "tap-cell 17 73\nwait-ui AnimalsPanel/" + tool + "/" + mark + "\nwait 1\n"
           "screenshot " + (dir / (shots + "-panel.png")).string() + "\n"
           "tap-ui AnimalsPanel/" + tool + "\nwait 2\n"
           "screenshot " + (dir / (shots + "-alert.png")).string() + "\nquit\n";
}

TEST(PenOfferScriptTest, WithoutFoodThePanelsFoodWearsTheOffersFreeMarkAndATapOffersIt)
{
    ScenarioRun pen("buildings-chicken-food-free", "pen-free-food");
    std::string output;
    const int status = pen.run.Play(pen.server, MarkThenTap("feed", "_feedFreeAlarm", "pen-free-food"), 60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : ResourcesAlertOfferWindow"), std::string::npos) << output;
    EXPECT_EQ(output.find("Can't get BuyTimePositions item"), std::string::npos) << "the window asks only the offer's slots";
    EXPECT_TRUE(FarmScriptRun::Sent(pen.server, "contrstrt").empty()) << "no hen eats without food";
}

// No food held, and the food offer's first five for an advert (point 7) that
// the test partner serves: the pen's bubble shows the advert, and a tap on it
// opens the panel as a tap on the pen does.
TEST(PenOfferScriptTest, WithoutFoodTheBubbleShowsTheFoodOffersAdvertAndATapOnItOpensThePanel)
{
    ScenarioRun pen("buildings-chicken-food-advert", "pen-food-advert");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "pen-food-advert-bubble.png";
    std::string output;
    const int status = pen.run.Play(pen.server,
        "wait-loaded\nwait 2\n"
        "drag-cells 18 68 25 70 0.5\nwait 1\n"
        "tap-cell 17 73\nwait-ui AnimalsPanel/feed\nwait 1\n"
        "tap-cell 19 82\nwait-ui DoubleItemAdBubble/ad\nwait 1\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui DoubleItemAdBubble/ad\nwait-ui AnimalsPanel/feed\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    const std::string opened = "[panelOpen] panel : AnimalsPanel";
    std::size_t opens = 0;
    for (std::size_t at = output.find(opened); at != std::string::npos; at = output.find(opened, at + 1)) {
        ++opens;
    }
    EXPECT_EQ(opens, 2u) << "the pen's tap, then the bubble's";
    EXPECT_TRUE(FarmScriptRun::Sent(pen.server, "contrstrt").empty()) << "no hen eats without food";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// A hen has laid: the pen's bubble shows the eggs before anything else, a tap
// on it opens the panel, and its collect takes the eggs ("contrend" once).
TEST(PenOfferScriptTest, ALaidHensEggsShowOnTheBubbleAndThePanelsCollectTakesThem)
{
    ScenarioRun pen("buildings-chicken-eggs", "pen-eggs");
    std::string output;
    const int status = pen.run.Play(pen.server,
        "wait-loaded\nwait 2\n"
        "drag-cells 18 68 25 70 0.5\nwait 1\n"
        "tap-cell 17 73\nwait-ui AnimalsPanel/collect\nwait 1\n"
        "tap-cell 19 82\nwait-ui DoubleItemAdBubble/first\nwait 1\n"
        "tap-ui DoubleItemAdBubble/first\nwait-ui AnimalsPanel/collect\nwait 1\n"
        "tap-ui AnimalsPanel/collect\nwait 1.5\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(FarmScriptRun::Sent(pen.server, "contrend").size(), 1u) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(pen.server);
    for (const auto& slot : record["maps"]["1"]["objects"]["3"].value("slot", engine::json::Value::array())) {
        EXPECT_EQ(slot.value("cid", 0), 0) << "the eggs were taken: " << record["maps"]["1"]["objects"]["3"].dump();
    }
}

// The pen draws on the pump house, which has no charge left; a hen eats.
TEST(PenOfferScriptTest, WithoutChargesThePanelsBoostWearsTheOffersFreeMarkAndATapOffersIt)
{
    ScenarioRun pen("buildings-pen-boost", "pen-boost");
    std::string output;
    const int status = pen.run.Play(pen.server, MarkThenTap("boost", "_boostFreeAlarm", "pen-boost"), 60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : ResourcesAlertOfferWindow"), std::string::npos) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(pen.server, "contrspeedup").empty()) << "no charge: nothing is sped up";
}

} // namespace
