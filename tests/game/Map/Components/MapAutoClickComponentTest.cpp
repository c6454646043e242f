// Story objects that tap themselves or draw the camera: each trigger fires
// once, waits for a quiet map and its delay, and nothing is left listening
// once the component has gone.

#include "game/Map/Components/BenchFarmFixture.h"
#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/IRemoveObjectTask.h"
#include "Map/Components/MapAutoClickComponent.h"
#include "Map/Components/MapCameraAutoFocusComponent.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryObjectLockerContainerComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/MapLoaderView.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The story entity's id, used both for its definition and in the row that places it.
constexpr int CHEST = 910; // asks for one milk; taps itself on nothing by its own times

// A remove task whose state the test sets by hand. Completed drives both answers, so the task is
// either in the queue or completed. Changing it tells nobody: the test must invoke
// List.EventsUpdated itself.
class ScriptedTask : public IRemoveObjectTask {
public:
    bool Completed = false;
    UserQuestsLocation List{nullptr, nullptr};
    bool InQueue() const override { return !Completed; }
    std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const override { return nullptr; }
    bool IsCompleted() const override { return Completed; }
    // The interface hands out a mutable list from a const method, hence the cast. The list is part
    // of the task, so it lives only as long as the task does.
    UserQuestsLocation* Quests() const override { return const_cast<UserQuestsLocation*>(&List); }
};

// Loads an island with one chest that asks for one milk, hides it under clouds and replaces its
// own reaction to a tap with a counter. Each test adds the component it checks, then supplies
// clouds, milk, quests or locks in a chosen order and counts frames against the delays.
class MapAutoClickComponentTest : public test::IslandSceneFixture {
protected:
    MapAutoClickComponentTest()
    {
        // The chest must be defined and placed before the load, because the map builds its objects
        // from these.
        auto chest = DefineStory(CHEST, "container");
        chest->InItems1 = {{MILK, 1}};
        // Below -1: the island arms nothing itself.
        chest->ClickOnCloudClearTime = chest->ClickOnEnoughItemsTime = chest->ClickOnQuestAvailableTime = -2.0f;
        // The leading 1 is the object's id, by which Chest() finds it again.
        Place(Island(), "[1,910,4,4]");
        EXPECT_TRUE(Load(Island(), MapKind::MapIsland));
        // The chest's step after its art, which places it under the map's clouds, is behind it.
        Frames(2);
        Chest().GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(0.0f, 0.0f, true);
        // The chest's own tap opens its choices and stops there: the counter takes its place.
        Chest().RemoveMapComponent<StoryObjectLockerContainerComponent>();
        Taps = &Chest().AddMapComponent<test::TapCounter>();
    }
    // The flag is static and outlives the test, so a test that stops early must not leave the
    // loading screen up for the next one.
    ~MapAutoClickComponentTest() override { MapLoaderView::IsVisible().SetValue(false); }

    MapObjectStory& Chest() const
    {
        auto* island = dynamic_cast<MapIsland*>(Game::Map());
        return *island->GetStoryObject(*Island()[1]);
    }
    void Clouds(bool clear) const
    {
        // The alpha is the object's own: 1 means the clouds are off it, 0 that it is covered. With
        // a duration of 0 a test needs no frames for the change.
        Chest().GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(clear ? 1.0f : 0.0f, 0.0f, true);
    }
    static void GiveMilk() { Game::User->Items->AddItems(*Game::Static->Items->Get(MILK), 1, STORY_AREA); }
    static void TakeMilk()
    {
        const Item& milk = *Game::Static->Items->Get(MILK);
        // Sets the count to zero instead of taking one away, because GiveMilk adds one on each
        // call and a case may call it several times.
        Game::User->Items->Set(milk, UserItems::SmartGetArea(milk, STORY_AREA), 0);
    }
    // Tests call this once to start a lock and again to end it, so they rely on AddMapComponent
    // returning the component that is already there.
    static MapDeferredsComponent& Deferreds() { return Game::Map()->AddMapComponent<MapDeferredsComponent>(); }
    // The added half rounds to the nearest frame, so a quotient that falls just short of a whole
    // number doesn't lose one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    test::TapCounter* Taps = nullptr;
};

} // namespace

TEST_F(MapAutoClickComponentTest, EachTriggerTapsOnceAfterItsDelayWhenEverythingAllowsIt)
{
    struct Case {
        const char* Name;
        std::function<void(MapAutoClickComponent&)> Arm;
        std::function<void()> Fire;
    };
    auto task = std::make_shared<ScriptedTask>();
    const std::vector<Case> cases = {
        {"clouds clear", [](MapAutoClickComponent& c) { c.AddAutoClickOnCloudsClear(0.5f); },
            [this] {
                // Milk comes first, so that the clouds are the last condition to be met and their
                // trigger is the one that taps. The next case turns the order round for the same
                // reason.
                GiveMilk();
                Clouds(true);
            }},
        {"enough items", [](MapAutoClickComponent& c) { c.AddAutoClickOnEnoughItemsTime(0.5f); },
            [this] {
                Clouds(true);
                GiveMilk();
            }},
        {"quest available",
            [task](MapAutoClickComponent& c) {
                // The trigger listens to the list of the chest's task, so the task component is
                // added before the trigger is armed.
                c.MapObject->AddMapComponent<MapObjectRemoveTaskComponent>().Init(task);
                c.AddAutoClickOnQuestAvailableTime(0.5f);
            },
            [this, task] {
                Clouds(true);
                GiveMilk();
                // While the task waits, an event taps nothing: the checks after this would see that tap.
                task->List.EventsUpdated.Invoke();
                // Twice the delay, so a tap wrongly started by the event above would already be
                // counted.
                Seconds(1.0f);
                // Set before the event, because the task's state is read when the event is
                // handled.
                task->Completed = true;
                task->List.EventsUpdated.Invoke();
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Everything is put back before the new component is armed, so the reset can't set off one
        // of its triggers.
        TakeMilk();
        Clouds(false);
        task->Completed = false;
        Taps->Taps = 0;
        auto& clicker = Chest().AddMapComponent<MapAutoClickComponent>();
        c.Arm(clicker);
        Seconds(1.0f);
        EXPECT_EQ(Taps->Taps, 0) << "not allowed yet";

        c.Fire();
        // With a delay of 0.5 seconds, 0.3 is too early; the further 0.4 makes 0.7, which is past
        // it.
        Seconds(0.3f);
        EXPECT_EQ(Taps->Taps, 0) << "the delay runs";
        Seconds(0.4f);
        EXPECT_EQ(Taps->Taps, 1);
        // IsClicked is true only while a tap is pending, so it has to be false again after the
        // tap.
        EXPECT_FALSE(clicker.IsClicked());

        // Repeats every event, including a fresh change from covered to clear, with all the
        // conditions still met. Only a spent trigger keeps the count at 1.
        c.Fire();
        Clouds(false);
        Clouds(true);
        GiveMilk();
        task->List.EventsUpdated.Invoke();
        Seconds(1.0f);
        EXPECT_EQ(Taps->Taps, 1) << "a trigger fires once";
        Chest().RemoveMapComponent<MapAutoClickComponent>();
        Chest().RemoveMapComponent<MapObjectRemoveTaskComponent>();
    }
}

TEST_F(MapAutoClickComponentTest, ATapWaitsForTheCutSceneOrBalloonAndStartsItsDelayAgainAfterIt)
{
    struct Case {
        const char* Name;
        // Start and End run twice in each case: once before the trigger fires and once in the
        // middle of its delay.
        std::function<void()> Start;
        std::function<void()> End;
    };
    const std::vector<Case> cases = {
        {"cut scene", [] { Deferreds().startCutSceneByKey("dialogue_window"); },
            [] { Deferreds().endCutSceneByKey("dialogue_window"); }},
        {"balloon", [] { Deferreds().LockByBalloon(); }, [] { Deferreds().UnlockByBalloon(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Taps->Taps = 0;
        Clouds(false);
        GiveMilk();
        auto& clicker = Chest().AddMapComponent<MapAutoClickComponent>();
        clicker.AddAutoClickOnCloudsClear(1.0f);
        c.Start();
        Clouds(true);
        Seconds(2.0f);
        EXPECT_EQ(Taps->Taps, 0) << "nothing while it lasts";
        c.End();
        Seconds(0.6f);
        c.Start();
        // The first 0.6 seconds of the delay ran freely and these 0.6 are held, so the delay of 1
        // second ends at 1.2 with the lock still on. The tap isn't lost: IsClicked stays true.
        Seconds(0.6f);
        EXPECT_EQ(Taps->Taps, 0) << "the delay ended during the second one";
        EXPECT_TRUE(clicker.IsClicked());
        c.End();
        // If the tap came straight after the lock, it would be counted here. At 0.8 seconds the
        // new delay still runs, and at 1.2 it is over.
        Seconds(0.8f);
        EXPECT_EQ(Taps->Taps, 0) << "a whole delay again";
        Seconds(0.4f);
        EXPECT_EQ(Taps->Taps, 1);
        Chest().RemoveMapComponent<MapAutoClickComponent>();
    }
}

TEST_F(MapAutoClickComponentTest, ATriggerFiredBehindTheMapLoadingScreenTapsOnceItOpens)
{
    GiveMilk();
    MapLoaderView::IsVisible().SetValue(true);
    auto& clicker = Chest().AddMapComponent<MapAutoClickComponent>();
    // A delay of zero leaves the loading screen as the only thing that can hold the tap back.
    clicker.AddAutoClickOnCloudsClear(0.0f);
    Clouds(true);
    Seconds(1.0f);
    EXPECT_EQ(Taps->Taps, 0) << "nothing is tapped unseen";

    MapLoaderView::IsVisible().SetValue(false);
    Seconds(1.0f);
    EXPECT_EQ(Taps->Taps, 1);
    EXPECT_FALSE(clicker.IsClicked());
}

TEST_F(MapAutoClickComponentTest, ARemovedAutoClickListensToNothingAndDropsItsPendingTap)
{
    auto task = std::make_shared<ScriptedTask>();
    Chest().AddMapComponent<MapObjectRemoveTaskComponent>().Init(task);
    auto& cloud = *Chest().GetMapComponent<MapObjectUnderCloudComponent>();
    // Others listen to the items as well, so the count before the component is noted and compared
    // after its removal. The cloud and the task's list have no other listener and can be checked
    // for none at all.
    const std::size_t itemHandlers = Game::User->Items->Updated.Count();
    auto& clicker = Chest().AddMapComponent<MapAutoClickComponent>();
    clicker.AddAutoClickOnCloudsClear(0.5f);
    clicker.AddAutoClickOnEnoughItemsTime(0.5f);
    clicker.AddAutoClickOnQuestAvailableTime(0.5f);
    ASSERT_TRUE(cloud.IsAvailable.HasObservers());
    task->Completed = true;
    GiveMilk();
    Clouds(true);
    // All three conditions are met and a tap is pending, so the removal has to cancel a running
    // delay as well as the subscriptions.
    ASSERT_TRUE(clicker.IsClicked());

    Chest().RemoveMapComponent<MapAutoClickComponent>();
    EXPECT_FALSE(cloud.IsAvailable.HasObservers());
    EXPECT_EQ(Game::User->Items->Updated.Count(), itemHandlers);
    EXPECT_FALSE(task->List.EventsUpdated.HasHandlers());
    Seconds(1.0f);
    EXPECT_EQ(Taps->Taps, 0);
}

TEST_F(MapAutoClickComponentTest, TheCameraFocusWaitsOutTheStartAndIsDroppedDuringACutScene)
{
    GiveMilk();
    const engine::Vector3 before = Game::Map()->ViewPort->Camera()->GetTransform().Position();
    auto& focus = Chest().AddMapComponent<MapCameraAutoFocusComponent>();
    Clouds(true);
    EXPECT_FALSE(focus.IsFocused()) << "the clouds trigger waits out the start delay";
    // Lets the start delay pass, so that from here on only the cut scene can stop the focus.
    Seconds(3.2f);
    Clouds(false);
    Deferreds().startCutSceneByKey("dialogue_window");
    Clouds(true);
    EXPECT_FALSE(focus.IsFocused()) << "asked during a cut scene: dropped at once";
    Deferreds().endCutSceneByKey("dialogue_window");
    Seconds(0.2f);
    // The trigger fires on a change to clear, so the chest is covered again to give it one more
    // chance.
    Clouds(false);
    Clouds(true);
    EXPECT_FALSE(focus.IsFocused()) << "and that trigger is spent";
    Seconds(1.0f);
    EXPECT_EQ(Game::Map()->ViewPort->Camera()->GetTransform().Position(), before);
}

TEST_F(MapAutoClickComponentTest, TheCameraFocusMovesOnceTheItemsAreThereAndForgetsItsTriggersOnRemoval)
{
    auto& cloud = *Chest().GetMapComponent<MapObjectUnderCloudComponent>();
    // Cleared before the component is added, which leaves the milk as the only missing condition.
    Clouds(true);
    const engine::Vector3 before = Game::Map()->ViewPort->Camera()->GetTransform().Position();
    auto& focus = Chest().AddMapComponent<MapCameraAutoFocusComponent>();
    EXPECT_FALSE(focus.IsFocused()) << "no milk yet";
    GiveMilk();
    EXPECT_TRUE(focus.IsFocused());
    Seconds(1.0f);
    EXPECT_FALSE(focus.IsFocused()) << "cleared when the move is over";
    EXPECT_NE(Game::Map()->ViewPort->Camera()->GetTransform().Position(), before) << "the camera went to the chest";

    // Counted while the component still listens, so its removal must take off exactly one handler.
    const std::size_t itemHandlers = Game::User->Items->Updated.Count();
    Chest().RemoveMapComponent<MapCameraAutoFocusComponent>();
    EXPECT_FALSE(cloud.IsAvailable.HasObservers());
    EXPECT_EQ(Game::User->Items->Updated.Count(), itemHandlers - 1);
}
