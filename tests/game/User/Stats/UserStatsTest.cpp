// The payment figures of a player record: each figure the "stats" section
// carries replaces the held one, the others stay.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/Stats/UserStats.h"
#include "User/UserRecordSections.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// WeightUSD and PayCount are the figures held after Record was applied, not the ones Record
// carries.
struct StatsCase {
    std::string Record;
    int WeightUSD;
    int PayCount;
};

using UserStatsTest = test::PlayerFixture;

TEST_F(UserStatsTest, EachFigureTheSectionCarriesReplacesTheHeldOne)
{
    // The rows build on each other, so their order matters. The first sets 40 and 3, the second
    // changes only the count to 5, the third only the weight to 7. An empty section and a missing
    // one then both leave 7 and 5.
    const std::vector<StatsCase> cases = {
        {R"({"stats": {"weight_usd": 40, "paycnt": 3}})", 40, 3},
        {R"({"stats": {"paycnt": 5}})", 40, 5},
        {R"({"stats": {"weight_usd": 7}})", 7, 5},
        {R"({"stats": {}})", 7, 5},
        {R"({})", 7, 5},
    };
    // Made once before the loop, since new stats for each row would lose the figures the next row
    // expects to find.
    Game::User->Stats = std::make_shared<UserStats>();
    for (const StatsCase& item : cases) {
        const auto record = engine::json::FromText<ServerUser>(item.Record);
        ASSERT_TRUE(record.has_value()) << item.Record;
        UserRecordSections::Apply(*Game::User, *record);
        EXPECT_EQ(Game::User->Stats->WeightUSD, item.WeightUSD) << item.Record;
        EXPECT_EQ(Game::User->Stats->PayCount, item.PayCount) << item.Record;
    }
}

} // namespace
