// The development server's friend rewards: the sample neighbour's reward on
// its zoo aviary goes to the visitor once and leaves the neighbour's rewards;
// asking again answers the neighbour's rewards with the refusal set.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DevServerFriendRewardTest : public DevServerMapTest {
protected:
    // The zoo's area, not the farm's that the map commands carry.
    Json Take(Json request)
    {
        request["action"] = "friendreward";
        return Api(request).First();
    }
};

TEST_F(DevServerFriendRewardTest, ANeighboursRewardIsTakenOnceThenRefused)
{
    const int coins = Record()["items"]["1"].get<int>();
    const Json request{{"id", 1041}, {"fid", "9001"}, {"areaid", 999}};
    const Json answer = Take(request);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Record()["items"]["1"].get<int>(), coins + 30);
    const Json& left = answer["users"]["9001"]["frwrd"];
    EXPECT_FALSE(left.contains("error"));
    EXPECT_TRUE(left["rwrd"]["999"].empty()) << "the taken reward leaves the neighbour's rewards";

    const Json again = Take(request);
    ASSERT_FALSE(again.contains("error")) << "a refusal is told in the neighbour's record";
    EXPECT_FALSE(again["users"]["9001"]["frwrd"].value("error", "").empty());
    EXPECT_EQ(Record()["items"]["1"].get<int>(), coins + 30) << "given once";

    for (const Json& bad : {Json{{"id", 1041}, {"areaid", 999}}, Json{{"id", 1041}, {"fid", "nobody"}, {"areaid", 999}}}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_TRUE(Take(bad).contains("error"));
    }
}

} // namespace
