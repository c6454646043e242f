// The boost animation on the farm: planting a field or starting a bakery
// while a buff speeds it up plays "map_anim/boost_accel" over the object, with
// the buff's percent riding on the "text" bone, for at most three seconds.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjects/MapObjectProductionAbstract.h"
#include "Static/Items/ItemBuff.h"
#include "User/Buffs/UserBuffs.h"

#include "engine/scene/BoneFollower.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the boost animation from both ends: once through a real planting contract and once by
// calling the buff hooks directly for several cases. The constructor puts a small skeleton into
// the asset cache, Run makes one buff the whole active list, and Boost then looks for the
// animation among the map object's children. In both tests the buff is running before production
// starts, and two frames pass before the result is looked up.
constexpr const char* BOOST = "map_anim/boost_accel";

class UserBuffsBoostTest : public test::ProductionSceneFixture {
protected:
    UserBuffsBoostTest()
    {
        if (Game::User->Buffs == nullptr) {
            Game::User->Buffs = std::make_shared<UserBuffs>();
        }
        // The cached skeleton replaces any entry of that name, so its numbers are known here: the
        // text bone sits at 4, 30 from the root, and the clip lasts 10 seconds, well past the
        // three-second limit.
        AssetsManager::Create().Loader->Cache.insert_or_assign(std::string("Spine/") + BOOST,
            engine::Asset::Of(engine::SkeletonData::Parse(R"({"bones": [{"name": "root"},
                {"name": "text", "parent": "root", "x": 4, "y": 30}], "animations": [{"name": "cur", "duration": 10}]})",
                BOOST)));
    }

    static void Run(const std::string& type, std::vector<int> items, std::vector<int> entities, int value)
    {
        auto buff = std::make_shared<ItemBuff>();
        buff->buff_type = type;
        buff->Value = value;
        buff->Items = std::move(items);
        buff->Entities = std::move(entities);
        buff->StaticInitialization();
        // Assigning the whole list drops the buff of the case before, and 600 seconds outlast the
        // frames a test runs.
        Game::User->Buffs->Active = {UserBuff::Of(buff, GameTime::Now() + 600)};
    }

    static engine::GameObject* Boost(int objectId)
    {
        MapObject* object = Game::Map()->GetById(objectId);
        if (object == nullptr) {
            return nullptr;
        }
        // Named by its path, which Find would read as two levels.
        for (engine::GameObject* child : object->GetGameObject().Children()) {
            if (child->Name() == BOOST) {
                return child;
            }
        }
        return nullptr;
    }
};

TEST_F(UserBuffsBoostTest, APlantedFieldUnderAFieldBuffShowsTheBoostWithItsPercent)
{
    Run("bufffield", {WHEAT}, {}, 50);
    GiveWheat(1);
    ASSERT_TRUE(Shown(FIELD_ID).GetComponent<MapObjectProductionAbstract>()->RunContract(Wheat(), nullptr));
    Frames(2);

    engine::GameObject* boost = Boost(FIELD_ID);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->GetComponent<engine::SortingGroup>()->SortingOrder(), 250);
    auto* follower = boost->GetComponentInChildren<engine::BoneFollower>();
    ASSERT_NE(follower, nullptr) << "the percent label";
    EXPECT_EQ(follower->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(), "50%");
    const engine::Vector3 bone = boost->GetTransform().Position() + engine::Vector3{4, 30, 0};
    EXPECT_EQ(follower->GetTransform().Position(), bone);

    // Two frames have already run, so the two checks fall at 142 and 162 frames, one on each side
    // of the limit.
    Frames(140);
    EXPECT_NE(Boost(FIELD_ID), nullptr) << "still within three seconds";
    Frames(20);
    EXPECT_EQ(Boost(FIELD_ID), nullptr) << "gone after three seconds, though its clip runs longer";
}

TEST_F(UserBuffsBoostTest, OnlyABuffForWhatStartedPlaysIt)
{
    struct Case {
        const char* Name;
        const char* Type;
        std::vector<int> Items;
        std::vector<int> Entities;
        int ObjectId;
        bool Boost;
    };
    const Case cases[] = {
        {"bakery under its production buff", "buffproduction", {}, {200}, BAKERY_ID, true},
        {"bakery under another building's buff", "buffproduction", {}, {201}, BAKERY_ID, false},
        {"field under a buff of another crop", "bufffield", {4}, {}, FIELD_ID, false},
    };
    for (const Case& c : cases) {
        Run(c.Type, c.Items, c.Entities, 20);
        MapObject& object = Shown(c.ObjectId);
        // Both hooks are called for each object, so the one that does not fit the running buff has
        // to stay silent too.
        Game::User->Buffs->OnProductionStart(object);
        Game::User->Buffs->OnFieldPlant(object, *Wheat());
        Frames(2);
        EXPECT_EQ(Boost(c.ObjectId) != nullptr, c.Boost) << c.Name;
        // The first two cases share the bakery, so one animation must be gone before the next case
        // looks; 200 frames are more than the 162 after which the test above finds it removed.
        Frames(200);
    }
}

} // namespace
