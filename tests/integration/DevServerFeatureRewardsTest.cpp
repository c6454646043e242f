// The development server's achievement, museum and zoo commands on the sample
// player: the first rank of achievement 1 waits (coins 50; the second rank
// pays coins 100 and crystals 2, and coins 50 more for an advert), the farm
// collection needs part 62 and pays coins 100 and crystals 2, the lemurs'
// daily reward (coins 50) is due, and the first slot costs 10 of the 25 crystals.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int COINS = 1;
constexpr int CRYSTALS = 2;
constexpr int FARM_PART = 62;
constexpr int AVIARY_KEY = 91;

class DevServerFeatureRewardsTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        // The second rank waits too; the player holds the farm part and an aviary key.
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["achvs"]["1"]["s"]["2"] = 1;
            player["items"][std::to_string(FARM_PART)] = 1;
            player["items"][std::to_string(AVIARY_KEY)] = 1;
        });
        DevServerMapTest::SetUp();
    }

    static int Held(const Json& record, int itemId) { return record["items"].value(std::to_string(itemId), 0); }

    // Each request is refused, and the record stays as it was.
    void ExpectRefused(const std::string& action, const std::vector<Json>& requests)
    {
        const Json before = Record();
        for (const Json& request : requests) {
            SCOPED_TRACE(action + " " + request.dump());
            EXPECT_TRUE(Command(action, request).contains("error"));
        }
        const Json after = Record();
        for (const char* section : {"items", "expdtn", "achvs", "colls"}) {
            EXPECT_EQ(after.value(section, Json()), before.value(section, Json())) << section;
        }
    }
};

TEST_F(DevServerFeatureRewardsTest, AReachedRankPaysOnceAndAnAdvertAddsItsDrop)
{
    const Json plain = Command("achievrwrd", {{"id", 1}, {"p", 1}});
    ASSERT_FALSE(plain.contains("error")) << plain.dump();
    EXPECT_EQ(Changed(plain)["achvs"]["1"]["s"]["1"], 2);
    EXPECT_EQ(Held(Changed(plain), COINS), 1550);

    const Json advert = Command("achievrwrd", {{"id", 1}, {"p", 2}, {"adp_id", 4}, {"stm", 1}, {"tp", 1}});
    ASSERT_FALSE(advert.contains("error")) << advert.dump();
    EXPECT_EQ(Held(Changed(advert), COINS), 1700);
    EXPECT_EQ(Held(Changed(advert), CRYSTALS), 27);
    EXPECT_EQ(Record()["achvs"]["1"]["s"]["2"], 2);

    ExpectRefused("achievrwrd", {{{"id", 1}, {"p", 1}}, {{"id", 1}, {"p", 7}}, {{"id", 9}, {"p", 1}}, Json::object()});
}

TEST_F(DevServerFeatureRewardsTest, ACollectionIsTurnedInForItsPartsAndARenewableOneAgain)
{
    const Json answer = Command("collrwrd", {{"id", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["colls"]["1"]["end"], true);
    EXPECT_FALSE(Changed(answer).contains("items")) << "the client adds the reward itself";
    EXPECT_EQ(Held(Record(), FARM_PART), 0);
    EXPECT_EQ(Held(Record(), COINS), 1600);
    EXPECT_EQ(Held(Record(), CRYSTALS), 27);
    ExpectRefused("collrwrd", {{{"id", 1}}, {{"id", 404}}});
}

TEST_F(DevServerFeatureRewardsTest, TheZooPaysADueDailyRewardSellsASlotAndOpensAnAviaryWithAKey)
{
    const Json daily = Command("zoodayrwrd", {{"id", 1}});
    ASSERT_FALSE(daily.contains("error")) << daily.dump();
    EXPECT_EQ(Held(Changed(daily), COINS), 1550);
    EXPECT_GT(Changed(daily)["expdtn"]["dr"]["1"].get<long long>(), 0) << "the next reward is due later";

    const Json slot = Command("expdtnbuyslot", Json::object());
    ASSERT_FALSE(slot.contains("error")) << slot.dump();
    EXPECT_EQ(Changed(slot)["expdtn"]["slots"], 1);
    EXPECT_EQ(Held(Changed(slot), CRYSTALS), 15);

    const Json aviary = Command("zoounlock", {{"id", 1}});
    ASSERT_FALSE(aviary.contains("error")) << aviary.dump();
    EXPECT_EQ(Changed(aviary)["expdtn"]["unlock"]["1"], 1);
    EXPECT_EQ(Held(Changed(aviary), AVIARY_KEY), 0);

    ExpectRefused("zoodayrwrd", {{{"id", 1}}, {{"id", 5}}});
    ExpectRefused("expdtnbuyslot", {Json::object()});
    ExpectRefused("zoounlock", {{{"id", 1}}, {{"id", 5}}});
}

TEST_F(DevServerFeatureRewardsTest, TheIncubatorBreedsAStartableYoungLemurAndFinishesItForItsPrice)
{
    ExpectRefused("zooprodforce", {{{"c", 5}}});
    ExpectRefused("zooprodinit", {{{"id", 1}}, {{"id", 404}}});

    const Json start = Command("zooprodinit", {{"id", 880}});
    ASSERT_FALSE(start.contains("error")) << start.dump();
    EXPECT_EQ(Changed(start)["expdtn"]["prd"], 880);
    EXPECT_GT(Changed(start)["expdtn"]["prd_tm"].get<long long>(), 0);
    const int coins = Held(Changed(start), COINS);
    ExpectRefused("zooprodinit", {{{"id", 881}}});
    ExpectRefused("zooprodforce", {{{"c", 4}}});
    ExpectRefused("zoorwrd", {{{"id", 1}}, {{"id", 2}}, {{"id", 404}}});

    const Json force = Command("zooprodforce", {{"c", 5}});
    ASSERT_FALSE(force.contains("error")) << force.dump();
    EXPECT_EQ(Held(Changed(force), COINS), coins);
    EXPECT_EQ(Held(Changed(force), CRYSTALS), Held(Changed(start), CRYSTALS) - 5);
    EXPECT_EQ(Changed(force)["expdtn"]["a"].count("880"), 1u);
    ExpectRefused("zooprodforce", {{{"c", 5}}});
    ExpectRefused("zoorwrd", {{{"id", 1}}});
    // The book tells a taken reward from one still to win: the lemurs' is
    // still to win while their young are missing.
    EXPECT_EQ(Command("zoorwrd", {{"id", 1}}).value("error", ""), "zoorwrd: the family is not complete");
}

} // namespace
