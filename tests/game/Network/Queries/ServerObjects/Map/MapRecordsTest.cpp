/*
 * Checks the records of a saved map: the contract slot, the map with its objects, and the quest
 * progress. Much of it is about what is written back, since the same records are used in both
 * directions and their rules differ: a slot writes its zeros, a map object only the members that
 * were set. The slot tests cover a contract id that can be a number or a text, including the
 * values at the edge of its range.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::json::Problems;
using recordtest::LogCapture;
using recordtest::Read;
using recordtest::ReadClean;

TEST(ServerSlotTest, TheContractIdIsACatalogueNumberOrADynamicText)
{
    // The JSON type decides, not the content: the number 12 is a catalogue id, while the text "12"
    // is a dynamic one and leaves CatalogueId at 0. A number with a zero fraction, 12.0, still
    // counts as whole.
    struct Case {
        const char* Json;
        int CatalogueId;
        const char* DynamicId;
    };
    const std::vector<Case> cases = {
        {R"({"cid":12})", 12, ""},
        {R"({"cid":0})", 0, ""},
        {R"({"cid":-3})", -3, ""},
        {R"({"cid":2147483647})", 2147483647, ""},
        {R"({"cid":12.0})", 12, ""},
        {R"({"cid":"dyn_bread_2"})", 0, "dyn_bread_2"},
        {R"({"cid":"12"})", 0, "12"},
    };
    for (const auto& c : cases) {
        auto slot = ReadClean<ServerSlot>(c.Json);
        EXPECT_EQ(slot.ContractId.CatalogueId, c.CatalogueId) << c.Json;
        EXPECT_EQ(slot.ContractId.DynamicId, c.DynamicId) << c.Json;
    }
}

TEST(ServerSlotTest, AContractIdThatIsNoWholeNumberOrTextIsReported)
{
    // Covers a fraction, other JSON types, null, and the first numbers beyond each end of the
    // 32-bit range, 2147483648 and -2147483649.
    for (const char* json : {R"({"cid":12.5,"id":2})", R"({"cid":true,"id":2})", R"({"cid":2147483648,"id":2})",
             R"({"cid":-2147483649,"id":2})", R"({"cid":[12],"id":2})", R"({"cid":null,"id":2})"}) {
        Problems problems;
        auto slot = Read<ServerSlot>(json, problems);
        // One problem for each input, and reading goes on after it: the contract id stays at its
        // default and the "id" that follows is still read.
        ASSERT_EQ(problems.size(), 1u) << json;
        EXPECT_EQ(problems[0].Path, "cid") << json;
        EXPECT_EQ(slot.ContractId, ServerSlot::ContractRef{}) << json;
        EXPECT_EQ(slot.Id, 2) << json;
    }
}

TEST(ServerSlotTest, TheStaticIdOfADynamicContractIsZeroWithAWarning)
{
    LogCapture log;
    EXPECT_EQ(ReadClean<ServerSlot>(R"({"cid":12})").StaticId(), 12);
    // Nothing is logged for a catalogue id, so the single line found below belongs to the dynamic
    // one.
    EXPECT_TRUE(log.Lines.empty());

    EXPECT_EQ(ReadClean<ServerSlot>(R"({"cid":"dyn_bread_2"})").StaticId(), 0);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0].Level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines[0].Text, "trying to get static id from dynamic static contract");
}

TEST(ServerSlotTest, TimeLeftCountsDownToZeroAndNoFurther)
{
    GameTime::Reset();
    // A fixed clock makes the differences below exact: 1716200090 leaves 90 seconds.
    GameTime::SetDeviceClock([] { return std::int64_t{1'716'200'000}; });
    GameTime::SetDirty();

    EXPECT_EQ(ReadClean<ServerSlot>(R"({"tm":1716200090})").TimeLeft(), 90);
    EXPECT_EQ(ReadClean<ServerSlot>(R"({"tm":1716200000})").TimeLeft(), 0);
    // 100000 seconds in the past, which is held at 0 instead of going negative.
    EXPECT_EQ(ReadClean<ServerSlot>(R"({"tm":1716100000})").TimeLeft(), 0);
    // Gives up the fixed clock, so that later tests do not run on it.
    GameTime::Reset();
}

TEST(ServerSlotTest, ADynamicContractIsWrittenBackAsText)
{
    auto slot = ReadClean<ServerSlot>(R"({"cid":"dyn_bread_2","id":2,"tm":5})");

    EXPECT_EQ(engine::json::ToText(slot), R"({"cid":"dyn_bread_2","id":2,"tm":5})");
    // A slot writes its "id" and "tm" even at 0, and a catalogue id goes back as a number.
    EXPECT_EQ(engine::json::ToText(ReadClean<ServerSlot>(R"({"cid":7})")), R"({"cid":7,"id":0,"tm":0})");
}

// The map model writes an object per map object when it saves a location and
// drops objects whose record writes as nothing.
TEST(ServerUserMapObjectTest, OnlyMembersAwayFromTheirDefaultsAreWritten)
{
    EXPECT_EQ(engine::json::ToText(ServerUserMapObject{}), "{}");
    EXPECT_EQ(engine::json::ToText(ServerUserMap{}), "{}");

    ServerUserMapObject object;
    // Zero and false are set on purpose: a member counts by being present, so both must appear in
    // the text, although they look like defaults.
    object.EstateLevel = 0;
    object.Region = 2;
    // Must be written as 0.1; widening the float to a double first would print digits such as
    // 0.10000000149.
    object.WaitTime = 0.1f;
    object.IsPlayer = false;
    object.OutItems = std::vector<ItemCount>{{3, 2}};
    EXPECT_EQ(engine::json::ToText(object),
        R"({"lvl":0,"wait":0.1,"reg":2,"is_player":false,"out_items":[{"id":3,"cnt":2}]})");
}

TEST(ServerUserMapObjectTest, AWrittenMapReadsBackTheSame)
{
    // The rows have different lengths and the first slot has a dynamic id, so the round trip
    // covers the irregular forms too.
    auto map = ReadClean<ServerUserMap>(R"({"map":[[-5],[7,120,3],[8,121,4,6,1]],
        "objects":{"7":{"slot":[{"cid":"dyn_a","id":1,"tm":9}],"scale":1.25,"st":1}},
        "beagle":{"price":{"id":2,"cnt":15}},"key":{"gate":"open"}})");

    auto again = ReadClean<ServerUserMap>(engine::json::ToText(map));

    // Compares whole records, so a member that is read but not written, or written in another
    // form, fails here.
    EXPECT_EQ(again, map);
    EXPECT_EQ(map.Map->at(0), std::vector<int>{-5});
    EXPECT_EQ(map.Map->at(1), (std::vector<int>{7, 120, 3}));
}

} // namespace

namespace {

TEST(ServerQuestsProgressTest, RewardsAreReadAsSubjectsAndWrittenBackInTheirOwnForm)
{
    // The two rewards name their subject differently, one by "i" and one by "ent_id".
    const auto progress = ReadClean<ServerQuestsProgress>(
        R"({"rwrds":{"6":[{"i":4,"cnt":3},{"ent_id":150,"cnt":1}]},"q":[5],"qt":{"6":[61,62]},"done":[1,2]})");
    ASSERT_TRUE(progress.Rewards.has_value());
    ASSERT_EQ(progress.Rewards->at(6).size(), 2u);
    EXPECT_EQ(progress.Rewards->at(6)[0].ItemId, 4);
    EXPECT_EQ(progress.Rewards->at(6)[1].EntityId, 150);
    // Written back, both use "id", with "t" telling the kinds apart: item 4 becomes "t":"i" and
    // entity 150 becomes "t":"e". The written form is thus not the one that was read.
    EXPECT_EQ(engine::json::ToJson(progress),
        engine::json::Value::parse(R"({"rwrds":{"6":[{"cnt":3,"id":4,"t":"i"},{"cnt":1,"id":150,"t":"e"}]},
            "q":[5],"qt":{"6":[61,62]},"done":[1,2]})"));

    EXPECT_FALSE(ReadClean<ServerQuestsProgress>(R"({"q":[5]})").Rewards.has_value()) << "no \"rwrds\", no rewards";
}

} // namespace
