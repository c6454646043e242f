// The fifth and sixth meta events' tutorials: each stage's chapter plays once,
// from the stored step on, and stores the step after it; the portraits are
// preloaded only on the player's farm; the introduction on the home farm, and
// the input and cut scene it gives back however it ends.

#include "game/Tutors/Events/MetaTutorFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Tutors/Events/Meta5Tutor.h"
#include "Tutors/Events/Meta6Tutor.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Offers/UserStoryOfferMeta6.h"

#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ELEPHANT = 1631;
constexpr int TIGER = 1632;

class MetaStageTutorTest : public test::MetaTutorFixture {
protected:
    // The chapter of that stage from the stored step; the keys said.
    std::vector<std::string> PlayStage(MetaStageTutor& tutor, int step, int stage)
    {
        // Writes the step through the tutorial itself, so each call starts from a known step
        // whatever an earlier chapter stored.
        tutor.SaveTutorStep(step);
        engine::Promise<void> played = tutor.TutorWindow(stage);
        std::vector<std::string> said = DismissLines();
        // The promise must resolve for silent stages too, or a caller waiting for the chapter
        // would never go on.
        EXPECT_TRUE(played.IsResolved());
        return said;
    }
    // A map without the deferreds component counts as having no cut scene.
    static bool InCutScene(const std::string& key)
    {
        const auto* deferreds = Game::Map()->GetMapComponent<MapDeferredsComponent>();
        return deferreds != nullptr && deferreds->HasCutSceneKey(key);
    }
};

TEST_F(MetaStageTutorTest, AStagesChapterPlaysFromTheStoredStepOnAndStoresTheStepAfterIt)
{
    struct Case {
        const char* Name;
        int Step;
        int Stage;
        std::vector<std::string> Said;
        int StepAfter;
    };
    // A stage below the step changes nothing; any other stores stage + 1. From step 1, stage 5
    // says only its own two lines, skips chapters 2 to 4 and stores 6. Stages 0 and 7 have no
    // lines here but still move the step, to 1 and 8.
    const std::vector<Case> cases = {
        {"a stage below the step", 3, 2, {}, 3},
        {"the stage of the step", 3, 3, {"meta5_tutor_3_1", "meta5_tutor_3_2"}, 4},
        {"a later stage", 1, 5, {"meta5_tutor_5_1", "meta5_tutor_5_2"}, 6},
        {"stage 0 before the introduction", 0, 0, {}, 1},
        {"a stage without a chapter", 2, 7, {}, 8},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Meta5Tutor tutor;
        EXPECT_EQ(PlayStage(tutor, test.Step, test.Stage), test.Said);
        // Read both from the tutorial and from the user's settings: the two must agree, as the
        // step has to outlive this tutorial object.
        EXPECT_EQ(tutor.GetTutorStep(), test.StepAfter);
        EXPECT_EQ(Game::User->Settings->Meta5TutorStep(), test.StepAfter);
    }
}

TEST_F(MetaStageTutorTest, TheSameStageTwicePlaysItsChapterOnce)
{
    Meta6Tutor tutor;
    EXPECT_EQ(PlayStage(tutor, 2, 2).size(), 3u);
    // The first play stored 3, and that value is passed back in, so stage 2 now lies below the
    // step and stays silent.
    EXPECT_TRUE(PlayStage(tutor, tutor.GetTutorStep(), 2).empty());
    EXPECT_EQ(Game::User->Settings->Meta6TutorStep(), 3);
}

TEST_F(MetaStageTutorTest, TheSixthEventsChaptersHaveThreeThreeThreeTwoAndOneLines)
{
    Meta6Tutor tutor;
    std::vector<std::size_t> counts;
    for (int chapter = 1; chapter <= 5; ++chapter) {
        // The chapter number serves as step and stage alike, so each chapter is just due when it
        // is played.
        const std::vector<std::string> said = PlayStage(tutor, chapter, chapter);
        counts.push_back(said.size());
        // Stops the test before front() is called on an empty vector.
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.front(), "meta6_tutor_" + std::to_string(chapter) + "_1");
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{3, 3, 3, 2, 1}));
}

TEST_F(MetaStageTutorTest, ThePortraitsArePreloadedOnlyOnThePlayersFarm)
{
    const std::string portrait = DialogueWindow::GetIconName("rejiser_joy");
    // Registers a sprite under the portrait's name so that a preload has something to find.
    // Without it the portrait could be absent for a reason that has nothing to do with the map.
    engine::Resources::Add(portrait, engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"joy", {64, 64}})));
    auto& cache = AssetsManager::Create().Loader->Cache;
    Game::MapLoader->UnloadCurrentMap().Done();
    Frames(2);
    {
        Meta5Tutor offTheFarm;
        Frames(5);
    }
    // Has to be read before the farm is loaded, because the second tutorial is expected to put the
    // same portrait into this cache.
    EXPECT_FALSE(cache.contains(portrait));

    LoadFarm(R"({"map": [[70, 800, 26, 66, 0]]})");
    Meta5Tutor onTheFarm;
    Frames(5);
    EXPECT_TRUE(cache.contains(portrait));
}

TEST_F(MetaStageTutorTest, TheIntroductionTalksOpensTheWindowAndStoresStepOneAfterTheWindowsLines)
{
    // The step must be 0 before the offer is added, since the offer starts the introduction while
    // it is being added.
    Game::User->Settings->SetMeta5TutorStep(0);
    auto offer = Offer<UserStoryOfferMeta5>(ELEPHANT, "elephant", {"", "", ""});
    ASSERT_NE(offer->Tutor, nullptr);
    EXPECT_TRUE(offer->Tutor->IsAlreadyActive()) << "started by its offer";
    EXPECT_EQ(DismissLines(3, 400),
        (std::vector<std::string>{"meta5_tutor_start_1", "meta5_tutor_start_2", "meta5_tutor_start_3"}));
    // Closes three of the window's four lines and leaves the fourth open. That is the last moment
    // at which step 0 can be seen; closing the fourth stores 1.
    EXPECT_EQ(DismissLines(3), (std::vector<std::string>{"meta5_tutor_window_1", "meta5_tutor_window_2", "meta5_tutor_window_3"}));
    EXPECT_EQ(Game::User->Settings->Meta5TutorStep(), 0) << "not before the window's last line";
    EXPECT_EQ(DismissLines(1), std::vector<std::string>{"meta5_tutor_window_4"});
    EXPECT_EQ(Game::User->Settings->Meta5TutorStep(), 1);
    EXPECT_TRUE(InCutScene(std::string(Meta5Tutor::KEY))) << "until the player closes the window";
}

TEST_F(MetaStageTutorTest, AnOpeningThatStopsMidwayUnlocksTheInputAndEndsTheCutScene)
{
    Game::User->Settings->SetMeta6TutorStep(0);
    auto offer = Offer<UserStoryOfferMeta6>(TIGER, "tiger", {"", "", ""});
    ASSERT_NE(offer->Tutor, nullptr);
    ASSERT_NE(Building(), nullptr);
    // The building goes before any line has been dismissed, so the introduction loses its target
    // at the very start.
    Building()->RemoveFromParent();
    Frames(60);
    EXPECT_FALSE(Locked(std::string(Meta6Tutor::KEY)));
    EXPECT_FALSE(InCutScene(std::string(Meta6Tutor::KEY)));
    EXPECT_TRUE(Line().empty());
    // Step 0 is kept, so an introduction that broke off does not count as seen.
    EXPECT_EQ(Game::User->Settings->Meta6TutorStep(), 0);
}

} // namespace
