// The development server's rules for a story island's life over the wire: the
// sample island 101 starts on the rows of its data file, ends once with the
// file's drop, and "getmap" serves any area's rows of a stored player.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace devserver_wire;

// Gives the player one building row on estate 2000 and two of item 70 left over on island 101. The
// row lets "getmap" be tried on an area that is no story island, and the leftover stock shows
// whether a new start clears the island.
class DevServerStoryTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["2000"]["map"] = Json::parse("[[1, 700, 2, 2, 0]]");
            player["story_items"]["101"] = {{"70", 2}};
        });
        DevServerMapTest::SetUp();
    }

    // Asks the server for an area and unpacks that area's part of the reply, so the tests see what
    // a client would receive and not what is stored.
    Json Map(int areaId) { return Changed(Command("getmap", {{"id", areaId}}))["maps"][std::to_string(areaId)]; }
};

TEST_F(DevServerStoryTest, AnIslandStartsOnItsSampleRowsAndEndsOnceWithItsDrop)
{
    EXPECT_EQ(Map(101)["map"], Json::array()) << "no rows before the story starts";
    const int coins = Record()["items"]["1"].get<int>();

    // The start sets the story's state to "active" but sends no rows. They appear with the next
    // "getmap", which gave an empty list before and now gives the six sample rows.
    const Json started = Command("story_init", {{"id", 101}});
    ASSERT_FALSE(started.contains("error")) << started.dump();
    EXPECT_EQ(Changed(started)["story_data"]["101"]["s"], "active");
    EXPECT_FALSE(Changed(started).contains("maps")) << "the rows wait for the client's getmap, after the catalogue";
    EXPECT_EQ(Map(101)["map"].size(), 6u);
    // The leftover two of item 70 must be gone. Either form passes: no "story_items" at all, or
    // one without an entry for this island.
    EXPECT_FALSE(Record().contains("story_items") && Record()["story_items"].contains("101")) << "a fresh island";
    EXPECT_TRUE(Command("story_init", {{"id", 101}}).contains("error")) << "the story runs already";

    const Json ended = Command("story_end", {{"id", 101}});
    ASSERT_FALSE(ended.contains("error")) << ended.dump();
    EXPECT_EQ(Changed(ended)["story_data"]["101"]["s"], "end");
    ASSERT_EQ(ended["drop"].size(), 1u);
    EXPECT_EQ(ended["drop"][0]["action"], "story_end");
    // The drop is announced in the reply for the client to add, while the record is paid at once:
    // item 1 grows by 100 there although "items" is absent from the reply's changes.
    EXPECT_EQ(ended["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 100}, {"id": 3, "cnt": 20}])"));
    EXPECT_FALSE(Changed(ended).contains("items")) << "the client adds the end's drop itself";
    EXPECT_EQ(Record()["items"]["1"], coins + 100);
    EXPECT_TRUE(Command("story_end", {{"id", 101}}).contains("error")) << "an ended story ends once";

    // Only a running story blocks a start. After "end" the same command that was refused as
    // "active" is accepted again.
    ASSERT_FALSE(Command("story_init", {{"id", 101}}).contains("error")) << "an ended story may start again";
}

TEST_F(DevServerStoryTest, GetmapServesEveryAreaOfAStoredPlayer)
{
    EXPECT_EQ(Map(2000)["map"], Json::parse("[[1, 700, 2, 2, 0]]")) << "an estate's rows";
    EXPECT_EQ(Map(1)["map"], Record()["maps"]["1"]["map"]) << "the farm";
    // "fuid" names the player whose map is wanted. The player's own id gives the same rows as
    // leaving it out.
    const Json own = Command("getmap", {{"id", 1}, {"fuid", Player.Uid}});
    EXPECT_EQ(Changed(own)["maps"]["1"]["map"], Record()["maps"]["1"]["map"]);
}

TEST_F(DevServerStoryTest, RefusalsChangeNothing)
{
    const Json before = Record();
    // The refused "story_end" below counts on a story that has never started; if the sample record
    // already held one, that case would prove something else.
    ASSERT_FALSE(before.value("story_data", Json::object()).contains("101")) << "the island's story has not started";
    const std::vector<std::pair<const char*, std::pair<const char*, Json>>> refused = {
        {"the farm", {"story_init", {{"id", 1}}}},
        {"an estate", {"story_init", {{"id", 2000}}}},
        {"an unknown area", {"story_init", {{"id", 555}}}},
        {"no area", {"story_init", Json::object()}},
        {"a story that does not run", {"story_end", {{"id", 101}}}},
        {"an unknown map", {"getmap", {{"id", 555}}}},
        {"an unknown player", {"getmap", {{"id", 1}, {"fuid", "nobody"}}}},
    };
    for (const auto& [name, command] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command(command.first, command.second).contains("error"));
    }
    const Json after = Record();
    EXPECT_EQ(after["maps"], before["maps"]);
    EXPECT_EQ(after["items"], before["items"]);
    // The default stands in for a missing "story_data" on both sides, so a record that never had
    // it compares equal to itself. A refused "story_init" that left an "active" entry behind would
    // show here.
    EXPECT_EQ(after.value("story_data", Json::object()), before.value("story_data", Json::object()));
}

} // namespace
