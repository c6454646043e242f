// The guests of the own farm's character orders, on the fake clock: who stands
// at once, who walks in on the first check after the order's time, who walks
// out when the order goes, and none on a friend's farm. The sample farm's
// exits lie off its roads, so a walk there finds no path.

#include "game/Map/MapSceneFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapPersOrderController.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using GuestState = MapObjectPersOrder::State;

constexpr std::int64_t GUESTS_NOW = 1'700'000'000;

class MapPersOrderControllerTest : public test::MapSceneFixture {
protected:
    MapPersOrderControllerTest()
    {
        Game::User->PersOrders = std::make_shared<UserPersOrders>();
        GameTime::UpdateFromServer(GUESTS_NOW);
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
    }
    ~MapPersOrderControllerTest() override { Game::User->PersOrders.reset(); }

    static UserPersOrders& Orders() { return *Game::User->PersOrders; }
    static MapPersOrderController& Controller() { return *Home().PersOrderController; }

    // Order `id` wanting an egg, due `dueIn` seconds from now.
    static void SetOrder(int id, std::int64_t dueIn)
    {
        const std::string text = R"({")" + std::to_string(id) + R"(": {"tm": )" + std::to_string(GUESTS_NOW + dueIn)
            + R"(, "it": [{"id": 4, "cnt": 1}], "rit": [{"id": 1, "cnt": 10}]}})";
        const auto section = engine::json::FromText<UserPersOrders::Section>(text);
        ASSERT_TRUE(section.has_value()) << text;
        Orders().Update(&*section);
    }
    static MapObjectPersOrder* GuestOf(int id)
    {
        const std::shared_ptr<UserPersOrder> order = Orders().GetById(id);
        return order != nullptr ? Controller().GetByUserPersOrder(*order) : nullptr;
    }
    static bool OnAWaitingCell(const MapObjectPersOrder& guest)
    {
        const auto& cells = MapObjectPersOrder::AVAILABLE_POSITIONS;
        return std::find(cells.begin(), cells.end(), guest.Position()) != cells.end();
    }
    static void Later(std::int64_t seconds) { GameTime::UpdateFromServer(GUESTS_NOW + seconds); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
    int Walks() const
    {
        const auto warnings = _log.Texts(engine::LogLevel::Warning);
        return static_cast<int>(std::count_if(warnings.begin(), warnings.end(),
            [](const std::string& line) { return line.starts_with("[PersMovableLogic] No path"); }));
    }

    LogRecord _log;
};

TEST_F(MapPersOrderControllerTest, ADueOrdersGuestStandsAtOnceAndALaterOneWalksInOnTheFirstCheckAfterItsTime)
{
    SetOrder(1, -10);
    SetOrder(2, 5);
    ASSERT_TRUE(Load(Farm()));
    Frames(3);
    MapObjectPersOrder* first = GuestOf(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "MapObjectPersOrder_1");
    EXPECT_EQ(first->CurrentState, GuestState::STAY);
    EXPECT_TRUE(OnAWaitingCell(*first));
    EXPECT_TRUE(first->IsTouchAvailable());
    EXPECT_EQ(Walks(), 0) << "a guest there at the build does not walk in";
    EXPECT_EQ(GuestOf(2), nullptr);

    Seconds(2);
    EXPECT_EQ(GuestOf(2), nullptr) << "not due yet";
    Later(5);
    Seconds(1);
    MapObjectPersOrder* second = GuestOf(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Walks(), 1) << "it walked in from an exit";
    EXPECT_EQ(second->CurrentState, GuestState::STAY) << "put on its waiting cell, it waits there";
    EXPECT_TRUE(OnAWaitingCell(*second));
    EXPECT_EQ(Controller().All().size(), 2u);
}

TEST_F(MapPersOrderControllerTest, AnOrderThatGoesSendsItsGuestOffTheFarmOnTheNextCheck)
{
    SetOrder(1, -10);
    SetOrder(2, -10);
    ASSERT_TRUE(Load(Farm()));
    const engine::Handle<MapObjectPersOrder> leaving(GuestOf(1));
    ASSERT_TRUE(leaving);

    std::erase(Orders().All, Orders().GetById(1));
    Seconds(1);
    EXPECT_FALSE(leaving) << "put on the exit no road reaches, it left the farm";
    ASSERT_EQ(Controller().All().size(), 1u);
    EXPECT_EQ(Controller().All().front()->Order->Id, 2);
    Seconds(2);
    EXPECT_EQ(Walks(), 1) << "sent out once";
}

TEST_F(MapPersOrderControllerTest, AChangedOrderTimeSendsTheGuestOutAndANewOneComesAtTheNewTime)
{
    SetOrder(1, -10);
    ASSERT_TRUE(Load(Farm()));
    const engine::Handle<MapObjectPersOrder> old(GuestOf(1));
    ASSERT_TRUE(old);

    SetOrder(1, 3);
    Seconds(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(GuestOf(1), nullptr) << "the new order is not due yet";
    Later(3);
    Seconds(1);
    MapObjectPersOrder* renewed = GuestOf(1);
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(renewed->Order, Orders().GetById(1));
}

TEST_F(MapPersOrderControllerTest, AFriendsFarmHasNoGuests)
{
    SetOrder(1, -10);
    UserMap friends("friend", Game::Static->Areas->Get(Areas::FARM));
    ASSERT_TRUE(Load(friends));
    EXPECT_EQ(Home().PersOrderController, nullptr);
    const auto& children = Game::Map()->Children;
    EXPECT_TRUE(std::none_of(children.begin(), children.end(),
        [](IsoObject* child) { return dynamic_cast<MapObjectPersOrder*>(child) != nullptr; }));
}

} // namespace
