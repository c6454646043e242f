// The development server's waiting gifts, kept by type as the client reads
// them: the first gift of a type is taken once, its items given, and then it
// is gone; a type the player does not hold is refused.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DevServerGiftTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["gifts"] = Json::parse(R"({"1": [{"id": 11, "user": {"9003": {"fn": "Ann"}}, "its": [{"id": 1, "cnt": 5}]}],
                "2": [{"id": 12, "user": {"9004": {"fn": "Bob"}}, "its": [{"id": 2, "cnt": 1}]}]})");
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerGiftTest, AGiftIsTakenOnceAndThenGone)
{
    const int coins = Record()["items"]["1"].get<int>();
    const Json answer = Command("gift", {{"type", "1"}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(answer["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 5}])"));
    EXPECT_EQ(Record()["items"]["1"].get<int>(), coins + 5);
    EXPECT_EQ(Record()["gifts"].size(), 1u) << "the other gift waits";

    for (const char* type : {"1", "unknown", ""}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(Command("gift", {{"type", type}}).contains("error"));
    }
    EXPECT_EQ(Record()["items"]["1"].get<int>(), coins + 5) << "a refusal gives nothing";
}

} // namespace
