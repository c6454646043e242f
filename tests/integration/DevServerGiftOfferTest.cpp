// The development server's rewards paid once by "actionrwrs": a gift ("r")
// and a return reward ("rt") pay their items as drops the client adds and end,
// a production task ("prod") pays once its progress has reached its target.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace devserver_wire;

// Offer 601 gifts 25 coins, 602 rewards a return with 40 coins; task 603
// needs 8 of item 10, has made 5, and pays 100 coins and entity 880.
class DevServerGiftOfferTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [this](Json& player) {
            const std::int64_t ends = WallSecondsNow() + 3600;
            player["action"]["601"] = {{"id", 601}, {"type", "r"}, {"tm", ends}, {"rits", Json::parse(R"([{"id": 1, "cnt": 25}])")}};
            player["action"]["602"] = {{"id", 602}, {"type", "rt"}, {"tm", ends}, {"rits", Json::parse(R"([{"id": 1, "cnt": 40}])")}};
            player["action"]["603"] = {{"id", 603}, {"type", "prod"}, {"tm", ends}, {"its", {{"id", 10}, {"cnt", 8}}},
                {"prg", Progress}, {"eid", 880}, {"rits", Json::parse(R"([{"id": 1, "cnt": 100}])")}};
        });
        DevServerMapTest::SetUp();
    }
    int Coins() { return Record()["items"].value("1", 0); }

    int Progress = 5;
};

TEST_F(DevServerGiftOfferTest, AGiftAndAReturnRewardPayOnceAsDropsToAddAndEnd)
{
    struct Case {
        int offer;
        int coins;
    };
    for (const Case c : {Case{601, 25}, Case{602, 40}}) {
        SCOPED_TRACE(c.offer);
        const int before = Coins();
        const Json paid = Command("actionrwrs", {{"aid", c.offer}});
        ASSERT_FALSE(paid.contains("error")) << paid.dump();
        EXPECT_EQ(paid["drop"][0]["drop"], Json::array({{{"id", 1}, {"cnt", c.coins}}}));
        EXPECT_EQ(paid["drop"][0]["add"], true);
        EXPECT_FALSE(Changed(paid).contains("items")) << "no totals beside the drop the client adds";
        EXPECT_LE(Changed(paid)["action"][std::to_string(c.offer)]["tm"].get<std::int64_t>(), WallSecondsNow());
        EXPECT_EQ(Coins(), before + c.coins);
        EXPECT_TRUE(Command("actionrwrs", {{"aid", c.offer}}).contains("error")) << "paid already";
        EXPECT_EQ(Coins(), before + c.coins);
    }
}

TEST_F(DevServerGiftOfferTest, ATaskPaysOnlyOnceItsTargetIsReached)
{
    const int before = Coins();
    EXPECT_TRUE(Command("actionrwrs", {{"aid", 603}}).contains("error")) << "5 of 8 made";
    EXPECT_EQ(Coins(), before);
}

// The same task with its target reached.
class DevServerDoneTaskTest : public DevServerGiftOfferTest {
protected:
    DevServerDoneTaskTest() { Progress = 8; }
};

TEST_F(DevServerDoneTaskTest, TheRewardAndItsEntityArePaidOnce)
{
    const int before = Coins();
    const Json paid = Command("actionrwrs", {{"aid", 603}});
    ASSERT_FALSE(paid.contains("error")) << paid.dump();
    EXPECT_EQ(Changed(paid)["items"]["1"], before + 100);
    EXPECT_EQ(paid["drop"][0]["entity"], Json::parse(R"([{"ent_id": 880, "cnt": 1}])"));
    EXPECT_EQ(Record()["store"]["880"], 1);
    EXPECT_TRUE(Command("actionrwrs", {{"aid", 603}}).contains("error")) << "paid already";
    EXPECT_EQ(Coins(), before + 100);
}

} // namespace
