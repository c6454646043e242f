// The dynamite's blast: which jungle objects its flood reaches and with what
// energy, the preview that makes them jump from the nearest outwards, and the
// blow sequence with its one "story_bomb", its drop and the lock it holds on
// the objects while it runs, released even when a step fails.

#include "game/Map/Components/DynamiteIslandFixture.h"
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Map/Components/MapLockZonesComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/StoryObjectDynamiteComponent.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Notes which objects hold the blast's lock when the request goes.
class WatchedDynamite : public StoryObjectDynamiteComponent {
public:
    void SendRequest(const AdOptions* adOptions) override
    {
        for (const auto& blown : _blowing) {
            const auto* locks = blown.Object->GetMapComponent<MapObjectLockKeysComponent>();
            LockedAtRequest.push_back(locks != nullptr && locks->HasKey(REMOVING_KEY));
        }
        StoryObjectDynamiteComponent::SendRequest(adOptions);
    }

    std::vector<bool> LockedAtRequest;
};

// The island's server refuses the blast: the request step fails.
class RefusedDynamite : public StoryObjectDynamiteComponent {
public:
    void SendRequest(const AdOptions*) override { throw std::runtime_error("refused"); }
};

class StoryObjectDynamiteComponentTest : public test::DynamiteIslandFixture {
protected:
    // The lane's dynamite cell, with bushes beside it (id 10 lane + 1), in the
    // gate after it (+ 2, unless told otherwise) and behind the gate (+ 3).
    static IsoCell LaneStart(int lane) { return {1, LaneRow(lane)}; }
    static int LaneId(int lane, int place) { return 10 * lane + place; }
    static std::string LaneRows(int lane, int nearClicks, int gateClicks, int farClicks, bool rockInGate = false)
    {
        const int y = LaneRow(lane);
        std::string rows = Row(LaneId(lane, 1), Bush(nearClicks), {2, y}) + "," + Row(LaneId(lane, 3), Bush(farClicks), {4, y});
        if (gateClicks > 0) {
            rows += "," + Row(LaneId(lane, 2), Bush(gateClicks), {3, y});
        }
        if (rockInGate) {
            rows += "," + Row(LaneId(lane, 4), ROCK, {3, y});
        }
        return rows;
    }

    // Each reached object's model id and energy, in the order found.
    static std::vector<std::pair<int, int>> Reached(const StoryObjectDynamiteComponent::BlowedUpObjects& objects)
    {
        std::vector<std::pair<int, int>> reached;
        for (const auto& blown : objects) {
            reached.emplace_back(blown.Model != nullptr ? blown.Model->Id : 0, blown.Energy);
        }
        return reached;
    }

    static bool HoldsKey(int id, const std::string& key)
    {
        const auto* locks = Story(id) != nullptr ? Story(id)->GetMapComponent<MapObjectLockKeysComponent>() : nullptr;
        return locks != nullptr && locks->HasKey(key);
    }
};

TEST_F(StoryObjectDynamiteComponentTest, TheFloodTakesJungleUntilItsForceIsSpentOrACellStopsIt)
{
    using Reach = std::vector<std::pair<int, int>>;
    struct Case {
        const char* Name;
        int Force;
        bool RockInGate;
        bool WaterInGate;
        std::function<void(int lane)> Prepare;
        Reach Expected; // by place in the lane: 1 near, 2 gate, 3 behind
    };
    const auto lockGate = [](const char* key) {
        return [key](int lane) { Story(LaneId(lane, 2))->AddMapComponent<MapObjectLockKeysComponent>().AddKey(key); };
    };
    const std::vector<Case> cases = {
        {"an open gate", 100, false, false, {}, {{1, 3}, {2, 4}, {3, 5}}},
        {"force 0", 0, false, false, {}, {}},
        {"the remaining force only, then no further", 5, false, false, {}, {{1, 3}, {2, 2}}},
        {"a rock in the gate keeps the bush beside it", 100, true, false, {}, {{1, 3}, {2, 4}}},
        {"a gate bush locked as removed", 100, false, false, lockGate("removed"), {{1, 3}}},
        {"a gate bush locked by the figure", 100, false, false, lockGate("pers"), {{1, 3}}},
        {"a gate bush under a cloud", 100, false, false, lockGate("under_cloud"), {{1, 3}, {2, 4}, {3, 5}}},
        {"a gate bush jumping", 100, false, false, lockGate("obj_anim"), {{1, 3}, {2, 4}, {3, 5}}},
        {"a gate in a locked zone", 100, false, false,
            [](int lane) {
                const int y = LaneRow(lane);
                Game::Map()->AddMapComponent<MapLockZonesComponent>().LockZone({2, y - 1}, {3, y}, false, "");
            },
            {{1, 3}}},
        {"water in the gate", 100, false, true, {}, {{1, 3}}},
    };
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(LANES));
    std::string rows;
    for (int lane = 0; lane < LANES; ++lane) {
        const Case& test = cases[lane];
        rows += (lane > 0 ? "," : "") + LaneRows(lane, 3, test.WaterInGate ? 0 : 4, 5, test.RockInGate);
        if (test.WaterInGate) {
            WaterCells.push_back({3, LaneRow(lane)});
        }
    }
    ASSERT_TRUE(LoadIsland(rows));
    for (int lane = 0; lane < LANES; ++lane) {
        const Case& test = cases[lane];
        SCOPED_TRACE(test.Name);
        if (test.Prepare) {
            test.Prepare(lane);
        }
        Reach expected;
        for (const auto& [place, energy] : test.Expected) {
            expected.emplace_back(LaneId(lane, place), energy);
        }
        auto& dynamite = PlaceDynamite<StoryObjectDynamiteComponent>(LaneStart(lane));
        EXPECT_EQ(Reached(dynamite.GetBlowedUpObjects(test.Force)), expected);
    }
}

TEST_F(StoryObjectDynamiteComponentTest, AnObjectTheFigureWalksToIsLeftOutAndTheFloodGoesOn)
{
    ASSERT_TRUE(LoadIsland(Row(1, Bush(2), {15, 3}) + "," + Row(2, Bush(2), {16, 3})));
    Game::Map()->PlayerComponent()->CommandController()->GoTo(*Story(1));
    auto& dynamite = PlaceDynamite<StoryObjectDynamiteComponent>({14, 3});
    EXPECT_EQ(Reached(dynamite.GetBlowedUpObjects(100)), (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(StoryObjectDynamiteComponentTest, BushesSharingACellAreLeftOutOnceAnEarlierOneSpentTheForce)
{
    // Both on the cell beside the dynamite; the first takes the whole force of 3.
    ASSERT_TRUE(LoadIsland(Row(1, Bush(4), {15, 3}) + "," + Row(2, Bush(2), {15, 3})));
    auto& dynamite = PlaceDynamite<StoryObjectDynamiteComponent>({14, 3});
    EXPECT_EQ(Reached(dynamite.GetBlowedUpObjects(3)), (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST_F(StoryObjectDynamiteComponentTest, ThePreviewMakesTheNearestJumpFirstAndTheRestAThirtiethOfASecondACellLater)
{
    // At distances 1, 4 and 7 cells from the dynamite.
    ASSERT_TRUE(LoadIsland(Row(1, Bush(1), {12, 1}) + "," + Row(2, Bush(1), {11, 5}) + "," + Row(3, Bush(1), {18, 1})));
    std::vector<engine::GameObject*> arts;
    for (int id : {1, 2, 3}) {
        arts.push_back(&engine::GameObject::Create("art", &Story(id)->GetGameObject()));
        Story(id)->SetContent(arts.back());
    }
    const auto jumping = [&arts] {
        std::vector<bool> moved;
        for (const engine::GameObject* art : arts) {
            moved.push_back(art->GetTransform().LocalPosition().y != 0.0f);
        }
        return moved;
    };

    auto& dynamite = PlaceDynamite<StoryObjectDynamiteComponent>({11, 1});
    dynamite.UpdateBlowedUpObjects(10, true);
    ASSERT_EQ(dynamite.LastBlowedUpObjects().size(), 3u);
    Frame(0.05f);
    EXPECT_EQ(jumping(), (std::vector<bool>{true, false, false}));
    // A delayed jump starts when its wait ends and moves from the next frame on.
    Frame(0.06f);
    Frame(0.01f);
    EXPECT_EQ(jumping(), (std::vector<bool>{true, true, false})) << "three cells further, a tenth of a second later";
    Frame(0.1f);
    Frame(0.01f);
    EXPECT_EQ(jumping(), (std::vector<bool>{true, true, true}));
}

TEST_F(StoryObjectDynamiteComponentTest, TheBlowSendsOneCommandClearsTheFullObjectsAndDropsTheirItemsOnce)
{
    // The flood meets the bush on the left, then the one on the right, then the one further below.
    ASSERT_TRUE(LoadIsland(Row(1, Bush(2), {13, 8}) + "," + Row(2, Bush(2), {15, 8}) + "," + Row(3, Bush(9), {14, 10})));
    auto& dynamite = PlaceDynamite<WatchedDynamite>({14, 8});
    dynamite.UpdateBlowedUpObjects(6, false);
    const int milk = Game::User->Items->GetCountFromAreaAndMain(MILK, false, STORY_AREA);
    const std::vector<std::shared_ptr<UserMapStoryObject>> models{
        StoryModel(Island(), 1), StoryModel(Island(), 2), StoryModel(Island(), 3)};
    Queued.clear();

    recordtest::LogCapture log;
    engine::Promise<void> blow = dynamite.Blow(nullptr);
    dynamite.UpdateBlowedUpObjects(0, false);
    Settle(blow);

    ASSERT_TRUE(blow.IsResolved());
    const std::shared_ptr<Item> milkItem = Game::Static->Items->Get(MILK);
    const std::string dropLog = "[DYNAMITE] Предметы:\n" + std::to_string(milk + 2) + "(2) : " + std::to_string(MILK) + " - "
        + milkItem->Name() + " (" + milkItem->ModelId + ")";
    EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [&dropLog](const recordtest::LogCapture::Line& line) {
        return line.Level == engine::LogLevel::Debug && line.Text == dropLog;
    })) << "the drop is logged as the game's own text: " << dropLog;
    EXPECT_EQ(dynamite.LockedAtRequest, (std::vector<bool>{true, true, true})) << "a later preview changes no running blast";
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "story_bomb");
    EXPECT_EQ(Queued[0]["objs"].dump(), R"({"1":{"energy":2},"2":{"energy":2},"3":{"energy":2}})");
    EXPECT_EQ(Queued[0]["object_id"], 0);
    EXPECT_TRUE(models[0]->IsRemoved);
    EXPECT_TRUE(models[1]->IsRemoved);
    EXPECT_FALSE(models[2]->IsRemoved) << "the force left two of its nine clicks";
    EXPECT_EQ(Game::User->Items->GetCountFromAreaAndMain(MILK, false, STORY_AREA), milk + 2);
    EXPECT_FALSE(HoldsKey(3, StoryObjectDynamiteComponent::REMOVING_KEY));
    EXPECT_EQ(models[2]->GetClickCountLeft(), 7);
}

TEST_F(StoryObjectDynamiteComponentTest, ARefusedRequestSkipsTheBlastButStillUnlocksTheObjects)
{
    ASSERT_TRUE(LoadIsland(Row(1, Bush(2), {13, 8}) + "," + Row(2, Bush(2), {15, 8})));
    auto& dynamite = PlaceDynamite<RefusedDynamite>({14, 8});
    dynamite.UpdateBlowedUpObjects(10, false);

    engine::Promise<void> blow = dynamite.Blow(nullptr);
    Settle(blow);

    EXPECT_TRUE(blow.IsRejected());
    for (int id : {1, 2}) {
        EXPECT_FALSE(StoryModel(Island(), id)->IsRemoved) << id;
        EXPECT_FALSE(HoldsKey(id, StoryObjectDynamiteComponent::REMOVING_KEY)) << id;
    }
}

// The benchmark's islands, 300 x 300 of ground with a dynamite of force 100 in
// the middle: the flood must reach the bushes recorded before it went flat,
// in the same order and with the same energy.
class DynamiteBenchIslandTest : public test::DynamiteIslandFixture {
protected:
    static constexpr int SIDE = 300;
    static constexpr int FORCE = 100;
    static constexpr IsoCell MIDDLE{SIDE / 2, SIDE / 2};

    // A bush of one click on every cell within reach of the middle whose
    // coordinates are both multiples of spacing; none for 0. The reached
    // bushes as their count and a hash of ids and energies in order.
    std::string Flood(int spacing, int reach)
    {
        IslandSide = SIDE;
        WaterCells.clear();
        std::string rows;
        const int bush = Bush(1);
        int id = 1;
        for (int y = MIDDLE.y - reach; spacing > 0 && y <= MIDDLE.y + reach; y += spacing) {
            for (int x = MIDDLE.x - reach; x <= MIDDLE.x + reach; x += spacing) {
                rows += (rows.empty() ? "" : ",") + Row(id++, bush, {x, y});
            }
        }
        if (!LoadIsland(rows)) {
            return "not loaded";
        }
        auto& dynamite = PlaceDynamite<StoryObjectDynamiteComponent>(MIDDLE);
        std::uint64_t hash = 14695981039346656037ULL;
        std::size_t count = 0;
        for (const auto& blown : dynamite.GetBlowedUpObjects(FORCE)) {
            for (const int value : {blown.Model != nullptr ? blown.Model->Id : 0, blown.Energy}) {
                hash = (hash ^ static_cast<unsigned>(value)) * 1099511628211ULL;
            }
            ++count;
        }
        std::ostringstream text;
        text << count << "/" << std::hex << hash;
        return text.str();
    }
};

TEST_F(DynamiteBenchIslandTest, ThroughDenseJungleTheRecordedHundredBushes) { EXPECT_EQ(Flood(1, 20), "100/3d32acc372a88da6"); }

TEST_F(DynamiteBenchIslandTest, ThroughSparseJungleTheRecordedHundredBushes) { EXPECT_EQ(Flood(10, SIDE / 2 - 1), "100/f121f4db6349074b"); }

TEST_F(DynamiteBenchIslandTest, OverBareGroundNothing) { EXPECT_EQ(Flood(0, 0), "0/cbf29ce484222325"); }

} // namespace
