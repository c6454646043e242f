/*
 * Follows StaticData, the root of the catalogues, through first loads, partial loads, merges and
 * failures. Parts go in as file names with JSON text, and the root is then read through
 * Game::Static. Order is observed through the "parsed" debug lines, and identity through shared
 * pointers taken before a second load. The crash settings are also announced as an event, which
 * the fixture collects in Announced.
 */
#include "game/Static/CatalogueFixture.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Static/Achievements/AchievementGroups.h"
#include "Static/Areas/Areas.h"
#include "Static/CarOrders/CarOrderSources.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/Delivery/Delivery.h"
#include "Static/Drops/Drops.h"
#include "Static/Entities/Entities.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/Items.h"
#include "Static/Market/Market.h"
#include "Static/Racing/AnimalsData.h"
#include "Static/StaticDataReadException.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "Utils/MergeUtil/MergeException.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;

// Keeps only debug lines that end in " parsed", so other logging during a load does not disturb
// the comparison of order.
std::vector<std::string> DebugLines(const LogRecorder& log)
{
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        if (line.Level == LogLevel::Debug && line.Text.ends_with(" parsed")) {
            lines.push_back(line.Text);
        }
    }
    return lines;
}

class StaticDataTest : public test::CatalogueFixture {
protected:
    StaticDataTest()
    {
        // Registered before a test loads anything, so the announcement made during the load is not
        // missed.
        EventController::AddListener(EventController::EventDelegate<GameEvents::CrashSkipParsed>(
            this, [this](const GameEvents::CrashSkipParsed& event) { Announced.push_back(event.Crashes); }));
    }

    // One inner list per event, which makes the outer size the number of announcements and lets an
    // announced empty list differ from none.
    std::vector<std::vector<std::string>> Announced;
};

TEST_F(StaticDataTest, LoadsTheWholeSampleCatalogueInItsOrder)
{
    // Must be created before the load, as the order of parsing is read from its lines alone.
    LogRecorder log;
    auto loaded = Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& root = *Game::Static;

    EXPECT_TRUE(loaded.IsResolved());
    EXPECT_EQ(DebugLines(log),
        (std::vector<std::string>{"Items parsed", "Drops parsed", "Contracts parsed", "Areas parsed",
            "Entities parsed", "ShopBookmarks parsed", "GameLevels parsed", "Expansions parsed",
            "CommunitiesData parsed", "Settings parsed", "AnimalsData parsed", "RacingData parsed",
            "SportTypes parsed",
            "CarOrderSources parsed", "PersOrders parsed", "Market parsed", "Delivery parsed", "Teletype parsed",
            "AchievementGroups parsed", "Achievements parsed", "BeeHiveData parsed", "HedgehogsData parsed",
            "SquirrelsData parsed", "DogsData parsed",
            "Expedition parsed", "LotteryData parsed", "OfferFair parsed", "AirshipOfferFair parsed",
            "ZooAnimalTypes parsed", "ZooAnimalData parsed", "AcademyTreeData parsed", "CollectionBookmarks parsed",
            "Collections parsed", "FarmerPass parsed",
            "BankGMRCurrency parsed", "CrashSettings parsed", "AdvertGuestsJson parsed", "EstateFlightsJson parsed",
            "EstateTaskSlotsJson parsed"}));
    ASSERT_TRUE(root.Items && root.Drops && root.Areas && root.GameLevels && root.CommunitiesData && root.Settings
        && root.CarOrderSources && root.Market && root.Delivery && root.ShopBookmarks);
    ASSERT_TRUE(root.AnimalsData && root.RacingData && root.SportTypes && root.AchievementGroups && root.Achievements
        && root.ZooTypes && root.ZooData);
    // Compares pointers: the group refers to the very record in Entities, which must be there by
    // the time the groups are read. The drop of a game level is checked the same way below.
    EXPECT_EQ(root.AchievementGroups->Get(1)->Entity, root.Entities->Get(400)) << "the groups come after the entities";
    EXPECT_EQ(root.AnimalsData->Get(1)->GetPropertyById(1)->GetLevelById(2)->Level, 2);
    EXPECT_EQ(root.ZooData->Get(2)->ZooType(), root.ZooTypes->Get(1));
    EXPECT_EQ(root.Items->Money1()->Id, 1);
    // The items catalogue holds records of derived kinds behind the base pointer; the cast shows
    // that 100 was created as a buff.
    EXPECT_NE(std::dynamic_pointer_cast<ItemBuff>(root.Items->Get(100)), nullptr);
    EXPECT_EQ(root.Drops->Get(3)->GetExp(), 15);
    EXPECT_EQ(root.GameLevels->Get(4)->GetDrop(), root.Drops->Get(3));
    EXPECT_TRUE(root.Areas->Get(2000)->IsEstate());
    EXPECT_EQ(root.CommunitiesData->MaxUsers, 30);
    EXPECT_EQ(root.Settings->LEVEL_NEED_MARKET, 3);
    EXPECT_EQ(root.CarOrderSources->All->size(), 3u);
    EXPECT_EQ(root.Market->StartSlotsCount, 4);
    ASSERT_EQ(root.Delivery->All.size(), 2u);
    EXPECT_EQ(root.Delivery->All[1].SaleData.Price, ItemCount(2, 8));
    EXPECT_EQ(root.CrashSkipSettings,
        (std::vector<std::string>{"texture upload ran out of memory", "bundle download timed out"}));
    // Exactly one event, carrying the same list that the root holds.
    EXPECT_EQ(Announced, std::vector<std::vector<std::string>>{*root.CrashSkipSettings});
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0u);
}

TEST_F(StaticDataTest, APartChangesOnlyTheCataloguesItCarries)
{
    Load({{"areasdata.json", R"({"1": {"id": 1}})"}});
    // Kept to show that the next load, whose part has no areas file, leaves this very object in
    // place.
    auto areas = Game::Static->Areas;
    LogRecorder log;
    // The part names levels before items, yet items are parsed first: the root's order decides,
    // not the part's.
    Load({{"levels.json", R"({"1": {"id": 1}})"}, {"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}}})"}});

    EXPECT_EQ(DebugLines(log), (std::vector<std::string>{"Items parsed", "GameLevels parsed"}));
    EXPECT_TRUE(Game::Static->Items && Game::Static->GameLevels);
    EXPECT_EQ(Game::Static->Areas, areas);
    // A catalogue that no part has carried so far stays null, not empty, so readers have to test
    // the pointer.
    EXPECT_FALSE(Game::Static->Drops);
    EXPECT_FALSE(Game::Static->Settings);
}

TEST_F(StaticDataTest, ARootNeverLoadedHoldsNoCatalogue)
{
    // A root of its own, since the global one may be filled by the fixture.
    StaticData root;
    EXPECT_FALSE(root.Items || root.GameLevels || root.Areas || root.Drops || root.Settings || root.CarOrderSources
        || root.Market || root.Delivery || root.CommunitiesData || root.CrashSkipSettings);
}

TEST_F(StaticDataTest, ANewerCopyIsMergedIntoTheHeldCatalogueKeepingItsRecords)
{
    Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "A", "val": 1}, "2": {"id": 2, "#id": "B"}}})"},
        {"searchcar.json", R"([{"id": 1, "price": {"day": 1}}, {"id": 2}])"}});
    // These pointers stand for code that holds on to a catalogue or record across an update; the
    // merge must write into them instead of replacing them.
    auto items = Game::Static->Items;
    auto a = items->Get(1);
    auto b = items->Get(2);
    auto delivery = Game::Static->Delivery;

    Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "A", "val": 7}, "3": {"id": 3, "#id": "C"}}})"},
        {"searchcar.json", R"([{"id": 5, "price": {"day": 3}}])"}});

    EXPECT_EQ(Game::Static->Items, items);
    EXPECT_EQ(items->Get(1), a);
    // The held record itself went from 1 to 7, so holders see the new value without another
    // lookup.
    EXPECT_EQ(a->Value, 7);
    EXPECT_EQ(items->Get(2), nullptr) << "a record missing from the newer copy leaves the catalogue";
    EXPECT_EQ(b->ModelId, "B") << "and stays whole for whoever holds it";
    EXPECT_EQ(items->Get(3)->ModelId, "C");
    EXPECT_EQ(Game::Static->Delivery, delivery);
    ASSERT_EQ(delivery->All.size(), 1u) << "merged by position";
    // The file is an array without keys, so entry 0 is overwritten in place: id 1 becomes 5 and
    // the days go from 1 to 3. The former second entry is cut off.
    EXPECT_EQ(delivery->All[0].Id, 5);
    EXPECT_EQ(delivery->All[0].CommonData.Days, 3);
}

TEST_F(StaticDataTest, CrashSettingsAreAnnouncedOnlyWhenTheyHoldAList)
{
    struct Case {
        const char* File;
        // nullopt means the file holds no list, which differs from a list that is empty.
        std::optional<std::vector<std::string>> Texts;
    };
    // An empty data object still gives a list and an event, whereas a missing data gives neither.
    // In the second case rule 4 stands before rule 1, so the texts come out as b, a in file order.
    const Case cases[] = {
        {R"({"skip": {"data": {}}})", std::vector<std::string>{}},
        {R"({"skip": {"data": {"4": {"rule": "b"}, "1": {"rule": "a"}}}})", std::vector<std::string>{"b", "a"}},
        {R"({"skip": {}})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new root for each case; otherwise settings from the case before would still be held,
        // and the cases expecting nullopt could not tell.
        Game::Static = std::make_shared<StaticData>();
        Announced.clear();
        LogRecorder log;
        Load({{"crash_settings.json", c.File}});

        EXPECT_EQ(Game::Static->CrashSkipSettings, c.Texts) << c.File;
        EXPECT_EQ(Announced.size(), c.Texts ? 1u : 0u) << c.File;
        // The file counts as parsed in all four cases, even when there is nothing to announce.
        EXPECT_EQ(DebugLines(log), std::vector<std::string>{"CrashSettings parsed"}) << c.File;
    }
}

TEST_F(StaticDataTest, AFileThatDoesNotConvertStopsTheLoadAfterTheFilesBeforeIt)
{
    LogRecorder log;
    // The member "it" is a number where the drop cannot take one. Items come before drops in the
    // load order and levels after, so one file lies on each side of the failure.
    EXPECT_THROW(Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "A"}}})"}, {"drops.json", R"({"1": {"it": 5}})"},
                     {"levels.json", R"({"1": {"id": 1}})"}}),
        StaticDataReadException);

    // What was read before the failure stays; the load is not rolled back.
    EXPECT_TRUE(Game::Static->Items);
    EXPECT_FALSE(Game::Static->Drops);
    EXPECT_FALSE(Game::Static->GameLevels);
    EXPECT_EQ(log.Count(LogLevel::Error, "Drop parse error: 1.it"), 1u);
}

TEST_F(StaticDataTest, ARecordThatChangesItsKindFailsTheMergeAndLeavesTheCatalogue)
{
    Load({{"items.json", R"({"buffs": {"5": {"id": 5, "buff_type": "bufffield", "val": 1}}})"}});
    auto buff = Game::Static->Items->Get(5);

    // Id 5 moves from the buffs section to the items section, which would make it a record of
    // another type. A merge writes into the existing object and cannot change its type, so it
    // throws.
    EXPECT_THROW(Load({{"items.json", R"({"items": {"5": {"id": 5, "val": 2}}})"}}), MergeException);
    EXPECT_EQ(Game::Static->Items->Get(5), buff);
    // Still 1 and not 2: the failed merge wrote nothing into the held record.
    EXPECT_EQ(buff->Value, 1);
}

} // namespace
