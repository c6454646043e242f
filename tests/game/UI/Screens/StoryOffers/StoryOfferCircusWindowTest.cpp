// The circus window on the game's window controller with the data folder's
// templates: the give hint of the first task, shown once per player, the
// strip's page of each task, the posters that lead on, and the end case that a
// stream of player updates must not replay.

#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"

#include "Core/GameTime.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/DialogueWindow.h"
#include "Static/Bank/UserBank.h"
#include "UI/Screens/Offers/Circus/StoryOfferCircusPosterWindow.h"
#include "UI/Screens/Offers/NewDecorRewardWindow.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferCircusScrollItem.h"
#include "UI/Screens/StoryOffers/StoryOfferCircusWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Cases that run in a loop remove their offer by this id, so the next one does not start with the
// old task statuses.
constexpr int CIRCUS_OFFER = 1576;

// Puts a circus offer with chosen task statuses into the player's data and closes the windows a
// case may leave open. Each test opens the window through its own opener and then steps frames
// until it has drawn.
class StoryOfferCircusWindowTest : public test::StoryOfferWindowFixture {
protected:
    // Task ids follow the list from 1: {"end", "active", ""} makes task 1 done, task 2 with its
    // island passed and task 3 still ahead.
    std::shared_ptr<UserStoryOfferCircus> Circus(const std::vector<std::string>& statuses)
    {
        return PutOffer<UserStoryOfferCircus>(CIRCUS_OFFER, "circus", Tasks(statuses));
    }
    // Names the window types these tests can open. A test that opens another type must add it
    // here, or that window is not covered by this call.
    void CloseAll()
    {
        CloseOpen<StoryOfferCircusWindow, DialogueWindow, NewDecorRewardWindow, ResourcesAlertWindow,
            StoryOfferCircusPosterWindow>();
    }
};

TEST_F(StoryOfferCircusWindowTest, TheGiveHintShowsOnlyForTheFirstTaskWithItsIslandDoneAndOnlyOnce)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Statuses;
        bool AlreadyShown;
        bool Hint;
    };
    for (const Case& c : std::vector<Case>{
             {"first task, island done", {"active", "", ""}, false, true},
             {"first task, island not done", {"", "", ""}, false, false},
             {"second task, island done", {"end", "active", ""}, false, false},
             {"first task, hint already shown", {"active", "", ""}, true, false},
         }) {
        // The flag lives in the player's settings and the first case turns it on, so it is set
        // anew for each case.
        Game::User->Settings->SetWasCircusGiveTutor(c.AlreadyShown);
        Circus(c.Statuses);
        StoryOfferCircusWindow* window = StoryOfferCircusWindow::Of(nullptr);
        ASSERT_NE(window, nullptr) << c.Name;
        Frames(10);
        const bool hand = window->tutorHand.Get() != nullptr;
        // The waiting hint consists of two things, a hand on screen and a callback for the
        // bookmark click, and counts as shown when both are there.
        EXPECT_EQ(hand && window->onBookmarkChangeCallback != nullptr, c.Hint) << c.Name;
        if (c.Hint) {
            // The bookmark click takes the hint to its second stage, where the dialogue line
            // appears.
            window->OnBookmarkClick(StoryOfferCircusWindow::BM_TASKS, true);
            Frames(10);
            DialogueWindow* line = Windows->GetOpenWindow<DialogueWindow>();
            ASSERT_NE(line, nullptr) << c.Name;
            EXPECT_EQ(line->LastText(), "offer_circus_dialog_10");
            // The first close may come while the line is still appearing.
            for (int guard = 0; guard < 10 && Windows->GetOpenWindow<DialogueWindow>() != nullptr; ++guard) {
                // The window is looked up again on each round, so a closed one is never touched,
                // and the limit of 10 rounds keeps a line that will not close from hanging the
                // test.
                Windows->GetOpenWindow<DialogueWindow>()->Close();
                Frames(10);
            }
            Frames(10);
            // The hint is recorded as shown once the line is closed, before the give button is
            // pressed, while the button's callback is still set for the last stage.
            EXPECT_TRUE(Game::User->Settings->WasCircusGiveTutor()) << c.Name;
            EXPECT_NE(window->onTutorGiveClickCallback, nullptr) << "the give button ends the hint";
        }
        CloseAll();
        // Takes the offer away so that the next case puts in its own statuses afresh.
        Game::User->Offers->RemoveOffer(Game::User->Offers->GetById(CIRCUS_OFFER, true));
    }
}

TEST_F(StoryOfferCircusWindowTest, EachTaskHasItsOwnPageOfTheStripInTaskOrder)
{
    Circus({"active", "", ""});
    StoryOfferCircusWindow* window = StoryOfferCircusWindow::Of(nullptr);
    ASSERT_NE(window, nullptr);
    Frames(10);
    ASSERT_EQ(window->scrollItems.size(), 3U);
    // Starts below 0 so that a first page at x = 0 passes; after that each page must lie strictly
    // to the right of the one before.
    float left = -1.0f;
    for (std::size_t i = 0; i < window->scrollItems.size(); ++i) {
        StoryOfferCircusScrollItem* item = window->scrollItems[i];
        ASSERT_NE(item->Data(), nullptr);
        // The index counts from 0 and task ids from 1, so item 0 must hold task 1.
        EXPECT_EQ(item->Data()->Id, static_cast<int>(i) + 1);
        // A page laid over another would show its lock over the other's character.
        const float x = engine::RectTransform::Ensure(item->GetGameObject()).AnchoredPosition().x;
        EXPECT_GT(x, left) << "page " << i + 1 << " stands right of the one before";
        left = x;
    }
    CloseAll();
}

TEST_F(StoryOfferCircusWindowTest, OnlyTheCurrentTasksPosterBeforeItsIslandLeadsToItsPosterWindow)
{
    // Marks the give hint as already shown, so its hand and dialogue do not get in the way of the
    // poster clicks.
    Game::User->Settings->SetWasCircusGiveTutor(true);
    struct Case {
        const char* Name;
        std::vector<std::string> Statuses;
        int Poster;
        bool LeadsOn;
    };
    // With {"end", "", ""} the current task is 2, the first one not done, so poster 2 alone leads
    // on. Once task 2 is "active" its island is behind the player and the same poster does
    // nothing. Poster 5 checks a number beyond the three tasks.
    for (const Case& c : std::vector<Case>{
             {"the current task, its island ahead", {"end", "", ""}, 2, true},
             {"a task done", {"end", "", ""}, 1, false},
             {"a task still to come", {"end", "", ""}, 3, false},
             {"the current task, its island passed", {"end", "active", ""}, 2, false},
             {"a poster with no task", {"end", "", ""}, 5, false},
         }) {
        Circus(c.Statuses);
        StoryOfferCircusWindow* window = StoryOfferCircusWindow::Of(nullptr);
        ASSERT_NE(window, nullptr) << c.Name;
        Frames(10);
        window->OnPosterClick(c.Poster);
        Frames(10);
        EXPECT_EQ(Windows->GetOpenWindow<StoryOfferCircusPosterWindow>() != nullptr, c.LeadsOn) << c.Name;
        // The two windows must swap: the circus is gone exactly when the poster window is open,
        // and stays when the click is ignored.
        EXPECT_EQ(Windows->GetOpenWindow<StoryOfferCircusWindow>() == nullptr, c.LeadsOn) << "the circus gives way: " << c.Name;
        CloseAll();
        Game::User->Offers->RemoveOffer(Game::User->Offers->GetById(CIRCUS_OFFER, true));
    }
}

TEST_F(StoryOfferCircusWindowTest, AShortageOpensTheMissingResourcesForTheTaskAndSendsNothing)
{
    Game::User->Settings->SetWasCircusGiveTutor(true);
    // The offer is given as a data section because this task needs a price, two of item 10, which
    // a plain list of statuses cannot express. Its end lies 600 after the current time, so it is
    // still running.
    nlohmann::ordered_json section{{std::to_string(CIRCUS_OFFER),
        {{"id", CIRCUS_OFFER}, {"type", "circus"}, {"tm", GameTime::Now() + 600},
            {"task", {{"1", {{"status", "active"}, {"island", 100}, {"in_items", {{{"id", 10}, {"cnt", 2}}}}}}}}}}};
    Game::User->Offers->Update(&section, true);
    StoryOfferCircusWindow* window = StoryOfferCircusWindow::Of(nullptr);
    ASSERT_NE(window, nullptr);
    Frames(10);
    // Giving happens on the tasks page, so that page is opened first.
    window->OnBookmarkClick(StoryOfferCircusWindow::BM_TASKS, true);
    Frames(3);
    window->OnGiveClick();
    Frames(5);
    // The shortage must be found before anything is queued; an end action sent here would finish
    // the task without its price.
    EXPECT_EQ(QueuedCount("story_action_task_end"), 0) << "nothing is given without the items";
    ASSERT_NE(Game::User->Bank, nullptr);
    EXPECT_EQ(Game::User->Bank->curRef, "diamonds_circus_task_buy_1");
    EXPECT_NE(Windows->GetOpenWindow<ResourcesAlertWindow>(), nullptr);
    CloseAll();
}

TEST_F(StoryOfferCircusWindowTest, UpdatesDuringTheEndCaseReplayNothingAndTheOfferEndsOnce)
{
    Game::User->Settings->SetWasCircusGiveTutor(true);
    // The last task is still open when the window appears, so the end case starts while the window
    // is watching and not on opening.
    std::shared_ptr<UserStoryOfferCircus> offer = Circus({"end", "end", "active"});
    StoryOfferCircusWindow* window = StoryOfferCircusWindow::Of(nullptr);
    ASSERT_NE(window, nullptr);
    Frames(10);
    // Puts the same offer id in again with all three tasks done, which is the change that sets off
    // the end case.
    Circus({"end", "end", "end"});
    // Sends four updates two frames apart while the end case is under way. The data says "all
    // done" each time, so without a guard each one could start it again.
    for (int i = 0; i < 4; ++i) {
        Game::User->Updated();
        Frames(2);
    }
    Frames(40);
    int rewards = 0;
    // After each reward is closed another update goes out, so a replay would show up as a second
    // reward. The limit of 10 turns an endless replay into a failed count instead of a hang.
    for (int guard = 0; guard < 10; ++guard) {
        NewDecorRewardWindow* reward = Windows->GetOpenWindow<NewDecorRewardWindow>();
        if (reward == nullptr) {
            break;
        }
        ++rewards;
        reward->Close();
        Frames(40);
        Game::User->Updated();
    }
    Frames(40);
    // No reward window at all passes here too; that the offer ends exactly once is proved by the
    // queued action below.
    EXPECT_LE(rewards, 1) << "the arena and the reward play once";
    EXPECT_EQ(QueuedCount("story_action_end"), 1);
    EXPECT_TRUE(window->updateDisabled);
    CloseAll();
}

} // namespace
