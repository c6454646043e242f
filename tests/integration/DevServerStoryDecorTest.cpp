// The development server's sale of a finished story's decorations on the
// sample player (crystals 25): one decoration at its own price lowers the
// buy-all price by its discounted price; buy-all takes what is left at once;
// a decoration bought already, nothing left to buy or a price beyond the
// player's means is refused and changes nothing. A story quest's unlock frees
// one locked decoration's shop entry, once.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// This is the item id of crystals, not an amount; it is turned into a string wherever it serves as
// a Json key.
constexpr int DECOR_CRYSTALS = 2;

// A decoration points to a shop entry, whose entity is the key under which the bought pieces are
// counted in the store. The tests follow that chain: decoration 2, entry 936, entity 931, 2
// pieces.
class DevServerStoryDecorTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["shop"] = Json::parse(R"({
                "935": {"id": 935, "entity": 930, "cnt": 1, "unlock": {"island": 101}},
                "936": {"id": 936, "entity": 931, "cnt": 2, "unlock": {"island": 101}},
                "937": {"id": 937, "entity": 932, "cnt": 1, "unlock": {"island": 101}}})");
            // The buy-all price of 12 stands on its own and is not the sum of the single prices.
            // Decoration 3 costs 500 alone, out of reach for 25 crystals, yet is affordable as
            // part of buy-all.
            player["story_decor"] = Json::parse(R"({"101": {"sale": 20, "cost": {"id": 2, "cnt": 12}, "dec": {
                "1": {"id": 1, "shop": {"id": 935, "cnt": 1}, "cost": {"id": 2, "cnt": 5}},
                "2": {"id": 2, "shop": {"id": 936, "cnt": 2}, "cost": {"id": 2, "cnt": 5}},
                "3": {"id": 3, "shop": {"id": 937, "cnt": 1}, "cost": {"id": 2, "cnt": 500}}}}})");
        });
        DevServerMapTest::SetUp();
    }

    // The presence of "num" selects one decoration; the same command without it buys the rest.
    static Json One(int num) { return {{"id", 101}, {"num", num}}; }
    static Json All() { return {{"id", 101}}; }
};

TEST_F(DevServerStoryDecorTest, OneDecorationLowersTheBuyAllPriceWhichThenTakesTheRest)
{
    const Json single = Command("story_decor_buy", One(2));
    ASSERT_FALSE(single.contains("error")) << single.dump();
    EXPECT_EQ(Changed(single)["items"].value(std::to_string(DECOR_CRYSTALS), 0), 20);
    EXPECT_FALSE(Changed(single)["shop"]["936"].contains("unlock"));
    EXPECT_EQ(Changed(single)["store"].value("931", 0), 2) << "the shop entry's count";
    // The 20% sale applies to the reduction, not to what the player pays: 5 crystals are taken,
    // but the buy-all price drops by 5 × 0.8 = 4.
    EXPECT_EQ(Changed(single)["story_decor"]["101"]["cost"].value("cnt", 0), 8) << "12 less 5 at 20% off";

    const Json all = Command("story_decor_buy", All());
    ASSERT_FALSE(all.contains("error")) << all.dump();
    const Json record = Record();
    // The lowered price is the one charged: 20 - 8 = 12.
    EXPECT_EQ(record["items"].value(std::to_string(DECOR_CRYSTALS), 0), 12);
    for (const char* entry : {"935", "936", "937"}) {
        EXPECT_FALSE(record["shop"][entry].contains("unlock")) << entry;
    }
    EXPECT_EQ(record["store"].value("930", 0), 1);
    EXPECT_EQ(record["store"].value("932", 0), 1);
    // The price entry is removed, not set to zero, so its absence marks a sold-out story.
    EXPECT_FALSE(record["story_decor"]["101"].contains("cost")) << "nothing is left to buy together";
}

TEST_F(DevServerStoryDecorTest, APurchaseThatCannotBeMadeIsRefused)
{
    // This purchase must succeed first. It sets up the repeated one below and leaves 25 - 5 = 20
    // crystals, the amount the refusals must not touch.
    ASSERT_FALSE(Command("story_decor_buy", One(1)).contains("error"));
    ExpectRefused({
        {"a decoration bought already", "story_decor_buy", One(1)},
        {"a price beyond the means", "story_decor_buy", One(3)},
        {"an unknown decoration", "story_decor_buy", One(9)},
        {"an area that sells nothing", "story_decor_buy", {{"id", 4000}}},
    });
    const Json record = Record();
    EXPECT_EQ(record["items"].value(std::to_string(DECOR_CRYSTALS), 0), 20);
    EXPECT_TRUE(record["shop"]["937"].contains("unlock"));
}

TEST_F(DevServerStoryDecorTest, AQuestUnlocksALockedDecorationOnceAndNothingElse)
{
    const Json unlocked = Command("story_decor_unlock", One(2));
    ASSERT_FALSE(unlocked.contains("error")) << unlocked.dump();
    EXPECT_FALSE(Changed(unlocked)["shop"]["936"].contains("unlock"));
    // The answer also carries entry 935, still locked, so it reports more of the shop than the
    // entry that changed.
    EXPECT_TRUE(Changed(unlocked)["shop"]["935"].contains("unlock")) << "only the decoration asked for";
    EXPECT_TRUE(Changed(unlocked).contains("story_decor"));
    EXPECT_FALSE(Changed(unlocked).contains("store")) << "an unlock gives nothing to the store";
    ExpectRefused({
        {"a decoration unlocked already", "story_decor_unlock", One(2)},
        {"an unknown decoration", "story_decor_unlock", One(9)},
        {"an area without decor", "story_decor_unlock", {{"id", 4000}, {"num", 1}}},
    });
    // The full 25 crystals also show that the refused requests above took nothing.
    EXPECT_EQ(Record()["items"].value(std::to_string(DECOR_CRYSTALS), 0), 25) << "an unlock costs nothing";
}

} // namespace
