// The development server's offers whose reward a purchase earns, on the
// sample player: the month offer 1404 (bank position 1403, 15 crystals and
// 300 coins a day), a bought one 610 whose reward is due and one 611 whose
// next reward is a day away, and the bank pack bonus 1403 (500 coins, 10
// crystals); then the renewal of the scroll pack 1401 and of an ended copy 612.

#include "integration/DevServerFixture.h"

#include "engine/io/Crypt.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

constexpr int MONTH = 1404;
constexpr int BONUS = 1403;
constexpr int SCROLL_PACK = 1401;
constexpr int DUE = 610;
constexpr int WAITING = 611;
constexpr int ENDED_PACK = 612;

class DevServerPurchaseRewardTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            Json& offers = player["action"];
            offers["610"] = offers["1404"];
            offers["610"].update({{"id", DUE}, {"Bought", true}, {"rtm", 1000}});
            offers["611"] = offers["610"];
            offers["611"].update({{"id", WAITING}, {"rtm", std::time(nullptr) + 24 * 3600}});
            offers["612"] = offers["1401"];
            offers["612"].update({{"id", ENDED_PACK}, {"tm", 1000}});
            offers["612"]["data"]["1"][0]["buy_limit"] = 0;
        });
        DevServerMapTest::SetUp();
    }

    static Json Paid(int pos, const std::string& order)
    {
        const std::string data = Json{{"orderId", order}, {"productId", "ga_" + std::to_string(pos)}}.dump();
        return {{"pos", pos}, {"sign", engine::Md5Hex(data + "farmstoretestkey")}, {"data", data}, {"product_info", "{}"},
            {"transaction_id", order}, {"userId", ""}};
    }
    Json Offer(int id) { return Record()["action"][std::to_string(id)]; }
    int Held(int id) { return Record()["items"].value(std::to_string(id), 0); }
    static Json Claim(int id) { return {{"aid", id}}; }
};

TEST_F(DevServerPurchaseRewardTest, TheMonthOfferPaysOnceADayOnlyAfterItsPurchase)
{
    ExpectRefused({{"not bought", "actionrwrs", Claim(MONTH)}, {"the next reward is a day away", "actionrwrs", Claim(WAITING)}});
    const Json bought = Command("payment", Paid(1403, "GPA.140"));
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    EXPECT_TRUE(Changed(bought)["action"][std::to_string(MONTH)]["Bought"].get<bool>());

    const int crystals = Held(2);
    const Json taken = Command("actionrwrs", Claim(DUE));
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    EXPECT_EQ(Held(2), crystals + 15);
    EXPECT_EQ(Offer(DUE)["rtm"], 1000 + 24 * 3600);
}

TEST_F(DevServerPurchaseRewardTest, AnyBankPurchaseEarnsTheBonusOnce)
{
    ExpectRefused({{"before a purchase", "actionrwrs", Claim(BONUS)}});
    const Json paid = Command("payment", Paid(101, "GPA.141"));
    ASSERT_FALSE(paid.contains("error")) << paid.dump();
    EXPECT_TRUE(Changed(paid)["action"][std::to_string(BONUS)]["s"].get<bool>());

    const int coins = Held(1);
    const Json taken = Command("actionrwrs", Claim(BONUS));
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    EXPECT_EQ(Held(1), coins + 500);
    EXPECT_FALSE(Offer(BONUS)["s"].get<bool>());

    ASSERT_FALSE(Command("payment", Paid(101, "GPA.142")).contains("error"));
    ExpectRefused({{"taken already", "actionrwrs", Claim(BONUS)}});
}

TEST_F(DevServerPurchaseRewardTest, OnlyAnEndedScrollPackRefreshesIntoANewSetOfPacks)
{
    const Json running = Record()["action"][std::to_string(SCROLL_PACK)]["tm"];
    const Json kept = Command("actionrefresh", {{"aid", SCROLL_PACK}});
    EXPECT_EQ(Changed(kept)["action"][std::to_string(SCROLL_PACK)]["tm"], running) << "a running pack keeps its time";

    const Json renewed = Command("actionrefresh", {{"aid", ENDED_PACK}});
    const Json pack = Changed(renewed)["action"][std::to_string(ENDED_PACK)];
    EXPECT_GT(pack["tm"].get<std::int64_t>(), std::time(nullptr));
    EXPECT_EQ(pack["data"]["1"][0]["buy_limit"], 1) << "the free pack is back";
}

} // namespace
