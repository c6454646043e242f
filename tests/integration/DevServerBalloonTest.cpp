// The development server's air balloon on a story island of the sample player.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Island 101 has a balloon that arrived long ago: bombs 3 and 4 make group 10
// (bomb 3 used), bomb 7 a group of its own; island 102's balloon is spent and
// island 103's is still on its way.
class DevServerBalloonTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["101"]["balloon"] = Json::parse(
                R"({"tm": 1000, "bombs": {"3": {"merge": 10, "end": true}, "4": {"merge": 10}, "7": {"ad": 12}}})");
            player["maps"]["102"]["balloon"] =
                Json::parse(R"({"tm": 1000, "bombs": {"3": {"merge": 10, "end": true}, "4": {"merge": 10}}})");
            player["maps"]["103"]["balloon"] = Json::parse(R"({"tm": 99999999999, "bombs": {"7": {}}})");
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerBalloonTest, ACancelTakesTheBombsOfAnArrivedBalloonThatHasSomeLeft)
{
    const Json answer = Command("story_air_balloon_cancel", {{"id", 101}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["maps"]["101"]["balloon"], Json::parse(R"({"bombs": {}})"));
    EXPECT_EQ(Record()["maps"]["101"]["balloon"]["bombs"], Json::object());

    struct Refused {
        const char* Name;
        int AreaId;
    };
    const std::vector<Refused> cases = {
        {"cancelled already", 101},
        {"every group spent", 102},
        {"not arrived", 103},
        {"no balloon on the map", 1},
        {"no such map", 555},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command("story_air_balloon_cancel", {{"id", item.AreaId}}).contains("error"));
    }
    const Json record = Record();
    EXPECT_EQ(record["maps"]["102"]["balloon"]["bombs"].size(), 2u) << "a refusal changes nothing";
    EXPECT_EQ(record["maps"]["103"]["balloon"]["bombs"].size(), 1u);
}

} // namespace
