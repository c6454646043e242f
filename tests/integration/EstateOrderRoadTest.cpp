// The helicopter's task board played against the development server: the
// started game holds the sample player's board, an order is taken, its
// progress is counted on the server, and completing it pays its score.

#include "integration/DevServerWire.h"
#include "integration/GameStartFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/UserData.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EstateOrderRoadTest : public GameStartFixture {
protected:
    EstateOrderRoadTest() : GameStartFixture("estate-order-road") {}

    // The board as the server saved it.
    devserver_wire::Json SavedBoard() const
    {
        const auto saved = devserver_wire::Json::parse(devserver_wire::ReadFile(_server.DataFolder() / "players.json"));
        return saved["players"][0]["record"]["estate_orders"];
    }
};

TEST_F(EstateOrderRoadTest, AnOrderIsTakenCountedOnTheServerAndCompletedForItsScore)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    UserEstateOrders& board = *Game::User->EstateOrders;
    ASSERT_EQ(board.GetBySlotId(1)->State(), UserEstateOrder::EstateOrderState::Normal) << "the sample player's board";
    EXPECT_EQ(board.GetBySlotId(2)->State(), UserEstateOrder::EstateOrderState::CoolDown);
    EXPECT_EQ(board.FlightsLeft, 3);

    // The answer's section marks the helicopter's order changed once applied.
    int activeAnswers = 0;
    EventController::AddListener(EventController::EventDelegate<UserEvents::EstateOrderUpdated>(
        this, [&activeAnswers, &board](const UserEvents::EstateOrderUpdated& e) {
            activeAnswers += e.Order == board.ActiveOrder() ? 1 : 0;
        }));
    board.ActivateOrder(board.GetBySlotId(1));
    ASSERT_TRUE(RunUntil([&] { return activeAnswers > 0; }));
    EventController::RemoveListener(EventController::EventDelegate<UserEvents::EstateOrderUpdated>(this, nullptr));
    EXPECT_EQ(SavedBoard().value("active_slot", 0), 1);
    ASSERT_NE(board.ActiveOrder(), nullptr);
    EXPECT_EQ(board.ActiveOrder()->NeedCompleteCnt(), 3);
    EXPECT_FALSE(board.CanEndOrder());

    const auto counted = devserver_wire::Post(_server.HttpPort(), "/devserver/estate_order_progress",
        devserver_wire::Json{{"uid", Game::User->Uid()}, {"progress", 3}}.dump());
    ASSERT_EQ(counted.Status, 200u) << counted.Body;

    board.EndOrder();
    ASSERT_TRUE(RunUntil([this] { return SavedBoard().value("score", 0) == 40; }));
    ASSERT_TRUE(RunUntil([&] { return board.FlightsLeft == 2 && board.ActiveOrder() == nullptr; }));
    EXPECT_EQ(board.Score, 40) << "the answer agrees with the prediction";
    EXPECT_FALSE(board.CanGetEstateReward());
    EXPECT_FALSE(Game::IsSskError());
}

} // namespace
