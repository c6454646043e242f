// The development server's control endpoint for a stored player's items: it
// adds counts (taking away with a negative one) and answers what is held; a
// bad request changes nothing. Experience given just short of the next level
// lets the next collect cross it through the level rules.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int COINS = 1;
constexpr int EXP = 3;
constexpr int SAMPLE_EXP = 140;
constexpr int LEVEL_3_EXP = 220;
constexpr int TRUFFLE_EXP = 4;

class DevServerPlayerItemsTest : public DevServerMapTest {
protected:
    HttpResult Give(const Json& items) { return Control("player_items", {{"uid", Player.Uid}, {"items", items}}); }
};

TEST_F(DevServerPlayerItemsTest, ExperienceGivenOneCollectShortLetsTheCollectRaiseTheLevel)
{
    // The collect passes the level by two.
    constexpr int SHORT = LEVEL_3_EXP - TRUFFLE_EXP + 2;
    const HttpResult given = Give({{std::to_string(EXP), SHORT - SAMPLE_EXP}});
    ASSERT_EQ(given.Status, 200u) << given.Body;
    EXPECT_EQ(Json::parse(given.Body)["items"][std::to_string(EXP)], SHORT);
    EXPECT_EQ(Record()["info"]["level"], 3) << "giving items raises no level";

    const Json collected = Command("dogstruffels", Json::object());
    ASSERT_FALSE(collected.contains("error")) << collected.dump();
    EXPECT_EQ(Changed(collected)["info"]["level"], 4);
    EXPECT_EQ(Changed(collected)["items"][std::to_string(EXP)], 2) << "the level's experience is taken off";
    EXPECT_EQ(Record()["info"]["level"], 4);
    EXPECT_EQ(Record()["items"][std::to_string(EXP)], 2);
}

TEST_F(DevServerPlayerItemsTest, ABadRequestIsRefusedWholeAndChangesNothing)
{
    struct Case {
        const char* Name;
        Json Request;
    };
    const Case cases[] = {
        {"unknown player", {{"uid", "nobody"}, {"items", {{"1", 5}}}}},
        {"no items", {{"uid", Player.Uid}}},
        {"an id that is no number", {{"uid", Player.Uid}, {"items", {{"1", 5}, {"coins", 5}}}}},
        {"id zero", {{"uid", Player.Uid}, {"items", {{"1", 5}, {"0", 5}}}}},
        {"a count that is not whole", {{"uid", Player.Uid}, {"items", {{"1", 5}, {"3", 1.5}}}}},
        {"more taken than held", {{"uid", Player.Uid}, {"items", {{"3", 5}, {"1", -1501}}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Control("player_items", c.Request).Status, 400u) << c.Name;
    }
    const Json record = Record();
    EXPECT_EQ(record["items"][std::to_string(COINS)], 1500);
    EXPECT_EQ(record["items"][std::to_string(EXP)], SAMPLE_EXP);

    const HttpResult taken = Give({{std::to_string(COINS), -1500}});
    ASSERT_EQ(taken.Status, 200u) << taken.Body;
    EXPECT_EQ(Json::parse(taken.Body)["items"][std::to_string(COINS)], 0) << "everything held may go";
}

} // namespace
