// The components whose job is the tap: the click promise and its event, story
// actions run on a tap, the way to another location, and what each map-object
// component answers to a tap.

#include "game/Map/Components/BenchFarmFixture.h"

#include "Map/Components/MOChangeLocationComponent.h"
#include "Map/Components/MapAutoClickComponent.h"
#include "Map/Components/MapCameraAutoFocusComponent.h"
#include "Map/Components/MapObjectAdvertBuildAlarmComponent.h"
#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/Components/MapObjectBuildPanelComponent.h"
#include "Map/Components/MapObjectClickComponent.h"
#include "Map/Components/MapObjectColorComponent.h"
#include "Map/Components/MapObjectDecorRewardComponent.h"
#include "Map/Components/MapObjectFieldComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectLockedComponent.h"
#include "Map/Components/MapObjectPrettyRemoveComponent.h"
#include "Map/Components/MapObjectPrettyRemovePersComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectScaleComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/MapObjectZIndexComponent.h"
#include "Map/Components/MapObjectsClickActionsComponent.h"
#include "Static/Story/Quests/UnknownAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A story action whose runs the test settles by hand.
class ScriptedAction : public UnknownAction {
public:
    // Keeps a reference to the fixture's list, not a copy, so several actions write into one
    // common order. The list has to outlive the actions.
    explicit ScriptedAction(std::vector<int>& started) : _started(started) {}

    // The promise of the latest run. The test settles it through this member, and the run that
    // received it from ExecuteMany hears of it because copies share their state.
    engine::Promise<void> Current;
    int Disposed = 0;

    void Dispose() override
    {
        ++Disposed;
        // The base still has to do its own disposal: a later RunMany is expected to be rejected,
        // and counting alone would not bring that about.
        AbstractAction::Dispose();
    }

protected:
    engine::Promise<void> ExecuteMany() override
    {
        // The id is noted at the start of the run, before anything is settled, so the list shows
        // which actions began and not which finished. Each run gets a new promise, since a settled
        // one could not hold up a second run.
        _started.push_back(Id());
        Current = engine::Promise<void>();
        return Current;
    }

private:
    std::vector<int>& _started;
};

class MapObjectTapComponentsTest : public test::BenchFarmFixture {
protected:
    // The extra map entry adds object 2 to the bench farm; the location test uses it as its gate.
    MapObjectTapComponentsTest() : test::BenchFarmFixture(R"(,[2,110,30,30,0])") {}

    std::shared_ptr<ScriptedAction> MakeAction(int id)
    {
        auto action = std::make_shared<ScriptedAction>(Started);
        action->SetId(id);
        return action;
    }

    // Ids in the order their actions started, over all runs of the test: two actions followed by a
    // second run of the first read 1, 2, 1.
    std::vector<int> Started;
};

} // namespace

TEST_F(MapObjectTapComponentsTest, EachTapResolvesThePendingClickPromiseAndLeavesAFreshOneForTheNext)
{
    MapObject& bench = Shown(1);
    auto& click = bench.AddMapComponent<MapObjectClickComponent>();
    auto& behind = bench.AddMapComponent<test::TapCounter>();
    int raised = 0;
    click.ClickAction.Add([&raised] { ++raised; });
    // A copy is kept because the component puts a new promise in its member on each tap. The copy
    // still refers to the first one.
    const engine::Promise<void> first = click.ClickPromise;
    ASSERT_TRUE(first.IsPending()) << "pending from the start";
    // A waiter that asks again once the first tap came must wait for the second.
    engine::Promise<void> askedAfterFirst;
    bool secondSeen = false;
    // This shows the order inside the component. The fresh promise must be in place before the old
    // one resolves; otherwise this waiter would pick up the promise that is just being resolved,
    // and secondSeen would turn true on the first tap.
    first.Then([&] {
        askedAfterFirst = click.ClickPromise;
        askedAfterFirst.Then([&secondSeen] { secondSeen = true; });
    });

    bench.OnClick();
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(askedAfterFirst.IsPending());
    EXPECT_FALSE(secondSeen);
    EXPECT_EQ(behind.Taps, 1) << "the tap goes on";

    bench.OnClick();
    EXPECT_TRUE(secondSeen);
    EXPECT_TRUE(click.ClickPromise.IsPending());
    EXPECT_EQ(raised, 2);
}

TEST_F(MapObjectTapComponentsTest, AClickHandlerMayRemoveItsComponentDuringTheTap)
{
    MapObject& bench = Shown(1);
    auto& click = bench.AddMapComponent<MapObjectClickComponent>();
    const engine::Promise<void> waited = click.ClickPromise;
    // The handler removes the component while that component is still handling the tap. After
    // raising the event, the component therefore cannot count on being attached, yet whoever waits
    // on its promise must still be told.
    click.ClickAction.Add([&bench] { bench.RemoveMapComponent<MapObjectClickComponent>(); });

    bench.OnClick();
    EXPECT_TRUE(waited.IsResolved()) << "the waiter still hears of the tap";
    EXPECT_EQ(bench.GetMapComponent<MapObjectClickComponent>(), nullptr);
}

TEST_F(MapObjectTapComponentsTest, TheClickComponentUnlocksRemovedStaticAndCharacterObjectsOnly)
{
    // Tappable is the state expected with the click component attached and the lock switched on.
    // The last key also names the row in failure messages.
    struct Case {
        std::vector<std::string> Keys;
        bool Tappable;
    };
    // One key outside the group is enough to keep the lock shut: "removed" alone opens, but
    // "removed" together with "lock_zone" does not.
    const std::vector<Case> cases = {
        {{"removed"}, true},
        {{"static", "pers"}, true},
        {{"removed", "lock_zone"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys.back());
        MapObject& bench = Shown(1);
        auto& locks = bench.AddMapComponent<MapObjectLockKeysComponent>();
        for (const std::string& key : c.Keys) {
            locks.AddKey(key);
        }
        // The lock is switched off first to show that nothing else blocks the bench. Whatever
        // blocks it after the lock is switched on again must come from the keys.
        locks.SetIsOff(true);
        ASSERT_TRUE(bench.IsTouchAvailable());

        bench.AddMapComponent<MapObjectClickComponent>();
        locks.SetIsOff(false);
        EXPECT_EQ(bench.IsTouchAvailable(), c.Tappable);

        // Switched off by hand so that the next check means something: if the lock were already
        // on, its being on after the removal would prove nothing.
        locks.SetIsOff(true);
        bench.RemoveMapComponent<MapObjectClickComponent>();
        EXPECT_FALSE(locks.IsOff()) << "removing it switches the lock back on";
        bench.RemoveMapComponent<MapObjectLockKeysComponent>();
    }
}

TEST_F(MapObjectTapComponentsTest, TapActionsRunInOrderAndATapWhileTheyRunStartsNothing)
{
    MapObject& bench = Shown(1);
    auto& actions = bench.AddMapComponent<MapObjectsClickActionsComponent>();
    auto& behind = bench.AddMapComponent<test::TapCounter>();
    auto first = MakeAction(1);
    auto second = MakeAction(2);
    actions.Init({first, second});

    // Only action 1 starts, and its promise stays pending, so the run is held there until the test
    // resolves it.
    bench.OnClick();
    EXPECT_EQ(Started, std::vector<int>{1}) << "the second waits for the first";
    EXPECT_EQ(behind.Taps, 0) << "starting the actions consumes the tap";
    bench.OnClick();
    EXPECT_EQ(Started, std::vector<int>{1}) << "a tap during the run starts nothing";

    // Resolving the first action starts the second at once, with no frame in between. The run lock
    // stays on until the second has finished too, which is what makes taps in the middle of the
    // chain harmless.
    first->Current.Resolve();
    EXPECT_EQ(Started, (std::vector<int>{1, 2}));
    EXPECT_TRUE(actions.IsRunLocked());
    second->Current.Resolve();
    EXPECT_FALSE(actions.IsRunLocked());

    // The list is kept after a full run, so this tap starts again from action 1 and is consumed
    // like the first one.
    bench.OnClick();
    EXPECT_EQ(Started, (std::vector<int>{1, 2, 1})) << "a later tap runs them again";
    EXPECT_EQ(behind.Taps, 0);
}

TEST_F(MapObjectTapComponentsTest, ARejectedActionEndsTheRunButTheNextTapRunsThemAgain)
{
    // Collects the log from here on, so the warning about the failed action can be counted.
    LogRecord log;
    MapObject& bench = Shown(1);
    auto& actions = bench.AddMapComponent<MapObjectsClickActionsComponent>();
    auto first = MakeAction(1);
    actions.Init({first, MakeAction(2)});

    bench.OnClick();
    // A failure must release the run lock just as success does; if it stayed held, the object
    // would ignore all later taps. Action 2 is skipped, and the failure is reported as a single
    // warning.
    first->Current.Reject(std::make_exception_ptr(std::runtime_error("no such character")));
    EXPECT_EQ(Started, std::vector<int>{1}) << "the chain stops at the failure";
    EXPECT_FALSE(actions.IsRunLocked());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1U);

    // The new run begins at the first action and does not resume after the failed one, hence 1, 1.
    bench.OnClick();
    EXPECT_EQ(Started, (std::vector<int>{1, 1}));
}

TEST_F(MapObjectTapComponentsTest, TapActionsOpenTheLockWhileAttachedAndAreDisposedWithTheComponent)
{
    MapObject& bench = Shown(1);
    // With this key alone the bench is not tappable, as the check after the removal shows. The
    // component overrides the lock and leaves the key where it is.
    bench.AddMapComponent<MapObjectLockKeysComponent>().AddKey("static");
    auto& actions = bench.AddMapComponent<MapObjectsClickActionsComponent>();
    EXPECT_TRUE(bench.IsTouchAvailable()) << "tappable whatever keys it holds";
    auto action = MakeAction(1);
    actions.Init({action});

    // Removing the component does two things: the lock counts again, and each action it was given
    // is disposed once. The test's own shared pointer keeps the action alive so that it can be
    // asked afterwards.
    bench.RemoveMapComponent<MapObjectsClickActionsComponent>();
    EXPECT_EQ(action->Disposed, 1);
    EXPECT_FALSE(bench.IsTouchAvailable());
    EXPECT_TRUE(action->RunMany().IsRejected()) << "a disposed action runs no more";
}

TEST_F(MapObjectTapComponentsTest, ALocationObjectTapsThroughAndStartsLoadingTheMapOfItsArea)
{
    LogRecord log;
    MapObject& gate = Shown(2);
    ASSERT_NE(gate.GetMapComponent<MOChangeLocationComponent>(), nullptr) << "the factory gives location objects the component";
    auto& behind = gate.AddMapComponent<test::TapCounter>();

    gate.OnClick();
    EXPECT_EQ(behind.Taps, 1);
    // The start of loading is seen through its log line. The location id comes from the gate's own
    // entity, so the check follows the data and not a number written here.
    const std::string load = "[MapLoader] Start load " + std::to_string(EntityOf(GATE)->LocationId) + " map";
    const auto lines = log.Texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(lines.begin(), lines.end(), load), lines.end()) << load;
}

TEST_F(MapObjectTapComponentsTest, EveryTapComponentAnswersATapAsItsRankAndStateSay)
{
    using Attach = std::function<MapObjectAbstractComponent&(MapObject&)>;
    // Add attaches a component and brings it into the state under test, Priory is the rank it must
    // report, and Passes says whether a counter attached after it still receives the tap.
    struct Case {
        const char* Name;
        Attach Add;
        int Priory;
        bool Passes;
    };
    // Builds an Attach for a component that needs no setup. The argument is a null pointer that
    // carries only its type and is not dereferenced; the generic lambda reads T from it.
    auto plain = [](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        return Attach([](MapObject& object) -> MapObjectAbstractComponent& { return object.AddMapComponent<T>(); });
    };
    // Two components appear twice because their answer depends on state. The cloud consumes taps
    // until its alpha is full, and click actions let taps through until they are given a list.
    const std::vector<Case> cases = {
        {"under the clouds", plain(static_cast<MapObjectUnderCloudComponent*>(nullptr)), 10, false},
        {"out of the clouds",
            [](MapObject& object) -> MapObjectAbstractComponent& {
                auto& cloud = object.AddMapComponent<MapObjectUnderCloudComponent>();
                // Full alpha with no fade time, so the object is out of the clouds before the tap
                // and no frames are needed.
                cloud.ToAlpha(1.0f, 0.0f, true);
                return cloud;
            },
            10, true},
        {"remove task without a task", plain(static_cast<MapObjectRemoveTaskComponent*>(nullptr)), 9, true},
        {"click", plain(static_cast<MapObjectClickComponent*>(nullptr)), 8, true},
        {"click actions without a list", plain(static_cast<MapObjectsClickActionsComponent*>(nullptr)), -1, true},
        {"click actions with a list",
            [](MapObject& object) -> MapObjectAbstractComponent& {
                auto& actions = object.AddMapComponent<MapObjectsClickActionsComponent>();
                // Even an empty list counts as set up: there is nothing to run, yet the tap is
                // consumed. Without Init the same component passes it on.
                actions.Init({});
                return actions;
            },
            -1, false},
        {"change location", plain(static_cast<MOChangeLocationComponent*>(nullptr)), -1, true},
        {"decor reward not set up", plain(static_cast<MapObjectDecorRewardComponent*>(nullptr)), -1, false},
        {"build panel", plain(static_cast<MapObjectBuildPanelComponent*>(nullptr)), -1, true},
        {"auto click", plain(static_cast<MapAutoClickComponent*>(nullptr)), -1, true},
        {"camera focus", plain(static_cast<MapCameraAutoFocusComponent*>(nullptr)), -1, true},
        {"alarm", plain(static_cast<MapObjectAlarmBaseComponent*>(nullptr)), -1, true},
        {"advert alarm", plain(static_cast<MapObjectAdvertBuildAlarmComponent*>(nullptr)), -1, true},
        {"animation queue", plain(static_cast<MapObjectAnimQueueComponent*>(nullptr)), -1, true},
        {"colour", plain(static_cast<MapObjectColorComponent*>(nullptr)), -1, true},
        {"field", plain(static_cast<MapObjectFieldComponent*>(nullptr)), -1, true},
        {"locked", plain(static_cast<MapObjectLockedComponent*>(nullptr)), -1, true},
        {"lock keys", plain(static_cast<MapObjectLockKeysComponent*>(nullptr)), -1, true},
        {"pretty remove", plain(static_cast<MapObjectPrettyRemoveComponent*>(nullptr)), -1, true},
        {"pretty remove of a character", plain(static_cast<MapObjectPrettyRemovePersComponent*>(nullptr)), -1, true},
        {"scale", plain(static_cast<MapObjectScaleComponent*>(nullptr)), -1, true},
        {"z index", plain(static_cast<MapObjectZIndexComponent*>(nullptr)), -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MapObject& bench = Shown(1);
        MapObjectAbstractComponent& component = c.Add(bench);
        auto& behind = bench.AddMapComponent<test::TapCounter>();
        EXPECT_EQ(component.Priory(), c.Priory);

        bench.OnClick();
        EXPECT_EQ(behind.Taps == 1, c.Passes);
        // The counter is cleared between the two taps because both checks compare with exactly 1;
        // without this, a passed second tap would read 2 and look consumed.
        behind.Taps = 0;
        bench.SimulateClick();
        EXPECT_EQ(behind.Taps == 1, c.Passes) << "a simulated tap answers the same";

        // The bench is shared by the rows, so each one takes its own components off again. Neither
        // reference may be used after this.
        bench.RemoveMapComponent(&behind);
        bench.RemoveMapComponent(&component);
    }
}
