// The balloon object's blast: it follows the road from the road cell nearest
// the player to the current quest's target (that road cell alone without a
// target), and its rockets go to the reached objects nearest first, each
// counting its object's energy when it lands, with one "story_bomb" naming the bomb.

#include "game/Map/Components/DynamiteIslandFixture.h"
#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/MapObjectBalloonComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/MapIsland.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/RemoveObjectTask.h"
#include "UI/General/ItemCountView.h"
#include "User/Map/Balloon/UserBalloonBomb.h"
#include "User/Quests/UserMapQuestComponent.h"

#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BALLOON_OBSTACLE = 930;

// The fixture's island with its clouds and its road at x = 3 from y = 3 to 12.
class BalloonRoadTest : public test::IslandSceneFixture {
protected:
    BalloonRoadTest() { DefineStory(BALLOON_OBSTACLE, "obstacle"); }

    // The object the location's first quest asks to clear.
    void QuestFor(int objectId)
    {
        auto quests = std::make_shared<LocationQuests>(&Island(), engine::json::Value());
        auto quest = std::make_shared<LocationQuest>();
        quest->Id = 1;
        quest->SetName("quest_1");
        auto task = std::make_shared<RemoveObjectTask>();
        task->ObjectId = objectId;
        quest->Tasks = {task};
        quests->Add(quest);
        Island().AddMapComponent<UserMapQuestComponent>().Init(quests);
    }

    static MapObjectBalloonComponent& PlaceBalloon()
    {
        MapBase& map = *Game::Map();
        auto& balloon = map.CreateIsoObject<MapObject>({1, 1});
        map.AddChild(balloon);
        balloon.SetPosition({15, 15});
        return balloon.AddMapComponent<MapObjectBalloonComponent>();
    }
};

TEST_F(BalloonRoadTest, TheBlastFollowsTheRoadFromTheNearestRoadCellToTheQuestsTarget)
{
    Place(Island(), "[1," + std::to_string(BALLOON_OBSTACLE) + ",3,4]");
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    ASSERT_EQ(Game::Map()->Player->Position(), START);
    auto& balloon = PlaceBalloon();
    EXPECT_EQ(balloon.GetNearestRoadToPlayer(), (IsoCell{3, 12}));
    EXPECT_EQ(balloon.GetBlastPath(), (std::vector<IsoCell>{{3, 12}})) << "no quest: the road cell alone";

    QuestFor(1);
    const std::vector<IsoCell> path = balloon.GetBlastPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), (IsoCell{3, 12}));
    EXPECT_EQ(path.back(), (IsoCell{3, 4}));
    for (const IsoCell cell : path) {
        EXPECT_EQ(cell.x, 3) << "along the road";
    }
}

// Without its art a bomb's bubble still shows what the bomb is, instead of a blank tile.
TEST_F(BalloonRoadTest, APaidBombsBubbleShowsTheFireworksStandInWithoutItsArt)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    ServerUserMap record = MapRecord(R"({"balloon": {"tm": 1, "bombs": {"2": {"its": [{"id": 2, "cnt": 7}]}}}})");
    Island().Update(&record);
    auto& balloon = PlaceBalloon();
    balloon.AddAlarm([] {});
    Frames(5);
    ASSERT_NE(balloon.alarmPanel(), nullptr) << "the item bubble comes from the data's template";
    const auto* item = balloon.alarmPanel()->GetComponentInChildren<ItemCountView>(true);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->icon.IsAlive());
    EXPECT_TRUE(item->icon->GetGameObject().ActiveSelf());
    ASSERT_TRUE(item->icon->GetSprite().has_value());
    EXPECT_TRUE(engine::SpriteStandIn::FromPath(item->icon->GetSprite()->PicturePath).has_value());
    EXPECT_EQ(item->icon->GetColor().a, 1.0f);
}

class BalloonRocketsTest : public test::DynamiteIslandFixture {};

TEST_F(BalloonRocketsTest, RocketsGoNearestFirstAFifthOfASecondApartAndEachCountsItsObjectsEnergy)
{
    // Around the player's cell (no roads here: the blast starts there), at 2, 1
    // and about 3 cells from the balloon.
    ASSERT_TRUE(LoadIsland(Row(1, Bush(3), {13, 13}) + "," + Row(2, Bush(3), {14, 13}) + "," + Row(3, Bush(3), {12, 14})));
    auto& balloon = PlaceDynamite<MapObjectBalloonComponent>({15, 13});
    UserBalloonBomb bomb;
    bomb.Id = 6;
    bomb.Force = 9;
    balloon.SetBomb(&bomb);
    ASSERT_EQ(balloon.LastBlowedUpObjects().size(), 3u);
    Queued.clear();

    // Nearest first; held here, as a cleared object leaves the map's model.
    const std::vector<std::shared_ptr<UserMapStoryObject>> models{
        StoryModel(Island(), 2), StoryModel(Island(), 1), StoryModel(Island(), 3)};
    engine::Promise<void> blow = balloon.Blow(nullptr);
    // The frame each object's rocket landed and counted its energy.
    std::vector<int> landedAt(models.size(), -1);
    for (int frame = 0; frame < 300 && blow.IsPending(); ++frame) {
        Frame();
        for (std::size_t i = 0; i < models.size(); ++i) {
            if (landedAt[i] < 0 && models[i]->IsRemoved) {
                landedAt[i] = frame;
            }
        }
    }
    ASSERT_TRUE(std::none_of(landedAt.begin(), landedAt.end(), [](int frame) { return frame < 0; }));
    const int apart = static_cast<int>(MapObjectBalloonComponent::ROCKET_INTERVAL_SECONDS / FRAME);
    EXPECT_NEAR(landedAt[1] - landedAt[0], apart, 1) << "the second nearest a fifth of a second later";
    EXPECT_NEAR(landedAt[2] - landedAt[1], apart, 1);
    Settle(blow, 200);

    EXPECT_TRUE(blow.IsResolved());
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "story_bomb");
    EXPECT_EQ(Queued[0]["air_balloon"], 6);
    for (const char* id : {"1", "2", "3"}) {
        EXPECT_EQ(Queued[0]["objs"][id]["energy"], 3) << id;
    }
    ASSERT_NE(balloon.Bomb(), nullptr);
    EXPECT_TRUE(balloon.Bomb()->End);
}

} // namespace
