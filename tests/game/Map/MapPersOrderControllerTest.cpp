// The guests of the own farm's character orders, on the fake clock: who stands
// at once, who walks in on the first check after the order's time, who walks
// out when the order goes, and none on a friend's farm. The sample farm's
// roads join its waiting corner to both exits, so the guests walk them.

#include "game/Map/MapSceneFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapPersOrderController.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using GuestState = MapObjectPersOrder::State;

// The server time each test starts at, in seconds. Order times and Later() are both offsets from
// it.
constexpr std::int64_t GUESTS_NOW = 1'700'000'000;

// Orders set before Load are there when the farm is built, and later changes are found by the
// controller's own check while frames are played. Later() moves the clock the orders are due by;
// Seconds() and Within() play the frames.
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
    // Valid only once the own farm is loaded; with a friend's farm shown the controller is null.
    static MapPersOrderController& Controller() { return *Home().PersOrderController; }

    // Order `id` wanting an egg, due `dueIn` seconds from now.
    static void SetOrder(int id, std::int64_t dueIn)
    {
        // SetOrder(1, -10) gives order "1" with "tm" 1699999990, due ten seconds ago. The section
        // names just this order: other orders stay, and an id already in use gets the new time.
        const std::string text = R"({")" + std::to_string(id) + R"(": {"tm": )" + std::to_string(GUESTS_NOW + dueIn)
            + R"(, "it": [{"id": 4, "cnt": 1}], "rit": [{"id": 1, "cnt": 10}]}})";
        const auto section = engine::json::FromText<UserPersOrders::Section>(text);
        ASSERT_TRUE(section.has_value()) << text;
        Orders().Update(&*section);
    }
    // Null both when the order is gone and when it has no guest at present. A guest on its way out
    // is no longer found here, so tests that follow one take hold of it beforehand.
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
    // Counts from GUESTS_NOW and not from the last call: Later(5) sets the clock to the start plus
    // five seconds, whatever was set before.
    static void Later(std::int64_t seconds) { GameTime::UpdateFromServer(GUESTS_NOW + seconds); }
    // The cast drops a part of a frame, and the added one makes up for it, so the time played does
    // not fall short.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
    // Plays the farm in quarter seconds until `done` holds, at most `seconds` long; whether it came.
    template <class Done>
    bool Within(float seconds, Done done)
    {
        // The condition is tested before each step, so nothing is played if it already holds. With
        // WALK_SECONDS the loop gives up after 400 / 0.25 = 1600 frames, and the last test after
        // it still counts the final frame.
        for (float played = 0; played < seconds && !done(); played += WALK_STEP) {
            Frame(WALK_STEP);
        }
        return done();
    }
    // Time enough for the longest walk between the waiting corner and an exit.
    static constexpr float WALK_SECONDS = 400;
    static constexpr float WALK_STEP = 0.25f;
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
    EXPECT_TRUE(OnAWaitingCell(*first)) << "a guest there at the build does not walk in";
    EXPECT_EQ(GuestOf(2), nullptr);

    Seconds(2);
    EXPECT_EQ(GuestOf(2), nullptr) << "not due yet";
    Later(5);
    // The clock alone brings nobody: the controller has to run its next check, which falls within
    // this second.
    Seconds(1);
    MapObjectPersOrder* second = GuestOf(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->CurrentState, GuestState::IN) << "it walks in from an exit";
    EXPECT_FALSE(OnAWaitingCell(*second));
    ASSERT_TRUE(Within(WALK_SECONDS, [second] { return second->CurrentState == GuestState::STAY; }));
    EXPECT_TRUE(OnAWaitingCell(*second)) << "arrived, it waits on its waiting cell";
    EXPECT_EQ(Controller().All().size(), 2u);
}

TEST_F(MapPersOrderControllerTest, AnOrderThatGoesSendsItsGuestOffTheFarmOnTheNextCheck)
{
    SetOrder(1, -10);
    SetOrder(2, -10);
    ASSERT_TRUE(Load(Farm()));
    // A handle and not a plain pointer, because the guest is destroyed at the end of its walk and
    // the test has to see that happen.
    const engine::Handle<MapObjectPersOrder> leaving(GuestOf(1));
    ASSERT_TRUE(leaving);

    // The order is taken straight out of the list, so the controller learns of it only by
    // comparing its guests with the orders.
    std::erase(Orders().All, Orders().GetById(1));
    Seconds(1);
    ASSERT_TRUE(leaving);
    EXPECT_EQ(leaving->CurrentState, GuestState::OUT);
    // The leaving guest is dropped from the controller's list as soon as it is sent out, while its
    // object is still walking on the map.
    ASSERT_EQ(Controller().All().size(), 1u);
    EXPECT_EQ(Controller().All().front()->Order->Id, 2);
    EXPECT_TRUE(Within(WALK_SECONDS, [&leaving] { return !leaving; })) << "it walked off the farm";
    ASSERT_EQ(Controller().All().size(), 1u) << "sent out once";
    EXPECT_NE(Controller().All().front()->CurrentState, GuestState::OUT);
}

TEST_F(MapPersOrderControllerTest, AChangedOrderTimeSendsTheGuestOutAndANewOneComesAtTheNewTime)
{
    SetOrder(1, -10);
    ASSERT_TRUE(Load(Farm()));
    const engine::Handle<MapObjectPersOrder> old(GuestOf(1));
    ASSERT_TRUE(old);

    // Same id, new time: the order is due again three seconds after the start, so the guest
    // standing for the old time has to go.
    SetOrder(1, 3);
    Seconds(1);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->CurrentState, GuestState::OUT) << "the old guest walks out";
    EXPECT_EQ(GuestOf(1), nullptr) << "the new order is not due yet";
    Later(3);
    Seconds(1);
    MapObjectPersOrder* renewed = GuestOf(1);
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(renewed->Order, Orders().GetById(1));
}

TEST_F(MapPersOrderControllerTest, AFriendsFarmHasNoGuests)
{
    // The user's own order is due, so an empty farm cannot be put down to a lack of orders.
    SetOrder(1, -10);
    UserMap friends("friend", Game::Static->Areas->Get(Areas::FARM));
    ASSERT_TRUE(Load(friends));
    EXPECT_EQ(Home().PersOrderController, nullptr);
    // The map's children are searched as well, which would also find a guest placed without the
    // controller.
    const auto& children = Game::Map()->Children;
    EXPECT_TRUE(std::none_of(children.begin(), children.end(),
        [](IsoObject* child) { return dynamic_cast<MapObjectPersOrder*>(child) != nullptr; }));
}

} // namespace
