/*
 * Checks how the entity catalogue is read, linked and merged, first with the sample catalogue and
 * then with small files written in the tests. Game::Static keeps its state between two loads of
 * one test, so a second load merges into the entities the first one made. Pointers taken before a
 * reload are therefore compared with what the catalogue holds after it, and the order of loads and
 * checks matters.
 */
#include "game/Static/Entities/EntitiesFixture.h"

#include "Static/Contracts/Contracts.h"
#include "Static/Entities/EntityBush.h"
#include "Static/Entities/EntityCote.h"
#include "Static/Entities/EntityField.h"
#include "Static/Entities/EntityIsland.h"
#include "Static/Entities/EntityPreset.h"
#include "Static/Entities/EntitySilo.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Entities/EntityTree.h"
#include "Static/Entities/EntityWishDecor.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/Entities/EntityZooAviary.h"
#include "Static/Items/Items.h"
#include "Static/StaticDataReadException.h"
#include "Utils/MergeUtil/MergeException.h"

#include "engine/core/LogRecorder.h"
#include "engine/json/Parser.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;

class EntitiesTest : public test::EntitiesFixture {
protected:
    // The records of the sample file, counted over its kinds' sections.
    static std::size_t SampleRecords()
    {
        // Counts the raw JSON, so the expected number does not depend on the reading code under
        // test. The catalogue is keyed by id, so the total matches only while no id of the sample
        // stands in two sections.
        const auto file = engine::json::Parse(test::ReadText(test::SampleCatalogueFolder() / "entity.json"));
        std::size_t count = 0;
        for (const auto& [kind, records] : file->items()) {
            count += records.size();
        }
        return count;
    }
};

TEST_F(EntitiesTest, TheSampleCatalogueReadsEveryKindAndLinksItsBuildings)
{
    // The recorder is created before the load so that it sees the messages of the load itself.
    LogRecorder log;
    Game::Static->LoadWithCrc(*test::SamplePart());
    ASSERT_TRUE(Game::Static->Entities);
    const auto& entities = *Game::Static->Entities;
    const auto& contracts = *Game::Static->Contracts;

    EXPECT_EQ(log.Count(LogLevel::Debug, "Entities parsed"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0u);
    EXPECT_EQ(entities.All->size(), SampleRecords()) << "every record of every kind";
    EXPECT_NE(Get<EntityPreset>(100), nullptr);
    EXPECT_TRUE(Get(100)->IsPresetRemovable());
    EXPECT_EQ(Get<EntityIsland>(120)->LocationId, 101);
    EXPECT_EQ(entities.Get(890)->Type, "location");
    EXPECT_EQ(entities.Get(890)->LocationId, 4000) << "the gate to the second estate";
    EXPECT_NE(Get<EntityField>(200), nullptr);
    EXPECT_NE(Get<EntityCote>(310), nullptr);
    EXPECT_NE(Get<EntityTree>(330), nullptr);
    EXPECT_NE(Get<EntityBush>(341), nullptr);
    EXPECT_TRUE(Get<EntityWishDecor>(370)->IgnoreBoxGfx);
    EXPECT_EQ(Get<EntityZooAviary>(510)->ZooType, 1);
    EXPECT_EQ(Get<EntitySpeedupHouse>(360)->SpeedupItem(), Game::Static->Items->TicketCrop());
    EXPECT_EQ(entities.Get(600)->Type, "party");
    EXPECT_EQ(entities.Get("pers_bomber"), entities.Get(710));
    EXPECT_EQ(entities.Get("beagle"), entities.Get(700));
    EXPECT_EQ(entities.Get(701)->Type, "beaglechest") << "the beagle's chest is of its own kind, not a second dog";
    EXPECT_EQ(entities.Get("Mill"), entities.Get(300));
    EXPECT_EQ(entities.Get("DogsHouse"), entities.Get(380));
    EXPECT_EQ(entities.Get("CarOrders"), entities.Get(720));

    auto field = Get<EntityField>(200);
    // Tutorial contracts are kept apart from the ordinary ones: 5 appears in TutorContracts only.
    EXPECT_EQ(Ids(field->Contracts), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(field->TutorContracts), std::vector<int>{5});
    EXPECT_EQ(field->GetCountByUserLevel(3), 8);
    // Three buildings offer contract 2. ProductionEntity names the one initialised last, while
    // ProductionEntities keeps all of them in the order of initialisation.
    EXPECT_EQ(contracts.Get(2)->ProductionEntity(), Get<EntityProduction>(341)) << "the bush is initialised last";
    EXPECT_EQ(Ids(contracts.Get(2)->ProductionEntities()), (std::vector<int>{200, 330, 341}));

    auto mill = Get<EntityProduction>(300);
    EXPECT_EQ(mill->TicketItem(), ItemCount(60, 1));
    ASSERT_EQ(mill->Stars.size(), 2u);
    EXPECT_EQ(mill->Stars[0].Value(), -5);
    EXPECT_EQ(mill->Stars[1].Time, 24 * 3600);
    EXPECT_EQ(mill->GetLevelById(1)->GetSlotPriceById(3)->Price(), ItemCount(2, 10));
    EXPECT_EQ(mill->GetLevelById(1)->SlotPriceIncrement(), 15);
    auto house = Get<EntityWorkerHouse>(350);
    // The link between a building and its worker house is checked from both ends: the mill's
    // workers find the house, and the house lists those workers, who lead back to the mill.
    EXPECT_EQ(mill->WorkersData->HouseEntity(), house);
    EXPECT_EQ(mill->WorkersData->NeedLevels, (std::vector<int>{1, 3}));
    ASSERT_EQ(house->WorkersFor.size(), 1u);
    EXPECT_EQ(house->WorkersFor[0]->MainEntity(), mill);
}

// The first section is kept as the catalogue itself: a later section's record
// of the same id must still replace it in its place and take its own kind.
TEST_F(EntitiesTest, ALaterSectionReplacesARecordOfTheFirstInItsPlace)
{
    // The catalogue is built directly from the parsed data, without Game::Static, so no merge with
    // held entities takes part.
    Entities entities(EntitiesServerData::Read(engine::json::Value::parse(R"({
        "preset": {"7": {"id": 7, "#id": "first"}, "3": {"id": 3, "#id": "kept"}},
        "silo": {"7": {"id": 7, "#id": "second"}, "9": {"id": 9, "#id": "added"}}
    })")));

    std::vector<int> ids;
    for (const auto& [id, entity] : *entities.All) {
        ids.push_back(id);
    }
    // The order is that of first insertion: 7 keeps its first place although the second section
    // replaced it, and 9 goes to the end. Sorting by id would give 3, 7, 9.
    EXPECT_EQ(ids, (std::vector<int>{7, 3, 9}));
    EXPECT_NE(std::dynamic_pointer_cast<EntitySilo>(entities.Get(7)), nullptr);
    EXPECT_EQ(entities.Get(7)->Type, "silo");
    EXPECT_EQ(entities.Get(3)->Type, "preset");
    EXPECT_EQ(entities.Get(9)->Id, 9);
}

// The cached size and minimum level used to outlive a merge with the older file's values.
TEST_F(EntitiesTest, ANewerFileIsMergedIntoTheHeldEntitiesKeepingThem)
{
    auto& entities = LoadEntities(R"({
        "production": {"30": {"id": 30, "#id": "Mill", "wx": 2, "contrs": [3], "lvls": {"1": {"slots": 2}}}},
        "decor": {"40": {"id": 40, "#id": "bench"}, "41": {"id": 41}}})");
    auto mill = Get<EntityProduction>(30);
    // The old level is held on purpose, to show below that the merge puts new level objects in
    // place and does not write into this one.
    auto oldLevel = mill->GetLevelById(1);
    // These two calls fill the cached size and minimum level before the merge. Without them the
    // checks after it would compute the values afresh and could not notice a stale cache. The
    // missing height reads as 0, and without "ulevel" the minimum level is 1.
    EXPECT_EQ(mill->Size(), (Entity::Vector2Int{2, 0}));
    EXPECT_EQ(mill->MinPlayerLevel(), 1);

    auto& merged = LoadEntities(R"({
        "production": {"30": {"id": 30, "#id": "Mill", "wx": 3, "contrs": [5], "lvls": {"1": {"slots": 4}}, "ulevel": {"6": 1}}},
        "decor": {"40": {"id": 40, "#id": "bench_new"}, "42": {"id": 42}}})");

    // The catalogue and the mill are the same objects as before, so pointers held elsewhere see
    // the newer values.
    EXPECT_EQ(&merged, &entities);
    EXPECT_EQ(Get<EntityProduction>(30), mill);
    EXPECT_EQ(mill->SizeX(), 3);
    EXPECT_EQ(mill->Size(), (Entity::Vector2Int{3, 0})) << "the cached size follows the newer file";
    EXPECT_EQ(mill->MinPlayerLevel(), 6) << "and so does the cached minimum level";
    EXPECT_EQ(mill->GetLevelById(1)->MaxSlots, 4);
    EXPECT_EQ(mill->GetLevelById(1)->Entity(), mill) << "the new levels point at the entity held";
    EXPECT_EQ(oldLevel->MaxSlots, 2) << "whoever holds the old level keeps it whole";
    EXPECT_EQ(Ids(mill->Contracts), std::vector<int>{5});
    EXPECT_EQ(entities.Get(40)->ModelId, "bench_new");
    // An entity the newer file lacks is dropped from the catalogue, and one that only the newer
    // file has is added.
    EXPECT_EQ(entities.Get(41), nullptr);
    EXPECT_NE(entities.Get(42), nullptr);
}

TEST_F(EntitiesTest, AnEntityThatChangesItsKindFailsTheMergeAndStays)
{
    LoadEntities(R"({"production": {"30": {"id": 30, "#id": "Mill"}}})");
    auto mill = Get<EntityProduction>(30);

    // A merge writes into the object already held, and an object cannot change its C++ type. Id 30
    // is held as a production building, so a decor record of that id has nothing it can be merged
    // into.
    EXPECT_THROW(LoadEntities(R"({"decor": {"30": {"id": 30, "#id": "bench"}}})"), MergeException);
    EXPECT_EQ(Get<EntityProduction>(30), mill);
    EXPECT_EQ(mill->ModelId, "Mill");
}

TEST_F(EntitiesTest, AFileThatDoesNotConvertIsRefusedWhole)
{
    LogRecorder log;
    // The first file fails on a key that is not a number, the second because it is an array and
    // not an object of sections. Each logs one error, and neither leaves a catalogue behind.
    EXPECT_THROW(LoadEntities(R"({"decor": {"x": {"id": 1}}})"), StaticDataReadException);
    EXPECT_THROW(LoadEntities(R"([1, 2])"), StaticDataReadException);
    EXPECT_FALSE(Game::Static->Entities);
    EXPECT_EQ(log.Count(LogLevel::Error, "parse error"), 2u);
}

// A merge used to keep the workers description first read, and every new
// initialisation listed the buildings with their house and contracts again.
TEST_F(EntitiesTest, AReloadTakesTheNewWorkersAndListsEveryBuildingOnce)
{
    // The houses are the same in all three loads, so only the mill's workers change. House 50 has
    // three levels because the last check needs its level 3.
    const std::string houses = R"("workershouse": {"50": {"id": 50, "lvls": {"1": {}, "2": {}, "3": {}}},
                                                  "51": {"id": 51}})";
    LoadEntities(R"({"production": {"30": {"id": 30, "contrs": [3],
        "workers": {"house": 50, "n": 1, "data": {"1": {"need_level": 2}}}}}, )" + houses + "}");
    auto mill = Get<EntityProduction>(30);

    // The mill moves from house 50 to 51 and then back to 50. The return would show a second
    // listing if the first had been left in house 50.
    LoadEntities(R"({"production": {"30": {"id": 30, "contrs": [3],
        "workers": {"house": 51, "n": 2, "data": {"1": {"need_level": 1}, "2": {"need_level": 3}}}}}, )" + houses + "}");
    LoadEntities(R"({"production": {"30": {"id": 30, "contrs": [3],
        "workers": {"house": 50, "n": 2, "data": {"1": {"need_level": 1}, "2": {"need_level": 3}}}}}, )" + houses + "}");

    ASSERT_NE(mill->WorkersData, nullptr);
    EXPECT_EQ(mill->WorkersData->HouseEntityId, 50);
    EXPECT_EQ(mill->WorkersData->NeedLevels, (std::vector<int>{1, 3}));
    auto house = Get<EntityWorkerHouse>(50);
    ASSERT_EQ(house->WorkersFor.size(), 1u);
    EXPECT_EQ(house->WorkersFor[0], mill->WorkersData);
    EXPECT_TRUE(Get<EntityWorkerHouse>(51)->WorkersFor.empty()) << "the house the mill left lists it no more";
    // The contract was linked in each of the three loads and still lists building 30 once.
    EXPECT_EQ(Ids(Game::Static->Contracts->Get(3)->ProductionEntities()), std::vector<int>{30});
    // For two workers the required house level is the second entry of NeedLevels, {1, 3}, so the
    // house's minimum level becomes 3.
    mill->WorkersData->UpdateHouseMinLevel(2);
    EXPECT_EQ(house->MinLevel()->Id, 3);
}

TEST_F(EntitiesTest, WorkersRemovedByANewerFileLeaveTheBuilding)
{
    LoadEntities(R"({"production": {"30": {"id": 30, "workers": {"house": 50, "n": 1, "data": {"1": {"need_level": 2}}}}},
        "workershouse": {"50": {"id": 50}}})");
    // The newer record has no "workers" at all. Both ends of the link must go, or the house would
    // go on listing workers whose building no longer has them.
    LoadEntities(R"({"production": {"30": {"id": 30}}, "workershouse": {"50": {"id": 50}}})");

    EXPECT_EQ(Get<EntityProduction>(30)->WorkersData, nullptr);
    EXPECT_TRUE(Get<EntityWorkerHouse>(50)->WorkersFor.empty());
}

TEST_F(EntitiesTest, ItemsThatBuildEntitiesMarkThemAsAcademyBuildings)
{
    // Item 90 marks entity 31. Item 91 names entity 99, which does not exist, and the load goes on
    // without it. Item 92 names entity 30 but is not of type "entityitem", so it marks nothing.
    Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
            "90": {"id": 90, "#id": "cow_pen", "type": "entityitem", "entity": 31},
            "91": {"id": 91, "#id": "lost_pen", "type": "entityitem", "entity": 99},
            "92": {"id": 92, "#id": "plain", "entity": 30}}})"},
        {"entity.json", R"({"cote": {"30": {"id": 30}, "31": {"id": 31}}})"}});

    EXPECT_EQ(Get(31)->EntityBuildItem, Game::Static->Items->Get(90));
    EXPECT_TRUE(Get(31)->IsAcademyBuilding());
    EXPECT_FALSE(Get(30)->IsAcademyBuilding());
}

} // namespace
