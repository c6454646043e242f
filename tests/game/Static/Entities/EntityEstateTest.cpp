// An estate entity once read: a level 1 when it has none, its smallest level
// id, which levels can be bought, show ids, and the object it is bound to.

#include "game/Map/MapSceneFixture.h"
#include "game/User/Map/MapFixture.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class EntityEstateTest : public test::MapFixture {
protected:
    // Levels by id, each with its next level ids.
    static std::shared_ptr<EntityEstate> Read(const std::vector<std::pair<int, std::vector<int>>>& levels)
    {
        auto entity = std::make_shared<EntityEstate>();
        entity->Id = 8;
        for (const auto& [id, next] : levels) {
            auto level = std::make_shared<EntityEstateLevel>();
            level->AvailableLevels = next;
            entity->Levels.insert_or_assign(id, level);
        }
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
    auto statue = Farm().Factory().OfEntity(15, EntityOf(STATUE));
    Farm().SetMapObject(15, statue);
    auto entity = Read({});
    struct Case {
        const char* Text;
        bool Binds;
        std::shared_ptr<UserMapObject> Object;
    };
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
    auto entity = Read({{3, {9, 5}}, {5, {}}});
    EXPECT_EQ(entity->GetEstateLevel(3)->AvailableEstateLevels(),
        (std::vector<std::shared_ptr<EntityEstateLevel>>{entity->GetEstateLevel(5)}));
}

} // namespace

namespace {

class EntityEstateShownMapTest : public test::MapSceneFixture {
protected:
    EntityEstateShownMapTest()
    {
        SetFarm(R"({"map":[[15,102,20,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        _friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
        Home().SetUserMap(*_friendsFarm, MapKind::MapHome);
    }
    ~EntityEstateShownMapTest() override
    {
        Home().SetUserMap(Farm(), MapKind::MapHome);
        Game::AllUsers.reset();
    }

private:
    std::shared_ptr<UserMap> _friendsFarm;
};

TEST_F(EntityEstateShownMapTest, OnAnotherPlayersMapTheBoundObjectIsNeverTheCurrentPlayers)
{
    auto entity = std::make_shared<EntityEstate>();
    entity->BindObjectId = "1:15";
    ASSERT_NE(Farm().GetMapObjectById(15), nullptr) << "the current player's farm holds object 15";

    EXPECT_EQ(entity->GetBindObject(), nullptr) << "no player list: the owner is unknown";
    Game::AllUsers = std::make_shared<AllUsers>();
    Game::AllUsers->CreateUser("friend", true);
    EXPECT_EQ(entity->GetBindObject(), nullptr) << "the friend's farm has no object 15";
}

} // namespace
