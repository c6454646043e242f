// The grill bar tutorial on the farm, started through the controller. With
// the grill bar only in the store the shop opens at it and the step waits
// until a grill bar with its server id stands on the farm; the hand stays
// until the tap, and the grill bar window's cook is hidden under the line and
// back after it. A tutorial ended before the tap leaves no hand behind.

#include "game/Tutors/TutorFarmFixture.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Map/MapObjects/MapObjectGrillBar.h"
#include "Static/Entities/Entities.h"
#include "Tutors/Estate2/GrillBarTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/GrillBar/GrillBarWindow.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "User/Map/UserMapObjectFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int GRILL_BAR = 140;
constexpr int GRILL_BAR_SERVER_ID = 77;
// A placed object the server has not confirmed yet.
constexpr int UNCONFIRMED_ID = -1;

class GrillBarTutorTest : public test::TutorFarmFixture {
protected:
    GrillBarTutorTest()
    {
        UseCatalogue(R"({"grillbar": {"140": {"id": 140, "#id": "grillbar", "lvls": {"1": {}}}}})");
        engine::Resources::Register("Windows/ShopScreen", windowstest::WindowBuilder);
        engine::Resources::Register("Windows/GrillBarWindow", [](engine::GameObject& root) {
            windowstest::WindowBuilder(root);
            engine::RectTransform::Ensure(engine::GameObject::Create("povar", &root));
        });
        LoadFarm(R"({"map":[]})");
    }

    // A grill bar shown on the farm as the map shows every object that comes.
    static std::shared_ptr<UserMapObject> Place(int id)
    {
        auto model = Game::Map()->UserMap().Factory().OfEntity(id, Game::Static->Entities->Get(GRILL_BAR));
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(model));
        return model;
    }
    std::shared_ptr<GrillBarTutor> Start()
    {
        auto tutor = std::make_shared<GrillBarTutor>();
        Tutor().AddTutorAndStart(tutor);
        Frames(100);
        return tutor;
    }
    DialogueWindow* Line() const { return Windows->GetOpenWindow<DialogueWindow>(); }
    void CloseLine()
    {
        Frames(40);
        ASSERT_NE(Line(), nullptr);
        Line()->btnContinue->OnClick().OnNext(engine::Unit{});
        Frames(5);
    }
    static bool CookShown(const GrillBarWindow& window) { return window.povar && window.povar->ActiveSelf(); }
};

TEST_F(GrillBarTutorTest, IsDueWithAGrillBarOnTheFarmOrInTheStoreUntilShown)
{
    EXPECT_FALSE(GrillBarTutor::NeedTutor()) << "no grill bar anywhere";
    Game::User->Store->AddEntities(GRILL_BAR, 1);
    EXPECT_TRUE(GrillBarTutor::NeedTutor()) << "in the store";
    Game::User->Store->RemoveEntity(GRILL_BAR);
    ASSERT_FALSE(GrillBarTutor::NeedTutor());
    Place(GRILL_BAR_SERVER_ID);
    EXPECT_TRUE(GrillBarTutor::NeedTutor()) << "on the farm";
    Settings().SetInt(GrillBarTutor::TUTOR_KEY, 1);
    EXPECT_FALSE(GrillBarTutor::NeedTutor()) << "already shown";
}

TEST_F(GrillBarTutorTest, OnlyInTheStoreTheShopOpensAtItAndTheStepWaitsForTheConfirmedGrillBar)
{
    Game::User->Store->AddEntities(GRILL_BAR, 1);
    ASSERT_TRUE(GrillBarTutor::NeedTutor());
    auto tutor = Start();
    EXPECT_NE(Windows->GetOpenWindow<::ShopScreen>(), nullptr) << "the shop opens at the grill bar";
    Windows->CloseAllScreens();

    const std::shared_ptr<UserMapObject> placed = Place(UNCONFIRMED_ID);
    Frames(20);
    ASSERT_NE(GrillBarTutor::GrillBar(), nullptr);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0) << "the grill bar has no server id yet";

    placed->Id = GRILL_BAR_SERVER_ID;
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(placed));
    Frames(20);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1) << "a hand on the grill bar until it is tapped";
    EXPECT_EQ(Line(), nullptr);

    GrillBarTutor::GrillBar()->OnClick();
    Frames(5);
    GrillBarWindow* window = Windows->GetOpenWindow<GrillBarWindow>();
    ASSERT_NE(window, nullptr) << "the tap goes on to the grill bar, which opens its window";
    ASSERT_NE(Line(), nullptr);
    EXPECT_FALSE(CookShown(*window)) << "the cook is hidden under the line";
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);

    CloseLine();
    EXPECT_TRUE(CookShown(*window));
    EXPECT_TRUE(tutor->IsDisposed());
    EXPECT_EQ(Settings().GetInt(GrillBarTutor::TUTOR_KEY), 1);
}

TEST_F(GrillBarTutorTest, OnTheFarmNoShopOpensAndATutorialEndedBeforeTheTapTakesItsHandAway)
{
    Place(GRILL_BAR_SERVER_ID);
    ASSERT_TRUE(GrillBarTutor::NeedTutor());
    auto tutor = Start();
    EXPECT_EQ(Windows->GetOpenWindow<::ShopScreen>(), nullptr) << "a grill bar on the farm needs no shop";
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1);

    tutor->Dispose(false);
    Frames(5);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    EXPECT_EQ(Settings().GetInt(GrillBarTutor::TUTOR_KEY), 0) << "it comes again at the next start check";
    EXPECT_TRUE(GrillBarTutor::NeedTutor());
}

} // namespace
