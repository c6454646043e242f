// The player opens the sample zoo against the development server: its
// aviaries in type order, only the next one to unlock with a state, and the
// camera on the lemur's, whose daily reward is due.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapTouchController.h"
#include "Map/MapZoo.h"
#include "Static/Zoo/ZooAnimalType.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class ZooRoadTest : public GameStartFixture {
protected:
    ZooRoadTest() : GameStartFixture("zoo-road") {}

    // Lets the camera's opening flight end.
    void Wait(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
        }
    }
};

TEST_F(ZooRoadTest, TheZooOpensOnTheAviaryWhoseDailyRewardIsDue)
{
    Load();
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserZoo()));
    auto* zoo = dynamic_cast<MapZoo*>(Game::Map());
    ASSERT_NE(zoo, nullptr);
    std::vector<int> types;
    for (const auto& aviary : zoo->zooAviaries) {
        types.push_back(aviary->zooAnimalType != nullptr ? aviary->zooAnimalType->Id : 0);
    }
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(zoo->zooAviaries[1]->State, MapObjectAviary::STATE_NONE) << "only the next aviary to unlock has a state";
    Wait(40);
    const MapObject* lemur = zoo->GetById(732);
    ASSERT_NE(lemur, nullptr);
    const IsoCell centre = zoo->ViewPort->CenterPoint();
    EXPECT_LE(std::abs(centre.x - lemur->Position().x), 4) << "the camera is over the lemur's aviary";
    EXPECT_LE(std::abs(centre.y - lemur->Position().y), 4);
    EXPECT_FLOAT_EQ(zoo->ViewPort->Zoom(), MapTouchController::ZOOM());
}

} // namespace
