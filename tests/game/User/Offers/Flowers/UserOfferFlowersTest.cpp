// The flower offer's days as later records change them: whole weeks counted
// for the lamps, and the islands a day's task is sent again with.

#include "User/Offers/Flowers/UserOfferFlowers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

nlohmann::ordered_json Weeks(const std::string& weeks)
{
    return nlohmann::ordered_json::parse(R"({"week": )" + weeks + "}");
}

TEST(UserOfferFlowersTest, OnlyWeeksWithEveryKnownDayEndedCountAsCompleted)
{
    struct Case {
        const char* Name;
        const char* Weeks;
        int Completed;
    };
    const Case cases[] = {
        {"no weeks", "{}", 0},
        {"one day open", R"({"1": {"task": {"1": {"end": 1}, "2": {"end": 0}}}})", 0},
        {"every day ended", R"({"1": {"task": {"1": {"end": 1}, "2": {"end": 1}}}})", 1},
        {"an open week between ended ones", R"({"1": {"task": {"1": {"end": 1}}}, "2": {"task": {"1": {}}},
            "3": {"task": {"1": {"end": 1}, "2": {"end": 1}}}})", 2},
        {"a reward waiting is not an end", R"({"1": {"task": {"1": {"cnt": 2, "prg": 2}}}})", 0},
    };
    for (const Case& c : cases) {
        UserOfferFlowers offer(1);
        offer.Type = "fw";
        offer.Update(Weeks(c.Weeks));
        EXPECT_EQ(offer.CompletedWeeksCount(), c.Completed) << c.Name;
    }
}

TEST(UserOfferFlowersTest, ADaySentAgainWithItsTaskReplacesItsIsland)
{
    UserOfferFlowers offer(1);
    offer.Type = "fw";
    offer.Update(Weeks(R"({"1": {"task": {"1": {"data": {"island": 101}}, "2": {"data": {"island": 102}}}}})"));
    EXPECT_TRUE(offer.ContainIsland(101));
    EXPECT_TRUE(offer.ContainIsland(102));

    offer.Update(Weeks(R"({"1": {"task": {"1": {"prg": 1}, "2": {"data": {}}}}})"));
    EXPECT_TRUE(offer.ContainIsland(101)) << "a day sent without its task keeps its island";
    EXPECT_FALSE(offer.ContainIsland(102)) << "a task sent without an island drops the day's";

    offer.Update(Weeks(R"({"1": {"task": {"1": {"data": {"island": 103}}}}})"));
    EXPECT_FALSE(offer.ContainIsland(101));
    EXPECT_TRUE(offer.ContainIsland(103));
}

} // namespace
