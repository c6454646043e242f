// The development server's rule for the story island beagle's chest over the
// wire: it opens by its time, its price or its advert, once.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace devserver_wire;

// Island 101's chest lies at [4, 7], gives 3 of item 4 and opens in an hour,
// at once for 5 crystals (item 2) or for advert point 7.
class DevServerBeagleTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["101"]["beagle"] = {{"pet", 100}, {"chest", 101}, {"pet_xy", {3, 4}}, {"xy", {4, 7}},
                {"open_time", WallSecondsNow() + 3600}, {"open_it", {{"id", 2}, {"cnt", 5}}},
                {"open_adp_id", 7}, {"rits", Json::array({{{"id", 4}, {"cnt", 3}}})}};
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerBeagleTest, TheChestOpensForItsPriceOnceAndGivesItsItems)
{
    const int crystals = Record()["items"]["2"].get<int>();
    const Json opened = Command("story_beagle", {{"id", 101}, {"open_it", true}});
    ASSERT_FALSE(opened.contains("error")) << opened.dump();
    EXPECT_EQ(opened["drop"][0]["drop"], Json::parse(R"([{"id": 4, "cnt": 3}])"));
    EXPECT_EQ(Changed(opened)["items"]["2"], crystals - 5);
    EXPECT_EQ(Changed(opened)["maps"]["101"]["beagle"]["xy"], Json::array());

    EXPECT_TRUE(Command("story_beagle", {{"id", 101}, {"open_it", true}}).contains("error")) << "opened already";
    EXPECT_EQ(Record()["items"]["2"], crystals - 5);
}

TEST_F(DevServerBeagleTest, AClosedChestIsRefusedUnlessItsAdvertWasWatched)
{
    const std::vector<std::pair<const char*, Json>> refused = {
        {"still closed", {{"id", 101}}},
        {"another advert point", {{"id", 101}, {"adp_id", 8}}},
        {"an island without a beagle", {{"id", 102}, {"adp_id", 7}}},
        {"no island", Json::object()},
    };
    for (const auto& [name, request] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command("story_beagle", request).contains("error"));
    }
    EXPECT_EQ(Record()["maps"]["101"]["beagle"]["xy"], Json::array({4, 7}));

    const Json opened = Command("story_beagle", {{"id", 101}, {"adp_id", 7}});
    ASSERT_FALSE(opened.contains("error")) << opened.dump();
    EXPECT_EQ(Record()["maps"]["101"]["beagle"]["xy"], Json::array());
}

} // namespace
