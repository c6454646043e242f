// The development server's store purchase ("payment") on the sample player's
// bank (position 101: 50 crystals for "ga_101"; 201 with a universal position
// for the Huawei form): a receipt signed with the store's test key for the
// position's product is credited once, under "payment" and "payment_pos"; an
// unknown position, a bad signature, another product or a transaction already
// credited is refused and changes nothing.

#include "integration/DevServerFixture.h"

#include "engine/io/Crypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int CRYSTALS = 2;
constexpr const char* STORE_KEY = "farmstoretestkey";

class DevServerPaymentTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["bank"]["201"]["uni_pos"] = "chicken_pack"; });
        DevServerMapTest::SetUp();
    }

    static int Crystals(const Json& record) { return record["items"].value(std::to_string(CRYSTALS), 0); }
    // The Google Play form of a purchase of that product in that order.
    static Json Google(int pos, const std::string& productId, const std::string& order, const std::string& key = STORE_KEY)
    {
        const std::string data = Json{{"orderId", order}, {"productId", productId}}.dump();
        return {{"pos", pos}, {"sign", engine::Md5Hex(data + key)}, {"data", data}, {"product_info", "{}"},
            {"transaction_id", order}, {"userId", ""}};
    }
    static Json Huawei(int pos, const std::string& productId, const std::string& universal, const std::string& order)
    {
        return {{"pos", pos}, {"orderId", order}, {"purchase_token", "token-" + order}, {"productId", productId},
            {"uni_pos", universal}};
    }
};

TEST_F(DevServerPaymentTest, ASignedPurchaseOfThePositionsProductIsCreditedOnce)
{
    const int before = Crystals(Record());

    const Json answer = Command("payment", Google(101, "ga_101", "GPA.1"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(answer["payment"], Json::parse(R"([{"id": 2, "cnt": 50}])"));
    EXPECT_EQ(answer["payment_pos"], Json::array({101}));
    EXPECT_EQ(Crystals(Record()), before + 50);

    EXPECT_TRUE(Command("payment", Google(101, "ga_101", "GPA.1")).contains("error")) << "the same transaction again";
    EXPECT_EQ(Crystals(Record()), before + 50);
}

TEST_F(DevServerPaymentTest, PurchasesThatAreNotThePositionsAreRefusedAndChangeNothing)
{
    struct Case {
        const char* Name;
        Json Request;
    };
    const std::vector<Case> cases = {
        {"an unknown position", Google(999, "ga_999", "GPA.2")},
        {"another key's signature", Google(101, "ga_101", "GPA.3", "otherkey")},
        {"another position's product", Google(101, "ga_201", "GPA.4")},
        {"Huawei: an unknown position", Huawei(999, "ga_chicken_pack", "chicken_pack", "H.1")},
        {"Huawei: another product", Huawei(201, "ga_101", "chicken_pack", "H.2")},
        {"Huawei: another universal position", Huawei(201, "ga_chicken_pack", "other", "H.3")},
    };
    for (const Case& c : cases) {
        const Json before = Record();
        const Json answer = Command("payment", c.Request);
        EXPECT_TRUE(answer.contains("error")) << c.Name << ": " << answer.dump();
        EXPECT_EQ(Record()["items"], before["items"]) << c.Name;
    }
}

TEST_F(DevServerPaymentTest, AHuaweiOrderIsCreditedOnce)
{
    const Json first = Command("payment", Huawei(201, "ga_chicken_pack", "chicken_pack", "H.9"));
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(first["payment_pos"], Json::array({201}));

    EXPECT_TRUE(Command("payment", Huawei(201, "ga_chicken_pack", "chicken_pack", "H.9")).contains("error"));
}

// Position 101 is also the piggy bank's (offer 71, saving item 90, first
// threshold 100, 100 saved), position 201 the first of the VIP subscription's (offer 72).
class DevServerOfferPaymentTest : public DevServerPaymentTest {
protected:
    static constexpr int SAVING = 90;

    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [saved = StartSaved](Json& player) {
            const std::int64_t end = WallSecondsNow() + 3600;
            player["items"][std::to_string(SAVING)] = saved;
            player["action"]["71"] = {{"id", 71}, {"type", "pb"}, {"tm", end}, {"pos", 101}, {"item", SAVING},
                {"th", {{"1", 100}, {"2", 300}}}};
            player["action"]["72"] = {{"id", 72}, {"type", "vipsn"}, {"tm", end}, {"s", 0}, {"pos", {{"1", 201}}}};
        });
        DevServerPaymentTest::SetUp();
    }

    static int Saved(const Json& record) { return record["items"].value(std::to_string(SAVING), 0); }

    int StartSaved = 100;
};

class DevServerShortPiggyTest : public DevServerOfferPaymentTest {
protected:
    DevServerShortPiggyTest() { StartSaved = 99; }
};

TEST_F(DevServerOfferPaymentTest, APiggyBankFilledToItsFirstThresholdSellsAndStartsANewCycle)
{
    const int before = Crystals(Record());
    const Json answer = Command("payment", Google(101, "ga_101", "GPA.7"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"][std::to_string(SAVING)], 0) << "the client learns the new cycle";
    EXPECT_EQ(Saved(Record()), 0);
    EXPECT_EQ(Crystals(Record()), before + 50);
}

TEST_F(DevServerShortPiggyTest, APiggyBankBelowItsFirstThresholdIsNotSold)
{
    const int before = Crystals(Record());
    EXPECT_TRUE(Command("payment", Google(101, "ga_101", "GPA.7")).contains("error")) << "99 saved of 100";
    EXPECT_EQ(Crystals(Record()), before);
    EXPECT_EQ(Saved(Record()), 99);
}

TEST_F(DevServerOfferPaymentTest, AVipSubscriptionIsBoughtWithItsPosition)
{
    const Json answer = Command("payment", Google(201, "ga_chicken_pack", "GPA.8"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["action"]["72"]["s"], 1);
    EXPECT_EQ(Record()["action"]["72"]["s"], 1);
    EXPECT_FALSE(Changed(answer)["action"].contains("71")) << "only the bought offer is sent";
}

} // namespace
