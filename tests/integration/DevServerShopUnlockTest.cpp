// The development server's unlock of a locked shop entry on the sample player
// (crystals 25): the lock's cost is taken, the lock removed and the record
// saved; an entry without a lock, a lock without a cost and a cost beyond the
// player's means are refused and change nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int CRYSTALS_ID = 2;

class DevServerShopUnlockTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["shop"] = Json::parse(R"({
                "920": {"id": 920, "entity": 820, "it_in": [{"id": 1, "cnt": 10}],
                    "unlock": {"island": 101, "cost": [{"id": 2, "cnt": 5}]}},
                "921": {"id": 921, "entity": 821, "it_in": [{"id": 1, "cnt": 10}], "unlock": {"island": 101}},
                "922": {"id": 922, "entity": 822, "it_in": [{"id": 1, "cnt": 10}]},
                "923": {"id": 923, "entity": 823, "unlock": {"island": 101, "cost": [{"id": 2, "cnt": 500}]}}})");
        });
        DevServerMapTest::SetUp();
    }

    static Json Unlock(int id) { return {{"shopid", id}}; }
};

TEST_F(DevServerShopUnlockTest, TheLockIsBoughtOffForItsCostAndRemoved)
{
    const Json answer = Command("shop_unlock", Unlock(920));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"].value(std::to_string(CRYSTALS_ID), 0), 20);
    EXPECT_FALSE(Changed(answer)["shop"]["920"].contains("unlock"));
    const Json record = Record();
    EXPECT_FALSE(record["shop"]["920"].contains("unlock")) << "the change is saved";
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS_ID), 0), 20);
}

TEST_F(DevServerShopUnlockTest, AnEntryThatCannotBeUnlockedIsRefused)
{
    ExpectRefused({
        {"a lock without a cost", "shop_unlock", Unlock(921)},
        {"an entry without a lock", "shop_unlock", Unlock(922)},
        {"a cost beyond the means", "shop_unlock", Unlock(923)},
        {"an unknown entry", "shop_unlock", Unlock(999)},
    });
    const Json record = Record();
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS_ID), 0), 25);
    EXPECT_TRUE(record["shop"]["921"].contains("unlock"));
    EXPECT_TRUE(record["shop"]["923"].contains("unlock"));
}

} // namespace
