// The player opens the sample zoo and the sample second estate against the
// development server: the zoo's aviaries in type order with the camera on the
// lemur's, whose daily reward is due; the second estate furnished from its
// data file, the camera on its hall's region point, the maid on her cell.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapEstate2.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Map/MapTouchController.h"
#include "Map/MapZoo.h"
#include "Static/Zoo/ZooAnimalType.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class ZooAndEstateRoadTest : public GameStartFixture {
protected:
    static constexpr int SAMPLE_ESTATE2 = 4000;

    ZooAndEstateRoadTest() : GameStartFixture("zoo-and-estate") {}

    bool Settle(engine::Promise<void> travel)
    {
        std::optional<bool> resolved;
        travel.Done([&resolved] { resolved = true; }, [&resolved](const std::exception_ptr&) { resolved = false; });
        EXPECT_TRUE(RunUntil([&] { return resolved.has_value(); }));
        return resolved.value_or(false);
    }
    void Load()
    {
        engine::SceneManager::LoadScene(std::string(GameScenes::START));
        ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    }
    // Lets the camera's opening flight end.
    void Wait(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
        }
    }
};

TEST_F(ZooAndEstateRoadTest, TheZooOpensOnTheAviaryWhoseDailyRewardIsDue)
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

TEST_F(ZooAndEstateRoadTest, TheSecondEstateIsFurnishedAndOpensOnItsHall)
{
    Load();
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserEstate(nullptr, SAMPLE_ESTATE2)));
    auto* estate = dynamic_cast<MapEstate2*>(Game::Map());
    ASSERT_NE(estate, nullptr);
    for (int id : {750, 751, 752, 753}) {
        EXPECT_NE(dynamic_cast<MapObjectEstate*>(estate->GetById(id)), nullptr) << id;
    }
    EXPECT_FLOAT_EQ(estate->ViewPort->Zoom(), 2.5f);
    EXPECT_EQ(estate->ViewPort->CenterPoint(), (IsoCell{8, 8})) << "the hall's region point names its camera cell";
    EXPECT_TRUE(estate->GetById(753)->IsShowed()) << "the own estate shows its maid";
}

} // namespace
