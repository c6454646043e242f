// The development server's "actionrwrs" for the two decor offers on the
// sample player (crystals 25): the chapter decor sells its whole list at its
// price and unlocks it, a story decor tender is sold at its own price or given
// once when free; a price beyond the player's means and a bank tender are
// refused and change nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr int DECOR_CRYSTALS = 2;
constexpr int CHAPTER_DECOR = 1579;
// The same offer with its price as the client reads it: a list of item counts.
constexpr int CHAPTER_DECOR_LISTED = 1580;
constexpr int STORY_DECOR = 1578;

class DevServerDecorOfferTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["shop"]["1820"] = Json::parse(R"({"id": 1820, "entity": 400, "unlock": {"island": 101, "cost": [{"id": 2, "cnt": 5}]}})");
            player["action"][std::to_string(CHAPTER_DECOR)] = Json::parse(R"({"id": 1579, "type": "island_dec",
                "tm": 2000000000, "its": {"id": 2, "cnt": 10}, "shop_list": [1820]})");
            player["shop"]["1821"] = Json::parse(R"({"id": 1821, "entity": 400, "unlock": {"island": 101, "cost": [{"id": 2, "cnt": 5}]}})");
            player["action"][std::to_string(CHAPTER_DECOR_LISTED)] = Json::parse(R"({"id": 1580, "type": "island_dec",
                "tm": 2000000000, "its": [{"id": 2, "cnt": 10}], "shop_list": [1821]})");
            player["action"][std::to_string(STORY_DECOR)] = Json::parse(R"({"id": 1578, "type": "island_dec2",
                "tm": 2000000000, "data": {"1": {"eid": 400, "cnt": 1, "its": {"id": 2, "cnt": 4}},
                "2": {"eid": 400, "cnt": -1}, "3": {"eid": 400, "cnt": 1, "pos": 7},
                "4": {"eid": 400, "cnt": 1, "its": {"id": 2, "cnt": 500}}}})");
        });
        DevServerMapTest::SetUp();
    }

    static Json Prize(int offer) { return {{"aid", offer}}; }
    static Json Tender(int tender) { return {{"aid", STORY_DECOR}, {"p", tender}}; }
};

TEST_F(DevServerDecorOfferTest, TheChapterDecorIsSoldWholeAtItsPrice)
{
    int crystals = 25;
    for (const auto& [offer, entry] : {std::pair{CHAPTER_DECOR, "1820"}, std::pair{CHAPTER_DECOR_LISTED, "1821"}}) {
        SCOPED_TRACE(offer);
        const Json answer = Command("actionrwrs", Prize(offer));
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        crystals -= 10;
        const Json record = Record();
        EXPECT_EQ(record["items"].value(std::to_string(DECOR_CRYSTALS), 0), crystals);
        EXPECT_FALSE(record["shop"][entry].contains("unlock")) << "the list is unlocked";
        EXPECT_TRUE(record["action"][std::to_string(offer)]["shop_list"].empty()) << "nothing left to sell";
        EXPECT_TRUE(Command("actionrwrs", Prize(offer)).contains("error")) << "sold once";
    }
}

TEST_F(DevServerDecorOfferTest, ATenderIsSoldAtItsPriceAndAFreeOneGivenOnce)
{
    const Json paid = Command("actionrwrs", Tender(1));
    ASSERT_FALSE(paid.contains("error")) << paid.dump();
    EXPECT_EQ(Record()["items"].value(std::to_string(DECOR_CRYSTALS), 0), 21);
    const Json free = Command("actionrwrs", Tender(2));
    ASSERT_FALSE(free.contains("error")) << free.dump();
    ExpectRefused({
        {"a free tender twice", "actionrwrs", Tender(2)},
        {"a bank tender", "actionrwrs", Tender(3)},
        {"a price beyond the means", "actionrwrs", Tender(4)},
        {"an unknown tender", "actionrwrs", Tender(9)},
    });
    EXPECT_EQ(Record()["items"].value(std::to_string(DECOR_CRYSTALS), 0), 21) << "refusals take nothing";
}

} // namespace
