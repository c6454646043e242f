// The story map window: its close lock, its pages and arrows, its event
// buttons with the fake zoo button, the tutorial's pin callback, and its
// openers (the server's window queue and the HUD's map button).

#include "game/UI/Screens/StoryMapWindow/StoryMapFixture.h"

#include "UI/ServerWindowsController.h"
#include "UI/Screens/StoryMapWindow/StoryMapEventButton.h"
#include "Map/MapLoader.h"
#include "User/Map/UserMaps.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PageScroller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Adds one reading helper to the shared story map fixture, which supplies the helpers for opening
// the map, finding pins and stepping frames. Time moves only when a test steps it, so a check on a
// delay depends on the frame counts stepped before it.
class StoryMapWindowTest : public test::StoryMapFixture {
protected:
    // A button without a canvas group gives -1, which fails both the "greater than 0" and the
    // "equal to 0" checks, so a missing group cannot pass as a hidden button.
    static float AlphaOf(const StoryMapEventButton& button)
    {
        return button.canvasGroup ? button.canvasGroup->Alpha() : -1;
    }
};

TEST_F(StoryMapWindowTest, ClosingWaitsForTheAutoCompletionAndHalfASecond)
{
    struct Case {
        const char* Name;
        bool StoryToClose;
    };
    for (const Case c : {Case{"nothing to complete", false}, Case{"an island out of time", true}}) {
        SCOPED_TRACE(c.Name);
        // Each case gets an unsettled promise. In the second case it keeps the island's load
        // running until the test rejects it.
        Controller->Held = engine::Promise<void>();
        if (c.StoryToClose) {
            // The end time lies 10 before NOW while the status is still active, which gives the
            // window something to complete as it opens.
            test::SetStoryProgress(Stories(), 101, "active", NOW - 10);
        }
        StoryMapWindow* window = OpenMap();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->CanClose.Value());
        // The half second falls between these 20 frames and the next 10, so the lock must hold
        // after 20 and, with nothing to complete, be open after 30.
        Frames(20);
        EXPECT_FALSE(window->CanClose.Value()) << "before half a second";
        Frames(10);
        // The lock and the draw promise must change together: both are done in the first case, and
        // both still wait on the load in the second.
        EXPECT_EQ(window->CanClose.Value(), !c.StoryToClose);
        EXPECT_EQ(window->DrawPromise().IsResolved(), !c.StoryToClose);
        if (c.StoryToClose) {
            EXPECT_GT(Controller->Loads, 0);
            Frames(50);
            EXPECT_FALSE(window->CanClose.Value()) << "the island's load still runs";
            // The load is rejected rather than resolved, because a failed completion must lift the
            // lock too, or the player would be stuck in the map.
            Controller->Held.Reject(std::make_exception_ptr(std::runtime_error("held")));
            Frames(2);
            EXPECT_TRUE(window->CanClose.Value());
            // Takes the status and end time off the story again before the map closes, so no
            // expired story is left behind.
            test::SetStoryProgress(Stories(), 101, "", 0);
        }
        window->Close();
        // Lets the close run to its end before the next case opens the map again.
        Frames(40);
    }
}

TEST_F(StoryMapWindowTest, TheMapOpensOnTheStorysChapterWithArrowsOnlyTowardsAPageThereIs)
{
    struct Case {
        const char* Name;
        int AreaId;
        int Page;
    };
    Event(871, 0, DAY);
    for (const Case c : {Case{"where the player stands", 0, 0}, Case{"island of chapter 2", 201, 1}, Case{"an event", 871, 0}}) {
        SCOPED_TRACE(c.Name);
        // AreaId 0 means opening with no story given, so the window has to choose the page itself;
        // the other cases pass the story with that id.
        StoryMapWindow* window = OpenMap(c.AreaId != 0 ? &Story(c.AreaId) : nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->Carousel);
        EXPECT_EQ(window->Carousel->CurrentPage(), c.Page);
        // Pages count from 0 and title keys from 1, so page 1 expects "@chapter_title_2".
        EXPECT_EQ(TextOf(*window, "title"), "@chapter_title_" + std::to_string(c.Page + 1));
        // There are two pages here, 0 and 1: the first shows just the next arrow and the last just
        // the previous one.
        EXPECT_EQ(Shown(*window, "btnPrev"), c.Page > 0);
        EXPECT_EQ(Shown(*window, "btnNext"), c.Page < 1);
        window->Close();
        Frames(40);
    }
    // The addresses are compared, so the window must hand out the model's own story object and not
    // an equal copy.
    EXPECT_EQ(OpenMap(nullptr)->NeedUserStory(), &Story(101)) << "the current island's story";
}

TEST_F(StoryMapWindowTest, TheArrowsTurnThePagesAndTheTitleFollows)
{
    StoryMapWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    Tap(*window, "btnNext");
    // The page, title and arrows are read after 30 frames, when the turn has to be finished.
    Frames(30);
    EXPECT_EQ(window->Carousel->CurrentPage(), 1);
    EXPECT_EQ(TextOf(*window, "title"), "@chapter_title_2");
    EXPECT_TRUE(Shown(*window, "btnPrev"));
    EXPECT_FALSE(Shown(*window, "btnNext"));
    Tap(*window, "btnPrev");
    Frames(30);
    EXPECT_EQ(window->Carousel->CurrentPage(), 0);
    EXPECT_FALSE(Shown(*window, "btnPrev"));
}

TEST_F(StoryMapWindowTest, EventButtonsComeInOrderAQuarterSecondApartWithTheFakeZooLastWhileTheZooIsClosed)
{
    Event(871, 0, DAY);
    Event(872, 2 * DAY, 3 * DAY);
    // Both rounds use the same two events and differ in the zoo flag alone, so a third button can
    // come from nothing else.
    for (const bool zooClosed : {false, true}) {
        SCOPED_TRACE(zooClosed);
        ZooUnavailable(zooClosed);
        StoryMapWindow* window = OpenMap();
        ASSERT_NE(window, nullptr);
        // The frame counts add up from the opening: at 29 the first button is fading in and the
        // second is still at 0, at 39 the second has begun. Changing one count shifts the later
        // checks.
        Frames(23);
        const auto& buttons = window->EventButtons();
        // Stops the test before the index accesses below if buttons are missing.
        ASSERT_EQ(buttons.size(), zooClosed ? 3u : 2u);
        EXPECT_EQ(buttons[0]->UserStory(), &Story(871));
        EXPECT_EQ(buttons[1]->UserStory(), &Story(872));
        // With the zoo open the last button is event 872's own and must not be fake; with it
        // closed the last is the third, fake one.
        EXPECT_EQ(buttons.back()->IsFake(), zooClosed);
        Frames(6);
        EXPECT_GT(AlphaOf(*buttons[0]), 0.0f) << "the first shows at once";
        EXPECT_EQ(AlphaOf(*buttons[1]), 0.0f) << "the second waits a quarter second";
        Frames(10);
        EXPECT_GT(AlphaOf(*buttons[1]), 0.0f);
        window->Close();
        Frames(40);
    }
}

TEST_F(StoryMapWindowTest, TheTutorialsIslandCallbackRunsOnceOnTheFirstAcceptedPinClick)
{
    StoryMapWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    Frames(5);
    int called = 0;
    window->SetOnTutorClick([&called] { ++called; });
    StoryMapPipka* locked = Pin(*window, 201);
    ASSERT_NE(locked, nullptr);
    // The refused click comes first on purpose: it must neither run the callback nor use it up,
    // since the accepted click below still has to find it.
    locked->OnClick();
    EXPECT_EQ(called, 0) << "a pin that cannot be played does nothing";
    StoryMapPipka* current = Pin(*window, 101);
    ASSERT_NE(current, nullptr);
    current->OnClick();
    // The second accepted click tells "once" from "on each click", which would give 2.
    current->OnClick();
    EXPECT_EQ(called, 1);
}

// The zoo event still to teach its first steps takes the pin's click: the map
// closes and, off the home farm, the player goes home, where the lesson starts.
TEST_F(StoryMapWindowTest, APinClickTheZoosLessonTakesClosesTheMapAndGoesHome)
{
    struct Case {
        const char* Name;
        int TutorStep;
        bool Home;
    };
    ASSERT_NE(Game::Instance(), nullptr);
    ASSERT_NE(Game::MapLoader, nullptr);
    // The player's farm, where the trip home goes.
    Game::Static->LoadWithCrc(*test::AnswerPart({{"areasdata.json", R"({"1": {"id": 1}})"}}));
    // The loaded map is compared with the farm by address below, so the farm has to exist.
    ASSERT_NE(Game::User->Maps->Farm(), nullptr);
    for (const Case c : {Case{"the lesson waits", 0, true}, Case{"the lesson is done", 5, false}}) {
        SCOPED_TRACE(c.Name);
        auto zoo = std::make_shared<UserStoryOfferMeta2>(2);
        zoo->TimeEnd = NOW + DAY;
        // Replaces the whole list, so the zoo offer is the only one that can take the pin's click.
        Game::User->Offers->All = {zoo};
        Game::User->Settings->SetZooTutorStep(c.TutorStep);
        std::vector<const UserMap*> loads;
        // The handler holds a reference to loads, so this is declared after the vector and is
        // destroyed before it. Keep that order.
        engine::Disposable watched = Game::MapLoader->MapChangeEvent.Subscribe([&loads](const UserMap* map) { loads.push_back(map); });
        StoryMapWindow* window = OpenMap();
        ASSERT_NE(window, nullptr);
        Settle();
        StoryMapPipka* pin = Pin(*window, 101);
        ASSERT_NE(pin, nullptr);
        pin->OnClick();
        Frames(40);
        // The first map loaded has to be the farm when the lesson waits. When it is done, the farm
        // must not come first, and no load at all also passes.
        EXPECT_EQ(!loads.empty() && loads.front() == Game::User->Maps->Farm(), c.Home);
        // Without the trip home the click may leave screens open, so they are closed here before
        // the test goes on.
        if (!c.Home) {
            Windows->CloseAllScreensPromise("test", true).Done();
            Frames(40);
        }
        Game::User->Offers->All.clear();
    }
}

TEST_F(StoryMapWindowTest, TheServerQueuesStoryMapGoesOnWhenTheMapCloses)
{
    auto queue = std::make_shared<ServerWindowsController>();
    Game::ServerWindowsController = queue;
    queue->Update({"story_map", "notify"});
    // The promise covers the map's whole stay on screen: it is expected to be resolved after the
    // close, not after the opening.
    engine::Promise<void> played = queue->CheckQueue(true);
    Frames(3);
    StoryMapWindow* window = Windows->GetOpenWindow<StoryMapWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->NeedUserStory(), &Story(101));
    // "story_map" has already left the queue while "notify" is still in it, which shows that the
    // queue is paused and not finished.
    EXPECT_EQ(queue->QueueReadOnly(), std::vector<std::string>{"notify"}) << "waits for the map";
    // The map refuses to close just after it opens, so it has to settle before Close is called.
    Settle();
    window->Close();
    Frames(40);
    EXPECT_TRUE(played.IsResolved());
    // The controller is a global, so it is dropped here to keep this queue out of later tests.
    Game::ServerWindowsController.reset();
}

} // namespace
