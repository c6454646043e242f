// The restorer's arrival on the farm with his hidden car, started through the
// controller: the car is shown at the farm's edge and drives off; a drive
// that finds no road ends the tutorial unsaved and its cut scene, so the next
// start check tries again.

#include "game/Tutors/TutorMapFixture.h"

#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/EstateRestorerCar.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorer.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/Estate2/RestorerTutor.h"
#include "Tutors/Estate2/RestorerTutorStep1.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstateRestorer.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RestorerTutorTest : public test::TutorMapFixture<> {
protected:
    RestorerTutorTest()
    {
        Game::Static->Settings = std::make_shared<Settings>();
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        const ServerEstateRestorer record;
        Game::User->UserEstate2Data->UserEstateRestorer->Update(&record);
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }

    static bool InCutscene()
    {
        auto* deferreds = Game::Map()->GetMapComponent<MapDeferredsComponent>();
        return deferreds != nullptr && deferreds->HasCutSceneKey(RestorerTutor::TUTOR_KEY);
    }
};

TEST_F(RestorerTutorTest, ACarThatFindsNoRoadEndsTheTutorialUnsavedAndOutOfItsCutScene)
{
    ASSERT_TRUE(Home().EstateRestorerCar);
    EXPECT_FALSE(Home().EstateRestorerCar->IsShowed()) << "hidden until the tutorial has run";
    EXPECT_TRUE(RestorerTutor::NeedTutor());
    // Walled in at its parking cell: no road leads there.
    Home().EstateRestorerCar->DefaultPosition = {-50, -50};
    auto tutor = std::make_shared<RestorerTutor>();
    Tutor->AddTutorAndStart(tutor);
    Frames(40);
    EXPECT_TRUE(Home().EstateRestorerCar->IsShowed()) << "the car comes in from the farm's edge";
    Frames(400);
    EXPECT_TRUE(tutor->IsDisposed());
    EXPECT_FALSE(Tutor->TutorsHasType<RestorerTutor>());
    EXPECT_EQ(Game::User->Settings->GetInt(RestorerTutor::TUTOR_KEY), 0);
    EXPECT_FALSE(RestorerTutor::WasTutor());
    Frames(2);
    EXPECT_FALSE(InCutscene());
}

} // namespace
