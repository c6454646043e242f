// The development server's money boxes on the sample player: the crystal box
// 1374 (counter 1381, capacity 10, 5 a car order) fills from sent car orders
// up to its capacity; "actionrefresh" of the box empties it and gives it a
// later end; its store purchase empties it, and an empty box is not sold.

#include "integration/DevServerFixture.h"

#include "engine/io/Crypt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int CRYSTAL_BOX = 1374;
constexpr int CRYSTAL_COUNTER = 1381;
constexpr const char* BOX_STORE_KEY = "farmstoretestkey";

class DevServerMoneyBoxTest : public DevServerMapTest {
protected:
    // The sign-in ("info") deals the car orders.
    void SetUp() override
    {
        DevServerMapTest::SetUp();
        Record();
    }
    int Held(int id) { return Record()["items"].value(std::to_string(id), 0); }
    static Json Google(int pos, const std::string& order)
    {
        const std::string data = Json{{"orderId", order}, {"productId", "ga_" + std::to_string(pos)}}.dump();
        return {{"pos", pos}, {"sign", engine::Md5Hex(data + BOX_STORE_KEY)}, {"data", data}, {"product_info", "{}"},
            {"transaction_id", order}, {"userId", ""}};
    }
};

TEST_F(DevServerMoneyBoxTest, CarOrdersFillTheDiamondBoxUpToItsCapacity)
{
    const Json first = Command("carorderend2", {{"id", 1}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["items"][std::to_string(CRYSTAL_COUNTER)], 5);
    ASSERT_FALSE(Command("carorderend2", {{"id", 2}}).contains("error"));
    EXPECT_EQ(Held(CRYSTAL_COUNTER), 10);
    EXPECT_TRUE(Command("carorderend2", {{"id", 3}}).contains("error")) << "the third order lacks an egg";
    EXPECT_EQ(Held(CRYSTAL_COUNTER), 10);
}

TEST_F(DevServerMoneyBoxTest, ARefreshOrAPurchaseEmptiesTheBoxAndAnEmptyBoxIsNotSold)
{
    EXPECT_TRUE(Command("payment", Google(CRYSTAL_BOX, "GPA.1")).contains("error")) << "nothing in the box";
    ASSERT_FALSE(Command("carorderend2", {{"id", 1}}).contains("error"));
    const Json bought = Command("payment", Google(CRYSTAL_BOX, "GPA.2"));
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    EXPECT_EQ(Held(CRYSTAL_COUNTER), 0);

    ASSERT_FALSE(Command("carorderend2", {{"id", 2}}).contains("error"));
    const Json refreshed = Command("actionrefresh", {{"aid", CRYSTAL_BOX}});
    ASSERT_FALSE(refreshed.contains("error")) << refreshed.dump();
    EXPECT_EQ(Held(CRYSTAL_COUNTER), 0);
    EXPECT_GT(Changed(refreshed)["action"][std::to_string(CRYSTAL_BOX)].value("tm", 0), WallSecondsNow());
}

} // namespace
