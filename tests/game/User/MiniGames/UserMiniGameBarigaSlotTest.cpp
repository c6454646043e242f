// Contract slots of a room's players: the speed-up price from the time left,
// the contract event for the current player's slots only, and when a new
// contract may start.

#include "game/User/MiniGames/MiniGameRoomFixture.h"

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarineSlot.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/MiniGames/UserMiniGameData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds contract slots from server records on the fixed clock and checks the price, the event and
// the start rule that follow from them. Each call of Slot makes a new slot and applies one record
// to it, so nothing carries over between cases except the event log of the base fixture. The
// player a slot is built for decides whether its update raises the contract event.
class UserMiniGameBarigaSlotTest : public test::MiniGameRoomFixture {
protected:
    UserMiniGameBarigaSlotTest()
    {
        // No player record has reached the room yet, so the lookup itself has to supply the entry.
        // The uid "me" is what makes player 1 the current one.
        Room.GetUserById(1)->Uid = "me";
        Room.GetUserById(2)->Uid = "rival";
    }

    UserMiniGameBarigaSlot Slot(int playerId, const std::string& json)
    {
        // The slot gets a raw pointer, and the shared pointer returned here ends with the
        // statement, so it is the room that keeps the player alive.
        UserMiniGameBarigaSlot slot(Room.GetUserById(playerId).get(), 1);
        const auto record = engine::json::FromText<ServerMiniGameSubmarineSlot>(json).value();
        slot.Update(&record);
        return slot;
    }

    test::EggRoom Room{"r1", State.get()};
};

TEST_F(UserMiniGameBarigaSlotTest, TheSpeedUpPriceIsTheRoundedUpShareOfTimeLeft)
{
    struct Case {
        std::int64_t Left;
        int Duration;
        int Price;
    };
    // 10 * 120 / 600 is exactly 2, and one second more gives 2.02, which costs 3. A contract that
    // has ended or is overdue costs nothing, with or without a duration.
    const Case cases[] = {
        {120, 600, 2},
        {121, 600, 3},
        {600, 600, 10},
        {0, 600, 0},
        {-5, 600, 0},
        // Without a known duration the whole price is asked, not a division by zero.
        {120, 0, 10},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        // "tm" is a length in seconds but "contr_tm" is a moment, so the time left is added to
        // NOW.
        const auto slot = Slot(2, R"({"speedup": 10, "tm": )" + std::to_string(c.Duration) + R"(, "contr_tm": )"
                + std::to_string(NOW + c.Left) + "}");
        EXPECT_EQ(slot.SpeedUp(), c.Price) << c.Left << " s of " << c.Duration;
    }
}

TEST_F(UserMiniGameBarigaSlotTest, OnlyTheCurrentPlayersSlotRaisesTheContractEvent)
{
    Slot(1, R"({"contr_tm": 5})");
    // A record without contract keys raises nothing, even for the player's own slot.
    Slot(1, R"({})");
    Slot(2, R"({"contr_tm": 5, "in_items": []})");

    EXPECT_EQ(Events, (std::vector<std::string>{"contract"}));
}

TEST_F(UserMiniGameBarigaSlotTest, AContractStartsWhenIdleWithThePriceHeldAndNoStartOnItsWay)
{
    // Three eggs cover the price of 3 and fall one short of the price of 4.
    Items().Set(*Game::Static->Items->Get(EGG), 1, 3);
    struct Case {
        const char* Name;
        std::string Record;
        bool QuerySent;
        bool CanRun;
    };
    const std::string price = R"("in_items": [{"id": 4, "cnt": 3}])";
    // A contract ending exactly at NOW has ended and lets a new one start, while one second more
    // still blocks it.
    const Case cases[] = {
        {"idle, price held", "{" + price + "}", false, true},
        {"start on its way", "{" + price + "}", true, false},
        {"running", "{" + price + R"(, "contr_tm": )" + std::to_string(NOW + 1) + "}", false, false},
        {"ended", "{" + price + R"(, "contr_tm": )" + std::to_string(NOW) + "}", false, true},
        {"price short", R"({"in_items": [{"id": 4, "cnt": 4}]})", false, false},
    };
    for (const Case& c : cases) {
        auto slot = Slot(1, c.Record);
        slot.QuerySent = c.QuerySent;
        EXPECT_EQ(slot.CanRun(), c.CanRun) << c.Name;
    }
}

} // namespace
