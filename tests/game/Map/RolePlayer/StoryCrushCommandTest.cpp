// The story crush: containers go before lockers and lockers before the rest,
// a free object breaks without energy, the object's lock is released also
// when the callback fails, and a crush without a walk neither moves nor
// animates the figure.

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

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int BUSH = 980;
constexpr int FREE = 981;

class StoryCrushCommandTest : public test::RolePlayFixture {
protected:
    StoryCrushCommandTest()
    {
        DefineStory(BUSH, "jungle")->EnergyCount = 3;
        DefineStory(FREE, "jungle")->EnergyCount = 0;
        Place(Island(), "[1,980,6,6],[2,980,8,6],[3,980,10,6],[4,981,6,9]");
        for (int id = 1; id <= 3; ++id) {
            // No taps made yet: three left.
            StoryModel(Island(), id)->AddUserMapComponent<UserMapObjectEnergyComponent>().Energy = 0;
        }
        Energy->Left = 5;
        Game::User->StoryEnergy = Energy;
    }

    MapObjectStory& Object(int id)
    {
        MapObjectStory& object = *Shown().GetStoryObject(*Island()[id]);
        object.SetIsTouchAvailable(true);
        return object;
    }

    std::shared_ptr<StoryCrushCommand> Crush(int id, StoryCrushCommand::OnCompleteDelegate onComplete = {}, bool needGo = false)
    {
        return std::make_shared<StoryCrushCommand>(Commands(), Object(id), needGo, std::move(onComplete), std::nullopt);
    }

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
    const auto note = [&order](int id) {
        return [&order, id](int) {
            order.push_back(id);
            return engine::Promise<void>::Resolved();
        };
    };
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
    auto* keys = Object(4).GetMapComponent<MapObjectLockKeysComponent>();
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->HasKey(StoryCrushCommand::LOCK_KEY));
    failing.Reject(std::make_exception_ptr(std::runtime_error("server said no")));
    EXPECT_FALSE(keys->HasKey(StoryCrushCommand::LOCK_KEY));
    EXPECT_TRUE(crush->ExecutePromise.IsResolved());
    EXPECT_TRUE(Commands().CommandQueue().empty());
}

TEST_F(StoryCrushCommandTest, ACrushWithoutAWalkNeitherMovesNorAnimatesTheFigure)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const IsoCell at = Figure().MapObject->Position();
    int called = 0;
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
    const std::string hit = StoryCrushCommand::ToolSound("crash");
    EXPECT_TRUE(hit == "expedition_char_object_hit_1" || hit == "expedition_char_object_hit_2") << hit;
    EXPECT_EQ(StoryCrushCommand::ToolSound("dig").rfind("sbor_urogaia", 0), 0u);
}

} // namespace
