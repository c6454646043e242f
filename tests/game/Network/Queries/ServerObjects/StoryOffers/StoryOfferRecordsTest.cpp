/*
 * Checks that the story offers of a fixture answer are read into the record of their event without
 * losing values. One test walks the whole section, reading entries as the base offer and as the
 * event record and comparing the latter with its source. The others pick single entries through
 * ReadEntry and look at particular members, or use short texts for prices and needs that are
 * incomplete.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowers.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferCircus.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta5.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta6.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferTortoise.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferWorkshop.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferZoo.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::Value;
using recordtest::FirstMissing;
using recordtest::Fixture;
using recordtest::ReadClean;
using recordtest::Reader;
using recordtest::ReaderOf;

// Returns just the "story_actions" section, keyed by offer id. The check for an empty text catches
// a fixture that could not be opened before the parse throws.
Value StoryOffers()
{
    auto text = Fixture("story_offers.json");
    EXPECT_FALSE(text.empty());
    return Value::parse(text).at("story_actions");
}

// Parses the fixture anew on each call, so the tests share no state. An id that is not in the
// section makes at() throw.
template <class T>
T ReadEntry(const char* id)
{
    return ReadClean<T>(StoryOffers().at(id).dump());
}

// The story offers model reads each entry as the base offer first and then as
// its event's record; written back, the record must hold every value it came with.
TEST(StoryOfferRecordsFixtureTest, EveryStoryOfferOfARealAnswerIsReadWhole)
{
    // ReadAs hides the record type behind one signature, which lets offers of different types
    // stand in a single table.
    struct Entry {
        const char* Id;
        Reader ReadAs;
    };
    const std::vector<Entry> entries = {
        {"4201", ReaderOf<ServerOfferFlowers>()},
        {"4202", ReaderOf<ServerStoryOfferCircus>()},
        {"4203", ReaderOf<ServerStoryOfferWorkshop>()},
        {"4204", ReaderOf<ServerStoryOfferZoo>()},
        {"4205", ReaderOf<ServerStoryOfferMeta5>()},
        {"4206", ReaderOf<ServerStoryOfferMeta6>()},
        {"4207", ReaderOf<ServerStoryOfferTortoise>()},
    };
    auto section = StoryOffers();
    // Ties the table to the fixture: an offer added to the file without a row here fails the test
    // instead of going unread.
    ASSERT_EQ(section.size(), entries.size());
    for (const auto& entry : entries) {
        const auto& json = section.at(entry.Id);
        // The base offer has to accept the event's additional keys without reporting a problem,
        // since the same entry is read both ways.
        EXPECT_TRUE(ReadClean<ServerOffer>(json.dump()).Enabled()) << entry.Id;
        // An empty result means nothing was lost; otherwise it is the path of the first value that
        // is missing or differs.
        EXPECT_EQ(FirstMissing(json, entry.ReadAs(json.dump())), "") << entry.Id;
    }
}

TEST(StoryOfferRecordsFixtureTest, FlowerWeeksHoldTheirDaysAndTasks)
{
    auto flowers = ReadEntry<ServerOfferFlowers>("4201");

    EXPECT_EQ(flowers.Step, 2);
    EXPECT_EQ(flowers.TranslKey, "flowers_spring");
    const auto& week = flowers.Weeks->at(1);
    // Two ids joined by a colon stay one text, unlike the plain number of the entity to build.
    EXPECT_EQ(week.EntityId, "5012:5013");
    EXPECT_EQ(week.NeedBuildEntityId, 5010);
    EXPECT_EQ(week.SpeedUpPrice, ItemCount(2, 20));
    EXPECT_EQ(week.Stm, 1716000000);
    const auto& collect = week.Days->at(1);
    EXPECT_EQ(collect.Count, 20);
    EXPECT_EQ(collect.End, 1);
    EXPECT_EQ(collect.TaskData->ItemCount, ItemCount(25, 20));
    EXPECT_EQ(collect.TaskData->IslandId, 210);
    EXPECT_EQ(collect.TaskData->IslandTaskId, 3);
    const auto& produce = *week.Days->at(2).TaskData;
    // The contracts are kept as JSON, so the id is reached by its key.
    EXPECT_EQ(produce.ContrArray->at(0)["id"], 301);
    EXPECT_EQ(produce.DynContractId, 17);
    EXPECT_EQ(produce.Entity, 303);
    EXPECT_EQ(produce.RefreshData->RefreshAdvertId, 83);
    // The second week comes without days, and they stay unset instead of turning into an empty
    // list.
    EXPECT_FALSE(flowers.Weeks->at(2).Days);
}

TEST(StoryOfferRecordsFixtureTest, EventTasksHoldTheirIslandsNeedsAndRewards)
{
    auto circus = ReadEntry<ServerStoryOfferCircus>("4202");
    EXPECT_EQ(circus.Reward, ItemCount(2, 50));
    EXPECT_EQ(circus.Tasks->at(2).Island, 212);
    EXPECT_EQ(circus.Tasks->at(2).Status, "active");
    EXPECT_EQ(circus.Tasks->at(2).InItems->at(0), ItemCount(26, 5));
    EXPECT_EQ(circus.Tasks->at(1).RewardItem, ItemCount(3, 2));

    auto workshop = ReadEntry<ServerStoryOfferWorkshop>("4203");
    EXPECT_EQ(workshop.Tasks->at(1).RewardEntityID, 6101);

    auto zoo = ReadEntry<ServerStoryOfferZoo>("4204");
    EXPECT_EQ(zoo.Tasks->at(1).Data->AnimalTypeId, 4);
    // An empty status is kept as an empty text and differs from the "active" and "end" of the
    // other events.
    EXPECT_EQ(zoo.Tasks->at(1).Status, "");

    auto meta5 = ReadEntry<ServerStoryOfferMeta5>("4205");
    const auto& data = *meta5.Tasks->at(1).Data;
    // The data is keyed by action, and entries share one type. "feed" names an item and a count
    // and converts to 2 of item 28; "build" names an entity, so its conversion gives nothing.
    EXPECT_EQ(data.at("feed").ToItemCount(), ItemCount(28, 2));
    EXPECT_EQ(data.at("build").EntityId, 6302);
    EXPECT_EQ(data.at("build").ActionId, 12);
    EXPECT_FALSE(data.at("build").ToItemCount());

    auto tortoise = ReadEntry<ServerStoryOfferTortoise>("4207");
    EXPECT_EQ(tortoise.Tasks->at(1).RewardItem, ItemCount(2, 4));
    EXPECT_EQ(tortoise.Tasks->at(1).Status, "end");
}

TEST(ServerOfferTaskRefreshDataTest, ARefreshPriceNeedsBothTheItemAndTheCount)
{
    struct Case {
        const char* Json;
        std::optional<ItemCount> Price;
    };
    // A count of 0 still makes a price, because both keys are there. Leaving out either the id or
    // the count gives none, and an advert alone is a refresh without a price.
    const std::vector<Case> cases = {
        {R"({"refresh":{"advert_id":81,"id":2,"cnt":5}})", ItemCount(2, 5)},
        {R"({"refresh":{"id":2,"cnt":0}})", ItemCount(2, 0)},
        {R"({"refresh":{"id":2}})", std::nullopt},
        {R"({"refresh":{"cnt":5}})", std::nullopt},
        {R"({"refresh":{"advert_id":81}})", std::nullopt},
    };
    for (const auto& c : cases) {
        auto task = ReadClean<ServerOfferTaskData>(c.Json);
        // The refresh data exists whenever the "refresh" object does, even if no price can be
        // formed from it. The assertion also guards the access that follows.
        ASSERT_TRUE(task.RefreshData) << c.Json;
        EXPECT_EQ(task.RefreshData->RefreshPrice(), c.Price) << c.Json;
    }
    // Without "refresh" the data itself is unset, which is a different state from data without a
    // price.
    EXPECT_FALSE(ReadClean<ServerOfferTaskData>(R"({"type":"collect"})").RefreshData);
}

// An entry lacking its id or count keeps its place as an empty one, so the
// entries after it stay at their positions.
TEST(ServerStoryOfferMeta6TaskTest, NeedsBecomeCountsWithEmptyPlacesForIncompleteEntries)
{
    auto meta6 = ReadEntry<ServerStoryOfferMeta6>("4206");
    const auto& data = *meta6.Tasks->at(1).Data;

    auto items = data.Items();
    ASSERT_TRUE(items);
    // Two entries were sent and only the first is complete: it becomes 6 of item 29, and the
    // second holds its position as an empty place.
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ(items->at(0), ItemCount(29, 6));
    EXPECT_FALSE(items->at(1));
    auto entities = data.Entities();
    ASSERT_TRUE(entities);
    ASSERT_EQ(entities->size(), 1u);
    EXPECT_EQ(entities->at(0), (EntityCount{6402, 1, {}}));

    // The first entry has a count but no id, so place 0 is empty and 1 of item 5 stays at place 1.
    // No entities are named, so that list is unset as a whole.
    auto onlyItems = ReadClean<ServerStoryOfferMeta6Task::TaskData>(R"({"its":[{"cnt":2},{"id":5,"cnt":1}]})");
    EXPECT_FALSE(onlyItems.Entities());
    EXPECT_FALSE(onlyItems.Items()->at(0));
    EXPECT_EQ(onlyItems.Items()->at(1), ItemCount(5, 1));
    // An empty list that was sent is a list with no entries, not an unset one.
    EXPECT_TRUE(ReadClean<ServerStoryOfferMeta6Task::TaskData>(R"({"its":[]})").Items()->empty());
}

} // namespace
