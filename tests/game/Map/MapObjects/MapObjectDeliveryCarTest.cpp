// The delivery car of the home farm and its gate: the trips out to the exit
// and back, stepped by the fake clock, also when the delivery's request is
// refused; the windows a tap opens by the delivery's state; and the gate
// that follows the delivery and the car.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Map/MapObjects/MapObjectDeliveryGate.h"
#include "Static/Items/Item.h"
#include "User/Delivery/UserDelivery.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using CarState = MapObjectDeliveryCar::State;

// Sends the farm's real delivery car on trips and watches what follows. A test sets the delivery's
// two times, its item or its offer, then calls the car the way the game would and steps frames
// until the trip is over. Results are read from the car's state and position, the windows opened
// and the animations played. The car and the delivery are reached through globals, so the helpers
// are static and each test starts by putting both into the situation it needs. The gate test reads
// the same delivery and car but never lets the car really drive.
class MapObjectDeliveryCarTest : public test::ServiceSceneFixture {
protected:
    static constexpr int GATE_ENTITY = 650;
    static constexpr int GATE_ID = 70;
    static constexpr IsoCell EXIT{14, 70};

    MapObjectDeliveryCarTest()
    {
        // The gate is the only object the tests put on the map themselves, so its entity has to be
        // in the catalogue before Put is called with 650.
        CatalogueFixture::Load({{"entity.json", R"({"decor": {"650": {"id": 650, "#id": "delivery_3", "lvls": {"1": {}}}}})"}});
        Game::User->Delivery = std::make_shared<UserDelivery>(*Game::User);
        AddArt("Panels/ItemBubble", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); });
        RecordPlays(Car());
    }
    // The delivery hangs on the global user, so it is dropped here and does not stay behind for
    // whatever runs next.
    ~MapObjectDeliveryCarTest() override { Game::User->Delivery.reset(); }

    static MapObjectDeliveryCar& Car()
    {
        MapObjectDeliveryCar* car = Home().DeliveryCar.Get();
        // A fatal assertion returns without a value and cannot be used in a function that returns
        // a reference, so the message is printed by an EXPECT before the dereference.
        EXPECT_NE(car, nullptr) << "the farm has no delivery car";
        return *car;
    }
    static UserDelivery& Delivery() { return *Game::User->Delivery; }
    // The test farm has no roads: the car drives over any ground, or nowhere,
    // and leaves by a cell near its stand.
    static void RoadsOpen(bool open)
    {
        Car().AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand};
        // Only the first exit is replaced; the second keeps the path to the right exit. A near
        // cell keeps the round trip within the frames that Drive steps.
        Car().TO_POSITION().front() = EXIT;
        // The flag is captured by value because the function is called on later frames, long after
        // RoadsOpen has returned.
        Car().MovableLogic()->CanMoveFunction = [open](const IsoObject&, IsoCell, IsoCell, bool) { return open; };
    }
    // Both times are absolute and counted from the fake clock, so 0 puts the end at this very
    // second, which the car and the gate treat as over.
    static void SearchRuns(std::int64_t seconds) { Delivery().TimeEnd = GameTime::Now() + seconds; }
    static void DriverRests(std::int64_t seconds) { Delivery().TimeRest = GameTime::Now() + seconds; }
    static std::shared_ptr<Item> Wheat() { return Game::Static->Items->Get(WHEAT); }
    // The default has to cover the way out and the way back, since the tests expect the car on its
    // stand afterwards. A smaller number stops the clock in the middle of a trip.
    void Drive(int frames = 600) { Frames(frames); }
};

TEST_F(MapObjectDeliveryCarTest, TheHomeFarmMakesTheCarAtItsStandWithALocalModel)
{
    EXPECT_EQ(Car().GetGameObject().Name(), "MapObjectDeliveryCar");
    EXPECT_EQ(Car().Position(), MapObjectDeliveryCar::POSITION);
    EXPECT_EQ(Car().Size, MapObjectDeliveryCar::SIZE);
    EXPECT_FALSE(Car().IsRepresentInMatrix());
    ASSERT_NE(Car().UserMapObject, nullptr);
    EXPECT_EQ(Car().UserMapObject->Entity->ModelId, "DeliveryCar");
    // Read before any call of RoadsOpen, which overwrites the first of these cells.
    EXPECT_EQ(Car().TO_POSITION(), (std::vector<IsoCell>{MapHome::LEFT_EXIT, MapHome::GetRightExitPath()}));
    EXPECT_EQ(Car().MovableLogic()->Speed, MapObjectDeliveryCar::SPEED);
    EXPECT_EQ(Farm()[INT_MAX], nullptr) << "the car is no object of the saved map";
}

TEST_F(MapObjectDeliveryCarTest, ARefusedSearchStillBringsTheCarHomeAndItsTapsWorkAgain)
{
    RoadsOpen(true);
    Car().Find(*Wheat());
    // No frame has been stepped yet: Find itself starts the trip, and the refused request does not
    // take it back.
    EXPECT_EQ(Car().CurrentState, CarState::MOVE);
    EXPECT_FALSE(Car().AtHome());
    Car().OnClick();
    EXPECT_TRUE(WindowsOpened().empty()) << "a tap while the car drives does nothing";

    Drive();
    EXPECT_EQ(Car().Position(), MapObjectDeliveryCar::POSITION) << "the search time is over: the model refused at once";
    EXPECT_EQ(Car().CurrentState, CarState::HOME_OPEN);

    Car().OnClick();
    EXPECT_EQ(WindowsOpened(), std::vector<std::string>{"DeliveryChooseWindow"});
}

// The counterpart of the refused search: the promise is rejected at once and the car still makes
// its round, but it arrives as HOME_CLOSE where a trip begun by Find arrives as HOME_OPEN.
TEST_F(MapObjectDeliveryCarTest, ACancelWithNothingToCancelDrivesOutAndComesHomeClosed)
{
    RoadsOpen(true);
    engine::Promise<void> cancel = Car().Remove();
    EXPECT_TRUE(cancel.IsRejected()) << "no delivery item: the model refuses";
    EXPECT_EQ(Car().CurrentState, CarState::MOVE);
    Drive();
    EXPECT_EQ(Car().Position(), MapObjectDeliveryCar::POSITION);
    EXPECT_EQ(Car().CurrentState, CarState::HOME_CLOSE);
    EXPECT_FALSE(Car().discard);
}

TEST_F(MapObjectDeliveryCarTest, ACancelRefusedWhileDrivingMarksTheNextArrivalClosed)
{
    RoadsOpen(true);
    // With an item set, the refusal below can only come from the drive and not from a delivery
    // that has nothing to cancel.
    Delivery().DeliveryItem = Wheat();
    Car().Find(*Wheat());
    Drive(5);
    ASSERT_EQ(Car().CurrentState, CarState::MOVE);
    EXPECT_TRUE(Car().Remove().IsRejected()) << "the car is on the road";
    // The mark outlives the refused call. This trip was begun by Find and would end as HOME_OPEN;
    // the mark turns the arrival into HOME_CLOSE and is used up by it.
    EXPECT_TRUE(Car().discard);
    Drive();
    EXPECT_EQ(Car().CurrentState, CarState::HOME_CLOSE);
    EXPECT_FALSE(Car().discard);
}

TEST_F(MapObjectDeliveryCarTest, ATripWithoutARoadParksTheCarAtItsStand)
{
    RoadsOpen(false);
    Car().Find(*Wheat());
    Drive(60);
    EXPECT_EQ(Car().Position(), MapObjectDeliveryCar::POSITION);
    EXPECT_TRUE(Car().AtHome());
}

TEST_F(MapObjectDeliveryCarTest, ATapOpensTheWindowOfTheDeliverysState)
{
    // Rest comes before search here, while the gate's cases further down list search first.
    struct Case {
        std::int64_t Rest;
        std::int64_t Search;
        bool Offered;
        std::string Window;
    };
    // The rows show which condition wins. The first has all three set and the rest decides;
    // without the rest an offer decides; without an offer a running search asks for an item, and
    // with nothing running the plain choice opens.
    const std::vector<Case> cases = {
        {60, 60, true, "DeliveryRestWindow"},
        {0, 60, true, "DeliveryChooseResultWindow"},
        {0, 0, false, "DeliveryChooseWindow"},
        {0, 60, false, "DeliveryChooseItemWindow"},
    };
    for (const Case& c : cases) {
        // The list gathers windows over the whole test, so it is emptied for each case to compare
        // exactly one name.
        WindowsOpened().clear();
        DriverRests(c.Rest);
        SearchRuns(c.Search);
        Delivery().Offered.reset();
        if (c.Offered) {
            // A default offer is enough, since the window depends on there being one and not on
            // what it holds.
            Delivery().Offered.emplace();
        }
        Car().OnClick();
        EXPECT_EQ(WindowsOpened(), std::vector<std::string>{c.Window}) << c.Window;
    }
}

TEST_F(MapObjectDeliveryCarTest, GoodsWaitingOpenTheBackWithABubbleAndATapTakesThem)
{
    Delivery().DeliveryItem = Wheat();
    Delivery().BoughtCount = 6;
    Car().SetState(CarState::HOME_OPEN);
    Frames(3);
    ASSERT_TRUE(Car().alarmPanel.IsAlive()) << "the goods bubble";

    // The stock is taken before the tap, so the check is on the gain of 6 and does not depend on
    // what the fixture starts with.
    const int wheat = HeldWheat();
    Car().OnClick();
    EXPECT_EQ(HeldWheat(), wheat + 6);
    EXPECT_FALSE(Car().alarmPanel.IsAlive());
    EXPECT_EQ(Delivery().BoughtCount, 0);
    EXPECT_EQ(Car().CurrentState, CarState::HOME_OPEN) << "the back closes, the state stays";
    EXPECT_TRUE(WindowsOpened().empty());
}

TEST_F(MapObjectDeliveryCarTest, ATapWhileTheLastRequestRunsIsRepeatedWhenItEnds)
{
    engine::Promise<void> request;
    // The promise stays pending until the test resolves it, which keeps the delivery locked during
    // the tap.
    Delivery().SetLockByRequest(request);
    SearchRuns(60);
    Car().OnClick();
    EXPECT_TRUE(WindowsOpened().empty());
    // There is no second OnClick: the window seen two frames later comes from the tap made under
    // the lock. With 60 seconds of search and no offer it is the item choice.
    request.Resolve();
    Frames(2);
    EXPECT_EQ(WindowsOpened(), std::vector<std::string>{"DeliveryChooseItemWindow"});
}

TEST_F(MapObjectDeliveryCarTest, BelowTheDeliveryLevelTheCarIsInvisibleAndIgnoresTaps)
{
    Config().LEVEL_NEED_DELIVERY = 15;
    Car().UpdateByUserMapObject(Car().UserMapObject, true, false);
    EXPECT_EQ(Car().Alpha(), 0.0f);
    EXPECT_FALSE(Car().IsTouchAvailable());

    // The limit is inclusive: level 15 meets a need of 15. The update is called again because the
    // test changes only the numbers and then asks for the new look.
    SetPlayerLevel(15);
    Car().UpdateByUserMapObject(Car().UserMapObject, true, false);
    EXPECT_EQ(Car().Alpha(), 1.0f);
    EXPECT_TRUE(Car().IsTouchAvailable());
}

TEST_F(MapObjectDeliveryCarTest, TheGateOpensWhileADeliveryRunsOrTheCarDrivesAndClosesWithinASecond)
{
    Put(GATE_ID, GATE_ENTITY, {18, 74});
    auto& gate = ShownAs<MapObjectDeliveryGate>(GATE_ID);
    EXPECT_EQ(gate.SceneClass, "MapObjectDeliveryGate");
    // The recorder has to be in place before the first update, or the opening "close" would be
    // missed.
    test::PlayRecorder& plays = RecordPlays(gate);
    gate.OnUpdate();
    EXPECT_EQ(plays.Played, std::vector<std::string>{"close"}) << "the first check always plays";

    struct Case {
        std::int64_t Search;
        std::int64_t Rest;
        bool CarDrives;
        int State;
    };
    // The gate is open when a search runs without a rest, or whenever the car drives. So 60 s of
    // search with 30 s of rest closes it, while a driving car keeps it open through the same rest.
    const std::vector<Case> cases = {
        {60, 0, false, MapObjectDeliveryGate::OPEN},
        {60, 30, false, MapObjectDeliveryGate::CLOSE},
        {0, 0, true, MapObjectDeliveryGate::OPEN},
        {0, 30, true, MapObjectDeliveryGate::OPEN},
        {0, 0, false, MapObjectDeliveryGate::CLOSE},
    };
    for (const Case& c : cases) {
        SearchRuns(c.Search);
        DriverRests(c.Rest);
        // The field is written directly, so the gate sees a driving car that stays on its stand
        // and cannot arrive in the middle of a case.
        Car().CurrentState = c.CarDrives ? CarState::MOVE : CarState::HOME_CLOSE;
        Later(1);
        EXPECT_EQ(gate.State(), c.State) << c.Search << " s search, " << c.Rest << " s rest, driving " << c.CarDrives;
    }
    // Five plays for the first check and five cases: the third and fourth cases are both open, and
    // an unchanged state plays nothing.
    EXPECT_EQ(plays.Played, (std::vector<std::string>{"close", "open", "close", "open", "close"}));
}

} // namespace
