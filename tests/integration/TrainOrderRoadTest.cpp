// The train played against the development server: the started game holds the
// train the server made, filling a wagon's boxes pays their items, and sending
// the train off brings the completed wagon's reward and the next train.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrder.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int ROAD_COINS = 1;
constexpr int ROAD_WHEAT = 10;

class TrainOrderRoadTest : public GameStartFixture {
protected:
    TrainOrderRoadTest() : GameStartFixture("train-orders") {}

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }
};

TEST_F(TrainOrderRoadTest, AFilledWagonIsSentOffWithItsRewardAndTheNextTrainComes)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    UserTrainOrders& train = *Game::User->TrainOrders;
    ASSERT_EQ(train.Groups.size(), 3u) << "the server's first train";
    const std::shared_ptr<UserTrainGroup> wagon = train.GetGroupById(1);
    ASSERT_NE(wagon, nullptr);
    const int wheat = Held(ROAD_WHEAT);
    const int coins = Held(ROAD_COINS);

    for (const auto& [id, box] : wagon->Orders) {
        ASSERT_TRUE(box->CompletePromise(0, 0, 0, false, nullptr).IsResolved()) << "box " << id;
    }
    EXPECT_EQ(train.CompletedGroupsCount(), 1);
    EXPECT_EQ(Held(ROAD_WHEAT), wheat - 2);

    const auto sent = train.GetReward(train.GetRewardOfCompletedGroups(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return sent.IsResolved(); }));
    // The boxes pay 24, 12 and 24 coins, the wagon 60: each once, whatever flies.
    EXPECT_TRUE(RunUntil([&] { return Held(ROAD_COINS) == coins + 120; })) << Held(ROAD_COINS);
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_EQ(Held(ROAD_COINS), coins + 120);
    EXPECT_EQ(train.CompletedGroupsCount(), 0) << "the next train's boxes are empty";
    EXPECT_GT(train.TimeLeftToStart(), 7000);
    EXPECT_FALSE(train.LockedByRequest);
    EXPECT_FALSE(Game::IsSskError());
}

} // namespace
