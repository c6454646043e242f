// The development server's offer-wall command on the sample player: a held
// offer-wall item turns into its target, one piece a command; an item not
// held or without a target is refused and changes nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int WALL_CRYSTALS = 900;
constexpr int WALL_UNHELD = 901;
constexpr int CRYSTALS = 2;

class DevServerTapjoyTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "static" / "items.json", [](Json& items) {
            items["items"]["900"] = {{"id", WALL_CRYSTALS}, {"#id", "tapjoy_crystals"}, {"tapjoy", CRYSTALS}};
            items["items"]["901"] = {{"id", WALL_UNHELD}, {"#id", "tapjoy_other"}, {"tapjoy", CRYSTALS}};
        });
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["items"]["900"] = 2; });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerTapjoyTest, AHeldOfferWallItemTurnsIntoItsTargetOnePieceACommand)
{
    const int crystals = Record()["items"]["2"];
    const Json answer = Command("tapjoy", {{"item", WALL_CRYSTALS}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(answer["reward"], Json::parse(R"([{"id": 2, "cnt": 1}])"));
    EXPECT_EQ(Changed(answer)["items"]["900"], 1);
    EXPECT_EQ(Changed(answer)["items"]["2"], crystals + 1);
}

TEST_F(DevServerTapjoyTest, AnItemNotHeldOrWithoutATargetIsRefused)
{
    const Json before = Record()["items"];
    ExpectRefused({{"not held", "tapjoy", {{"item", WALL_UNHELD}}},
        {"no target", "tapjoy", {{"item", CRYSTALS}}},
        {"no item", "tapjoy", Json::object()}});
    EXPECT_EQ(Record()["items"], before);
}

} // namespace
