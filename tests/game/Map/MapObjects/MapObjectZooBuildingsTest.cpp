// The zoo buildings on the farm scene: the bus's still variant under
// simplified animations, the gate locked while the first meta event runs, the
// gate's single tutorial hand, and the incubator's choice of window.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/MapObjects/MapObjectZooCar.h"
#include "Map/MapObjects/MapObjectZooEntrance.h"
#include "Map/MapObjects/MapObjectZooIncubator.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MapObjectZooBuildingsTest : public test::ServiceSceneFixture {
protected:
    static constexpr int CAR = 900;
    static constexpr int GATE = 901;
    static constexpr int INCUBATOR = 902;
    static constexpr int ID = 80;
    static constexpr IsoCell CELL{26, 66};

    MapObjectZooBuildingsTest()
    {
        CatalogueFixture::Load({{"entity.json", R"({"decor": {
            "900": {"id": 900, "#id": "zoo_car", "lvls": {"1": {}}},
            "901": {"id": 901, "#id": "zoo_enterance", "lvls": {"1": {}}},
            "902": {"id": 902, "#id": "zoo_incubator", "lvls": {"1": {}}}}})"}});
        // Both variants start hidden, so an active "idle" in the test means that the car itself
        // switched it on.
        AddArt("Entities/object_zoo_car", [](engine::GameObject& root) {
            engine::GameObject::Create(MapObjectZooCar::WORK_GAME_OBJECT, &root).SetActive(false);
            engine::GameObject::Create(MapObjectZooCar::IDLE_GAME_OBJECT, &root).SetActive(false);
        });
    }
    // These are global settings. The container is cleared in the destructor's body, while _host is
    // still alive, so it never points to a destroyed runner.
    ~MapObjectZooBuildingsTest() override
    {
        Game::IsSimpleProductions = false;
        Utils::setMainContainer(nullptr);
    }

    // Runs the timed waits.
    void UseHost() { Utils::setMainContainer(&_host); }

    // Takes no part until UseHost makes it the main container; a test that relies on a timed wait
    // has to call that first.
    engine::RoutineRunner _host{_application};
};

TEST_F(MapObjectZooBuildingsTest, UnderSimplifiedAnimationsTheBusShowsItsStillVariantAndLosesTheOther)
{
    // Set before the car is placed, so the car is built under the setting instead of being
    // switched over later.
    Game::IsSimpleProductions = true;
    Put(ID, CAR, CELL);
    auto& car = ShownAs<MapObjectZooCar>(ID);
    Frames(2);
    ASSERT_NE(car.Content(), nullptr);
    ASSERT_NE(car.Content()->Find("idle"), nullptr);
    EXPECT_TRUE(car.Content()->Find("idle")->ActiveSelf());
    EXPECT_EQ(car.Content()->Find("work"), nullptr) << "the animated variant is gone for good";

    car.OnClick();
    Frames(2);
    EXPECT_EQ(Features->Trips, (std::vector<std::string>{"zoo of me"}));
}

// Meta1Flow stays on for both taps and only Meta1Running changes, so the second tap shows that the
// running event alone holds the gate shut.
TEST_F(MapObjectZooBuildingsTest, WhileTheFirstMetaEventRunsTheOwnGateOpensTheZooLock)
{
    Put(ID, GATE, CELL);
    auto& gate = ShownAs<MapObjectZooEntrance>(ID);
    EXPECT_FLOAT_EQ(gate.AdditionalZIndex(), -0.49f);
    Features->Meta1Flow = true;
    Features->Meta1Running = true;
    gate.OnClick();
    Frames(2);
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"ZooLockWindow.Of"}));
    EXPECT_TRUE(Features->Trips.empty()) << "the zoo is open, yet locked by the event";

    Features->Meta1Running = false;
    gate.OnClick();
    Frames(2);
    EXPECT_EQ(Features->Trips, (std::vector<std::string>{"zoo of me"}));
}

TEST_F(MapObjectZooBuildingsTest, TwoHandsAskedForBeforeTheFirstIsReadyMakeOneAndATimedHandCloses)
{
    UseHost();
    Put(ID, GATE, CELL);
    auto& gate = ShownAs<MapObjectZooEntrance>(ID);
    // The first request carries the one-second limit and the second has none. The hand must still
    // close, so the later call may not cancel the limit of the one under way.
    gate.CreateTutorHand(1.0f);
    gate.CreateTutorHand();
    // Each request for a hand leaves a promise here, so one entry means that the second call
    // stopped before asking.
    ASSERT_EQ(Features->Hands.size(), 1u);

    auto& hand = engine::GameObject::Create("TutorHand");
    // The two checks that follow run without a frame in between: the gate takes the hand and
    // clears its loading flag as soon as the promise resolves.
    Features->Hands.front().Resolve(engine::Handle<engine::GameObject>(&hand));
    EXPECT_EQ(gate.tutorHand.Get(), &hand);
    EXPECT_FALSE(gate.tutorHandLoading);
    // Enough frames for the one-second wait to run out.
    Frames(75);
    EXPECT_FALSE(gate.tutorHand.IsAlive()) << "closed after its second";
}

// The same incubator is tapped twice. With nothing being raised it offers the choice; with 30 left
// and animal 4 it opens that animal's window, and the list keeps the order of the taps.
TEST_F(MapObjectZooBuildingsTest, TheIncubatorOpensTheAnimalUnderWayElseTheChoice)
{
    Put(ID, INCUBATOR, CELL);
    auto& incubator = ShownAs<MapObjectZooIncubator>(ID);
    incubator.OnClick();
    Features->RaisingLeft = 30;
    Features->RaisedAnimal = 4;
    incubator.OnClick();
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"ZooIncubatorChoiceWindow.Of", "ZooIncubatorWindow.Of(4)"}));
}

} // namespace
