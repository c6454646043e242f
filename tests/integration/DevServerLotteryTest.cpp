// The development server's lottery claim on the sample player, whose card
// holds 5 crystals among the possible prizes 1, 2, 10, 11, 20, 21, 22, 850:
// the free card and then each lottery ticket pay the drawn prize once and draw
// the next one in list order; a card without an attempt left, or after the
// last one, is refused and changes nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int LOTTERY_CRYSTALS = 2;
constexpr int LOTTERY_WHEAT = 10;
constexpr int LOTTERY_TICKET_ID = 95;

class DevServerLotteryTest : public DevServerMapTest {
protected:
    DevServerLotteryTest(int tickets = 1, int freeUsed = 0) : _tickets(tickets), _freeUsed(freeUsed) {}

    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [this](Json& player) {
            player["items"][std::to_string(LOTTERY_TICKET_ID)] = _tickets;
            player["lttr"]["fused"] = _freeUsed;
        });
        DevServerMapTest::SetUp();
    }

    static int Held(const Json& record, int itemId) { return record["items"].value(std::to_string(itemId), 0); }

private:
    int _tickets;
    int _freeUsed;
};

class DevServerLotteryWithoutAttemptTest : public DevServerLotteryTest {
protected:
    DevServerLotteryWithoutAttemptTest() : DevServerLotteryTest(0, 1) {}
};

TEST_F(DevServerLotteryTest, TheFreeCardThenATicketPayTheirPrizesOnceAndDrawTheNext)
{
    const Json start = Record();
    const Json first = Command("lotteryrwrd", Json::object());
    ASSERT_FALSE(first.contains("error")) << first.dump();
    Json after = Record();
    EXPECT_EQ(Changed(first)["lttr"], after["lttr"]) << "the answer carries the saved lottery whole";
    EXPECT_EQ(Changed(first)["items"], after["items"]);
    EXPECT_EQ(Held(after, LOTTERY_CRYSTALS) - Held(start, LOTTERY_CRYSTALS), 5);
    EXPECT_EQ(Held(after, LOTTERY_TICKET_ID), 1) << "the free card goes first";
    EXPECT_EQ(after["lttr"]["fused"], 1);
    EXPECT_EQ(after["lttr"]["rit"], LOTTERY_WHEAT) << "the prize after crystals in the list";
    EXPECT_EQ(after["lttr"]["s"], 0) << "a ticket is left to play";

    const Json second = Command("lotteryrwrd", Json::object());
    ASSERT_FALSE(second.contains("error")) << second.dump();
    after = Record();
    EXPECT_EQ(Held(after, LOTTERY_WHEAT) - Held(start, LOTTERY_WHEAT), 5);
    EXPECT_EQ(Held(after, LOTTERY_TICKET_ID), 0);
    EXPECT_EQ(after["lttr"]["rit"], 11);
    EXPECT_EQ(after["lttr"]["s"], 1) << "no card is left";

    const Json third = Command("lotteryrwrd", Json::object());
    EXPECT_TRUE(third.contains("error")) << third.dump();
    EXPECT_EQ(Record(), after) << "a refused claim changes nothing";
}

TEST_F(DevServerLotteryWithoutAttemptTest, ACardWithoutAnAttemptLeftIsRefused)
{
    const Json before = Record();
    const Json answer = Command("lotteryrwrd", Json::object());
    EXPECT_TRUE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Record(), before);
}

} // namespace
