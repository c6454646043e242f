// The fifth meta event's window on the game's window controller with the data
// folder's templates: the hand on the go-to button only while the island waits
// to be started, the layers and the replica at set-up, and the reward window
// that comes before a task's end.

#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"

#include "Tutors/Events/Meta5Tutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/Meta5/Meta5WindowPageMain.h"
#include "UI/Screens/Offers/Meta5/Meta5WindowPageRewards.h"
#include "UI/Screens/StoryOffers/Meta5RewardWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the fifth meta event's window for different mixes of task statuses, tutorial step and
// building, and reads back the hand, the stage animations, the replica bubble and the rewards
// page. Event() replaces all offers with one fresh event and must run before Open(), which builds
// the window from it. The last test follows a reward from the tab click through the take button to
// the reward window, whose closing lets the task end request out. Handles and page references come
// from the open window, so they are fetched anew in each round.
constexpr int META5_OFFER = 1572;

class StoryOfferMeta5WindowTest : public test::StoryOfferWindowFixture {
protected:
    ~StoryOfferMeta5WindowTest() override { CloseAll(); }

    // `building` puts the event's building on the farm, which makes the tutorial object.
    std::shared_ptr<UserStoryOfferMeta5> Event(
        const std::vector<std::string>& statuses, bool tutorRun = true, bool building = true)
    {
        Game::User->Offers->All.clear();
        auto offer = PutOffer<UserStoryOfferMeta5>(META5_OFFER, "elephant", Tasks(statuses, 102));
        if (offer != nullptr) {
            // The tutorial object and the stored tutorial step are set independently. That allows
            // a tutorial which has been played while the building is not on the farm.
            offer->Tutor = building ? std::make_shared<Meta5Tutor>() : nullptr;
            Game::User->Settings->SetMeta5TutorStep(tutorRun ? 1 : 0);
        }
        return offer;
    }
    StoryOfferMeta5Window* Open() { return Settled(StoryOfferMeta5Window::Of()); }
    void CloseAll() { CloseOpen<StoryOfferMeta5Window, Meta5RewardWindow>(); }
    // The bubble is hidden by its scale, 0 against 1, so its active flag would tell nothing here.
    // The x axis stands for the whole scale.
    static float BubbleScale(const Meta5WindowPageMain& page) { return page.replicaBubble->GetTransform().LocalScale().x; }
};

TEST_F(StoryOfferMeta5WindowTest, AHandPointsAtTheGoToButtonOnlyWhileTheIslandWaitsToBeStarted)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Statuses;
        bool IslandStarted;
        bool Hand;
    };
    // Three things must hold for the hand to appear: a task is left, no reward is waiting, and the
    // island of task 2 has not been started. Each of the other rows breaks one of them.
    const std::vector<Case> cases = {
        {"the next island waits", {"end", "", ""}, false, true},
        {"a reward waits", {"end", "active", ""}, false, false},
        {"the island is started", {"end", "", ""}, true, false},
        {"all complete", {"end", "end", "end"}, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        auto offer = Event(test.Statuses);
        ASSERT_NE(offer, nullptr);
        if (UserStory* story = offer->GetTaskById(2)->UserStory()) {
            // Written in both cases, so the island's status comes from the row and not from
            // whatever the story held before.
            story->StoryProgress.UpdateStatus(test.IslandStarted ? "active" : "");
        }
        StoryOfferMeta5Window* window = Open();
        ASSERT_NE(window, nullptr);
        // A copy of the handle is kept because the page goes away with the window. The handle can
        // still be asked afterwards whether the hand is alive.
        const engine::Handle<TutorHand> hand = window->pageMain->tutorHand;
        EXPECT_EQ(hand.IsAlive(), test.Hand);
        CloseAll();
        // Ten frames leave time for the closed window's objects to be destroyed before the handle
        // is asked.
        Frames(10);
        EXPECT_FALSE(hand.IsAlive()) << "the window's close takes its hand away";
    }
}

TEST_F(StoryOfferMeta5WindowTest, EachTabSaysWhichPageItOpens)
{
    ASSERT_NE(Event({"end", "active", ""}), nullptr);
    StoryOfferMeta5Window* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->tabs.size(), 2U);
    for (const auto& tab : window->tabs) {
        ASSERT_TRUE(tab.buttonTab);
        const auto* image = tab.buttonTab->GetGameObject().GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->GetSprite());
        const std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath);
        // The optional must hold a value before Label is read from it, so this is an ASSERT and
        // stops the test.
        ASSERT_TRUE(standIn.has_value());
        EXPECT_FALSE(standIn->Label.empty()) << tab.buttonTab->GetGameObject().Name() << " shows a blank tile";
    }
}

TEST_F(StoryOfferMeta5WindowTest, TheLayersAndTheReplicaShowTheStageAtSetUp)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Statuses;
        bool TutorRun;
        std::string Stage;
        bool Replica;
        bool Building = true;
    };
    // The stage counts the tasks at "end": one gives st_1 and three give st_3, while an "active"
    // task 2 adds nothing yet. The replica needs a played tutorial, a task left to do and no
    // waiting reward. The last row shows that it goes by the stored tutorial step, as it appears
    // without the tutorial object too.
    const std::vector<Case> cases = {
        {"before the tutorial", {"end", "", ""}, false, "st_1", false},
        {"on the island of task 2", {"end", "", ""}, true, "st_1", true},
        {"the reward of task 2 waits", {"end", "active", ""}, true, "st_1", false},
        {"all complete", {"end", "end", "end"}, true, "st_3", false},
        {"tutorial played, building not on the farm", {"end", "", ""}, true, "st_1", true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        ASSERT_NE(Event(test.Statuses, test.TutorRun, test.Building), nullptr);
        StoryOfferMeta5Window* window = Open();
        ASSERT_NE(window, nullptr);
        const Meta5WindowPageMain& page = *window->pageMain;
        // The back, the producer and the frames are separate skeletons that have to show the same
        // stage together.
        for (const auto& layer : {page.backAnim, page.producerAnim, page.framesAnim}) {
            EXPECT_EQ(SkeletonGraphicPlay::Current(layer.Get()), test.Stage);
        }
        EXPECT_FLOAT_EQ(BubbleScale(page), test.Replica ? 1.0f : 0.0f);
        if (test.Replica) {
            // Looks for the key within the text, so other words or markup around it do not matter.
            EXPECT_NE(page.producerReplica->GetText().find("meta5_producer_replica1"), std::string::npos)
                << page.producerReplica->GetText();
        }
        CloseAll();
    }
}

TEST_F(StoryOfferMeta5WindowTest, TheTaskEndsOnlyAfterItsRewardWindowCloses)
{
    auto offer = Event({"end", "active", ""});
    StoryOfferMeta5Window* window = Open();
    ASSERT_NE(window, nullptr);
    auto* rewards = dynamic_cast<Meta5WindowPageRewards*>(window->tabs[1].page.Get());
    ASSERT_NE(rewards, nullptr);
    window->tabs[1].buttonTab->onClick().OnNext(engine::Unit{});
    Frames(30);
    // Pages count from 0, so page 1 is the waiting reward of task 2. The 30 frames before this let
    // the page open and scroll there.
    ASSERT_EQ(rewards->snapScroller->CurrentPage(), 1);
    EXPECT_NE(rewards->rewardDesc->GetText().find("meta5_reward_desc2"), std::string::npos) << rewards->rewardDesc->GetText();
    rewards->takeRewardButton->onClick().OnNext(engine::Unit{});
    Frames(10);
    Meta5RewardWindow* reward = Windows->GetOpenWindow<Meta5RewardWindow>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Task, offer->GetTaskById(2));
    EXPECT_NE(reward->rewardName->GetText().find("meta5_item2"), std::string::npos) << reward->rewardName->GetText();
    EXPECT_EQ(reward->IconPath(), "img/meta5/rewards/reward_2");
    // Taking the reward opens its window and nothing more. If the request went out at this point,
    // the task would end while the player is still looking at the reward.
    EXPECT_FALSE(WasQueued("story_action_task_end")) << "not before the reward window closes";
    reward->Close();
    // Closing the reward window is what sends the request, and the event's own window closes along
    // with it.
    Frames(20);
    EXPECT_TRUE(WasQueued("story_action_task_end"));
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta5Window>(), nullptr);
}

} // namespace
