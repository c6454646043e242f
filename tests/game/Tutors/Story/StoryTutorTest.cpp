// The first story island's tutorial, started through the controller: nothing
// shows before island 1 of chapter 1 has fully loaded; each opening of the quests
// screen there points at its first unfinished task's help button; task 32
// closes the hand and saves "st_tut" at once, another task changes nothing.

#include "game/Map/IslandSceneFixture.h"
#include "game/Tutors/TutorMapFixture.h"
#include "game/User/Quests/HeldTask.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "Tutors/Story/StoryTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Quests/QuestInfoPart.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/Screens/Quests/TaskView.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskLocation.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The fixture builds a story, chapter and island by hand, hangs one quest with two held tasks on
// the island's map, and lets each test drive the tutorial through the controller, the map load and
// the quests screen. Where a hand is expected the order is fixed: Start, then Load of the island,
// then OpenQuests. Results are read from the hand's object under a help button, the count of open
// hands and the saved setting.
constexpr int STORY_QUEST = 1;
constexpr int FIRST_TASK = 31;

class StoryTutorTest : public test::TutorMapFixture<test::IslandSceneFixture> {
protected:
    StoryTutorTest()
    {
        // New settings for each test, so a flag written by one test is not in the object the next
        // one reads.
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
        _story = &Game::User->UserStories->GetLocationById(STORY_AREA);
        _story->SetUserStoryIsland(&_island);
        auto statics = std::make_shared<LocationQuests>(&Island(), engine::json::Value());
        auto quest = std::make_shared<LocationQuest>();
        quest->Id = STORY_QUEST;
        // The order of the list decides which task is the first unfinished one: 31 until it is
        // completed, then 32.
        for (int id : {FIRST_TASK, StoryTutor::NeedTask}) {
            quest->Tasks.push_back(std::make_shared<test::HeldTask>(id));
        }
        statics->Add(quest);
        auto& quests = Island().AddMapComponent<UserMapQuestComponent>();
        // The map component and the fixture share one object, so a task completed through Quests
        // is completed on the island's own quests as well.
        quests.UserQuests = Quests = std::make_shared<UserQuestsLocation>(statics, &Island());
    }
    // This body runs before the members are destroyed, so the stories go while _island, handed to
    // them by address, still exists.
    ~StoryTutorTest() override { Game::User->UserStories.reset(); }

    void Start() { Tutor->AddTutorAndStart(std::make_shared<StoryTutor>()); }

    // Searches the front quest only, which is enough while the fixture adds a single quest. An
    // unknown id throws, so a mistyped one fails the test instead of yielding a null.
    UserTaskLocation& Task(int id) const
    {
        for (const auto& task : Quests->AllQuests.front()->AllTasks) {
            if (task->Id() == id) {
                return *task;
            }
        }
        throw std::logic_error("no task " + std::to_string(id));
    }

    // The frames give the screen time to fill its rows and the tutorial time to place its hand.
    // The pointer is good only until the screens are closed.
    QuestsScreen* OpenQuests()
    {
        QuestsScreen* screen = QuestsScreen::OfQuestInfo(*Windows, Quests->AllQuests.front());
        Frames(3);
        return screen;
    }

    // Looks for the hand by name under the help button of the row whose last task has this id. An
    // empty row, a row without a task or one without a help button counts as no hand, and a hand
    // on another task's row gives false.
    static bool HandOnHelpOf(const QuestsScreen& screen, int taskId)
    {
        const auto& rows = screen.questInfoPart->taskViews;
        return std::any_of(rows.begin(), rows.end(), [taskId](const engine::Handle<TaskView>& row) {
            return row && row->LastTask() != nullptr && row->LastTask()->Id() == taskId && row->ButtonHelp() != nullptr
                && row->ButtonHelp()->GetGameObject().Find(TutorHand::HAND_NAME) != nullptr;
        });
    }

    static int Saved() { return Game::User->Settings->GetInt(StoryTutor::KEY); }

    std::shared_ptr<UserQuestsLocation> Quests;

private:
    // Declaration order matters: the chapter takes the address of the chapters and the island that
    // of the chapter.
    UserStoryChapters _chapters;
    UserStoryChapter _chapter{StoryTutor::NeedChapter, &_chapters};
    UserStoryIsland _island{StoryTutor::NeedIsland, &_chapter};
    UserStory* _story = nullptr;
};

TEST_F(StoryTutorTest, StartedAwayFromTheIslandItPointsOnlyOnceTheFirstIslandHasLoaded)
{
    Start();
    ASSERT_TRUE(Tutor->TutorsHasType<StoryTutor>());
    OpenQuests();
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0) << "before the island's load the quests screen gets no hand";
    // The early screen has to go first, so that the next OpenQuests is a new opening after the
    // load. The tutorial is not started again.
    Windows->CloseAllScreens();
    Frames(3);

    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    QuestsScreen* screen = OpenQuests();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(HandOnHelpOf(*screen, FIRST_TASK));
}

TEST_F(StoryTutorTest, EachOpeningPointsAtThatScreensFirstUnfinishedTask)
{
    Start();
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    QuestsScreen* first = OpenQuests();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(HandOnHelpOf(*first, FIRST_TASK));
    Windows->CloseAllScreens();
    Frames(3);

    Task(FIRST_TASK).SetRemovedFromServer();
    // With 31 done, 32 becomes the first unfinished task, so the next opening has to move the hand
    // there.
    Quests->CompleteTask(Task(FIRST_TASK));
    EXPECT_TRUE(Tutor->TutorsHasType<StoryTutor>()) << "a task other than 32 ends nothing";
    QuestsScreen* second = OpenQuests();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(HandOnHelpOf(*second, StoryTutor::NeedTask));
    EXPECT_EQ(Saved(), 0);
}

TEST_F(StoryTutorTest, TaskThirtyTwoWithTheScreenOpenClosesTheHandAndSavesAtOnce)
{
    Start();
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    ASSERT_NE(OpenQuests(), nullptr);
    ASSERT_EQ(TutorHand::CurrentOppenedHands(), 1);

    // No frame runs between this call and the next two checks, so saving and leaving the
    // controller must both happen inside it. Only the hand's fade is given frames.
    Quests->CompleteTask(Task(StoryTutor::NeedTask));
    EXPECT_EQ(Saved(), 1);
    EXPECT_FALSE(Tutor->TutorsHasType<StoryTutor>());
    Frames(20);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0) << "the hand has faded out";
    EXPECT_FALSE(StoryTutor::NeedTutor());
}

TEST_F(StoryTutorTest, AShownTutorialEndsAtOnceUnsavedAndIsNotNeeded)
{
    // The flag must be set before the tutorial is constructed, because Disposed is checked before
    // anything starts it.
    Game::User->Settings->Set(StoryTutor::KEY, 1, false);
    auto tutor = std::make_shared<StoryTutor>();
    EXPECT_TRUE(tutor->Disposed);
    Tutor->AddTutorAndStart(tutor);
    EXPECT_FALSE(Tutor->TutorsHasType<StoryTutor>());
    EXPECT_FALSE(StoryTutor::NeedTutor());
}

} // namespace
