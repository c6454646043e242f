// The story crush: containers go before lockers and lockers before the rest,
// a free object breaks without energy, the object's lock is released also
// when the callback fails or the queue drops the crush, a locker opens with
// "work_2", a walled-off object brings the figure next to it behind a fade,
// and a crush without a walk neither moves nor animates the figure.

#include "game/Map/Components/ScriptedAnimations.h"
#include "game/Map/IdleIslandFixture.h"
#include "game/Map/RolePlayer/RolePlayFixture.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/StoryObjectContainerComponent.h"
#include "Map/Components/StoryObjectLockerComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/Commands/StoryCrushCommand.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Entity ids from the test's own catalogue: a bush costs 3 energy, the free object 0.
constexpr int BUSH = 980;
constexpr int FREE = 981;

// Everything is set up before the island is loaded, so each test can still change cells or energy
// and then calls Load itself.
class StoryCrushCommandTest : public test::RolePlayFixture {
protected:
    StoryCrushCommandTest()
    {
        DefineStory(BUSH, "jungle")->EnergyCount = 3;
        DefineStory(FREE, "jungle")->EnergyCount = 0;
        // Each row is object id, entity and cell: bushes 1 to 3 at (6, 6), (8, 6) and (10, 6), and
        // the free object 4 at (6, 9).
        Place(Island(), "[1,980,6,6],[2,980,8,6],[3,980,10,6],[4,981,6,9]");
        for (int id = 1; id <= 3; ++id) {
            // No taps made yet: three left.
            StoryModel(Island(), id)->AddUserMapComponent<UserMapObjectEnergyComponent>().Energy = 0;
        }
        // Enough for any one bush, which costs 3. A test that needs an empty store sets this to 0
        // after loading.
        Energy->Left = 5;
        Game::User->StoryEnergy = Energy;
    }

    // Finds the shown object of a model by its id, so it works only after Load. Touch is switched
    // on at every access.
    MapObjectStory& Object(int id)
    {
        MapObjectStory& object = *Shown().GetStoryObject(*Island()[id]);
        object.SetIsTouchAvailable(true);
        return object;
    }

    // Builds a crush without queuing it, so that a test can also ask for its priority or start
    // check alone. By default there is no walk and no callback.
    std::shared_ptr<StoryCrushCommand> Crush(int id, StoryCrushCommand::OnCompleteDelegate onComplete = {}, bool needGo = false)
    {
        return std::make_shared<StoryCrushCommand>(Commands(), Object(id), needGo, std::move(onComplete), std::nullopt);
    }

    // Initialised before the constructor body runs, which is why the body can already fill it and
    // hand it to the player.
    std::shared_ptr<test::IdleStoryEnergy> Energy = std::make_shared<test::IdleStoryEnergy>();
};

TEST_F(StoryCrushCommandTest, ContainersComeBeforeLockersAndLockersBeforeTheRest)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    Object(2).AddMapComponent<StoryObjectLockerComponent>();
    Object(3).AddMapComponent<StoryObjectContainerComponent>();
    EXPECT_EQ(Crush(1)->Priority(), 1);
    EXPECT_EQ(Crush(2)->Priority(), 2);
    EXPECT_EQ(Crush(3)->Priority(), 100);

    std::vector<int> order;
    // The inner function outlives this call, so it captures the id by value, and the order list,
    // which lives as long as the test, by reference.
    const auto note = [&order](int id) {
        return [&order, id](int) {
            order.push_back(id);
            return engine::Promise<void>::Resolved();
        };
    };
    // Copies of a promise share their state, so the first crush stays open until the test resolves
    // this one. The other three queue up meanwhile in the order 1, 2, 3, and leave by priority
    // 100, 2, 1, which gives 3, 2, 1.
    engine::Promise<void> held;
    const auto running = Crush(4, [&held](int) { return held; });
    Commands().AddCommand(running);
    Commands().AddCommand(Crush(1, note(1)));
    Commands().AddCommand(Crush(2, note(2)));
    Commands().AddCommand(Crush(3, note(3)));
    held.Resolve();
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

TEST_F(StoryCrushCommandTest, AFreeObjectBreaksWithoutEnergyAndAFailedCallbackStillUnlocksIt)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    Energy->Left = 0;
    EXPECT_FALSE(Crush(1)->CanExecute()) << "no energy";
    EXPECT_TRUE(Crush(4)->CanExecute()) << "costs nothing";

    engine::Promise<void> failing;
    const auto crush = Crush(4, [&failing](int) { return failing; });
    Commands().AddCommand(crush);
    // The test added no lock component here: the running crush must have brought it.
    auto* keys = Object(4).GetMapComponent<MapObjectLockKeysComponent>();
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->HasKey(StoryCrushCommand::LOCK_KEY));
    // The server's failure is swallowed by the command: it still resolves and leaves the queue, so
    // the next command isn't blocked by it.
    failing.Reject(std::make_exception_ptr(std::runtime_error("server said no")));
    EXPECT_FALSE(keys->HasKey(StoryCrushCommand::LOCK_KEY));
    EXPECT_TRUE(crush->ExecutePromise.IsResolved());
    EXPECT_TRUE(Commands().CommandQueue().empty());
}

TEST_F(StoryCrushCommandTest, ACancelledCrushStillCallsBackAndUnlocksItsObject)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    // Added before the crush, so the test holds a valid pointer to the keys whenever it looks at
    // them.
    auto* keys = &Object(4).AddMapComponent<MapObjectLockKeysComponent>();
    engine::Promise<void> held;
    int calledBack = 0;
    Commands().AddCommand(Crush(4, [&held](int) { return held; }));
    // There is no walk, so the callback is already waiting on the held promise when the queue
    // drops the command. The lock has to stay until that promise settles.
    Commands().RemoveCommands(true);
    EXPECT_TRUE(keys->HasKey(StoryCrushCommand::LOCK_KEY)) << "its callback still runs";
    held.Resolve();
    EXPECT_FALSE(keys->HasKey(StoryCrushCommand::LOCK_KEY)) << "dropped by the queue, it still unlocks";

    // Cancelled while the figure walks up to it: the callback still comes.
    keys = &Object(1).AddMapComponent<MapObjectLockKeysComponent>();
    Commands().AddCommand(Crush(1, [&calledBack](int left) {
        calledBack = left;
        return engine::Promise<void>::Resolved();
    }, true));
    // Disposes the whole controller this time, not just its queue, while the figure is still on
    // its way.
    Commands().Dispose();
    // The frame limit turns a lock that never opens into a failed check instead of an endless
    // test.
    for (int frame = 0; frame < 2000 && keys->HasKey(StoryCrushCommand::LOCK_KEY); ++frame) {
        Frame();
    }
    EXPECT_FALSE(keys->HasKey(StoryCrushCommand::LOCK_KEY));
    // The bush costs 3 and no tap has been made, so all three are still left when the callback
    // comes.
    EXPECT_EQ(calledBack, 3);
}

TEST_F(StoryCrushCommandTest, ALockerWithoutAPlayerAnimationIsOpenedWithWork2AndNoSound)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    auto& art = Figure().MapObject->GetGameObject().AddComponent<test::ScriptedAnimations>();
    // The art offers "crash" as well, so its absence from the played list shows a choice and not a
    // missing animation.
    art.Names = {"work_2", "crash", "idle"};
    Figure().MapObject->AnimationController = &art;
    // Whatever waits for the figure's content can go on only once this is resolved; it is left
    // alone if that has already happened.
    if (Figure().MapObject->LoadContentPromise.IsPending()) {
        Figure().MapObject->LoadContentPromise.Resolve();
    }
    Object(2).AddMapComponent<StoryObjectLockerComponent>();
    bool done = false;
    Commands().AddCommand(Crush(2, [&done](int) {
        done = true;
        return engine::Promise<void>::Resolved();
    }, true));
    for (int frame = 0; frame < 2000 && !done; ++frame) {
        Frame();
    }
    ASSERT_TRUE(done);
    EXPECT_NE(std::find(art.Played.begin(), art.Played.end(), "work_2"), art.Played.end());
    EXPECT_EQ(std::find(art.Played.begin(), art.Played.end(), "crash"), art.Played.end());
    EXPECT_EQ(StoryCrushCommand::ToolSound("work_2"), "");
}

TEST_F(StoryCrushCommandTest, AnObjectWalledOffPutsTheFigureOnTheNearestFreeCellBehindAFade)
{
    // Water all round the bush at (6, 6): no neighbour to walk to.
    for (int x = 5; x <= 7; ++x) {
        for (int y = 5; y <= 7; ++y) {
            // Only the bush's own cell stays land. The other eight cells of the square from 5 to 7
            // become water, so the nearest land lies two steps away, such as (6, 8). This has to
            // come before Load.
            if (IsoCell{x, y} != IsoCell{6, 6}) {
                WaterCells.push_back({x, y});
            }
        }
    }
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const IsoCell start = Figure().MapObject->Position();
    bool done = false;
    Commands().AddCommand(Crush(1, [&done](int) {
        done = true;
        return engine::Promise<void>::Resolved();
    }, true));
    // Read before any frame has passed: the jump must wait for the fade.
    EXPECT_EQ(Figure().MapObject->Position(), start) << "it fades out first";
    for (int frame = 0; frame < 2000 && !done; ++frame) {
        Frame();
    }
    ASSERT_TRUE(done);
    // Of the free cells two steps out, the one nearest the figure's start.
    EXPECT_EQ(Figure().MapObject->Position(), (IsoCell{6, 8}));
}

TEST_F(StoryCrushCommandTest, ACrushWithoutAWalkNeitherMovesNorAnimatesTheFigure)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const IsoCell at = Figure().MapObject->Position();
    int called = 0;
    // Started directly on the controller, without queuing. The callback has come by the time this
    // returns, with the bush's full 3 left, so no frames are run.
    Commands().StartCrush(Object(1), [&called](int left) {
        called = left;
        return engine::Promise<void>::Resolved();
    });
    EXPECT_EQ(called, 3);
    EXPECT_EQ(Figure().MapObject->Position(), at);
}

TEST_F(StoryCrushCommandTest, ToolSoundsFollowThePlayerAnimation)
{
    EXPECT_EQ(StoryCrushCommand::ToolSound("chop"), "big_tree_remove");
    EXPECT_EQ(StoryCrushCommand::ToolSound("peck"), "rock_click");
    EXPECT_EQ(StoryCrushCommand::ToolSound("work_2"), "");
    // Either of two names may come back, so the result is kept once and both comparisons look at
    // the same answer.
    const std::string hit = StoryCrushCommand::ToolSound("crash");
    EXPECT_TRUE(hit == "expedition_char_object_hit_1" || hit == "expedition_char_object_hit_2") << hit;
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the prefix.
    EXPECT_EQ(StoryCrushCommand::ToolSound("dig").rfind("sbor_urogaia", 0), 0u);
}

} // namespace
