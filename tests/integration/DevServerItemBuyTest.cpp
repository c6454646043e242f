// The development server's shop purchase on the sample player (coins 1500,
// crystals 25, wheat 12, milk 8, eggs 3): every price of an entry is taken for
// its count (coins bought for crystals at the level's rate) and its pieces
// added, the record is saved, and a purchase without a price or beyond the
// player's means is refused whole.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr int COINS = 1;
constexpr int CRYSTALS = 2;
constexpr int WHEAT = 10;
constexpr int MILK = 11;
constexpr int EGG = 20;
constexpr int POINT_7_PARTNER = 70;

class DevServerItemBuyTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["shop"] = Json::parse(R"({
                "900": {"id": 900, "item": 10, "cnt": 1, "it_in": [{"id": 2, "cnt": 0, "fcnt": 0.3}]},
                "901": {"id": 901, "item": 20, "cnt": 5, "it_in": [{"id": 1, "cnt": 40}], "add_items": [{"id": 3, "cnt": 2}]},
                "902": {"id": 902, "item": 20, "cnt": 1, "advert_id": 7},
                "903": {"id": 903, "item": 20, "cnt": 1},
                "904": {"id": 904, "item": 20, "cnt": 1, "pos": 40, "it_in": [{"id": 2, "cnt": 1}]},
                "905": {"id": 905, "item": 1, "cnt": 10, "it_in": [{"id": 2, "cnt": 1}]},
                "906": {"id": 906, "item": 20, "cnt": 1, "advert_id": 8},
                "907": {"id": 907, "item": 20, "cnt": 1,
                        "it_in": [{"id": 1, "cnt": 40}, {"id": 10, "cnt": 3}, {"id": 2, "cnt": 0, "fcnt": 0.5}]},
                "908": {"id": 908, "item": 20, "cnt": 1, "it_in": [{"id": 1, "cnt": 10}, {"id": 11, "cnt": 9}]}})");
            // The advert points of entries 902 and 906, each served by a partner of its own (70 and 80).
            player["adverts"] = Json::parse(R"({
                "7": {"type": "reward", "cnt": 0, "max": 5, "partners": [{"id": 70, "partner": "admob", "available": true, "reward": {"items": [{"id": 20, "cnt": 1}]}}]},
                "8": {"type": "reward", "cnt": 0, "max": 5, "partners": [{"id": 80, "partner": "admob", "available": true, "reward": {"items": [{"id": 20, "cnt": 1}]}}]}})");
        });
        // The coin rate of the player's level (3): 100 coins a crystal.
        Edit(Server.DataFolder() / "static" / "levels.json", [](Json& levels) { levels["3"]["k"] = 100; });
        DevServerMapTest::SetUp();
    }

    static int Held(const Json& record, int itemId) { return record["items"].value(std::to_string(itemId), 0); }
    static Json Buys(int id, int count) { return {{"buys", Json::array({{{"id", id}, {"cnt", count}}})}, {"area", 0}}; }
};

TEST_F(DevServerItemBuyTest, EveryPriceOfTheEntriesIsPaidForTheirCountsAndTheirPiecesAreAdded)
{
    struct Case {
        const char* Name;
        Json Request;
        std::map<int, int> Change; // item to its change
    };
    Json twoEntries = Buys(900, 5);
    twoEntries["buys"].push_back({{"id", 901}, {"cnt", 2}});
    Json sharedPrice = Buys(907, 1);
    sharedPrice["buys"].push_back({{"id", 901}, {"cnt", 1}});
    const std::vector<Case> cases = {
        // 5 x 0.3 crystals round up to 2.
        {"one fractional price", Buys(900, 5), {{CRYSTALS, -2}, {WHEAT, 5}}},
        // Two packs of 5 eggs cost 80 coins; their 2 experience come times the pack's 5 pieces, not per pack.
        {"two entries", twoEntries, {{CRYSTALS, -2}, {COINS, -80}, {WHEAT, 5}, {EGG, 10}, {3, 10}}},
        {"three prices", Buys(907, 2), {{COINS, -80}, {WHEAT, -6}, {CRYSTALS, -1}, {EGG, 2}}},
        {"a price shared by two entries", sharedPrice, {{COINS, -80}, {WHEAT, -3}, {CRYSTALS, -1}, {EGG, 6}, {3, 10}}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        const Json before = Record();
        const Json answer = Command("itembuy", item.Request);
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        const Json after = Record();
        EXPECT_EQ(Changed(answer)["items"], after["items"]) << "the answer carries the saved items whole";
        for (const int id : {COINS, CRYSTALS, 3, WHEAT, MILK, EGG}) {
            const auto change = item.Change.find(id);
            EXPECT_EQ(Held(after, id) - Held(before, id), change != item.Change.end() ? change->second : 0)
                << "item " << id;
        }
    }

    const Json advert = Command("itembuy", [] {
        Json watched = Buys(902, 1);
        watched["adp_id"] = POINT_7_PARTNER;
        return watched;
    }());
    ASSERT_FALSE(advert.contains("error")) << advert.dump();
    EXPECT_EQ(Held(Changed(advert), EGG), Held(Record(), EGG));
    EXPECT_EQ(Held(Changed(advert), CRYSTALS), 19) << "an advert costs nothing";
    const Json again = Command("itembuy", [] {
        Json watched = Buys(902, 1);
        watched["adp_id"] = POINT_7_PARTNER;
        return watched;
    }());
    EXPECT_TRUE(again.contains("error")) << "one watched advert pays once: " << again.dump();
}

TEST_F(DevServerItemBuyTest, CoinsForCrystalsCostTheCountOverTheLevelRateRoundedUp)
{
    // As the client pays it: 250 packs at 100 a crystal cost 3 crystals, and bring 250 packs of 10 coins.
    const Json answer = Command("itembuy", Buys(905, 250));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(Changed(answer), CRYSTALS), 22);
    EXPECT_EQ(Held(Changed(answer), COINS), 4000);
}

TEST_F(DevServerItemBuyTest, APurchaseWithoutAPriceOrBeyondTheMeansIsRefusedWhole)
{
    Json short1 = Buys(900, 5);
    short1["buys"].push_back({{"id", 901}, {"cnt", 40}}); // 1600 coins of 1500
    ExpectRefused({
        {"an entry without a price", "itembuy", Buys(903, 1)},
        {"an advert entry without an advert", "itembuy", Buys(902, 1)},
        {"an advert entry paid by another entry's advert", "itembuy", [] {
             Json watched = Buys(906, 1);
             watched["adp_id"] = POINT_7_PARTNER;
             return watched;
         }()},
        {"an absurd count of a free advert entry", "itembuy", [] {
             Json watched = Buys(902, 1'000'001);
             watched["adp_id"] = POINT_7_PARTNER;
             return watched;
         }()},
        {"a real-money entry", "itembuy", Buys(904, 1)},
        {"an unknown entry", "itembuy", Buys(999, 1)},
        {"no count", "itembuy", Buys(900, 0)},
        {"nothing to buy", "itembuy", Json::object()},
        {"more crystals than held", "itembuy", Buys(900, 90)},
        {"the second entry beyond the coins", "itembuy", short1},
        {"the second price beyond the milk", "itembuy", Buys(908, 1)},
        {"three prices beyond the wheat", "itembuy", Buys(907, 5)},
    });
    const Json record = Record();
    EXPECT_EQ(Held(record, CRYSTALS), 25);
    EXPECT_EQ(Held(record, COINS), 1500);
    EXPECT_EQ(Held(record, WHEAT), 12);
    EXPECT_EQ(Held(record, MILK), 8);
    EXPECT_EQ(Held(record, EGG), 3);
}

} // namespace
