// The development server's pack offer commands: the energy offer 90 sells a
// pack of 40 energy (item 9) for 15 crystals, the no-ads offer 91 gives 3
// crystals once, the teletype trade 92 sells 2 rare items (item 11) for 5
// crystals, the achievement offer 93 runs 900 seconds once started and the
// dynamic bank offer 94 offers two items to pick from. The player holds 20 crystals.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Gives the sample player five offers of different types and drives each through its own command:
// `actionrwrs` takes a prize, `actionstep` starts a timed offer and `actionset` stores picks.
// Answers show what a call gave, and a fresh `Record()` shows what was kept. The calls of the
// first test share one crystal balance, which runs 20, 5, 8, 3, so moving or adding a call there
// shifts the later numbers.
constexpr int PACK_CRYSTALS = 2;
constexpr int PACK_ENERGY = 9;
constexpr int PACK_RARE = 11;

class DevServerPackOffersTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            // One end time, an hour ahead, serves the five offers and keeps them open for the
            // whole test.
            const std::int64_t end = WallSecondsNow() + 3600;
            // The three counts are set outright, so the expected totals do not depend on what the
            // sample file holds.
            player["items"][std::to_string(PACK_CRYSTALS)] = 20;
            player["items"][std::to_string(PACK_ENERGY)] = 0;
            player["items"][std::to_string(PACK_RARE)] = 0;
            player["action"]["90"] = Json::parse(R"({"id": 90, "type": "e", "data": {"1": {"pos": "101"},
                "2": {"its": [{"id": 2, "cnt": 15}], "rits": [{"id": 9, "cnt": 40}]}}})");
            player["action"]["91"] = Json::parse(R"({"id": 91, "type": "iad", "pos": 101, "rits": [{"id": 2, "cnt": 3}]})");
            // The trade's `its` and `rits` are single objects, while offer 90 nests arrays of
            // items under its step "2".
            player["action"]["92"] = Json::parse(R"({"id": 92, "type": "tt", "its": {"id": 2, "cnt": 5},
                "rits": {"id": 11, "cnt": 2}, "oits": {"id": 2, "cnt": 20}})");
            player["action"]["93"] = Json::parse(R"({"id": 93, "type": "achiev", "win_type": "extension", "time": 900, "stp": 0})");
            player["action"]["94"] = Json::parse(R"({"id": 94, "type": "dynbank3", "pos": 101,
                "select": [{"id": 5, "cnt": 1}, {"id": 6, "cnt": 1}]})");
            for (const char* id : {"90", "91", "92", "93", "94"}) {
                player["action"][id]["tm"] = end;
            }
        });
        DevServerMapTest::SetUp();
    }

    static int Held(const Json& record, int item) { return record["items"].value(std::to_string(item), 0); }
};

TEST_F(DevServerPackOffersTest, PrizesArePaidWithTheirPricesAndGivenOnceWhereTheyAreOnce)
{
    // 20 - 15 = 5 crystals are left. The second try fails for its price, since 5 is less than 15.
    const Json energy = Command("actionrwrs", {{"aid", 90}});
    ASSERT_FALSE(energy.contains("error")) << energy.dump();
    EXPECT_EQ(energy["drop"][0]["drop"], Json::parse(R"([{"id": 9, "cnt": 40}])"));
    EXPECT_EQ(Held(Record(), PACK_CRYSTALS), 5);
    EXPECT_TRUE(Command("actionrwrs", {{"aid", 90}}).contains("error")) << "5 crystals are short of 15";

    // The gift costs nothing and adds 3, so 5 becomes 8. Its second refusal has no price behind
    // it: the offer itself is used up.
    const Json free = Command("actionrwrs", {{"aid", 91}});
    ASSERT_FALSE(free.contains("error")) << free.dump();
    EXPECT_EQ(Held(Record(), PACK_CRYSTALS), 8);
    EXPECT_TRUE(Command("actionrwrs", {{"aid", 91}}).contains("error")) << "the free items come once";

    const Json trade = Command("actionrwrs", {{"aid", 92}});
    ASSERT_FALSE(trade.contains("error")) << trade.dump();
    EXPECT_EQ(Changed(trade)["items"][std::to_string(PACK_RARE)], 2);
    EXPECT_TRUE(Command("actionrwrs", {{"aid", 92}}).contains("error")) << "the trade is sold once";
    // The refused calls must not show in the totals: 20 - 15 + 3 - 5 = 3 crystals, one pack of 40
    // energy and one trade of 2 rare items.
    const Json record = Record();
    EXPECT_EQ(Held(record, PACK_CRYSTALS), 3);
    EXPECT_EQ(Held(record, PACK_ENERGY), 40);
    EXPECT_EQ(Held(record, PACK_RARE), 2);
}

TEST_F(DevServerPackOffersTest, TheAchievementStartsOnceAndTheDynamicBankKeepsOnlyValidPicks)
{
    const std::int64_t before = WallSecondsNow();
    const Json started = Command("actionstep", {{"aid", 93}});
    ASSERT_FALSE(started.contains("error")) << started.dump();
    const Json offer = Record()["action"]["93"];
    EXPECT_EQ(offer["stp"], 1);
    EXPECT_GE(offer["tm"].get<std::int64_t>(), before + 900);
    EXPECT_TRUE(Command("actionstep", {{"aid", 93}}).contains("error")) << "started once";
    // A refused second start must not move the end time, or repeating the command would prolong
    // the offer.
    EXPECT_EQ(Record()["action"]["93"]["tm"], offer["tm"]);

    struct Pick {
        const char* Name;
        Json Selected;
        bool Refused;
    };
    // Picks are zero-based indexes into `select`, which has two entries, so 0 and 1 are valid and
    // 2 is the first one past the end. The valid row must stay first, because the refused rows
    // expect its picks to be still stored.
    const std::vector<Pick> picks{
        {"both items", Json::array({0, 1}), false},
        {"an index past \"select\"", Json::array({2}), true},
        {"a negative index", Json::array({-1}), true},
    };
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.Name);
        // One comparison serves both outcomes: an error must be present exactly when the row says
        // `Refused`.
        EXPECT_EQ(Command("actionset", {{"aid", 94}, {"selected", pick.Selected}}).contains("error"), pick.Refused);
        EXPECT_EQ(Record()["action"]["94"]["selected"], Json::array({0, 1})) << "a refusal keeps the picks";
    }
}

} // namespace
