// The story's dialogue windows on the game's window controller: the end of a
// story with its two grids, its blocked face and the not-available dialogue,
// and the aviary's parents, each handing back to its caller once on close.

#include "game/GameLoopFixture.h"
#include "game/UI/Screens/Zoo/ZooWindowFixture.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Map/Story/StoryController.h"
#include "Map/Story/StoryWindows.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Story/StoryAviaryWindow.h"
#include "UI/Screens/Story/StoryEndDialogWindow.h"
#include "UI/Screens/Story/StoryNeedCompleteWindow.h"
#include "UI/Screens/Story/StoryNotAvailableDialogWindow.h"
#include "UI/Screens/Tutors/DialogWindowTutor.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecksWindows.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryIsland.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Drives the story's dialogue windows through the real window controller and checks their texts,
// their grids and the way they hand control back. The helpers open a window, run three frames and
// fetch it from the controller, so a null result means that it did not come up. Closing is tried
// by tap, button, back key and direct call, often several in a row, and the callbacks are counted
// to show that the caller hears of it once. Thirty frames usually follow a close, so that a window
// is out of the way before the next one opens.
class StoryDialogWindowsTest : public test::ZooWindowFixture {
protected:
    static constexpr int AREA = 12;

    // The items share id 1 and differ in count: Items(3) holds the counts 1, 2 and 3.
    static std::vector<ItemCount> Items(int count)
    {
        std::vector<ItemCount> items;
        for (int i = 0; i < count; ++i) {
            items.emplace_back(1, i + 1);
        }
        return items;
    }
    // A missing grid gives -1, which keeps it apart from a grid that is there but empty and gives
    // 0.
    static int Cells(const engine::Component& window, const std::string& grid)
    {
        engine::GameObject* node = Node(window, grid);
        return node != nullptr ? static_cast<int>(node->GetComponentsInChildren<ItemCountView>(true).size()) : -1;
    }
    // Only a direct child counts, and a missing child gives false.
    static bool Under(const engine::Component& window, const std::string& child, const std::string& parent)
    {
        engine::GameObject* node = Node(window, child);
        return node != nullptr && node->Parent() == Node(window, parent);
    }
    // The rewards are always two items, so a test varies only the used ones and can expect two
    // reward cells.
    StoryEndDialogWindow* OpenEnd(int used, bool byTimeOut, std::function<void()> onHide = nullptr)
    {
        StoryEndDialogWindow::Of(Story, Items(2), Items(used), byTimeOut, std::move(onHide), false);
        Frames(3);
        return Windows->GetOpenWindow<StoryEndDialogWindow>();
    }
    // Keeps the promise in Closed and counts the departures, so a test can check both ways of
    // telling the caller.
    StoryAviaryWindow* OpenAviary(StoryAviaryWindow::Animals animals)
    {
        Closed = StoryAviaryWindow::OfUnlock(std::move(animals), [this] { ++Departures; });
        Frames(3);
        return Windows->GetOpenWindow<StoryAviaryWindow>();
    }
    // A tap anywhere on a dialogue.
    static void TapAway(const engine::Component& window)
    {
        engine::GameObject* node = Node(window, "btnClose");
        auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
        // A failed check returns from this helper only; the test itself goes on.
        ASSERT_NE(button, nullptr);
        button->OnClick().OnNext({});
    }
    static std::shared_ptr<ZooAnimalData> Animal(int id) { return Game::Static->ZooData->Get(id); }

    UserStory Story{AREA};
    engine::Promise<void> Closed;
    int Departures = 0;
};

TEST_F(StoryDialogWindowsTest, TheUsedItemsFillEighteenCellsAndALongerListEndsOnThePointsCell)
{
    struct Case {
        int Used;
        int Drawn;
        bool Points;
    };
    // The grid has 18 cells. A list of 18 fills them exactly, while 19 no longer fits, so 17 items
    // are drawn and the points cell takes the last place. With 30 items it is still 17 and the
    // points cell.
    for (const Case c : {Case{0, 0, false}, Case{18, 18, false}, Case{19, 17, true}, Case{30, 17, true}}) {
        SCOPED_TRACE(c.Used);
        StoryEndDialogWindow* window = OpenEnd(c.Used, false);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Cells(*window, "ItemsGrid"), c.Drawn);
        EXPECT_EQ(Shown(*window, "pointsItem"), c.Points);
        // The points cell is moved into the grid only when it is needed, so its parent tells the
        // two cases apart as well as its visibility.
        EXPECT_EQ(Under(*window, "pointsItem", "ItemsGrid"), c.Points);
        EXPECT_EQ(Cells(*window, "RewardGrid"), 2);
        window->Close();
        Frames(30);
    }
}

TEST_F(StoryDialogWindowsTest, TheLockedAviarysTutorDialogSpeaksItsKeyUntilTapped)
{
    // The call text stops before its closing bracket. It opens nothing, but its promise must still
    // be settled, or whoever waits for the window would wait forever.
    EXPECT_FALSE(MapObjectWindows::Instance().Open("DialogWindowTutor.Of(unlock_aviary_dialog").IsPending());
    Frames(3);
    EXPECT_EQ(Windows->GetOpenWindow<DialogWindowTutor>(), nullptr) << "an unfinished name opens nothing";

    engine::Promise<void> closed = MapObjectWindows::Instance().Open("DialogWindowTutor.Of(unlock_aviary_dialog, PersFemale)");
    Frames(3);
    auto* dialog = Windows->GetOpenWindow<DialogWindowTutor>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->DialogText);
    EXPECT_EQ(dialog->DialogText->GetText(), Game::Localize("unlock_aviary_dialog"));
    // The promise stays pending while the dialogue is open and settles in Close itself, before any
    // frame runs.
    EXPECT_TRUE(closed.IsPending());
    dialog->Close();
    EXPECT_FALSE(closed.IsPending());
    Frames(30);
}

TEST_F(StoryDialogWindowsTest, TheEndFaceSpeaksTheStoryAndTheTimeOutTitleOnlyAfterATimeOut)
{
    for (const bool byTimeOut : {false, true}) {
        SCOPED_TRACE(byTimeOut);
        StoryEndDialogWindow* window = OpenEnd(1, byTimeOut);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(*window, "titleTimeout"), byTimeOut);
        // The text is set in both cases; only the visibility depends on the time-out.
        EXPECT_EQ(TextOf(*window, "titleTimeout"), "@location_timeout_title");
        EXPECT_EQ(TextOf(*window, "tapToContinue"), "@tutor_tap_to_continue");
        EXPECT_FALSE(Shown(*window, "titleAlterIsland"));
        EXPECT_TRUE(Shown(*window, "title"));
        EXPECT_EQ(TextOf(*window, "title"), Story.EndTitle());
        EXPECT_EQ(TextOf(*window, "desc"), Story.EndDesc());
        window->Close();
        Frames(30);
    }
}

TEST_F(StoryDialogWindowsTest, TheBlockedFacesShowThePlayerAndTheIslandLineOnly)
{
    // Called without a story, Of opens the blocked face, which has no title or description of its
    // own to show.
    StoryEndDialogWindow* blocked = StoryEndDialogWindow::Of();
    Frames(3);
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(blocked->Type(), StoryDialogWindowType::SpeedUpHouseBlocked);
    for (const char* hidden : {"title", "descContainer", "titleTimeout"}) {
        EXPECT_FALSE(Shown(*blocked, hidden)) << hidden;
    }
    EXPECT_EQ(TextOf(*blocked, "titleAlterIsland"), "@unlock_from_island");
    blocked->Close();
    Frames(30);

    // Opened by its name as text, the way a map object asks for a window, and the promise must
    // follow the window's life all the same.
    engine::Promise<void> closed = MapObjectWindows::Instance().Open("StoryNotAvailableDialogWindow.Of");
    Frames(3);
    auto* notAvailable = Windows->GetOpenWindow<StoryNotAvailableDialogWindow>();
    ASSERT_NE(notAvailable, nullptr);
    EXPECT_EQ(TextOf(*notAvailable, "titleAlterIsland"), "@unlock_from_island");
    EXPECT_EQ(TextOf(*notAvailable, "tapToContinue"), "@tutor_tap_to_continue");
    EXPECT_TRUE(closed.IsPending());
    TapAway(*notAvailable);
    EXPECT_FALSE(closed.IsPending());
    Frames(30);

    // Here the same dialogue is reached through the game's checks, with null as the argument, and
    // it must open all the same.
    GameChecksWindows().OpenStoryNotAvailable(nullptr);
    Frames(3);
    EXPECT_NE(Windows->GetOpenWindow<StoryNotAvailableDialogWindow>(), nullptr) << "a refused zoo gate explains itself";
}

TEST_F(StoryDialogWindowsTest, AMissingCharacterPictureIsLoggedOnceAndItsNamedStandInSlidesIn)
{
    // The record has to exist before the window opens, because the missing picture is reported
    // while the window is being set up.
    LogRecord log;
    StoryEndDialogWindow* window = OpenEnd(1, false);
    ASSERT_NE(window, nullptr);
    // Forty frames let the slide finish, so the position read at the end is the resting place.
    Frames(40);
    const std::string path = "img/dialog_perses/" + Story.PersName();
    int warned = 0;
    for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
        // Whole lines are compared, so warnings about other things are not counted.
        warned += line == "No image " + path ? 1 : 0;
    }
    EXPECT_EQ(warned, 1);
    auto* picture = Node(*window, "persImage");
    ASSERT_NE(picture, nullptr);
    const auto standIn = engine::SpriteStandIn::FromPath(Picture(*window, "persImage"));
    ASSERT_TRUE(standIn.has_value()) << "the place of the picture is never empty";
    EXPECT_FALSE(standIn->Label.empty());
    // The text keys in these tests begin with '@', so a label containing one would be a key and
    // not a name.
    EXPECT_EQ(standIn->Label.find('@'), std::string::npos) << standIn->Label;
    // It slides in to the layout's place beside the panel, not to the middle behind it.
    const engine::Vector2 stands = engine::RectTransform::Ensure(*picture).AnchoredPosition();
    EXPECT_FLOAT_EQ(stands.x, 340.0f);
    EXPECT_FLOAT_EQ(stands.y, 40.0f);
}

// A second tap, the back key after a tap, or the story controller's own wait:
// the story goes on once.
TEST_F(StoryDialogWindowsTest, TheEndDialogueHandsTheStoryBackOnceHoweverOftenItIsClosed)
{
    int hidden = 0;
    StoryEndDialogWindow* window = OpenEnd(1, false, [&hidden] { ++hidden; });
    ASSERT_NE(window, nullptr);
    // The window is closed in three ways with no frame in between, and the callback may run only
    // for the first of them.
    TapAway(*window);
    window->Close();
    window->Back();
    EXPECT_EQ(hidden, 1);
    Frames(30);

    StoryWindows windows;
    // The same dialogue opened through StoryWindows gives a promise in place of the callback, and
    // it must stay pending until the tap.
    engine::Promise<void> ended = windows.StoryEndDialogWindow(Story, Items(1), Items(3), false, true);
    Frames(3);
    auto* opened = Windows->GetOpenWindow<StoryEndDialogWindow>();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->EndDialogInQueue());
    EXPECT_TRUE(ended.IsPending()) << "the story waits for the tap";
    TapAway(*opened);
    EXPECT_FALSE(ended.IsPending());
}

// The rewards of the quests an ending island closes show in the pop-up, and
// the ending waits until it closes.
TEST_F(StoryDialogWindowsTest, TheEndedQuestsRewardsWaitInThePopUpUntilItCloses)
{
    // The StoryWindows object is a temporary that is gone after this statement, so the open window
    // and its promise must not depend on it.
    engine::Promise<void> shown = StoryWindows().YouGotItemsWindow(Items(2));
    Frames(3);
    auto* window = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(shown.IsPending());
    window->Close();
    Frames(30);
    EXPECT_FALSE(shown.IsPending());
}

TEST_F(StoryDialogWindowsTest, TheAviaryShowsTheParentsItHasAndDepartsOnceOnAnyClose)
{
    // The mother and a boy are given but no father, so the father's picture must be hidden rather
    // than left empty.
    StoryAviaryWindow* window = OpenAviary({Animal(LEMUR_MOTHER), Animal(LEMUR_BOY)});
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(*window, "dadImage"));
    EXPECT_TRUE(Shown(*window, "momImage"));
    EXPECT_EQ(Picture(*window, "momImage"), "img/expedition/animals/island_animal_102");
    EXPECT_EQ(TextOf(*window, "titleText"), "@unlock_aviary_window_title");
    EXPECT_EQ(TextOf(*window, "buttonOk/text"), "@depart");
    window->Back();
    window->Back();
    EXPECT_EQ(Departures, 1) << "the back key departs too";
    EXPECT_FALSE(Closed.IsPending());
    Frames(30);

    window = OpenAviary(Game::Static->ZooData->getAllByTypeId(LEMURS));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(*window, "dadImage"));
    EXPECT_EQ(Picture(*window, "dadImage"), "img/expedition/animals/island_animal_101");
    Tap(*window, "buttonOk");
    Tap(*window, "buttonOk");
    // The counter runs on through the test: one departure from the first window and one from this,
    // despite two taps on each way out.
    EXPECT_EQ(Departures, 2);
}

// Only the complete button answers true; any other way out answers false, once.
TEST_F(StoryDialogWindowsTest, TheNeedCompleteWindowAnswersTrueOnlyForItsCompleteButton)
{
    struct Case {
        const char* Exit;
        bool Answer;
    };
    for (const Case c : {Case{"buttonGreen", true}, Case{"buttonRed", false}, Case{"btnClose", false},
             Case{"back", false}, Case{"close", false}}) {
        SCOPED_TRACE(c.Exit);
        // A list rather than a single flag, so that a second answer would show up as a second
        // element.
        std::vector<bool> answers;
        StoryNeedCompleteWindow::Of(Story).Done([&answers](bool answer) { answers.push_back(answer); });
        Frames(3);
        auto* window = Windows->GetOpenWindow<StoryNeedCompleteWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(*window, "titleText"), "@story_need_complete_title");
        EXPECT_EQ(TextOf(*window, "buttonRed/text"), "@discard");
        EXPECT_EQ(TextOf(*window, "buttonGreen/text"), "@to_complete");
        const std::string exit = c.Exit;
        if (exit == "back") {
            window->Back();
        } else if (exit == "close") {
            window->Close();
        } else if (exit == "btnClose") {
            TapAway(*window);
            // Checked before the extra Close below, which could otherwise supply the false answer
            // and hide a button that does nothing.
            EXPECT_EQ(answers, std::vector<bool>{false}) << "the X answers at once";
        } else {
            Tap(*window, exit);
        }
        // Closing once more must not add an answer: after buttonGreen the list stays {true} and
        // does not become {true, false}.
        window->Close();
        EXPECT_EQ(answers, std::vector<bool>{c.Answer});
        Frames(30);
    }
}

TEST_F(StoryDialogWindowsTest, OnlyAnIslandEndedByTheNextIslandOrItsEndTaskAsksForTheConfirmation)
{
    struct Case {
        int CompleteType;
        bool EventStory;
        const char* Title;
    };
    for (const Case c : {Case{StoryController::BY_NEXT_ISLAND_CLICK, false, "@story_need_complete_title"},
             Case{StoryController::BY_END_TASK_COMPLETE, false, "@story_need_complete_current_title"},
             Case{StoryController::BY_END_TASK_COMPLETE, true, nullptr},
             Case{StoryController::BY_TIME_OUT, false, nullptr}}) {
        SCOPED_TRACE(c.CompleteType);
        UserStory story(AREA);
        UserStoryIsland island(1, nullptr);
        // A story without an island counts as an event story, so the island is set only for the
        // cases that are to be ordinary ones.
        if (!c.EventStory) {
            story.SetUserStoryIsland(&island);
        }
        ASSERT_EQ(story.IsEventStory(), c.EventStory);
        // Empty means not answered yet, which a plain bool could not tell from a refusal.
        std::optional<bool> answer;
        StoryWindows().ConfirmComplete(story, c.CompleteType).Done([&answer](bool value) { answer = value; });
        Frames(3);
        auto* window = Windows->GetOpenWindow<StoryNeedCompleteWindow>();
        // With nothing to confirm, the answer is true without a window, so an ending by time-out
        // or of an event story is not held up.
        if (c.Title == nullptr) {
            EXPECT_EQ(window, nullptr);
            EXPECT_EQ(answer, std::optional<bool>(true));
            continue;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(*window, "titleText"), c.Title);
        EXPECT_FALSE(answer.has_value()) << "the end waits for the player";
        Tap(*window, "buttonGreen");
        EXPECT_EQ(answer, std::optional<bool>(true));
        Frames(30);
    }
}

} // namespace
