// The built client against the development server, played by an input
// script: a meta event whose final reward is the ticket of a racing animal.
// Once the event ends on the server, the training base opens on the animal the
// ticket buys: the tiger event when its building is tapped with every task
// taken, the film event right after its last stage is taken.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int TIGER_EVENT = 910;
constexpr int TIGER_TICKET = 1941;
constexpr int FILM_EVENT = 1631;
constexpr int FILM_LAST_STAGE = 3;
constexpr int ELEPHANT_TICKET = 1940;

class MetaEventFinalAnimalScriptTest : public ::testing::Test {
protected:
    // Plays the scenario until the training base shows the animal's name, and
    // checks the event's end on the server and its final reward.
    void PlayToTheAnimal(const std::string& scenario, const std::string& toTheEnd, const std::string& animalName,
        int event, int ticket)
    {
        _server.Start({{"--scenario", scenario}, {}});
        const std::filesystem::path shot = std::filesystem::temp_directory_path() / ("farm-" + scenario + ".png");
        std::filesystem::remove(shot);
        const int status = _run.Play(_server,
            "wait-loaded\n" + toTheEnd + "wait-text sportTitleField " + animalName + "\nwait 1\nscreenshot "
                + shot.string() + "\nquit\n",
            120, _output);
        ASSERT_EQ(status, 0) << _output;

        const auto over = FarmScriptRun::Sent(_server, "story_action_end");
        ASSERT_EQ(over.size(), 1U) << _output;
        EXPECT_EQ(over[0]["id"], event);
        const auto record = FarmScriptRun::SavedRecord(_server);
        EXPECT_EQ(record["story_actions"][std::to_string(event)]["id"], 0) << "the offer is over";
        EXPECT_EQ(record["items"].value(std::to_string(ticket), 0), 1) << "the final reward";
        EXPECT_EQ(_output.find("Unhandled rejection"), std::string::npos) << _output;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"meta-event-final-animal"};
    std::string _output;
};

} // namespace

TEST_F(MetaEventFinalAnimalScriptTest, ATapOnTheTigerEventsBuildingEndsItAndOpensTheTrainingBaseOnTheTiger)
{
    PlayToTheAnimal("story-tiger-final-animal",
        "wait 3\nwait-object story_offer_object\ntap-object story_offer_object\n", "Stripes", TIGER_EVENT, TIGER_TICKET);
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "story_action_task_end").empty());
}

TEST_F(MetaEventFinalAnimalScriptTest, TakingTheFilmEventsLastStageEndsItAndOpensTheTrainingBaseOnTheElephant)
{
    PlayToTheAnimal("story-elephant-final-animal",
        "wait-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 2\n"
        "tap-ui tabRewards\nwait 2\ncheck-window StoryOfferMeta5Window\ntap-ui takeRewardButton\nwait-ui btnOk\nwait 1\ntap-ui btnOk\n",
        "Jumbo", FILM_EVENT, ELEPHANT_TICKET);
    const auto ended = FarmScriptRun::Sent(_server, "story_action_task_end");
    ASSERT_EQ(ended.size(), 1U) << _output;
    EXPECT_EQ(ended[0]["aid"], FILM_EVENT);
    EXPECT_EQ(ended[0]["task"], FILM_LAST_STAGE);
}
