/*
 * Builds small entity catalogues from JSON and checks the behaviour that the kinds of entity
 * share: copy limits by player level, flags, levels, tiles, names, links between entities, and the
 * fake or built entities made without a catalogue. Most tests load a few records, fetch them by id
 * and compare what the getters return, often with one record for the normal case and another for
 * the fallback. Getters that follow an id read Game::Static, Game::BasePrefabs or
 * Game::Localization, so those globals must be filled before the call. The fixture clears the last
 * two afterwards.
 */
#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/Entities/EntitiesFixture.h"

#include "Core/BasePrefabs.h"
#include "Localization/GameLocalization.h"
#include "Static/Drops/Drops.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityRoad.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Entities/EntityWishDecor.h"
#include "Static/Items/Items.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

class EntityTest : public test::EntitiesFixture {
protected:
    // The body runs before the members are destroyed, so the localisation built on _services is
    // released while _services still exists.
    ~EntityTest() override
    {
        Game::Localization.reset();
        Game::BasePrefabs = {};
    }

    // One decoration with the given members besides its id, in a new catalogue.
    static std::shared_ptr<Entity> Decor(const std::string& members)
    {
        // Starting afresh lets loops reuse id 40, but it also discards catalogues loaded earlier,
        // so other data must be loaded after this call.
        Game::Static = std::make_shared<StaticData>();
        // With no members the comma must go too, or the record would end in {"id": 40, } and not
        // parse.
        std::string comma = members.empty() ? "" : ", ";
        LoadEntities(R"({"decor": {"40": {"id": 40)" + comma + members + "}}}");
        return Get(40);
    }

    FakeLocalizationServices _services;
};

TEST_F(EntityTest, CopiesPerPlayerLevelFollowTheTableInItsOrder)
{
    struct Case {
        const char* Table;
        int Level;
        int Count;
        int NewCountLevel;
        int MinLevel;
    };
    // Walking the first table at level 19 passes 5 and 10 and stops at 20, giving count 3 and next
    // level 20. From 20 on no key is left, so the next level is 0. In the unordered table the walk
    // at 7 stops at once on 10, yet the minimum level is still the smallest key, 5. An empty table
    // allows no copies, while a missing one sets no limit below MAX_COUNT.
    const Case cases[] = {
        {R"("ulevel": {"5": 1, "10": 3, "20": 999})", 4, 0, 5, 5},
        {R"("ulevel": {"5": 1, "10": 3, "20": 999})", 5, 1, 10, 5},
        {R"("ulevel": {"5": 1, "10": 3, "20": 999})", 10, 3, 20, 5},
        {R"("ulevel": {"5": 1, "10": 3, "20": 999})", 19, 3, 20, 5},
        {R"("ulevel": {"5": 1, "10": 3, "20": 999})", 20, 999, 0, 5},
        {R"("ulevel": {"5": 1, "10": 3, "20": 999})", 25, 999, 0, 5},
        // The walk stops at the first key above the level, even out of order.
        {R"("ulevel": {"10": 3, "5": 1})", 7, 0, 10, 5},
        {R"("ulevel": {})", 3, 0, 0, 1},
        {"", 3, Entity::MAX_COUNT, Entity::MAX_COUNT, 1},
    };
    for (const auto& c : cases) {
        auto entity = Decor(c.Table);
        EXPECT_EQ(entity->GetCountByUserLevel(c.Level), c.Count) << c.Table << " at " << c.Level;
        EXPECT_EQ(entity->GetNewCountUserLevel(c.Level), c.NewCountLevel) << c.Table << " at " << c.Level;
        EXPECT_EQ(entity->MinPlayerLevel(), c.MinLevel) << c.Table;
    }
}

TEST_F(EntityTest, ALaterSectionTakesAnIdOverAndEveryRecordTakesItsSectionAsType)
{
    // Id 7 appears in two sections and the decor one is read later. The type members contradict
    // their sections on purpose, and record 9 carries a different id from its key.
    auto& entities = LoadEntities(R"({
        "production": {"7": {"id": 7, "#id": "Mill", "type": "decor"}, "8": {"id": 8, "#id": "Bakery"}},
        "decor": {"7": {"id": 7, "#id": "bench", "type": "production"}},
        "road": {"9": {"id": 99, "#id": "road_stone"}}})");

    auto seven = entities.Get(7);
    EXPECT_EQ(seven->ModelId, "bench");
    EXPECT_EQ(seven->Type, "decor");
    // The earlier object is replaced, not updated in place, so nothing of the production kind is
    // left under id 7.
    EXPECT_EQ(std::dynamic_pointer_cast<EntityProduction>(seven), nullptr);
    EXPECT_EQ(entities.Get(8)->Type, "production");
    EXPECT_NE(Get<EntityProduction>(8), nullptr);
    EXPECT_EQ(entities.Get(9)->Id, 9) << "the map key is the id";
    EXPECT_TRUE(Get<EntityRoad>(9)->RepeatPlace());
    EXPECT_FALSE(seven->RepeatPlace());
    // The string overload searches by model id and reaches the same object as the number.
    EXPECT_EQ(entities.Get("road_stone"), entities.Get(9));
    EXPECT_EQ(entities.Get(99), nullptr);
}

TEST_F(EntityTest, FlagsAreTrueOnlyForTheTextOne)
{
    struct Case {
        const char* Value;
        bool Expected;
    };
    // The value is compared as text, so the number 1 and the string "1" both pass, while JSON true
    // and the number 2 do not.
    const Case cases[] = {{"true", false}, {"1", true}, {R"("1")", true}, {R"("0")", false}, {"2", false}};
    for (const auto& c : cases) {
        auto entity = Decor(std::string(R"("rotate": )") + c.Value + R"(, "move": )" + c.Value + R"(, "store": )" + c.Value);
        EXPECT_EQ(entity->Rotatable, c.Expected) << c.Value;
        EXPECT_EQ(entity->Movable, c.Expected) << c.Value;
        EXPECT_EQ(entity->Storable, c.Expected) << c.Value;
    }
}

TEST_F(EntityTest, LevelsKnowTheirIdAndEntityAndARecordWithoutLevelsGetsLevelOne)
{
    // Level keys may have gaps, as in record 1 with levels 1 and 3, so a level has to be found by
    // its id and not by its position.
    auto& entities = LoadEntities(R"({"decor": {
        "1": {"id": 1, "lvls": {"1": {"slots": 0}, "3": {"slots": 2, "sulvl": 7}}},
        "2": {"id": 2, "lvls": {"2": {"it_rm": []}}},
        "3": {"id": 3},
        "4": {"id": 4, "lvls": {}}}})");

    auto one = entities.Get(1);
    ASSERT_EQ(one->Levels->size(), 2u);
    EXPECT_EQ(one->GetLevelById(3)->UserLevel, 7);
    EXPECT_EQ(one->GetLevelById(3)->Entity(), one);
    EXPECT_EQ(one->GetLastLevel(), one->GetLevelById(3));
    // Level 1 has 0 slots and is passed over, so level 3 is the one returned.
    EXPECT_EQ(one->GetLevelWithSlots(), one->GetLevelById(3));
    EXPECT_EQ(entities.Get(2)->GetLastLevel()->Id, 2);
    EXPECT_EQ(entities.Get(2)->GetLevelWithSlots(), nullptr);
    // Removability is read from level 1, so the it_rm list on level 2 does not count.
    EXPECT_FALSE(entities.Get(2)->IsPresetRemovable()) << "no level 1";

    auto three = entities.Get(3);
    // A record with no lvls member is given a level 1 linked to its entity. Record 4 has the
    // member but leaves it empty, so it gets none, and callers must expect a null last level.
    ASSERT_EQ(three->Levels->size(), 1u);
    EXPECT_EQ(three->GetLevelById(1)->Entity(), three);
    EXPECT_EQ(three->GetLastLevel()->Id, 1);
    EXPECT_TRUE(entities.Get(4)->Levels->empty()) << "an empty level map stays empty";
    EXPECT_EQ(entities.Get(4)->GetLastLevel(), nullptr);
}

TEST_F(EntityTest, ALevelPricesItsSlotsAndNamesItsDropAndBonus)
{
    // An incprice of 0 counts as not set and falls back to tm, 15 here, while level 2 keeps its
    // own 2. Slot 2 lists item 10 first, but the currency entry is preferred. Level 2 names drop
    // 99, which the drop data below does not contain.
    auto entity = Decor(R"("lvls": {
        "1": {"incprice": 0, "tm": 15, "rmdrop1": 4, "watering_can": 11, "it_rm": [{"id": 1, "cnt": 20}],
              "slotprice": [{"id": 2, "price": [{"id": 10, "cnt": 4}, {"id": 2, "cnt": 10}], "lvl": 3},
                            {"id": 3, "price": [{"id": 10, "cnt": 6}]}]},
        "2": {"incprice": 2, "tm": 15, "rmdrop1": 99}})");
    // Loaded after Decor, which replaces Game::Static and would have thrown the drops away.
    Load({{"drops.json", R"({"4": {"it": {"1": "items:1"}, "cnt": {"1": 5}}})"}});
    auto first = entity->GetLevelById(1);
    auto second = entity->GetLevelById(2);

    EXPECT_EQ(first->SlotPriceIncrement(), 15);
    EXPECT_EQ(second->SlotPriceIncrement(), 2);
    EXPECT_EQ(first->GetSlotPriceById(2)->Price(), ItemCount(2, 10)) << "the currency price is shown";
    EXPECT_EQ(first->GetSlotPriceById(3)->Price(), ItemCount(10, 6)) << "else the first";
    EXPECT_EQ(first->GetSlotPriceById(4), nullptr);
    EXPECT_EQ(second->GetSlotPriceById(1), nullptr);
    EXPECT_EQ(first->Drop(), Game::Static->Drops->Get(4));
    EXPECT_EQ(second->Drop(), nullptr);
    EXPECT_TRUE(first->HasUpgradeBonusItem());
    // The watering_can member holds the item id, and item 11 is the one whose model id is Corn.
    EXPECT_EQ(first->GetUpgradeBonusItem()->ModelId, "Corn");
    EXPECT_FALSE(second->HasUpgradeBonusItem());
    EXPECT_TRUE(entity->IsPresetRemovable());
}

TEST_F(EntityTest, TilesGoThroughTheScenesTileTable)
{
    auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
    // A tile number is a position in this table: 2 is Sand and 3 is Water. The number 9 lies past
    // the four entries and becomes Unknown, where a story entity would drop it.
    prefabs.All = {TileBaseType::Unknown, TileBaseType::Ground, TileBaseType::Sand, TileBaseType::Water};
    Game::BasePrefabs = &prefabs;
    auto& entities = LoadEntities(R"({"decor": {"1": {"id": 1, "tiles": [2, 3, 9]}, "2": {"id": 2}}})");

    EXPECT_EQ(entities.Get(1)->GetAvailableTiles(),
        (std::vector<TileBaseType>{TileBaseType::Sand, TileBaseType::Water, TileBaseType::Unknown}));
    // A record without tiles may stand on ground only.
    EXPECT_EQ(entities.Get(2)->GetAvailableTiles(), std::vector<TileBaseType>{TileBaseType::Ground});
}

TEST_F(EntityTest, TheModelNameAndAssetPathComeFromClassNameOrModelId)
{
    struct Case {
        const char* Members;
        const char* ModelName;
        const char* Asset;
    };
    // An empty class_name counts as absent, so the name becomes "object_" plus the model id. With
    // neither member there is no prefix either, and the asset path is just the folder.
    const Case cases[] = {
        {R"("#id": "Mill", "class_name": "")", "object_Mill", "Entities/object_Mill"},
        {R"("#id": "Mill", "class_name": "MillWinter")", "MillWinter", "Entities/MillWinter"},
        {"", "", "Entities/"},
    };
    for (const auto& c : cases) {
        auto entity = Decor(c.Members);
        EXPECT_EQ(entity->ModelName(), c.ModelName) << c.Members;
        EXPECT_EQ(entity->ContentAssetName(), c.Asset) << c.Members;
    }
}

TEST_F(EntityTest, NamesAndDescriptionsAreLocalisedByTheEntityId)
{
    // The keys are "entity_" or "entity_desc_" followed by the id. Entity 40 has only a name and
    // 41 only a description, so a missing text can be told apart.
    GameLocalization::Texts texts{{"entity_40", "Bench"}, {"entity_desc_41", "A place to rest"}};
    Game::Localization = std::make_shared<GameLocalization>(_services);
    Game::Localization->Load(&texts);
    auto& entities = LoadEntities(R"({"decor": {"40": {"id": 40}, "41": {"id": 41}}})");

    EXPECT_EQ(entities.Get(40)->Name(), "Bench");
    EXPECT_EQ(entities.Get(40)->Description(), "") << "no description key";
    EXPECT_EQ(entities.Get(41)->Description(), "A place to rest");
}

TEST_F(EntityTest, LinkedEntitiesAreLookedUpAndMissingOnesFallBack)
{
    // Record 1 links to an existing entity, 2 has no links, and 3 points at 77, which is not in
    // the catalogue.
    auto& entities = LoadEntities(R"({"decor": {
        "1": {"id": 1, "change2": 2, "parent_entity": 2},
        "2": {"id": 2},
        "3": {"id": 3, "change2": 77, "parent_entity": 77}}})");

    EXPECT_EQ(entities.Get(1)->GetEntityForPutToStorage(), entities.Get(2));
    EXPECT_EQ(entities.Get(1)->GetParentEntity(), entities.Get(2));
    // Without a usable change2 target the entity goes into storage as itself, so this getter still
    // gives a result for records 2 and 3.
    EXPECT_EQ(entities.Get(2)->GetEntityForPutToStorage(), entities.Get(2));
    EXPECT_FALSE(entities.Get(2)->HasParentEntity());
    EXPECT_EQ(entities.Get(2)->GetParentEntity(), nullptr);
    EXPECT_EQ(entities.Get(3)->GetEntityForPutToStorage(), entities.Get(3));
    // Only the id is tested here, not whether the parent exists. GetParentEntity can still return
    // null after a true answer, so callers have to check both.
    EXPECT_TRUE(entities.Get(3)->HasParentEntity());
    EXPECT_EQ(entities.Get(3)->GetParentEntity(), nullptr);
}

TEST_F(EntityTest, TheSharedFakeIsOneObjectWhoseSizeIsResetOnEveryCall)
{
    auto fake = Entity::GetFake();
    fake->SetSizeX(4);
    fake->SetSizeY(5);
    // This call returns the same object and resets it, so the 4 by 5 size set through the first
    // pointer is lost. Code must not keep a size on the shared fake across another GetFake call.
    EXPECT_EQ(Entity::GetFake(), fake);
    EXPECT_EQ(fake->Size(), (Entity::Vector2Int{1, 1}));
    // After the reset SizeX() reads 0 while Size() reads 1 by 1, so the two are not
    // interchangeable on the fake.
    EXPECT_EQ(fake->SizeX(), 0) << "the whole footprint is reset";
    EXPECT_EQ(fake->AdvertId, -1);
    EXPECT_NE(fake->GetLevelById(1), nullptr);

    // A fake asked for by name is separate from the one returned by the next call, and its class
    // name takes the place of the "object_" form.
    auto named = Entity::GetFake("Tent", "TentBlue");
    EXPECT_NE(named, Entity::GetFake("Tent"));
    EXPECT_EQ(named->ModelName(), "TentBlue");
    EXPECT_EQ(named->GetLevelById(1)->Entity(), named);
    // This entity has no level map at all, unlike the fakes above, so Levels must be tested before
    // it is read.
    EXPECT_FALSE(Entity::OfFriendPetFeed()->Levels.has_value());
    EXPECT_EQ(Entity::OfFriendPetFeed()->ModelId, "FriendPetFeed");

    // No class name is set on the builder, so the model name falls back to "object_" plus the
    // model id.
    auto built = Entity::EntityBuilder().SetSize({3, 2}).SetModelId("Stall").SetAvailableTiles({1}).Build();
    EXPECT_EQ(built->Size(), (Entity::Vector2Int{3, 2}));
    EXPECT_EQ(built->ModelName(), "object_Stall");
}

TEST_F(EntityTest, CopyingTakesTheCatalogueValuesOfTheKind)
{
    auto& entities = LoadEntities(R"({
        "wish_tree": {"1": {"id": 1, "#id": "wish_tree", "wx": 2, "wy": 3, "no_box": "1", "speedup": 5, "ulevel": {"2": 1}},
                      "2": {"id": 2, "speedup": 6}},
        "decor": {"3": {"id": 3}}})");
    auto copy = Get<EntityWishDecor>(2);
    auto plain = entities.Get(3);

    // Writes into the catalogue's own object, since Get returns a shared pointer. Its id 2 record
    // starts with speedup 6 and the source has 5.
    copy->UpdateByEntity(*entities.Get(1));
    plain->UpdateByEntity(*entities.Get(1));

    EXPECT_EQ(copy->ModelId, "wish_tree");
    EXPECT_EQ(copy->Size(), (Entity::Vector2Int{2, 3}));
    EXPECT_TRUE(copy->IgnoreBoxGfx);
    EXPECT_EQ(copy->GetCountByUserLevel(2), 1);
    // Still 6 and not 5: the copy takes the general values but leaves this member of the wish
    // decoration alone.
    EXPECT_EQ(copy->SpeedUpHouse, 6) << "the speed-up house is not copied";
    // The type text changes to that of the source, though the C++ object remains the decoration it
    // was created as, so Type and class can then disagree.
    EXPECT_EQ(plain->Type, "wish_tree");
}

TEST_F(EntityTest, ASpeedUpHouseWithoutItsItemUsesTheCropTicket)
{
    // A speedup_ticket of 0 names no item and leads to the crop ticket, while 61 is looked up in
    // the item catalogue.
    LoadEntities(R"({"speeduphouse": {"1": {"id": 1, "speedup_ticket": 0}, "2": {"id": 2, "speedup_ticket": 61}}})");

    EXPECT_EQ(Get<EntitySpeedupHouse>(1)->SpeedupItem(), Game::Static->Items->TicketCrop());
    EXPECT_EQ(Get<EntitySpeedupHouse>(2)->SpeedupItem()->ModelId, "ticket_mill");
}

TEST_F(EntityTest, AcademyCorralsNameTheirBasicCorral)
{
    // The match is case-sensitive. A name that is already basic yields no value and is not
    // returned as itself, so callers have to handle the empty result.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"CowCorralAcademy", "CowCorral"},
        {"MaralCorralAcademy", "MaralCorral"},
        {"CowCorral", std::nullopt},
        {"cowcorralacademy", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, basic] : cases) {
        EXPECT_EQ(EntityConst::GetCoteBasicEntityId(name), basic) << name;
    }
}

TEST_F(EntityTest, AnEntityCountFindsItsEntityInTheCatalogue)
{
    auto& entities = LoadEntities(R"({"decor": {"40": {"id": 40, "#id": "bench"}}})");

    EXPECT_EQ(EntityCount(40, 2).Entity(), entities.Get(40));
    EXPECT_EQ(EntityCount(40, 2).ToString(), "EntityCount bench(40)-2");
    // An id without an entity leaves the name blank but keeps the rest of the format, so the text
    // can be logged without checking the id first.
    EXPECT_EQ(EntityCount(41, 1).ToString(), "EntityCount (41)-1");
    EXPECT_EQ(EntityCount(entities.Get(40), 3).EntityId, 40);
    // A null entity is accepted and stored as id 0, so the constructor must test the pointer
    // before reading its id.
    EXPECT_EQ(EntityCount(nullptr, 3).EntityId, 0);
}

} // namespace
