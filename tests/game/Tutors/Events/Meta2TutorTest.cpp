// The zoo event's tutorial on the home farm: the start that goes on without an
// arrival animation, the first key's line and the closing lines each at their
// own step only, and a second tutorial made while one runs, which has no offer
// to speak of.

#include "game/Tutors/Events/MetaTutorFixture.h"

#include "Tutors/Events/Meta2Tutor.h"
#include "User/Offers/UserStoryOfferMeta2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ZOO = 1633;

class Meta2TutorTest : public test::MetaTutorFixture {
protected:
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
        EXPECT_EQ(Step(), test.StepAfter) << "stored before the line";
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
    const std::vector<Case> cases = {
        {"step 2", 2, {"end", "end"}, 0, 2},
        {"a task left", 3, {"end", "active"}, 0, 3},
        {"all done at step 3", 3, {"end", "end"}, 5, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Game::User->Offers->All.clear();
        auto zoo = Zoo(test.Step, test.Statuses);
        ASSERT_NE(zoo->Tutor, nullptr);
        EXPECT_FALSE(zoo->Tutor->offer.expired());
        const engine::Promise<void> played = zoo->Tutor->TutorFinal();
        const std::vector<std::string> said = DismissLines();
        EXPECT_EQ(said.size(), test.Lines);
        EXPECT_EQ(Step(), test.StepAfter);
        EXPECT_TRUE(played.IsResolved());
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
    Game::User->Settings->Set(Meta2Tutor::KEY, 3, false);
    Meta2Tutor second;
    EXPECT_TRUE(second.offer.expired());
    second.TutorZoo();
    const engine::Promise<void> final = second.TutorFinal();
    EXPECT_TRUE(final.IsResolved());
    EXPECT_EQ(Step(), 3);
}

} // namespace
