// The zoo event's tutorial: the start on the home farm that goes on without an
// arrival animation, the first key's line and the closing lines each at their
// own step only, the zoo's camera and lines as the offer plays them when the
// zoo loads, and a second tutorial made while one runs, which has no offer.

#include "game/Tutors/Events/MetaTutorFixture.h"

#include "Tutors/Events/Meta2Tutor.h"
#include "IsoEngine/IsoViewPort.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Offers/UserStoryOfferMeta2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ZOO = 1633;

class Meta2TutorTest : public test::MetaTutorFixture {
protected:
    // Stores the step first, because adding the offer makes the tutorial, and at step 0 the offer
    // starts it in the same go. The statuses become tasks numbered from 1: {"end", "active"} gives
    // task 1 "end" on island 100 and task 2 "active" on island 101.
    std::shared_ptr<UserStoryOfferMeta2> Zoo(int step, const std::vector<std::string>& statuses)
    {
        Game::User->Settings->Set(Meta2Tutor::KEY, step, false);
        return Offer<UserStoryOfferMeta2>(ZOO, "zoo", statuses);
    }
    static int Step() { return Game::User->Settings->ZooTutorStep(); }
};

TEST_F(Meta2TutorTest, TheFirstKeysLineShowsOnlyBeforeStepTwo)
{
    struct Case {
        int Step;
        std::vector<std::string> Said;
        int StepAfter;
    };
    // Steps 0 and 1 both jump to 2, so the line cannot come twice. Steps 2 and 3 say nothing and
    // keep their value, so a late first key never moves the tutorial back.
    const std::vector<Case> cases = {
        {0, {"meta2_tutor_window_2"}, 2},
        {1, {"meta2_tutor_window_2"}, 2},
        {2, {}, 2},
        {3, {}, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Step);
        Game::User->Settings->Set(Meta2Tutor::KEY, test.Step, false);
        Meta2Tutor tutor;
        const engine::Promise<void> shown = tutor.TutorWindowFirstKeyFinded();
        // No frame has run since the call, so the step must be written inside the call itself. A
        // step written only after the line would still read 0 or 1 here in the first two cases.
        EXPECT_EQ(Step(), test.StepAfter) << "stored before the line";
        // For the silent cases this waits out about 200 frames, so an empty list means that no
        // line came in that time.
        EXPECT_EQ(DismissLines(), test.Said);
        EXPECT_TRUE(shown.IsResolved());
    }
}

TEST_F(Meta2TutorTest, TheClosingLinesPlayOnlyAtStepThreeWithEveryTaskComplete)
{
    struct Case {
        const char* Name;
        int Step;
        std::vector<std::string> Statuses;
        std::size_t Lines;
        int StepAfter;
    };
    // Each of the first two cases breaks one condition, the step or the tasks, and the last one
    // meets both. Only that one says the five lines and moves the step from 3 to 4.
    const std::vector<Case> cases = {
        {"step 2", 2, {"end", "end"}, 0, 2},
        {"a task left", 3, {"end", "active"}, 0, 3},
        {"all done at step 3", 3, {"end", "end"}, 5, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Every case uses the same offer id, so the list is emptied first; each case then starts
        // from its own statuses.
        Game::User->Offers->All.clear();
        auto zoo = Zoo(test.Step, test.Statuses);
        ASSERT_NE(zoo->Tutor, nullptr);
        // The tutorial holds its offer weakly. It must be the offer's own tutorial here, since one
        // without an offer would stay silent and the last case would fail.
        EXPECT_FALSE(zoo->Tutor->offer.expired());
        const engine::Promise<void> played = zoo->Tutor->TutorFinal();
        const std::vector<std::string> said = DismissLines();
        EXPECT_EQ(said.size(), test.Lines);
        EXPECT_EQ(Step(), test.StepAfter);
        EXPECT_TRUE(played.IsResolved());
        // Two of the three cases say nothing, and front() or back() on an empty vector is
        // undefined.
        if (!said.empty()) {
            EXPECT_EQ(said.front(), "meta2_tutor_end_1");
            EXPECT_EQ(said.back(), "meta2_tutor_end_5");
        }
    }
}

TEST_F(Meta2TutorTest, WithoutAnArrivalAnimationTheStartShowsTheBuildingAndTalksOn)
{
    auto zoo = Zoo(0, {"", ""});
    ASSERT_NE(zoo->Tutor, nullptr);
    EXPECT_TRUE(zoo->Tutor->IsAlreadyActive()) << "started by its offer at step 0";
    // Waits up to 400 frames, twice the usual limit, and leaves the line open, so the DismissLines
    // call below still finds it and records it first.
    ASSERT_EQ(WaitForLine(400), "meta2_tutor_start_1");
    EXPECT_FALSE(Locked(std::string(Meta2Tutor::KEY))) << "free for the lines";
    EXPECT_EQ(DismissLines(5), (std::vector<std::string>{"meta2_tutor_start_1", "meta2_tutor_start_2",
                                         "meta2_tutor_start_3", "meta2_tutor_start_4", "meta2_tutor_start_5"}));
    ASSERT_NE(Building(), nullptr);
    EXPECT_FLOAT_EQ(Building()->Alpha(), 1.0f);
}

TEST_F(Meta2TutorTest, ASecondTutorMadeWhileOneRunsHasNoOfferAndItsLaterPartsDoNothing)
{
    auto zoo = Zoo(0, {"end", "end"});
    ASSERT_NE(zoo->Tutor, nullptr);
    ASSERT_TRUE(zoo->Tutor->IsAlreadyActive());
    // Step 3 with both tasks at "end" is just the state in which the closing lines play for a
    // tutorial that has its offer. The missing offer is therefore the only thing that keeps the
    // second one silent.
    Game::User->Settings->Set(Meta2Tutor::KEY, 3, false);
    Meta2Tutor second;
    EXPECT_TRUE(second.offer.expired());
    second.TutorZoo();
    const engine::Promise<void> final = second.TutorFinal();
    EXPECT_TRUE(final.IsResolved());
    // Closing lines that did play would have left step 4.
    EXPECT_EQ(Step(), 3);
}

TEST_F(Meta2TutorTest, OnTheZooTheCameraGoesToTheTasksAviaryAndTheLinesComeOnlyAtStepTwoWithAnAviaryUnlocked)
{
    struct Case {
        const char* Name;
        int Step;
        bool Unlocked;
        std::size_t Lines;
        int StepAfter;
    };
    // The lines need step 2 and an unlocked aviary together. The first case lacks the aviary, the
    // second has it but is past the step, and the third says two lines and goes from 2 to 3.
    const std::vector<Case> cases = {
        {"step 2, no aviary unlocked", 2, false, 0, 2},
        {"step 3", 3, true, 0, 3},
        {"step 2, the aviary unlocked", 2, true, 2, 3},
    };
    // Task 1 names animal type 1, which the fixture's static data ties to entity 1095, the lemur
    // aviary that LoadZoo places as object 1190. Task 2 carries no animal data.
    const nlohmann::ordered_json tasks = nlohmann::ordered_json::parse(
        R"({"task": {"1": {"status": "end", "island": 101, "data": {"animal_type": 1}}, "2": {"status": "", "island": 101}}})");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Game::User->Offers->All.clear();
        // A tutorial still running from the case before would leave the new one without an offer,
        // so all of them are freed before the next is made.
        AbstractTutor::FreeAllTutors();
        // The case before ends on the zoo, while the tutorial has to be made on the home farm. The
        // first case is there already and skips this.
        if (!Game::Map()->IsFarm()) {
            // Back home offline, without the area change's answer.
            const std::shared_ptr<GameNetwork> network = Game::Network;
            Game::Network.reset();
            LoadFarm(R"({"map": [[70, 800, 26, 66, 0]]})");
            Game::Network = network;
        }
        Game::User->Settings->Set(Meta2Tutor::KEY, test.Step, false);
        // The status list stays empty because the "task" object in the extra record replaces
        // whatever the helper builds from it.
        auto zoo = Offer<UserStoryOfferMeta2>(ZOO, "zoo", {}, tasks);
        ASSERT_NE(zoo->Tutor, nullptr) << "made on the home farm";
        // A fresh expedition for each case keeps an aviary unlocked in one from counting in the
        // next.
        Game::User->Expedition = std::make_shared<UserExpedition>();
        if (test.Unlocked) {
            Game::User->Expedition->UnlockAviary(1);
        }
        // The offer plays the zoo part once the zoo's windows are done.
        LoadZoo(true);
        const std::vector<std::string> said = DismissLines(-1, 100);
        Frames(30);
        const MapObject* aviary = Game::Map()->GetById(LEMUR_AVIARY_ID);
        ASSERT_NE(aviary, nullptr);
        const IsoCell centre = Game::Map()->ViewPort->CenterPoint();
        // The distance is the sum of both axes. With the aviary at (9, 15), a centre of (11, 17)
        // gives 2 + 2 = 4 and passes, while (12, 17) gives 5 and fails. It is checked in all three
        // cases, so the camera must move even when no line follows.
        EXPECT_LE(std::abs(centre.x - aviary->Position().x) + std::abs(centre.y - aviary->Position().y), 4)
            << "the camera goes to the lemur aviary";
        EXPECT_EQ(said.size(), test.Lines);
        EXPECT_EQ(Step(), test.StepAfter);
    }
}

} // namespace
