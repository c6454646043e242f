// The beagle on the fixture's island: the chest placed from the island's
// beagle record, the scene in which the dog digs it up and the player opens
// it, and a scene whose dog or chest goes midway, which lets the cut scene go.

#include "game/Map/IslandSceneFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Core/Locker.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapIslandBeagleComponent.h"
#include "Map/MapObjects/BeagleIsland.h"
#include "Map/MapObjects/BeagleIslandChest.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/Map/Components/UserMapBeagleComponent.h"
#include "User/ServerDataUpdater.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Cell = UserMapBeagleComponent::Cell;

// The chest cells below are picked against this one: (15, 16) is 3 + 3 = 6 steps away, while a
// chest stored at (0, 0) has to land at least 7 away.
constexpr IsoCell Dog{12, 13};

class MapIslandBeagleComponentTest : public test::IslandSceneFixture {
protected:
    MapIslandBeagleComponentTest() : _locker(engine::GameObject::Create("Locker").AddComponent<Locker>())
    {
        WithoutClouds = true;
        // A band of water along the top rows.
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 3; ++y) {
                WaterCells.push_back({x, y});
            }
        }
        Game::Locker = &_locker;
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // Scripted answers come in through this hook, so a test has to run frames before a request
        // can complete.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        // The record is filled before Load because no Updated event is raised here, and the first
        // test expects the dog to stand on the map without one.
        Record().BeagleEntity = EntityOf(BENCH);
        Record().BeaglePos = Cell{Dog.x, Dog.y};
        // ASSERT_TRUE cannot be used in a constructor, as it returns from the function. A failed
        // load is therefore only recorded, and the test body still runs.
        EXPECT_TRUE(Load(Island(), MapKind::MapIsland));
    }
    ~MapIslandBeagleComponentTest() override
    {
        // The hook's lambda captures this and polls the Server member, so it has to go before that
        // member is destroyed.
        _poll.Dispose();
        Game::Locker = nullptr;
        Game::Network.reset();
        Game::ServerDataUpdater.reset();
        Game::Social.reset();
    }

    static UserMapBeagleComponent& Record() { return *Island().GetUserMapComponent<UserMapBeagleComponent>(); }
    static MapIslandBeagleComponent& Component() { return *Game::Map()->GetMapComponent<MapIslandBeagleComponent>(); }
    // Callers read Chest() straight after this call: the component is expected to react inside
    // Invoke, with no frame between.
    static void GiveChest(std::optional<Cell> cell)
    {
        Record().ChestEntity = EntityOf(FENCE);
        Record().ChestPos = cell;
        Record().Updated.Invoke();
    }
    // Only the cell is cleared. ChestEntity keeps its value, so the missing cell alone has to make
    // the chest go.
    static void TakeChest()
    {
        Record().ChestPos.reset();
        Record().Updated.Invoke();
    }
    // The condition is tested before each frame and again at the end, so one that already holds
    // costs no frame and one met by the last frame still counts. It is called again after it was
    // true, so it must have no side effects.
    template <class F>
    bool RunUntil(F condition, int frames = 600)
    {
        for (int frame = 0; frame < frames && !condition(); ++frame) {
            Frame();
        }
        return condition();
    }
    static bool InCutScene() { return Game::Map()->GetMapComponent<MapDeferredsComponent>()->HasCutSceneKey(MapIslandBeagleComponent::CUT_SCENE_NAME); }
    // Steps are counted along the axes, so a diagonal neighbour is 2 away and a limit of 1 admits
    // only the same cell or the four beside it.
    static int Steps(IsoCell a, IsoCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

    test::ScriptedTransport Server;
    Locker& _locker;

private:
    engine::Disposable _poll;
};

TEST_F(MapIslandBeagleComponentTest, TheDogWandersFromItsCellUntilAChestComes)
{
    BeagleIsland* dog = Component().Beagle();
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->Position(), Dog);
    EXPECT_EQ(Component().Chest(), nullptr);
    EXPECT_EQ(Component().LastState(), MapIslandBeagleComponent::STATE_NONE);
    ASSERT_NE(dog->BeagleMoveLogic(), nullptr);
    EXPECT_TRUE(dog->BeagleMoveLogic()->IsRandomMoving());

    Record().BeaglePos.reset();
    Record().Updated.Invoke();
    EXPECT_EQ(Component().Beagle(), nullptr) << "the offer went, and its dog with it";
}

TEST_F(MapIslandBeagleComponentTest, TheChestIsPlacedFromItsStoredCell)
{
    struct Case {
        const char* name;
        std::optional<Cell> stored;
        std::optional<IsoCell> expected; // none: at least 7 steps from the dog
    };
    // The water covers rows y = 0 to 2, so from (5, 1) the first ground along y is (5, 3).
    const std::vector<Case> cases{
        {"(0, 0): far from the dog", Cell{0, 0}, std::nullopt},
        {"ground: used as it is", Cell{15, 16}, IsoCell{15, 16}},
        {"water: the ground two steps below", Cell{5, 1}, IsoCell{5, 3}},
    };
    for (const Case& test : cases) {
        GiveChest(test.stored);
        BeagleIslandChest* chest = Component().Chest();
        ASSERT_NE(chest, nullptr) << test.name;
        if (test.expected) {
            EXPECT_EQ(chest->Position(), *test.expected) << test.name;
        } else {
            EXPECT_GE(Steps(chest->Position(), Dog), 7) << test.name;
        }
        // No frame has run since GiveChest, so this sees the chest as placed, before any digging.
        EXPECT_FLOAT_EQ(chest->Alpha(), 0.0f) << "hidden until dug out: " << test.name;
        TakeChest();
        EXPECT_EQ(Component().Chest(), nullptr) << test.name;
        // Chest() is already null here; the frames give work spread over time a chance to wind
        // down before the next chest arrives.
        Frames(3);
    }
}

TEST_F(MapIslandBeagleComponentTest, TheDogDigsTheChestUpAndItsTapBringsTheReward)
{
    GiveChest(Cell{15, 16});
    BeagleIslandChest* chest = Component().Chest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(Component().LastState(), MapIslandBeagleComponent::STATE_CHEST);
    Record().Updated.Invoke();
    EXPECT_EQ(Component().Chest(), chest) << "a further update starts no second scene";

    ASSERT_TRUE(RunUntil([chest] { return chest->Alpha() >= 1.0f; })) << "the chest shows once dug";
    BeagleIsland* dog = Component().Beagle();
    EXPECT_LE(Steps(dog->Position(), chest->Position()), 1) << "the dog stands beside it";
    // The chest can be fully visible while the cut scene still runs, so its end is awaited
    // separately before the walking speed and the tap are checked.
    ASSERT_TRUE(RunUntil([] { return !InCutScene(); })) << "the cut scene ends before the tap";
    EXPECT_FLOAT_EQ(dog->BeagleMoveLogic()->Speed, MapIslandBeagleComponent::WALK_SPEED);
    EXPECT_FALSE(dog->BeagleMoveLogic()->IsRandomMoving());
    ASSERT_TRUE(chest->ClickPromise.IsPending());

    // The answer is queued before the tap, so it is ready whenever the request goes out.
    Server.Push({200, R"({"result":"ok"})"});
    chest->OnClick();
    ASSERT_TRUE(RunUntil([this] { return !Server.Sent().empty(); })) << "the tap asks for the reward";
    EXPECT_EQ(Component().Chest(), nullptr) << "the opened chest leaves the map";
    // Sending the request and handling its answer are separate steps. The released lock marks the
    // second, and only then are the state and the record checked.
    ASSERT_TRUE(RunUntil([this] { return !_locker.IsLockedByKey(std::string(UserMapBeagleComponent::LOCKER_STRING)); }));
    EXPECT_EQ(Component().LastState(), MapIslandBeagleComponent::STATE_NONE);
    EXPECT_FALSE(Record().HasChest());
}

TEST_F(MapIslandBeagleComponentTest, AFailedRewardRequestUnlocksInput)
{
    GiveChest(Cell{15, 16});
    BeagleIslandChest* chest = Component().Chest();
    // Both parts are needed: before the scene has begun InCutScene() can be false as well, and the
    // visible chest rules that moment out.
    ASSERT_TRUE(RunUntil([chest] { return !InCutScene() && chest->Alpha() >= 1.0f; }));
    // The status is 200, so the failure has to be found in the body, which is not JSON.
    Server.Push({200, "not an answer"});
    chest->OnClick();
    ASSERT_TRUE(RunUntil([this] { return !Server.Sent().empty(); }));
    EXPECT_TRUE(RunUntil([this] { return !_locker.IsLockedByKey(std::string(UserMapBeagleComponent::LOCKER_STRING)); }));
}

TEST_F(MapIslandBeagleComponentTest, ADogOrChestGoneMidSceneEndsTheCutScene)
{
    for (const bool takeDog : {true, false}) {
        GiveChest(Cell{15, 16});
        // The removal has to hit a running scene, so the loop waits for the cut scene to begin
        // first.
        ASSERT_TRUE(RunUntil([] { return InCutScene(); })) << takeDog;
        if (takeDog) {
            Record().BeaglePos.reset();
            Record().Updated.Invoke();
        } else {
            TakeChest();
        }
        EXPECT_TRUE(RunUntil([] { return !InCutScene(); }, 300)) << (takeDog ? "dog" : "chest") << " gone";
        EXPECT_FALSE(_locker.IsLocked()) << takeDog;
        // The cell is written before TakeChest raises Updated, so after the dog's pass one event
        // both brings the dog back and removes the chest that was still recorded. Both passes thus
        // end with a dog and no chest.
        Record().BeaglePos = Cell{Dog.x, Dog.y};
        TakeChest();
        ASSERT_NE(Component().Beagle(), nullptr);
        EXPECT_TRUE(Component().Beagle()->BeagleMoveLogic()->IsRandomMoving()) << "back to wandering";
    }
}

} // namespace
