// The plug's ways to the farm: entering the community taps its building or,
// while it is being built, shows it; the upgrade taps the animal upgrader or,
// while it is being built, points at it with the camera zoomed in; only a
// built upgrader of level 2 lets the player choose the animal before joining.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "game/GameLoopFixture.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAnimalUpgrader.h"
#include "Map/MapObjects/MapObjectCommunity.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/Racing/RacingPlugClip.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class RacingPlugWayTest : public test::ServiceSceneFixture {
protected:
    static constexpr int UPGRADER = 663;
    static constexpr int COMMUNITY = 664;
    static constexpr int ID = 80;
    static constexpr IsoCell CELL{26, 66};

    RacingPlugWayTest()
    {
        CatalogueFixture::Load({{"entity.json", R"({"decor": {
                "663": {"id": 663, "#id": "AnimalUpgrader", "lvls": {"1": {}, "2": {}}},
                "664": {"id": 664, "#id": "Community", "lvls": {"1": {}, "2": {}}}}})"}});
        Config().LEVEL_NEED_ANIMAL_UPGRADER = 10;
        Config().LEVEL_NEED_COMMUNITY = 10;
        Plug = RacingPlugClip::On(&engine::GameObject::Create("contentPlug"));
    }

    void PutBuilding(int entity, int level, bool building)
    {
        Put(ID, entity, CELL, R"({"l": )" + std::to_string(level) + "}");
        // The farm keeps the object of the same id from an earlier put: its state is set either way.
        Shown(ID).UserMapObject->State.SetValue(building ? UserMapObject::STATE_BUILD : UserMapObject::STATE_WORK);
        WindowsOpened().clear();
        PanelsOpened().clear();
    }
    static IsoViewPort& Camera() { return *Game::Map()->ViewPort; }
    static bool HandShown() { return TutorHand::CurrentOppenedHands() > 0; }

    RacingPlugClip* Plug = nullptr;
};

TEST_F(RacingPlugWayTest, EnteringTheCommunityTapsItsBuildingOrShowsTheOneBeingBuilt)
{
    PutBuilding(COMMUNITY, 2, false);
    Plug->OnEnterCommunityClick();
    EXPECT_EQ(WindowsOpened(), std::vector<std::string>{"CommunityWindow.Of(1)"});

    PutBuilding(COMMUNITY, 2, true);
    Camera().ZoomAndMove(1.0f, engine::Vector3{0, 0, 0}, 0.0f);
    Frames(2);
    const engine::Vector3 before = Camera().GetWorldPosition();
    Plug->OnEnterCommunityClick();
    Frames(60);
    EXPECT_TRUE(WindowsOpened().empty()) << "a building site opens nothing";
    EXPECT_NE(Camera().GetWorldPosition().x, before.x) << "the camera goes to the site";
}

TEST_F(RacingPlugWayTest, TheUpgradeTapsTheUpgraderOrPointsAtTheOneBeingBuilt)
{
    PutBuilding(UPGRADER, 1, false);
    Plug->OnUpgrade();
    EXPECT_EQ(PanelsOpened().size(), 1U) << "an unbought upgrader offers its purchase, as its own tap does";
    EXPECT_FALSE(HandShown());

    PutBuilding(UPGRADER, 1, true);
    Camera().ZoomAndMove(1.0f, engine::Vector3{0, 0, 0}, 0.0f);
    Frames(2);
    Plug->OnUpgrade();
    Frames(60);
    EXPECT_TRUE(PanelsOpened().empty());
    EXPECT_TRUE(HandShown()) << "the hand points at the site";
    EXPECT_FLOAT_EQ(Camera().Zoom(), 3.0f);
}

TEST_F(RacingPlugWayTest, OnlyABuiltSecondLevelUpgraderLetsThePlayerChooseTheAnimal)
{
    if (Game::User->GlobalRacing == nullptr) {
        Game::User->GlobalRacing = std::make_shared<UserGlobalRacing>();
    }
    struct Case {
        const char* Name;
        int Level;
        bool Building;
        // Joined at once with the first animal; otherwise the training base's choice comes first.
        bool JoinsAtOnce;
    };
    for (const Case c : {Case{"level 1", 1, false, true}, Case{"level 2 being built", 2, true, true}, Case{"level 2", 2, false, false}}) {
        SCOPED_TRACE(c.Name);
        PutBuilding(UPGRADER, c.Level, c.Building);
        const LogRecord log;
        Plug->OnChoose();
        Frames(5);
        // No race runs here, so the model refuses a join that is asked for.
        const auto warnings = log.Texts(engine::LogLevel::Warning);
        const bool asked = std::find(warnings.begin(), warnings.end(), "[RacingPlugClip] The race was not joined") != warnings.end();
        EXPECT_EQ(asked, c.JoinsAtOnce);
    }
}

} // namespace
