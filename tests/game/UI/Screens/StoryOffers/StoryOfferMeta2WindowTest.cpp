// The zoo event's window on the game's window controller with the data
// folder's templates: where the car stands, the key a complete task holds and
// the aviary it unlocks, and the notice whose go button stops a waiting chain.

#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/Meta2/Meta2AviaryOpeningWindow.h"
#include "UI/Screens/Offers/Meta2/Meta2FrameItem.h"
#include "UI/Screens/StoryOffers/Meta2AcademyOpeningWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta2Window.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

// Puts a zoo event into the user data, opens its window on the real window controller, clicks by
// pushing into the buttons' click streams and steps frames until the effect can be read. Zoo() has
// to come before Open(), because the window is built from the offer and the tutorial step that
// Zoo() leaves in Game::User. Which aviaries are unlocked is kept apart in the expedition data and
// Zoo() does not touch it, so a test that needs a certain set writes it first. Results are read
// from the frames' states, the name of the playing animation, the queued requests and the windows
// still open.
constexpr int ZOO_OFFER = 1573;
constexpr int FIRST_ANIMAL = 40;

class StoryOfferMeta2WindowTest : public test::StoryOfferWindowFixture {
protected:
    // A failed ASSERT leaves the test body early, so closing here still happens then. The derived
    // destructor runs before the fixture's own, while the members CloseAll() works with still
    // exist.
    ~StoryOfferMeta2WindowTest() override { CloseAll(); }

    // The zoo event with these task statuses, in id order from 1, each with an animal kind of its own.
    std::shared_ptr<UserStoryOfferMeta2> Zoo(const std::vector<std::string>& statuses, bool tutorDone = true)
    {
        // Tests call this once per case, so the offers of the case before are dropped first and
        // the new event stands alone.
        Game::User->Offers->All.clear();
        nlohmann::ordered_json tasks = Tasks(statuses, 101);
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            // Tasks are keyed by id from 1 while the index runs from 0: the third task has key "3"
            // and animal 42.
            tasks[std::to_string(i + 1)]["data"] = {{"animal_type", FIRST_ANIMAL + static_cast<int>(i)}};
        }
        auto zoo = PutOffer<UserStoryOfferMeta2>(ZOO_OFFER, "zoo", tasks);
        Game::User->Settings->SetZooTutorStep(tutorDone ? 1 : 0);
        return zoo;
    }
    StoryOfferMeta2Window* Open(bool bubble = true) { return Settled(StoryOfferMeta2Window::Of(bubble)); }
    void CloseAll() { CloseOpen<Meta2AcademyOpeningWindow, Meta2AviaryOpeningWindow, StoryOfferMeta2Window>(); }
    // One state per frame in the order of Items. Comparing the whole vector with six expected
    // states therefore checks the number of frames as well.
    static std::vector<Meta2FrameItem::State> States(const StoryOfferMeta2Window& window)
    {
        std::vector<Meta2FrameItem::State> states;
        for (const auto& item : window.Items) {
            states.push_back(item->state);
        }
        return states;
    }
    // The car has no position to read here; the name of the animation on the back skeleton tells
    // where it stands, "st_2" for the second stop.
    static std::string Car(const StoryOfferMeta2Window& window) { return SkeletonGraphicPlay::Current(window.backAnim.Get()); }
};

using State = Meta2FrameItem::State;

TEST_F(StoryOfferMeta2WindowTest, TheCarStandsWhereTheEventIsAndOnlyAWaitingTaskGetsTheBubble)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Statuses;
        bool TutorDone;
        std::string Car;
        std::vector<State> States;
    };
    // The bubble on the frame of the task whose key is due; none on the others.
    const auto bubbleOn = [](std::size_t frame) {
        // The frame index counts from 0, so bubbleOn(1) marks the frame of task 2.
        std::vector<State> states(6, State::None);
        states[frame] = State::NeedKey;
        return states;
    };
    // With one task at "end" the car is at st_2 and the due frame is index 1. An "active" task 2
    // leaves the car there but takes the bubble away. Before the tutorial the car is still at st_0
    // although frame 0 already asks for its key.
    const std::vector<Case> cases = {
        {"before the tutorial", {"", "", "", "", "", ""}, false, "st_0", bubbleOn(0)},
        {"on the island of task 2", {"end", "", "", "", "", ""}, true, "st_2", bubbleOn(1)},
        {"the reward of task 2 waits", {"end", "active", "", "", "", ""}, true, "st_2", std::vector<State>(6, State::None)},
        {"all complete", {"end", "end", "end", "end", "end", "end"}, true, "st_6", std::vector<State>(6, State::None)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Animals 40 to 45 are unlocked up front. A complete task whose aviary is still locked
        // would show HasKey on its frame and spoil the expected states.
        for (int animal = FIRST_ANIMAL; animal < FIRST_ANIMAL + 6; ++animal) {
            Game::User->Expedition->UnlockAviaries[animal] = true;
        }
        ASSERT_NE(Zoo(test.Statuses, test.TutorDone), nullptr);
        StoryOfferMeta2Window* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Car(*window), test.Car);
        EXPECT_EQ(States(*window), test.States);
        // The window must be gone before the next round replaces the offer it was built from.
        CloseAll();
    }
}

TEST_F(StoryOfferMeta2WindowTest, AKeyClickUnlocksTheTasksAviaryAndShowsItsPicture)
{
    auto offer = Zoo({"end", "", "", "", "", ""});
    StoryOfferMeta2Window* window = Open(false);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Items.front()->state, State::HasKey) << "task 1 is complete, its aviary locked";
    EXPECT_TRUE(window->Items.front()->keyIcon->ActiveSelf());

    // The record has to exist before the click, since the warning checked further down is logged
    // while the notice opens.
    LogRecord log;
    window->Items.front()->button->onClick().OnNext(engine::Unit{});
    Frames(10);
    EXPECT_EQ(window->Items.front()->state, State::None);
    EXPECT_FALSE(window->Items.front()->keyIcon->ActiveSelf()) << "the key goes at once";
    EXPECT_TRUE(WasQueued("zoounlock"));
    EXPECT_TRUE(Game::User->Expedition->IsUnlockAviary(FIRST_ANIMAL));
    Meta2AviaryOpeningWindow* notice = Windows->GetOpenWindow<Meta2AviaryOpeningWindow>();
    ASSERT_NE(notice, nullptr);
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    // The warning names the picture that was asked for, which makes it the evidence here. The path
    // ends in the task's id, 1, and not in its animal kind, 40; a count of one also shows that it
    // was asked for once.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "No image img/meta2/aviaries/1"), 1) << "the picture of task 1";
    // With nothing left to open, the promise is already resolved when it is returned, so a chain
    // waiting on it goes on without a notice.
    EXPECT_TRUE(window->OpenAviary().IsResolved()) << "no other complete task with a locked aviary";
}

// The event's last notice says in words what the player won, not only a picture.
TEST_F(StoryOfferMeta2WindowTest, TheAcademysNoticeSaysTheAcademyOpens)
{
    Meta2AcademyOpeningWindow* notice = Settled(Meta2AcademyOpeningWindow::Of());
    ASSERT_NE(notice, nullptr);
    for (const auto& [node, key] : {std::pair{"title", "meta2_academy_opened"}, std::pair{"text", "meta2_academy_opened_text"}}) {
        const engine::Handle<engine::Text> field = WindowLayout::TextAt(notice->GetGameObject(), node);
        ASSERT_NE(field.Get(), nullptr) << node;
        EXPECT_EQ(field->GetText(), Game::Localize(key)) << node;
        // The comparison above would also hold if both texts were empty, so emptiness is ruled out
        // separately.
        EXPECT_FALSE(field->GetText().empty()) << node;
    }
}

TEST_F(StoryOfferMeta2WindowTest, TheNoticesGoButtonStopsTheWaitingChainAnOrdinaryCloseLetsItGoOn)
{
    for (const bool leaveThroughGo : {true, false}) {
        SCOPED_TRACE(leaveThroughGo ? "the go button" : "an ordinary close");
        // The animal's aviary must be locked again in each round. If it stayed unlocked from the
        // first, task 1 would hold no key and the second round would get no notice.
        Game::User->Expedition->UnlockAviaries.clear();
        auto offer = Zoo({"end", "", "", "", "", ""});
        StoryOfferMeta2Window* window = Open(false);
        ASSERT_NE(window, nullptr);
        bool wentOn = false;
        bool failed = false;
        // Two flags tell three outcomes apart: resolved, rejected and still pending. The go button
        // must leave both false, which means the chain just stops, while an ordinary close sets
        // wentOn.
        window->OpenAviary().Done([&wentOn] { wentOn = true; }, [&failed](const std::exception_ptr&) { failed = true; });
        Frames(10);
        Meta2AviaryOpeningWindow* notice = Windows->GetOpenWindow<Meta2AviaryOpeningWindow>();
        ASSERT_NE(notice, nullptr);
        if (leaveThroughGo) {
            notice->buttonGo->onClick().OnNext(engine::Unit{});
        } else {
            notice->Close();
        }
        Frames(20);
        EXPECT_EQ(wentOn, !leaveThroughGo);
        EXPECT_FALSE(failed) << "the chain never sees an error";
        EXPECT_EQ(Windows->GetOpenWindow<Meta2AviaryOpeningWindow>(), nullptr);
        CloseAll();
    }
}

TEST_F(StoryOfferMeta2WindowTest, AfterADriveTheFrameOfTheStopWaitsForItsKey)
{
    // Animal 40 belongs to task 1, so its frame holds no key and all six frames start at None.
    Game::User->Expedition->UnlockAviaries = {{FIRST_ANIMAL, true}};
    auto offer = Zoo({"end", "", "", "", "", ""});
    StoryOfferMeta2Window* window = Open(false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(States(*window), std::vector<State>(6, State::None)) << "no bubble asked for";
    bool standing = false;
    window->MoveToNext().Done([&standing] { standing = true; });
    Frames(2);
    EXPECT_TRUE(Game::Locker->IsLockedByKey(StoryOfferMeta2Window::LOCK_KEY));
    // The drive may take up to 200 more frames. The bound turns a promise that never resolves into
    // a failure at the ASSERT below instead of an endless loop.
    for (int guard = 0; guard < 200 && !standing; ++guard) {
        Frames(1);
    }
    ASSERT_TRUE(standing);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(StoryOfferMeta2Window::LOCK_KEY));
    EXPECT_EQ(Car(*window), "st_2");
    // The window was opened without a bubble, so this state can come only from the end of the
    // drive.
    EXPECT_EQ(window->Items[1]->state, State::NeedKey);

    window->Items[1]->button->onClick().OnNext(engine::Unit{});
    Frames(5);
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta2Window>(), nullptr) << "a frame waiting for its key goes to the island";
}

} // namespace
