// The development server's store purchase ("payment") on the sample player's
// bank (position 101: 50 crystals for "ga_101"; 201 with a universal position
// for the Huawei form): a receipt signed with the store's test key for the
// position's product is credited once, under "payment" and "payment_pos"; an
// unknown position, a bad signature, another product or a transaction already
// credited is refused and changes nothing.

#include "integration/DevServerFixture.h"

#include "engine/io/Crypt.h"

#include <gtest/gtest.h>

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

} // namespace
