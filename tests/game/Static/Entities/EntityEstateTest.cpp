// An estate entity once read: a level 1 when it has none, its smallest level
// id, which levels can be bought, show ids, and the object it is bound to.

#include "game/Map/MapSceneFixture.h"
#include "game/User/Map/MapFixture.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/StaticCollection.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Value.h"

namespace {

class EntityEstateTest : public test::MapFixture {
protected:
    // Levels by id, each with its next level ids.
    static std::shared_ptr<EntityEstate> Read(const std::vector<std::pair<int, std::vector<int>>>& levels)
    {
        // The entity is put together by hand and not read from JSON, so the step that normally
        // follows reading has to be called here.
        auto entity = std::make_shared<EntityEstate>();
        entity->Id = 8;
        for (const auto& [id, next] : levels) {
            auto level = std::make_shared<EntityEstateLevel>();
            level->AvailableLevels = next;
            entity->Levels.insert_or_assign(id, level);
        }
        // This must come after the levels are filled in: it adds level 1 if there are none, finds
        // the smallest id and ties the levels to their entity.
        entity->OnDeserialized();
        return entity;
    }
};

TEST_F(EntityEstateTest, WithoutLevelsItHasLevel1WhichCannotBeBought)
{
    auto entity = Read({});
    ASSERT_EQ(entity->Levels.size(), 1u);
    EXPECT_EQ(entity->MinEntityLevel, 1);
    EXPECT_FALSE(entity->GetEstateLevel(1)->IsBuyable());
    EXPECT_EQ(entity->GetEstateLevel(1)->EstateEntity(), entity);
}

TEST_F(EntityEstateTest, TheFirstLevelIsNeverBuyableAndAnotherOnlyWhenItLeadsSomewhere)
{
    // The smallest id counts, not the first one given: 3 is the first level although 5 stands
    // before it. Level 3 leads to 5 but is the first, so it cannot be bought; 5 leads to 7 and
    // can; 7 leads nowhere and cannot.
    auto entity = Read({{5, {7}}, {3, {5}}, {7, {}}});
    EXPECT_EQ(entity->MinEntityLevel, 3);
    EXPECT_FALSE(entity->GetEstateLevel(3)->IsBuyable());
    EXPECT_TRUE(entity->GetEstateLevel(5)->IsBuyable());
    EXPECT_FALSE(entity->GetEstateLevel(7)->IsBuyable());
    EXPECT_EQ(entity->GetEstateLevel(3)->AvailableEstateLevels(),
        (std::vector<std::shared_ptr<EntityEstateLevel>>{entity->GetEstateLevel(5)}));

    entity->GetEstateLevel(5)->ShowLevel = 2;
    EXPECT_EQ(entity->GetEstateLevel(5)->ShowId(), 2);
    EXPECT_EQ(entity->GetEstateLevel(7)->ShowId(), 7) << "-1 shows itself";
}

TEST_F(EntityEstateTest, TheBoundObjectIsThatObjectOfThePlayersMapOfThatArea)
{
    // The statue is the one object of the player's farm that the cases below can find.
    auto statue = Farm().Factory().OfEntity(15, EntityOf(STATUE));
    Farm().SetMapObject(15, statue);
    auto entity = Read({});
    struct Case {
        const char* Text;
        bool Binds;
        std::shared_ptr<UserMapObject> Object;
    };
    // The text is an area id and an object id with a colon between them. An unknown object, an
    // area without a map, a part that is not a number and a missing colon all still count as a
    // binding, but yield no object.
    const std::vector<Case> cases = {
        {"1:15", true, statue},
        {"1:16", true, nullptr},
        {"77777:15", true, nullptr},
        {"1:x", true, nullptr},
        {"15", true, nullptr},
        {"", false, nullptr},
    };
    for (const Case& c : cases) {
        entity->BindObjectId = c.Text;
        EXPECT_EQ(entity->HasBindObject(), c.Binds) << c.Text;
        EXPECT_EQ(entity->GetBindObject(), c.Object) << c.Text;
    }
}

} // namespace

namespace {

TEST_F(EntityEstateTest, ANextLevelTheEntityLacksIsSkipped)
{
    // Level 3 names 9 and 5, but only 5 exists, so the list holds one level and no null entry.
    auto entity = Read({{3, {9, 5}}, {5, {}}});
    EXPECT_EQ(entity->GetEstateLevel(3)->AvailableEstateLevels(),
        (std::vector<std::shared_ptr<EntityEstateLevel>>{entity->GetEstateLevel(5)}));
}

TEST_F(EntityEstateTest, SkinsLeadingToEachOtherLeaveWithTheirEntity)
{
    // Levels 3 and 5 lead to each other. If they owned one another through shared pointers,
    // neither would ever be freed.
    auto entity = Read({{3, {5}}, {5, {3}}});
    std::weak_ptr<EntityEstateLevel> three = entity->GetEstateLevel(3);
    // Both directions are resolved before the entity is released, so links made on first use would
    // exist by then and would show up as a leak.
    EXPECT_EQ(entity->GetEstateLevel(5)->AvailableEstateLevels().front(), three.lock());
    EXPECT_EQ(entity->GetEstateLevel(3)->AvailableEstateLevels().size(), 1u);
    entity.reset();
    EXPECT_TRUE(three.expired());
}

} // namespace

namespace {

class EntityEstateShownMapTest : public test::MapSceneFixture {
protected:
    // The farm with object 15 is loaded first, then the scene is switched to a friend's map. From
    // here on the map shown and the current player's map differ.
    EntityEstateShownMapTest()
    {
        SetFarm(R"({"map":[[15,102,20,66,0]]})");
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(Load(Farm()));
        _friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
        Home().SetUserMap(*_friendsFarm, MapKind::MapHome);
    }
    ~EntityEstateShownMapTest() override
    {
        // The scene gets the player's farm back while the friend's map still exists, since members
        // are destroyed only after this body has run. The user list is global and is cleared for
        // the tests that follow.
        Home().SetUserMap(Farm(), MapKind::MapHome);
        Game::AllUsers.reset();
    }

private:
    // Keeps the friend's map alive for as long as the scene shows it.
    std::shared_ptr<UserMap> _friendsFarm;
};

TEST_F(EntityEstateShownMapTest, OnAnotherPlayersMapTheBoundObjectIsNeverTheCurrentPlayers)
{
    auto entity = std::make_shared<EntityEstate>();
    entity->BindObjectId = "1:15";
    ASSERT_NE(Farm().GetMapObjectById(15), nullptr) << "the current player's farm holds object 15";

    // In both checks the id 15 would match an object of the current player's farm, so a lookup
    // that fell back to that farm would return it and fail here.
    EXPECT_EQ(entity->GetBindObject(), nullptr) << "no player list: the owner is unknown";
    Game::AllUsers = std::make_shared<AllUsers>();
    Game::AllUsers->CreateUser("friend", true);
    EXPECT_EQ(entity->GetBindObject(), nullptr) << "the friend's farm has no object 15";
}

} // namespace

namespace {

// A location's "entity" section as the estate map reads it.
std::shared_ptr<EntityEstate> ReadEstateEntity(const std::string& record)
{
    // The collection reads records keyed by id, so the single record is wrapped under the key 8.
    // The shared pointer returned keeps the entity alive after the temporary collection is gone.
    const auto tree = engine::json::Value::parse(R"({"8": )" + record + "}");
    return StaticCollection<EntityEstate>(&tree).Get(8);
}

TEST_F(EntityEstateTest, ARecordReadFromItsLocationKeepsItsLevelsNamesAndFlags)
{
    // The levels stand in the order 5, 3, 7, so that the smallest id and the first in the file are
    // different levels.
    const auto entity = ReadEstateEntity(R"({"id": 8, "#id": "hall", "type": "bubble", "no_content": true,
        "click_anim": {"type": "up_hide", "time": 0.5}, "repalce_object_id": "2:15",
        "lvls": {"5": {"next_lvls": [7], "show_level": 2, "locked": 1, "need_wow": true, "extra_atlas": "wow5"},
            "3": {"next_lvls": [5], "in_it": [{"id": 1, "cnt": 100}], "timer": 3600, "speed_up_icon": "hall"},
            "7": {"frnd_unlock": 0, "need_wow": 1, "extra_atlas": "wow7"}}})");
    ASSERT_NE(entity, nullptr);
    EXPECT_FALSE(entity->NoContent) << "a JSON true is not the flag 1";
    EXPECT_EQ(entity->ClickAnimation, (EstateAnim{"up_hide", 0.5f}));
    EXPECT_EQ(entity->ShowAnimation, (EstateAnim{"up_down", 0.2f})) << "the default";
    EXPECT_EQ(entity->HideAnimation.Type, "none");
    EXPECT_EQ(entity->BindObjectId, "2:15");

    EXPECT_EQ(entity->MinEntityLevel, 3);
    const auto first = entity->GetEstateLevel(3);
    const auto middle = entity->GetEstateLevel(5);
    const auto last = entity->GetEstateLevel(7);
    ASSERT_TRUE(first != nullptr && middle != nullptr && last != nullptr);
    EXPECT_FALSE(first->IsBuyable()) << "the smallest level";
    EXPECT_TRUE(middle->IsBuyable());
    EXPECT_FALSE(last->IsBuyable()) << "leads nowhere";
    EXPECT_EQ(first->BuildTime, 3600);
    EXPECT_EQ(first->InItems, (std::vector<ItemCount>{{1, 100}}));
    EXPECT_EQ(first->SpedupImagePath(), "img/estate/speed_up_window/hall");
    EXPECT_TRUE(middle->LockedSkin) << "the server's 1";
    EXPECT_FALSE(last->CanUnlockByFriend);

    // The key is made of the entity id and the shown level: level 5 shows as 2, which gives 8_2,
    // while level 3 has no show level and uses its own id.
    EXPECT_EQ(middle->NameKey(), "es_entity_8_2") << "shows level 2";
    EXPECT_EQ(middle->ImagePath(), "img/estate/skins/hall_2");
    EXPECT_EQ(first->NameKey(), "es_entity_8_3") << "no show level: its own";
    // Level 5 counts although its need_wow is true and not 1; otherwise the atlas would be that of
    // level 7.
    EXPECT_EQ(entity->ExtraAtlas, "wow5") << "the first level in file order with the special effect";
}

TEST_F(EntityEstateTest, ARecordWithoutLevelsReadsLevel1)
{
    const auto entity = ReadEstateEntity(R"({"id": 8, "type": "npc"})");
    ASSERT_NE(entity, nullptr);
    ASSERT_EQ(entity->Levels.size(), 1u);
    // The level added for a record without any is tied to its entity just like one that was read.
    EXPECT_EQ(entity->GetEstateLevel(1)->EstateEntity(), entity);
    EXPECT_TRUE(entity->ExtraAtlas.empty());
}

} // namespace
