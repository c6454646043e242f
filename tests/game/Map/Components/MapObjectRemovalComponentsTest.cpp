// Removing farm objects through their components: a pretty-remove component
// takes a removal over (a pet walks off first), and a remove task that waits
// behind an earlier quest keeps taps from clearing its object.

#include "game/Map/Components/BenchFarmFixture.h"

#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/Components/IAvailableQuest.h"
#include "Map/Components/INotAvailableStoryWindow.h"
#include "Map/Components/IRemoveObjectTask.h"
#include "Map/Components/MapObjectPrettyRemoveComponent.h"
#include "Map/Components/MapObjectPrettyRemovePersComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the quest that comes before a task. The test sets RewardReady by hand, and
// InfoOpened counts the calls that would have opened the quest's info, so pressing the window's
// button leaves a trace that can be checked.
class ScriptedQuest : public IAvailableQuest {
public:
    bool RewardReady = false;
    int InfoOpened = 0;
    bool CanGetReward() const override { return RewardReady; }
    void OpenQuestInfo() override { ++InfoOpened; }
};

// A remove task whose state is two plain fields. It waits in the queue by default, and Previous
// may stay null, which is the case of a queued task with no earlier quest to point to.
class ScriptedTask : public IRemoveObjectTask {
public:
    bool Queued = true;
    std::shared_ptr<ScriptedQuest> Previous;
    bool InQueue() const override { return Queued; }
    std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const override { return Previous; }
};

// Opens nothing; keeps the button's action to press it.
class ScriptedWindow : public INotAvailableStoryWindow {
public:
    int Opened = 0;
    std::function<void()> Button;
    void OpenNotAvailableStoryWindow(std::function<void()> onButton) override
    {
        ++Opened;
        Button = std::move(onButton);
    }
};

class MapObjectRemovalComponentsTest : public test::BenchFarmFixture {
protected:
    MapObjectRemovalComponentsTest()
    {
        Window = std::make_shared<ScriptedWindow>();
        // The window is a static of the component class, so all remove-task components share it.
        // It has to be set before a test taps anything, and the destructor resets it so that one
        // test's window does not reach the next.
        MapObjectRemoveTaskComponent::NotAvailableStoryWindow = Window;
    }
    ~MapObjectRemovalComponentsTest() override { MapObjectRemoveTaskComponent::NotAvailableStoryWindow.reset(); }

    // Loads a farm whose map has no object 1, then runs a frame so that the shown map acts on the
    // change. The tests ask GetById(1) afterwards to see whether the shown object outlived its
    // model.
    void RemoveBenchFromModel()
    {
        SetFarm(R"({"map":[[-1,100]]})");
        Frame();
    }
    // A pet that wanders, a hundredth of a second a cell, and may step on any ground.
    static IsoRandomMovableLogic& MakeWalker(MapObject& object)
    {
        object.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Sand, TileBaseType::Road,
            TileBaseType::TeleportGround, TileBaseType::Water, TileBaseType::CarRoad, TileBaseType::Unknown};
        object.SetMovableLogic(std::make_unique<IsoRandomMovableLogic>(1600.0f, false));
        // The map object owns the logic through the unique_ptr, so the walker is fetched back from
        // it. The cast to a reference throws if the object holds another kind of logic, and the
        // test then stops here.
        auto& walker = dynamic_cast<IsoRandomMovableLogic&>(*object.MovableLogic());
        walker.SetIsRandomMoving(true);
        return walker;
    }

    std::shared_ptr<ScriptedWindow> Window;
};

} // namespace

TEST_F(MapObjectRemovalComponentsTest, AnObjectWithThePlainPrettyRemoveStaysWhenItsModelIsRemoved)
{
    auto& pretty = Shown(1).AddMapComponent<MapObjectPrettyRemoveComponent>();
    RemoveBenchFromModel();
    EXPECT_NE(Game::Map()->GetById(1), nullptr);
    EXPECT_TRUE(pretty.IsRemoving());
}

TEST_F(MapObjectRemovalComponentsTest, ARemovedPetWalksToAnExitAndOnlyThenGoes)
{
    MapObject& pet = Shown(1);
    IsoRandomMovableLogic& walker = MakeWalker(pet);
    auto& leaving = pet.AddMapComponent<MapObjectPrettyRemovePersComponent>();
    // A fixed number in place of chance makes the component draw the same on each run.
    leaving.Random = [] { return 0.9f; };

    RemoveBenchFromModel();
    EXPECT_FALSE(walker.IsRandomMoving()) << "it stops wandering";
    ASSERT_NE(Game::Map()->GetById(1), nullptr) << "it stays while it walks";
    // The loop ends as soon as the pet is gone. The limit of 300 frames turns a pet that never
    // arrives into a failed check below instead of an endless test.
    for (int frame = 0; frame < 300 && Game::Map()->GetById(1) != nullptr; ++frame) {
        Frame();
    }
    EXPECT_EQ(Game::Map()->GetById(1), nullptr) << "gone once at the exit";
}

TEST_F(MapObjectRemovalComponentsTest, APetWithoutAPathToItsExitStaysWithoutWandering)
{
    MapObject& pet = Shown(1);
    IsoRandomMovableLogic& walker = MakeWalker(pet);
    // Refusing each step between cells leaves the path search with nothing, whatever exit is
    // picked.
    walker.CanMoveFunction = [](const IsoObject&, IsoCell, IsoCell, bool) { return false; };
    pet.AddMapComponent<MapObjectPrettyRemovePersComponent>();

    RemoveBenchFromModel();
    // Fifty frames give a late removal time to show itself; checking right after the model change
    // would prove little.
    Frames(50);
    ASSERT_NE(Game::Map()->GetById(1), nullptr);
    EXPECT_FALSE(walker.IsRandomMoving());
}

TEST_F(MapObjectRemovalComponentsTest, ATaskWaitingBehindAQuestConsumesTheTapAndExplainsWhy)
{
    // TapPasses drives three checks: the component behind gets the tap, CanRemove agrees, and the
    // window stays shut. InfoOpened is the number of quest infos opened after the window's button
    // was pressed.
    struct Case {
        const char* Name;
        bool HasTask;
        bool Queued;
        bool HasPrevious;
        bool RewardReady;
        bool TapPasses;
        int InfoOpened;
    };
    // The quest's info opens in one row only: the task is queued, an earlier quest exists and its
    // reward is not ready. With the reward ready or no earlier quest, the tap is still consumed
    // and the window still opens, but its button leaves InfoOpened at 0.
    const std::vector<Case> cases = {
        {"no task", false, false, false, false, true, 0},
        {"active task", true, false, true, false, true, 0},
        {"queued behind a running quest", true, true, true, false, false, 1},
        {"queued behind a quest whose reward is ready", true, true, true, true, false, 0},
        {"queued with no earlier quest", true, true, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MapObject& rock = Shown(1);
        auto& removeTask = rock.AddMapComponent<MapObjectRemoveTaskComponent>();
        auto& behind = rock.AddMapComponent<test::TapCounter>();
        auto task = std::make_shared<ScriptedTask>();
        task->Queued = c.Queued;
        auto previous = std::make_shared<ScriptedQuest>();
        previous->RewardReady = c.RewardReady;
        // The quest is made in each row, even when the task does not point to it, so the last
        // check can read its counter in all rows.
        task->Previous = c.HasPrevious ? previous : nullptr;
        if (c.HasTask) {
            removeTask.Init(task);
        }
        // The window lives as long as the fixture and is shared by the rows, so its count starts
        // again here.
        Window->Opened = 0;

        rock.SimulateClick();
        EXPECT_EQ(behind.Taps == 1, c.TapPasses);
        EXPECT_EQ(removeTask.CanRemove(), c.TapPasses);
        EXPECT_EQ(Window->Opened, c.TapPasses ? 0 : 1);
        // Button holds an action only after the window was opened, so it is pressed just in the
        // rows where the tap was consumed.
        if (!c.TapPasses) {
            Window->Button();
        }
        EXPECT_EQ(previous->InfoOpened, c.InfoOpened);
        // All rows use the same rock. Both components must go, or the next row's tap would meet
        // the previous row's task and counter.
        rock.RemoveMapComponent(&removeTask);
        rock.RemoveMapComponent(&behind);
    }
}
