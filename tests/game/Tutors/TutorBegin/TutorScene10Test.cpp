// The mill of scene 10 stands finished as soon as it is built, and only the
// first building does; a scene freed before (a reload) leaves later
// buildings their time, and the furnace of scene 19 keeps its time.

#include "game/User/Map/MapFixture.h"

#include "Static/Shop/ShopItemEntity.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene10.h"
#include "Tutors/TutorBegin/TutorScene19.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class TutorScene10Test : public test::MapFixture {
protected:
    // Built from the shop with the rock's 100 s of building time.
    std::shared_ptr<UserMapObject> Build()
    {
        auto built = std::make_shared<UserMapObject>(-1, EntityOf(ROCK), &Farm());
        Farm().BuildMapObject(built, *ShopItemEntity::FakeShopItem(ROCK));
        return built;
    }

    // Steps without a scene: completing a scene plays nothing after it.
    TutorBegin Driver{-10};
};

TEST_F(TutorScene10Test, OnlyTheFirstBuildingOfTheRunningMillSceneSkipsItsBuildTime)
{
    struct Case {
        std::string Name;
        std::function<std::shared_ptr<TutorSceneBase>(TutorBegin&)> Scene;
        bool FreedFirst;
        std::vector<bool> UnderConstruction;
    };
    const std::vector<Case> cases = {
        {"mill scene", [](TutorBegin& driver) { return std::make_shared<TutorScene10>(driver); }, false, {false, true}},
        {"mill scene freed by a reload", [](TutorBegin& driver) { return std::make_shared<TutorScene10>(driver); }, true,
            {true}},
        {"furnace scene", [](TutorBegin& driver) { return std::make_shared<TutorScene19>(driver); }, false, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::shared_ptr<TutorSceneBase> scene = c.Scene(Driver);
        scene->Play();
        if (c.FreedFirst) {
            scene->Dispose().Done();
        }
        for (const bool underConstruction : c.UnderConstruction) {
            EXPECT_EQ(Build()->IsUnderConstruction(), underConstruction);
        }
        scene->Dispose().Done();
    }
}

} // namespace
