/*
 * Checks that story islands, story times and location files are read into the right members.
 * Larger documents come from fixture files and edge cases from short texts, and both pass through
 * ReadClean, so a reported problem fails the test. Locations are also written back and compared
 * with their source, directly for most of the file and by a second read for the item groups.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryAreas.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::json::Value;
using recordtest::FirstMissing;
using recordtest::Fixture;
using recordtest::ReadClean;

TEST(StoryRecordsTest, TheIslandsAndTimesOfARealAnswerLandInTheirMembers)
{
    auto user = ReadClean<ServerUser>(Fixture("player.json"));

    // Islands sit two levels deep, so the outer key and then the island id are needed.
    const auto& island = user.StoryAreas->at(1).at(210);
    EXPECT_EQ(island.Id, 210);
    EXPECT_EQ(island.IsDisabled, false);
    EXPECT_EQ(island.Reward, 5012);
    EXPECT_EQ(island.SpeedupHouse, 4405);
    EXPECT_EQ(island.Title, "island_210_title");
    EXPECT_EQ(user.StoryAreas->at(1).at(211).IsDisabled, true);
    EXPECT_FALSE(user.StoryAreas->at(2).at(215).IsDisabled);

    const auto& time = user.StoryTimes->at(0);
    EXPECT_EQ(time.AreaId, 3);
    EXPECT_EQ(time.EndTime, 1717000000);
    EXPECT_EQ(time.ComingSoonTime, 1715900000);
    EXPECT_EQ(time.EntityId, 4401);
    EXPECT_EQ(time.InitLevel, 12);
    EXPECT_EQ(time.SubType, "circus");
}

TEST(StoryRecordsTest, TheStoryAreasRecordHoldsTheIslandsUnderItsOwnKey)
{
    auto areas = ReadClean<ServerStoryAreas>(R"({"story_areas":{"2":{"215":{"id":215,"icon":"isl"}}}})");

    EXPECT_EQ(areas.areas->at(2).at(215).Icon, "isl");
    // Without the key the areas stay unset, which is different from an empty set of areas.
    EXPECT_FALSE(ReadClean<ServerStoryAreas>("{}").areas);
}

// A story time is also an answer: the envelope's keys beside its own are read
// by the envelope's rules.
TEST(StoryRecordsTest, AStoryTimeCarriesTheEnvelopeKeysBesideItsOwn)
{
    // "tm" and "stm" are easy to mix up: the first is the envelope's time stamp, the second the
    // start of the story. Their values differ here so that a swap would show.
    auto time = ReadClean<ServerStoryTime>(
        R"({"id":5,"tm":1716000000,"error":"closed","stm":1715000000,"type":"story"})");

    EXPECT_EQ(time.AreaId, 5);
    EXPECT_EQ(time.TimeStamp, 1716000000);
    EXPECT_EQ(time.Error, "closed");
    EXPECT_EQ(time.StartTime, 1715000000);
    EXPECT_FALSE(time.EndTime);
    EXPECT_EQ(time.Type, "story");
}

// Fixture returns an empty text when the file cannot be opened. The check reports that before the
// parse throws on it.
Value Location()
{
    auto text = Fixture("location.json");
    EXPECT_FALSE(text.empty());
    return Value::parse(text);
}

TEST(ServerLocationDataTest, ARealLocationFileIsReadWhole)
{
    auto json = Location();
    auto location = ReadClean<ServerLocationData>(json.dump());

    auto expected = json;
    // Item groups are turned from their short forms into subject counts, so what is written need
    // not look like the file. They are left out here and compared by a second read in a later
    // test.
    expected.erase("item_groups");
    // The comparison runs one way: values of the file must be in the written record, while extra
    // members with defaults are allowed.
    EXPECT_EQ(FirstMissing(expected, engine::json::ToJson(location)), "");
    EXPECT_EQ(location.Id, 210);
    EXPECT_EQ(location.StarPosition, (std::vector<int>{12, 30}));
    EXPECT_EQ(location.CloudsByRegion->at(2).at(1), "cloud_e");
    EXPECT_EQ(location.AreaMusic, "island_theme");
    EXPECT_EQ(location.BalloonModelId, "Balloon_Red");
    // Entities and quests are kept as JSON, so they are reached by their keys and not through
    // members.
    EXPECT_EQ(location.Entities["7001"]["energy"], 3);
    EXPECT_EQ(location.Quests["1"]["tasks"][0]["obj"], 7001);
    const auto& contract = location.EnergyContracts->at(1);
    EXPECT_EQ(contract.Time, 3600);
    EXPECT_EQ(contract.EnergyCount, 20);
    EXPECT_EQ(contract.Speedup, 5);
    EXPECT_EQ(contract.SpeedupAdvertId, 86);
    EXPECT_EQ(contract.items->at(0), ItemCount(25, 4));
    // The second contract has no advert, and the id stays unset instead of becoming 0.
    EXPECT_FALSE(location.EnergyContracts->at(2).SpeedupAdvertId);
}

// Each short form names its subject its own way; an object naming none, or a
// kind other than item or entity, keeps an empty place.
TEST(ServerLocationDataTest, ItemGroupsBecomeSubjectCountsInOrder)
{
    auto location = ReadClean<ServerLocationData>(Location().dump());

    ASSERT_TRUE(location.ItemGroups);
    const auto& group = location.ItemGroups->at(5);
    // Five entries must give five places even though the last one names no subject; dropping it
    // would shift the positions of whatever followed.
    ASSERT_EQ(group.size(), 5u);
    EXPECT_EQ(group[0]->ItemId, 25);
    EXPECT_EQ(group[0]->Count, 3);
    EXPECT_EQ(group[1]->EntityId, 7100);
    // A subject is either an item or an entity, so the other id stays unset.
    EXPECT_FALSE(group[1]->ItemId);
    EXPECT_EQ(group[2]->EntityId, 7101);
    EXPECT_EQ(group[2]->Count, 2);
    EXPECT_EQ(group[3]->ItemId, 26);
    EXPECT_FALSE(group[4]);
    // Group 6 holds nothing but an entry without a usable subject, yet it keeps a size of 1 with
    // an empty place.
    ASSERT_EQ(location.ItemGroups->at(6).size(), 1u);
    EXPECT_FALSE(location.ItemGroups->at(6)[0]);
}

TEST(ServerLocationDataTest, WithoutItemGroupsOrWithAnEmptyMapTheGroupsStayUnset)
{
    // A missing key, an empty object and null all mean the same to a reader: no groups. The id is
    // checked too, to show that the rest of the record is still read.
    for (const char* json : {R"({"id":1})", R"({"id":1,"item_groups":{}})", R"({"id":1,"item_groups":null})"}) {
        auto location = ReadClean<ServerLocationData>(json);
        EXPECT_FALSE(location.ItemGroups) << json;
        EXPECT_EQ(location.Id, 1) << json;
    }
}

TEST(ServerLocationDataTest, WrittenGroupsReadBackAsTheSameSubjects)
{
    auto location = ReadClean<ServerLocationData>(Location().dump());

    // The written form may differ from the short forms of the file, so the test compares the
    // records after a second read and not the texts.
    auto again = ReadClean<ServerLocationData>(engine::json::ToText(location));

    EXPECT_EQ(again.ItemGroups, location.ItemGroups);
}

// What the farm editor relies on when it writes a location: unset sizes and
// settings are left out, the music and the atmosphere are written as null.
TEST(BaseLocationDataTest, UnsetMembersAreLeftOutButMusicAndAtmosphereAreNull)
{
    BaseLocationData location;
    location.Id = 210;
    location.Width = 40;

    // Comparing the whole text fixes the order of the keys too. Width is written because it was
    // set to 40, while the unset height is missing; quests and scripts come out as null, like the
    // two sounds.
    EXPECT_EQ(engine::json::ToText(location),
        R"({"id":210,"quests":null,"scripts":null,"width":40,"music":null,"atmosphere":null})");
}

} // namespace
