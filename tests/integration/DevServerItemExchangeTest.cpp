// The development server's trade of items for experience on the sample player
// (wheat 12, a piece worth one experience; eggs 3, two each; coins, worth
// none): the pieces leave, their experience comes, and a trade the player
// cannot make is refused whole.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DevServerItemExchangeTest : public DevServerMapTest {
protected:
    static constexpr int COINS = 1;
    static constexpr int EXPERIENCE = 3;
    static constexpr int WHEAT = 10;
    static constexpr int EGG = 20;

    static int Held(const Json& record, int itemId) { return record["items"].value(std::to_string(itemId), 0); }
    static Json Trade(int itemId, int count) { return {{"item", {{"id", itemId}, {"cnt", count}}}}; }
};

TEST_F(DevServerItemExchangeTest, ThePiecesLeaveAndTheirExperienceComes)
{
    const Json before = Record();

    const Json traded = Command("to_exp", Trade(EGG, 2));

    ASSERT_FALSE(traded.contains("error")) << traded.dump();
    EXPECT_EQ(Held(Changed(traded), EGG), Held(before, EGG) - 2);
    EXPECT_EQ(Held(Changed(traded), EXPERIENCE), Held(before, EXPERIENCE) + 4);
    EXPECT_EQ(Held(Record(), EGG), Held(before, EGG) - 2) << "the record is saved";
}

TEST_F(DevServerItemExchangeTest, ATradeThePlayerCannotMakeChangesNothing)
{
    const Json before = Record();
    const std::vector<std::pair<const char*, Json>> refused = {
        {"more than held", Trade(WHEAT, 13)},
        {"no pieces", Trade(WHEAT, 0)},
        {"a negative count", Trade(WHEAT, -5)},
        {"an item worth no experience", Trade(COINS, 10)},
        {"an item the catalogue lacks", Trade(987654, 1)},
        {"no item", Json::object()},
    };
    for (const auto& [name, request] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command("to_exp", request).contains("error"));
    }
    EXPECT_EQ(Record()["items"], before["items"]);
}

} // namespace
