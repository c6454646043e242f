// The story-not-available screen: its texts, its one button with and without
// an earlier quest to show, and a tap on a waiting story object opening it.

#include "game/UI/Screens/Story/StoryNoticesFixture.h"

#include "Map/Components/IAvailableQuest.h"
#include "Map/Components/IRemoveObjectTask.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/MapObject.h"
#include "UI/Screens/Story/StoryNotAvailableScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Checks the story-not-available screen by two routes: opened straight through the controller
// extension, and opened by a tap on a map object whose removal task is waiting. Two small fakes
// carry the second route: the task hands out an earlier quest, and the quest counts how often it
// was shown. The screen's button closes the screen and then runs the callback, if it was given
// one.
class EarlierQuest : public IAvailableQuest {
public:
    int Shown = 0;
    bool CanGetReward() const override { return false; }
    void OpenQuestInfo() override { ++Shown; }
};

class WaitingTask : public IRemoveObjectTask {
public:
    // GetPrevAvailableQuest returns this same object, so the count the test reads belongs to the
    // very quest the button shows.
    std::shared_ptr<EarlierQuest> Previous = std::make_shared<EarlierQuest>();
    bool InQueue() const override { return true; }
    std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const override { return Previous; }
};

class StoryNotAvailableScreenTest : public test::StoryNoticesFixture {
protected:
    StoryNotAvailableScreen* Open(std::function<void()> show)
    {
        WindowsControllerExtension::OpenNotAvailableStoryWindow(*Windows, std::move(show));
        return Windows->GetOpenWindow<StoryNotAvailableScreen>();
    }
};

TEST_F(StoryNotAvailableScreenTest, TheButtonReadsShowOnlyWithSomethingToShowAndClosesFirst)
{
    // A null callback becomes an empty std::function, the case with nothing to show: the button
    // reads "@ok" and has no icon.
    StoryNotAvailableScreen* plain = Open(nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Title(), "@story_not_available_title");
    EXPECT_EQ(plain->Description(), "@story_not_available_desc");
    EXPECT_EQ(TextOf(*plain, "buttonTextIcon/text"), "@ok");
    EXPECT_FALSE(Shown(*plain, "buttonTextIcon/icon"));
    Tap(*plain, "buttonTextIcon");
    EXPECT_TRUE(plain->WasClose());
    Frames(30);

    bool closedFirst = false;
    // The callback looks for the screen at the moment it runs. The flag stays false both when the
    // callback never runs and when the screen is still open, so one check covers both.
    StoryNotAvailableScreen* screen = Open([this, &closedFirst] { closedFirst = Windows->GetOpenWindow<StoryNotAvailableScreen>() == nullptr; });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(*screen, "buttonTextIcon/text"), "@show");
    Tap(*screen, "buttonTextIcon");
    EXPECT_TRUE(closedFirst);
}

TEST_F(StoryNotAvailableScreenTest, ATapOnAWaitingStoryObjectOpensTheScreenWhoseButtonShowsTheEarlierQuest)
{
    ASSERT_NE(MapObjectRemoveTaskComponent::NotAvailableStoryWindow, nullptr) << "the game sets it when it is made";
    auto& rock = engine::GameObject::Create("rock").AddComponent<MapObject>();
    auto& removeTask = rock.AddMapComponent<MapObjectRemoveTaskComponent>();
    auto task = std::make_shared<WaitingTask>();
    removeTask.Init(task);
    EXPECT_FALSE(removeTask.OnClick()) << "the tap goes no further";
    // The screen is looked up two frames after the tap, while Open looks it up at once.
    Frames(2);
    StoryNotAvailableScreen* screen = Windows->GetOpenWindow<StoryNotAvailableScreen>();
    ASSERT_NE(screen, nullptr);
    Tap(*screen, "buttonTextIcon");
    EXPECT_EQ(task->Previous->Shown, 1);
    EXPECT_TRUE(screen->WasClose());
}

} // namespace
