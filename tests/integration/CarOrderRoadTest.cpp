// The order board played against the development server: the started game
// holds the board the server made, a sent order pays its items, the answer
// brings the car's reward and the slot's next order, and taking the reward
// pays it.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int ROAD_WHEAT = 10;
constexpr int ROAD_COINS = 1;

class CarOrderRoadTest : public GameStartFixture {
protected:
    CarOrderRoadTest() : GameStartFixture("car-orders") {}
    ~CarOrderRoadTest() override { Game::User->CarOrders.reset(); }

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }
};

TEST_F(CarOrderRoadTest, ASentOrderComesBackWithItsRewardAndItsSlotsNextOrder)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    ASSERT_NE(Game::User->CarOrders, nullptr);
    UserCarOrders& board = *Game::User->CarOrders;
    ASSERT_EQ(board.All.size(), 3u);
    const std::shared_ptr<UserCarOrder> order = board.GetById(1);
    ASSERT_NE(order->Source, nullptr) << "the customer comes from the catalogue";
    const int wheat = Held(ROAD_WHEAT);
    const int coins = Held(ROAD_COINS);

    ASSERT_TRUE(order->Send(nullptr));
    EXPECT_EQ(Held(ROAD_WHEAT), wheat - 2);
    ASSERT_TRUE(RunUntil([&] { return board.CanGetReward() && !order->QuerySended; }));
    EXPECT_FALSE(board.WaitingForReward);
    EXPECT_GT(order->TimeLeft(), 3000) << "the slot waits for its next order";
    EXPECT_EQ(Held(ROAD_WHEAT), wheat - 2) << "the server took the same";
    EXPECT_FALSE(order->CanSend(false, nullptr));

    ASSERT_TRUE(board.GetReward().IsResolved());
    EXPECT_TRUE(RunUntil([&] { return Held(ROAD_COINS) == coins + 30; })) << "the coins fly in from the car";
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_EQ(Held(ROAD_COINS), coins + 30) << "the server's answer to the take agrees";
    EXPECT_FALSE(Game::IsSskError());
}

} // namespace
