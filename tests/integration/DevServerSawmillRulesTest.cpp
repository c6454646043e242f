// The development server's rule for the sawmill's set-aside goods over the
// wire: sold for their scaled sell money, or moved into the player's items,
// all of them or the listed ones, once.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace devserver_wire;

// The sawmill holds 4 corn (3 coins each) and 3 eggs (5 coins each).
class DevServerSawmillTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json",
            [](Json& player) { player["sawmillitems"] = {{"11", 4}, {"20", 3}}; });
        DevServerMapTest::SetUp();
    }
    int Held(const char* id) { return Record()["items"].value(id, 0); }
};

TEST_F(DevServerSawmillTest, SellingPaysTheSellMoneyOnceAndEmptiesTheSawmill)
{
    const int coins = Held("1");
    const int corn = Held("11");
    const Json sold = Command("woodclrstore", {{"clear_type", 1}});
    ASSERT_FALSE(sold.contains("error")) << sold.dump();
    EXPECT_EQ(Changed(sold)["items"]["1"], coins + 27);
    EXPECT_EQ(Changed(sold)["sawmillitems"], Json::object());
    EXPECT_EQ(Held("11"), corn) << "sold goods never reach the silo";

    EXPECT_TRUE(Command("woodclrstore", {{"clear_type", 1}}).contains("error")) << "nothing is left to sell";
    EXPECT_EQ(Held("1"), coins + 27);
}

TEST_F(DevServerSawmillTest, MovingAddsAllOrTheListedGoodsAndRefusesWhatIsNotHeld)
{
    const int corn = Held("11");
    const int eggs = Held("20");
    const std::vector<std::pair<const char*, Json>> refused = {
        {"an unknown clear type", {{"clear_type", 4}}},
        {"more than stored", {{"clear_type", 3}, {"its", {{{"id", 11}, {"cnt", 5}}}}}},
        {"goods not stored", {{"clear_type", 3}, {"its", {{{"id", 10}, {"cnt", 1}}}}}},
        {"a custom move without a list", {{"clear_type", 3}}},
    };
    for (const auto& [name, request] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command("woodclrstore", request).contains("error"));
    }

    const Json part = Command("woodclrstore", {{"clear_type", 3}, {"its", {{{"id", 11}, {"cnt", 4}}}}});
    ASSERT_FALSE(part.contains("error")) << part.dump();
    EXPECT_EQ(Changed(part)["sawmillitems"], (Json{{"20", 3}}));
    const Json rest = Command("woodclrstore", {{"clear_type", 2}});
    ASSERT_FALSE(rest.contains("error")) << rest.dump();
    EXPECT_EQ(Held("11"), corn + 4);
    EXPECT_EQ(Held("20"), eggs + 3);
    EXPECT_EQ(Record()["sawmillitems"], Json::object());
}

} // namespace
