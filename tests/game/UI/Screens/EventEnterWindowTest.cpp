// The event entry window: its live countdown, the close when the event runs
// out, the order of the "ok" button's actions, and the reward hint of a story
// event.

#include "game/GameStartFixture.h"
#include "game/Localization/FakeLocalizationServices.h"
#include "game/User/Racing/FakeMiniGameSchedule.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Screens/EventEnterWindow.h"
#include "User/Story/UserStory.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EventEnterWindowTest : public GameStartFixture {
protected:
    EventEnterWindowTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        const GameLocalization::Texts texts = {
            {"ok", "OK"}, {"area_title_7", "Harvest fair"}, {"area_desc_7", "Bring the best pumpkins"}};
        // The texts are installed after the game has started and its first frames have run, so
        // they replace whatever localization was in place by then.
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    // The global localization was built on a member of this fixture, so it is released here,
    // before the members are destroyed.
    ~EventEnterWindowTest() override { Game::Localization.reset(); }

    // The cast drops the fraction of a frame, and the extra frame makes up for it, so at least the
    // requested time passes.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
    // An empty handle gives a marker text, so a missing label fails a comparison instead of being
    // dereferenced.
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    EventEnterWindow* Open() const { return Windows->GetOpenWindow<EventEnterWindow>(); }

    std::shared_ptr<test::FakeMiniGameSchedule> Schedule = std::make_shared<test::FakeMiniGameSchedule>();
    FakeLocalizationServices _services;
};

TEST_F(EventEnterWindowTest, TheCountdownTicksEverySecondAndClosesTheWindowWhenTheEventRunsOut)
{
    // 3725 s is 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
    Schedule->SecondsLeft = 3725;
    bool clicked = false;
    EventEnterWindow* window = EventEnterWindow::OfMiniGame(Schedule, [&clicked] { clicked = true; });
    ASSERT_NE(window, nullptr);
    // The promise is taken while the window is open, because the window itself may no longer be
    // touched once it has closed.
    engine::Promise<void> closed = window->ClosePromise();
    EXPECT_EQ(Open(), window);
    EXPECT_EQ(TextOf(window->txtTitle), "Forest race");
    EXPECT_EQ(TextOf(window->txtDesc), "Race through the forest");
    EXPECT_TRUE(window->timerHolder->ActiveSelf());
    EXPECT_EQ(TextOf(window->txtTimer), "01:02:05") << "the first tick runs at once";

    // The window keeps no countdown of its own: the new value appears at the next tick because the
    // schedule is asked again.
    Schedule->SecondsLeft = 3724;
    Seconds(1);
    EXPECT_EQ(TextOf(window->txtTimer), "01:02:04");

    Schedule->SecondsLeft = 0;
    Seconds(1);
    EXPECT_TRUE(closed.IsResolved()) << "the window is gone";
    EXPECT_EQ(Open(), nullptr);
    EXPECT_FALSE(clicked) << "running out is not entering";
}

TEST_F(EventEnterWindowTest, AnEventThatHasEndedClosesRightAfterOpening)
{
    Schedule->SecondsLeft = 0;
    EventEnterWindow* window = EventEnterWindow::Of(Schedule);
    ASSERT_NE(window, nullptr);
    // The first tick runs during opening and finds no time left, so the window is already marked
    // closed when Of returns. It leaves the stack only in the frames that follow.
    EXPECT_TRUE(window->WasClose());
    Frames(30);
    EXPECT_EQ(Open(), nullptr) << "no closed window is left on the stack";
}

TEST_F(EventEnterWindowTest, OkRaisesTheWindowActionThenRunsTheCallersActionThenCloses)
{
    std::vector<std::string> order;
    auto listener = Windows->WindowSomeAction.Subscribe([&order](AbstractWindow* window) {
        // A signal from a different kind of window is recorded under another name, which would
        // break the expected order.
        order.push_back(dynamic_cast<EventEnterWindow*>(window) != nullptr ? "window action" : "other window");
    });
    EventEnterWindow* window = EventEnterWindow::Of(Schedule, [&order] { order.push_back("caller"); });
    ASSERT_NE(window, nullptr);
    engine::Promise<void> closed = window->ClosePromise();
    EXPECT_EQ(window->btnConfirm->Text(), "OK");
    window->btnConfirm->onClick().OnNext({});
    // Both actions and the close mark are checked without running a frame, so the click does all
    // of this synchronously; only the promise has to wait for the closing to finish.
    EXPECT_EQ(order, (std::vector<std::string>{"window action", "caller"}));
    EXPECT_TRUE(window->WasClose());
    Frames(30);
    EXPECT_TRUE(closed.IsResolved());
}

TEST_F(EventEnterWindowTest, AStoryEventShowsItsAreaAndPutsItsRewardHintOnTheHiddenHelpButton)
{
    const struct {
        const char* Name;
        bool StoryWithReward;
        bool Story;
    } cases[] = {{"story with a reward entity", true, true}, {"story without one", false, true},
        {"mini-game", false, false}};
    for (const auto& c : cases) {
        std::shared_ptr<IEvent> ev = Schedule;
        if (c.Story) {
            auto story = std::make_shared<UserStory>(7);
            // 90 s from now reads 00:01:30. The text is compared before any frame runs, so the
            // countdown has hardly moved.
            story->Time.EndTime = GameTime::Now() + 90;
            if (c.StoryWithReward) {
                story->Time.RewardEntity = Entity::GetFake("scarecrow");
            }
            ev = story;
        }
        EventEnterWindow* window = EventEnterWindow::Of(ev);
        ASSERT_NE(window, nullptr) << c.Name;
        EXPECT_FALSE(window->btnHelp->ActiveSelf()) << c.Name;
        // The button is hidden in all three cases, so the hint component is what tells a story
        // with a reward from the others.
        EXPECT_EQ(window->btnHelp->GetComponent<HintDisplayClick>() != nullptr, c.StoryWithReward) << c.Name;
        if (c.Story) {
            EXPECT_EQ(TextOf(window->txtTitle), "Harvest fair") << c.Name;
            EXPECT_EQ(TextOf(window->txtDesc), "Bring the best pumpkins") << c.Name;
            EXPECT_EQ(TextOf(window->txtTimer), "00:01:30") << c.Name;
        }
        // Closing and letting the frames run clears the window away before the next case opens its
        // own.
        window->Close();
        Frames(30);
    }
    // The story's id forms the folder and the argument the file name, with no extension added.
    EXPECT_EQ(UserStory(7).GetEventFilePath("img_l"), "img/StoryMap/events/7/img_l");
}

} // namespace
