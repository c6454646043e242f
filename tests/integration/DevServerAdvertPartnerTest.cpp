// The development server's advert partner commands on the sample player: a
// watched advert pays the partner's reward once, a refusal pays nothing, and
// either withdraws the offer.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Point 58 has its partner 580 offering 3 crystals and partner 581 with nothing to give.
class DevServerAdvertPartnerTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["adverts"] = Json::parse(R"({"58": {"type": "reward", "cnt": 0, "max": 5, "partners": [
                {"id": 580, "partner": "scripted", "available": 1, "reward": {"items": [{"id": 2, "cnt": 3}]}},
                {"id": 581, "partner": "scripted", "available": 1}]}})");
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerAdvertPartnerTest, AWatchedAdvertPaysThePartnersRewardOnceAndCountsTheView)
{
    const int crystals = Record()["items"]["2"];
    const Json answer = Command("adprtntr", {{"id", 580}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"]["2"], crystals + 3);
    const Json point = Changed(answer)["adverts"]["58"];
    EXPECT_EQ(point["cnt"], 1);
    EXPECT_EQ(point["partners"][0]["available"], 0);
    EXPECT_FALSE(point["partners"][0].contains("reward"));

    EXPECT_TRUE(Command("adprtntr", {{"id", 580}}).contains("error")) << "paid once";
    EXPECT_EQ(Record()["items"]["2"], crystals + 3);
}

TEST_F(DevServerAdvertPartnerTest, ARefusalPaysNothingAndWithdrawsTheOffer)
{
    const int crystals = Record()["items"]["2"];
    const Json answer = Command("adprtntr_cancel", {{"id", 580}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Record()["items"]["2"], crystals);
    EXPECT_EQ(Record()["adverts"]["58"]["cnt"], 0);
    EXPECT_TRUE(Command("adprtntr", {{"id", 580}}).contains("error")) << "withdrawn";
}

TEST_F(DevServerAdvertPartnerTest, APartnerWithoutRewardOrAnUnknownOneIsRefused)
{
    ExpectRefused({
        {"no reward to give", "adprtntr", {{"id", 581}}},
        {"no such partner", "adprtntr", {{"id", 999}}},
        {"no such partner to refuse", "adprtntr_cancel", {{"id", 999}}},
    });
    EXPECT_EQ(Record()["adverts"]["58"]["partners"][0]["available"], 1);
}

} // namespace
