// The airship fair's state: fair windows kept, added and removed by the
// schedule list, the window to join, the room's orders and players as records
// fill them (sent counts from the player's own entry, kept while an order asks
// for the same item), the speed-up price, the loading prize and places.

#include "game/User/Airship/AirshipFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Items/Item.h"
#include "Static/Offers/AirshipOfferFair.h"
#include "Static/StaticData.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipOrder.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "User/PvP/UserPVPTime.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Tests the fair's state without sending commands: schedule lists and room records go in as JSON
// text, and windows, orders, players, prices and prizes are read back. Records are partial, so
// much of this is about what survives when a field is missing, and about what a new room id
// clears. The clock stands at NOW until a test moves it with GameTime::UpdateFromServer, and times
// in the records are written relative to that value. Tests that load an airship set LoadedItem
// directly on the room's orders.
class UserAirshipTest : public test::AirshipFixture {
protected:
    static std::vector<int> WindowIds()
    {
        std::vector<int> ids;
        for (const auto& window : Airship().AllTimes) {
            ids.push_back(window->Id);
        }
        return ids;
    }

    // Scores are given in slot order from slot 1. The room must already have a player in each of
    // those slots, because the lookup is dereferenced.
    static void SetScores(const std::vector<int>& scores)
    {
        for (std::size_t i = 0; i < scores.size(); ++i) {
            Room().GetPlayerById(static_cast<int>(i) + 1)->Score = scores[i];
        }
    }

    static UserAirshipOrder& Order(int id) { return *Room().GetOrderById(id); }
};

TEST_F(UserAirshipTest, TheScheduleListAddsWindowsToComeRefreshesKnownOnesAndDropsEndedOnes)
{
    // With the clock at 1700000000, window 1 is running, 2 starts in 50 s and 3 ended 10 s ago.
    // Window 4 has no start time but is kept, since its end lies ahead.
    ApplyTimes(R"([
        {"id": 1, "stime": 1699999900, "etime": 1700000100, "type": 1},
        {"id": 2, "stime": 1700000050, "etime": 1700000500},
        {"id": 3, "stime": 1699990000, "etime": 1699999990},
        {"id": 4, "etime": 1700000100},
        {"stime": 1700000050, "etime": 1700000500}])");
    EXPECT_EQ(WindowIds(), (std::vector<int>{1, 2, 4})) << "past and id-less records are not added";

    // Window 1 now ends a second before the present and is dropped. Window 2 gets a new type and
    // nothing else, and window 4 stays because absence from a list does not mean removal.
    ApplyTimes(R"([{"id": 1, "etime": 1699999999}, {"id": 2, "type": 7}])");
    EXPECT_EQ(WindowIds(), (std::vector<int>{2, 4})) << "an ended window goes; one the list omits stays";
    const auto refreshed = Airship().GetById(2);
    ASSERT_NE(refreshed, nullptr);
    EXPECT_EQ(refreshed->Type, 7);
    EXPECT_EQ(refreshed->StartTime, 1700000050) << "fields the record lacks are kept";
    EXPECT_EQ(refreshed->TimeLeftToStart(), 50);

    Airship().Update(nullptr, nullptr);
    EXPECT_EQ(WindowIds(), (std::vector<int>{2, 4})) << "no list changes nothing";
}

TEST_F(UserAirshipTest, TheWindowToJoinIsARunningOneBeforeAnyToCome)
{
    // Window 6 runs from 1000 s ago until 300 s from now, while window 5 starts in 600 s.
    ApplyTimes(R"([{"id": 5, "stime": 1700000600, "etime": 1700001000},
        {"id": 6, "stime": 1699999000, "etime": 1700000300}])");
    ASSERT_NE(Airship().GetNextTime(), nullptr);
    EXPECT_EQ(Airship().GetNextTime()->Id, 6) << "running, though later in the list";

    // At 400 s window 6 is over and window 5 has 200 s to go before it starts. At 2000 s both have
    // ended, and the result is null.
    GameTime::UpdateFromServer(NOW + 400);
    ASSERT_NE(Airship().GetNextTime(), nullptr);
    EXPECT_EQ(Airship().GetNextTime()->Id, 5) << "the first still to come";

    GameTime::UpdateFromServer(NOW + 2000);
    EXPECT_EQ(Airship().GetNextTime(), nullptr);
}

TEST_F(UserAirshipTest, ARoomRecordFillsOrdersAndPlayersInPlaceAndANewIdSwitchesRooms)
{
    int updates = 0;
    std::vector<int> playerSlots;
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserAirshipUpdated>(
        this, [&updates](const UserEvents::UserAirshipUpdated&) { ++updates; }));
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserAirshipPlayersUpdated>(
        this, [&playerSlots](const UserEvents::UserAirshipPlayersUpdated& event) {
            playerSlots.push_back(event.Player->Id);
        }));

    // Slots and orders are listed out of order on purpose. With "plrs" at 3, slot 4 is ignored;
    // orders go up to 6, so 7 is ignored; and what remains is sorted by id. The "tm" value lies
    // 3600 s after the present.
    ApplyRoom(R"({"id": "r1", "c": 12, "nc": 14, "np": {"id": 2, "cnt": 8}, "tm": 1700003600,
        "data": {"plrs": 3, "users": {"3": {"info": {"uid": "p3"}, "scr": 7}, "1": {"info": {"uid": "u42"}},
            "4": {"info": {"uid": "p4"}}}},
        "orders": {"2": {"o": 20, "s": 4}, "7": {"o": 10, "s": 1}, "1": {"o": 10, "s": 3}}})");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(playerSlots, (std::vector<int>{1, 3})) << "slots in order, none past the room's size";
    ASSERT_EQ(Room().Orders.size(), 2u) << "order 7 is past the six";
    EXPECT_EQ(Room().Orders[0]->Id, 1);
    EXPECT_EQ(Room().Orders[0]->NeedItem->ModelId, "Wheat");
    EXPECT_EQ(Room().AirshipCapacity, 12);
    EXPECT_EQ(Room().TimeLeft(), 3600);
    ASSERT_NE(Room().CurrentPlayer(), nullptr);
    EXPECT_EQ(Room().CurrentPlayer()->Id, 1);

    // These pointers are held across the next record to show that objects are updated and not
    // replaced, which code keeping a reference to an order or player relies on.
    const auto order = Room().Orders[0];
    const auto player = Room().GetPlayerById(3);
    // There is no "plrs" here, so the size of 3 from the first record still decides which slots
    // are accepted.
    ApplyRoom(R"({"id": "r1", "data": {"users": {"3": {"scr": 9}}}, "orders": {"1": {"s": 5, "o": 10}}})");
    EXPECT_EQ(Room().Orders[0], order) << "the same room keeps its objects";
    EXPECT_EQ(order->Score, 5);
    EXPECT_EQ(player->Score, 9) << "the kept room size still reaches slot 3";
    EXPECT_EQ(player->User->Uid(), "p3") << "the player is made once";

    // A different id empties orders and players, yet the capacity of 12 carries over from the old
    // room because this record has no "c".
    ApplyRoom(R"({"id": "r2", "data": {"plrs": 0, "users": {"1": {"info": {"uid": "u42"}}}}})");
    EXPECT_TRUE(Room().Orders.empty());
    EXPECT_TRUE(Room().Players.empty()) << "a room of size 0 takes no player";
    EXPECT_EQ(Room().AirshipCapacity, 12) << "values the new record lacks are kept";
    EXPECT_EQ(updates, 3);
}

TEST_F(UserAirshipTest, SentCountsComeFromThePlayersOwnEntryAndStayWhileTheOrderIsUnchanged)
{
    // In a player's entry "g" maps an order id to the units sent. The orders are applied after the
    // players in effect, so making them must not wipe the counts 3 and 1.
    ApplyRoom(R"({"id": "r1", "data": {"plrs": 2, "users": {
            "1": {"info": {"uid": "u42"}, "g": {"1": 3, "2": 1}},
            "2": {"info": {"uid": "p2"}, "g": {"1": 9}}}},
        "orders": {"1": {"o": 10, "s": 3}, "2": {"o": 20, "s": 4}}})");
    EXPECT_EQ(Order(1).SentItem.Count, 3) << "not the other player's 9, and not cleared by the orders after it";
    EXPECT_EQ(Order(2).SentItem.Count, 1);

    Order(1).LoadedItem.Count = 2;
    // Order 1 still asks for item 10 and keeps its 3 sent units, though its points change. Order 2
    // switches from eggs to wheat, so its old count would be about the wrong item and goes to 0.
    ApplyRoom(R"({"id": "r1", "orders": {"1": {"o": 10, "s": 5}, "2": {"o": 10, "s": 4}}})");
    EXPECT_EQ(Order(1).SentItem.Count, 3) << "the same item keeps what was sent";
    EXPECT_EQ(Order(1).LoadedItem.Count, 0) << "an order record clears the load";
    EXPECT_EQ(Order(2).SentItem.Count, 0) << "a new item starts unsent";
    EXPECT_EQ(Order(2).SentItem.ItemId, WHEAT);

    // Both players report units for order 2: the 8 belongs to player 2 and is ignored, and the 5
    // is the current player's. Order 6 does not exist in this room.
    ApplyRoom(R"({"id": "r1", "data": {"users": {"2": {"g": {"2": 8}}, "1": {"g": {"2": 5, "6": 2}}}}})");
    EXPECT_EQ(Order(2).SentItem.Count, 5) << "an id with no order is skipped";
}

TEST_F(UserAirshipTest, TheSpeedUpPriceFollowsTheFlightTimeLeft)
{
    JoinRoom(2);
    UserAirshipPlayer& self = *Room().CurrentPlayer();
    struct Case {
        const char* Name;
        std::int64_t ReturnsAt;
        int Price;
    };
    // The price is the share of the flight still left, rounded up: 1800 of 3600 s costs 3 of 6
    // crystals, and a single second still costs 1. The last case works out at more than 16
    // billion, which does not fit an int, so the price stops at the largest int instead of
    // wrapping round.
    const std::vector<Case> cases = {
        {"a whole flight", NOW + FLIGHT, 6},
        {"half a flight", NOW + FLIGHT / 2, 3},
        {"a second left", NOW + 1, 1},
        {"back", NOW - 5, 0},
        {"a return past any price", NOW + 10'000'000'000'000, std::numeric_limits<int>::max()},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        self.AirshipTimeEnd = item.ReturnsAt;
        EXPECT_EQ(Room().Money2ForSpeedUp(), item.Price);
    }

    self.AirshipTimeEnd = NOW + FLIGHT;
    self.OnSpeedUpAdv();
    EXPECT_EQ(self.AirshipTimeLeft(), FLIGHT - 600);
    // The flight time is the divisor of the price, so zero has to be handled before dividing.
    Game::Static->AirshipOffer->AirshipDeliveryTime = 0;
    EXPECT_EQ(Room().Money2ForSpeedUp(), 0) << "a catalogue without a flight time prices nothing";

    Game::Static->AirshipOffer->AirshipDeliveryTime = FLIGHT;
    // A new room id with no players leaves no current player to read a return time from, and the
    // price falls back to the full 6.
    ApplyRoom(R"({"id": "r9"})");
    EXPECT_EQ(Room().Money2ForSpeedUp(), 6) << "a player not in the room pays a whole flight";
}

TEST_F(UserAirshipTest, PlacesInARoomOfTenWithFourPlayers)
{
    JoinRoom(4);
    // The size is raised above the four players present, so that last place (10) can be told apart
    // from fourth.
    Room().MaxPlayerCount = 10;
    SetScores({30, 50, 30, 10});
    struct Case {
        int Slot;
        int Place;
    };
    // Slot 2 leads with 50. Slots 3 and 1 both have 30, and the higher slot takes second place.
    // Slot 4 has the lowest score and gets 10, not 4.
    for (const Case& item : std::vector<Case>{{2, 1}, {3, 2}, {1, 3}, {4, 10}}) {
        SCOPED_TRACE(item.Slot);
        EXPECT_EQ(Room().GetPlayerById(item.Slot)->Place(), item.Place) << "equal scores: the higher slot first";
    }

    SetScores({40, 50, 30, 10});
    EXPECT_EQ(Room().GetCurrentPlayerPlace(), 2);
    SetScores({5, 50, 30, 10});
    EXPECT_EQ(Room().GetCurrentPlayerPlace(), 10) << "the lowest score takes the room's size";
    // By score slot 4 would now be third, behind 50 and 30, so a place of 2 can come from nowhere
    // but Rank.
    Room().GetPlayerById(4)->Rank = 2;
    EXPECT_EQ(Room().GetPlayerById(4)->Place(), 2) << "the server's rank comes first";
}

TEST_F(UserAirshipTest, TheLoadingPrizeSumsTheLoadedOrdersWithTheScoreAtItsHead)
{
    JoinRoom(2);
    EXPECT_TRUE(Room().GetLoadingPrize().empty());
    Order(1).LoadedItem.Count = 2;
    Order(2).LoadedItem.Count = 1;

    const std::vector<ItemCount> prize = Room().GetLoadingPrize();
    // Coins from wheat and eggs are merged into one entry, which is why two orders give three
    // prizes: score, coins and experience.
    ASSERT_EQ(prize.size(), 3u);
    EXPECT_EQ(prize[0].GetItem()->ModelId, UserAirshipOrder::STAIR_ITEM);
    EXPECT_EQ(prize[0].Count, 2 * 3 + 4);
    EXPECT_EQ(prize[1], ItemCount(COINS, 2 * 5 + 2));
    EXPECT_EQ(prize[2], ItemCount(EXP, 1));
    // Capacity counts units, 2 wheat and 1 egg, while the score weighs them: 2 x 3 + 4 = 10.
    EXPECT_EQ(Room().LoadingCapacity(), 3);
    EXPECT_EQ(Room().LoadingScore(), 10);
    EXPECT_TRUE(Room().IsItemNeed(Order(2).NeedItem.get()));
    EXPECT_FALSE(Room().IsItemNeed(nullptr));

    for (const auto& [base, boosted] : Room().GetLoadingPrizeWithBonus()) {
        EXPECT_EQ(base, boosted) << "no airship skin, no bonus";
    }
}

TEST_F(UserAirshipTest, AnAirshipSkinRaisesThePrizesItBoostsRoundedDown)
{
    JoinRoom(2);
    Order(1).LoadedItem.Count = 2;
    Order(2).LoadedItem.Count = 1;
    // The skin runs out at 1700000100, so it is active now and has expired by the later check at
    // 200 s.
    const auto record = engine::json::FromText<ServerUser>(
        R"({"info": {"uid": "u42"}, "skins": {"airship": {"item": 40, "tm": 1700000100}}})");
    ASSERT_TRUE(record.has_value());
    Game::User->Update(*record);

    std::vector<int> boosted;
    for (const auto& [base, raised] : Room().GetLoadingPrizeWithBonus()) {
        boosted.push_back(raised.Count);
    }
    // 12 coins become 13.8 and are cut to 13, and 1 experience becomes 1.5 and is cut to 1. A
    // small load can therefore gain nothing from a bonus.
    EXPECT_EQ(boosted, (std::vector<int>{10, 13, 1})) << "the score stays; 12 coins at 15%; 1 experience at 50%";

    GameTime::UpdateFromServer(NOW + 200);
    EXPECT_EQ(Room().GetLoadingPrizeWithBonus()[1].second.Count, 12) << "an expired skin adds nothing";
}

TEST_F(UserAirshipTest, AWaiterForTheNextCapacityIsReleasedByTheRecordThatBringsOne)
{
    // The record has a capacity but no "nc", so there is no next capacity and the waiter has to
    // stay pending.
    ApplyRoom(R"({"id": "r1", "c": 12})");
    const engine::Promise<void> waiter = Room().WaitNextCapacity();
    EXPECT_TRUE(waiter.IsPending());

    ApplyRoom(R"({"id": "r1", "nc": 14})");
    EXPECT_TRUE(waiter.IsResolved());
    EXPECT_TRUE(Room().WaitNextCapacity().IsResolved()) << "a known capacity needs no wait";

    // Taking the 14 uses up the known next capacity, so a new waiter gets a fresh pending promise
    // and not the one already resolved. Four slots are now above the starting 10.
    Room().IncreaseCapacity();
    EXPECT_EQ(Room().AirshipCapacity, 14);
    EXPECT_EQ(Room().AddSlotK(), 4);
    EXPECT_TRUE(Room().WaitNextCapacity().IsPending()) << "the next waiter waits for the next record";
}

} // namespace
