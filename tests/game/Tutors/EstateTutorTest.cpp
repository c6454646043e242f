// The estate welcome on the home farm, started through the controller: the
// couple beside the estate building while the player's character is hidden,
// kept out of the map's id index; the first camera move that ends the 1.1 s
// race after its 1 s; the hand over the estate and "est_t" 3 at the end; and
// a farm without the estate building, whose scene still ends.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectNPCClotheComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Tutors/EstateTutor.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/RoutineRunner.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

class EstateTutorTest : public test::ProductionSceneFixture {
protected:
    static constexpr int ESTATE_ID = 17;
    static constexpr IsoCell ESTATE_CELL{40, 60};

    EstateTutorTest()
    {
        Utils::setMainContainer(&_host);
        Game::User->Settings = std::make_shared<UserSettings>();
        CatalogueFixture::Load({{"entity.json", R"({"decor": {"250": {"id": 250, "#id": "pomestie", "lvls": {"1": {}}}}})"}});
    }
    ~EstateTutorTest() override { Utils::setMainContainer(nullptr); }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    static bool InScene()
    {
        const auto* deferreds = Game::Map()->GetMapComponent<MapDeferredsComponent>();
        return deferreds != nullptr && deferreds->HasCutSceneKey(EstateTutor::CUT_SCENE_NAME);
    }
    static bool PlayerShown()
    {
        MapObjectPersComponent* player = Game::Map()->PlayerComponent();
        return player != nullptr && player->MapObject->GetGameObject().ActiveSelf();
    }
    static int EstateStep() { return Game::User->Settings->EstateTutor(); }
    // Past the wait for the windows: the couple is on the farm.
    std::shared_ptr<EstateTutor> Started()
    {
        auto tutor = std::make_shared<EstateTutor>();
        Controller.AddTutorAndStart(tutor);
        Seconds(0.55f);
        return tutor;
    }

    engine::RoutineRunner _host{_application};
    TutorController Controller;
};

TEST_F(EstateTutorTest, TheCoupleStandsBesideTheEstateWhileThePlayerIsHiddenAndLeavesNoIdBehind)
{
    SetFarm(R"({"map":[[17,250,40,60,0]]})");
    Frames(3);
    ASSERT_TRUE(PlayerShown());
    const std::shared_ptr<EstateTutor> tutor = Started();
    ASSERT_NE(tutor->Guy.Get(), nullptr);
    ASSERT_NE(tutor->Girl.Get(), nullptr);
    EXPECT_EQ(tutor->Guy->Position(), (IsoCell{ESTATE_CELL.x - 5, ESTATE_CELL.y - 2}));
    EXPECT_EQ(tutor->Girl->Position(), (IsoCell{ESTATE_CELL.x - 5, ESTATE_CELL.y - 3}));
    EXPECT_EQ(tutor->Girl->GetMapComponent<MapObjectNPCClotheComponent>()->Sex, "girl");
    EXPECT_FALSE(PlayerShown());
    EXPECT_TRUE(InScene());
    EXPECT_EQ(Farm().GetMapObjectById(std::numeric_limits<std::int32_t>::max()), nullptr)
        << "the staged characters' shared id stays out of the player map";
    EXPECT_EQ(Game::Map()->GetById(ESTATE_ID), tutor->Estate.Get());
    EXPECT_TRUE(Controller.TutorsHasType<EstateTutor>());
}

TEST_F(EstateTutorTest, TheFirstCameraMoveEndsTheRaceAfterItsSecondAndTheWelcomeEndsOverTheEstate)
{
    SetFarm(R"({"map":[[17,250,40,60,0]]})");
    Frames(3);
    const std::shared_ptr<EstateTutor> tutor = Started();
    // Without a window controller the lines pass at once: the couple leaves
    // as soon as the race is over.
    Seconds(0.9f);
    EXPECT_NE(tutor->Guy.Get(), nullptr) << "the camera is still moving";
    Seconds(0.1f);
    EXPECT_EQ(tutor->Guy.Get(), nullptr) << "the 1 s move ended the race before the 1.1 s wait";
    EXPECT_TRUE(PlayerShown());
    EXPECT_EQ(EstateStep(), 0) << "not before the camera is over the estate";

    Seconds(1.1f);
    EXPECT_EQ(EstateStep(), EstateTutor::SHOWN);
    EXPECT_GT(TutorHand::CurrentOppenedHands(), 0) << "the hand stays over the estate";
    Frames(2);
    EXPECT_FALSE(InScene());
    EXPECT_TRUE(Controller.TutorsHasType<EstateTutor>()) << "it stays listed until the game restarts";
}

TEST_F(EstateTutorTest, WithoutTheEstateBuildingNothingIsStagedNothingIsSavedAndTheSceneEnds)
{
    Frames(3);
    const std::shared_ptr<EstateTutor> tutor = Started();
    Frames(3);
    EXPECT_EQ(tutor->Guy.Get(), nullptr);
    EXPECT_TRUE(PlayerShown());
    EXPECT_FALSE(InScene());
    EXPECT_EQ(EstateStep(), 0);
}

} // namespace
