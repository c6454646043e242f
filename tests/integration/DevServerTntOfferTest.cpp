// The development server's TNT offer: offer 600 sells three island bombs
// (item 80) for 20 crystals (position 1) and has a position 2 that is sold
// only through the bank; offer 601 has ended. The player holds 25 crystals.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int TNT = 600;
constexpr int CRYSTALS_ID = 2;
constexpr int BOMB = 80;

class DevServerTntOfferTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        // Crystals and bombs are set here, so the sums in the tests do not depend on the sample
        // file.
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["items"][std::to_string(CRYSTALS_ID)] = 25;
            player["items"][std::to_string(BOMB)] = 0;
            player["action"]["600"] = Json::parse(R"({"id": 600, "type": "tnt", "general": 1,
                "data": {"1": {"its": {"id": 2, "cnt": 20}, "rits": {"id": 80, "cnt": 3}}, "2": {"pos": 101}}})");
            // The end times are taken from the clock at set-up: an hour ahead for 600 and ten
            // seconds ago for 601. As 601 is otherwise a copy under its own id, only its time can
            // cause a refusal.
            player["action"]["600"]["tm"] = WallSecondsNow() + 3600;
            player["action"]["601"] = player["action"]["600"];
            player["action"]["601"]["id"] = 601;
            player["action"]["601"]["tm"] = WallSecondsNow() - 10;
        });
        DevServerMapTest::SetUp();
    }

    // Takes a record already fetched, so several items can be compared from one and the same
    // state. An item not listed counts as 0.
    static int Held(const Json& record, int item) { return record["items"].value(std::to_string(item), 0); }
};

TEST_F(DevServerTntOfferTest, APositionIsPaidWithItsPriceAndGivesItsBombs)
{
    const Json answer = Command("actionrwrs", {{"aid", TNT}, {"p", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // 25 crystals less the price of 20 leave 5, first in the answer's changes and then in a
    // freshly read record.
    EXPECT_EQ(Changed(answer)["items"][std::to_string(CRYSTALS_ID)], 5);
    EXPECT_EQ(answer["drop"][0]["drop"], Json::parse(R"([{"id": 80, "cnt": 3}])"));
    EXPECT_EQ(answer["drop"][0]["show"], true) << "counted in \"items\" already";
    const Json record = Record();
    EXPECT_EQ(Held(record, CRYSTALS_ID), 5);
    EXPECT_EQ(Held(record, BOMB), 3);

    // The same request is repeated without changes; only the balance differs now. The bombs
    // staying at 3 shows that nothing was given for the refused payment.
    EXPECT_TRUE(Command("actionrwrs", {{"aid", TNT}, {"p", 1}}).contains("error")) << "5 crystals are short of 20";
    EXPECT_EQ(Held(Record(), BOMB), 3);
}

TEST_F(DevServerTntOfferTest, RefusalsChangeNothing)
{
    struct Refused {
        const char* Name;
        int Offer;
        int Position;
    };
    // Position 2 exists but has no price in items, position 3 does not exist, and offer 601 has a
    // payable position 1 but is over.
    const std::vector<Refused> cases{
        {"a position without a price", TNT, 2},
        {"no such position", TNT, 3},
        {"the offer has ended", 601, 1},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command("actionrwrs", {{"aid", item.Offer}, {"p", item.Position}}).contains("error"));
    }
    // One look after all the cases is enough: a charge or a bomb from any of them would still show
    // in the totals.
    const Json record = Record();
    EXPECT_EQ(Held(record, CRYSTALS_ID), 25);
    EXPECT_EQ(Held(record, BOMB), 0);
}

} // namespace
