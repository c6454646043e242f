// The item sources of the where-to-get hints on a loaded farm with a railway
// station: which items the train may bring, the hand over a station whose
// train takes no orders, the camera on a station that does, and the refusals
// where the farm or the windows lack the target.

#include "game/Map/MapSceneFixture.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Tutors/TutorHand.h"
#include "UI/Hints/ItemSourceActions.h"
#include "UI/Hints/ItemWhereCanGetHintBubble.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Builds its own entity table with just a bench and a railway station, so the expected outcome of
// each lookup is known. The rows of a farm are given by each test.
class ItemSourceActionsTest : public test::MapSceneFixture {
protected:
    // STATION is the entity's id in entity.json, STATION_OBJECT the id of the object standing on
    // the farm. In the row [2,300,30,60,0] they are the 2 and the 300.
    static constexpr int STATION = 300;
    static constexpr int STATION_OBJECT = 2;

    ItemSourceActionsTest()
    {
        MapFixture::Load({{"entity.json", R"({"decor": {
                "100": {"id": 100, "#id": "bench", "lvls": {"1": {}}},
                "300": {"id": 300, "#id": "RailwayStation", "lvls": {"1": {}}}}})"}});
    }
    // The train orders and the last hand are reached through globals and outlive the fixture. The
    // hand is destroyed at once, so the next test doesn't find it through LastHand.
    ~ItemSourceActionsTest() override
    {
        Game::User->TrainOrders.reset();
        if (TutorHand* hand = ItemWhereCanGetHintBubble::LastHand()) {
            engine::Object::DestroyImmediate(&hand->GetGameObject());
        }
    }

    void ShowFarm(const char* rows)
    {
        SetFarm(rows);
        ASSERT_TRUE(Load(Farm()));
        Frames(2);
    }
    static std::shared_ptr<Item> ItemTakenTo(std::vector<int> entities)
    {
        auto item = std::make_shared<Item>();
        item->ModelId = "Milk";
        item->CanTakeOn = std::move(entities);
        return item;
    }
    // The hand counts as lying over an object when it hangs directly under that object in the
    // scene tree. Without a hand the answer is false, and the null check has to come first.
    static bool HandOver(const MapObject& object)
    {
        const TutorHand* hand = ItemWhereCanGetHintBubble::LastHand();
        return hand != nullptr && &hand->GetTransform().Parent()->GetGameObject() == &object.GetGameObject();
    }

    ItemSourceActions Actions;
};

TEST_F(ItemSourceActionsTest, TheTrainMayBringAnItemTakenToTheRailwayStation)
{
    ASSERT_NE(Actions.RailwayStation(), nullptr);
    EXPECT_EQ(Actions.RailwayStation()->Id, STATION);
    EXPECT_TRUE(Actions.CanGetByTrain(*ItemTakenTo({100, STATION})));
    EXPECT_FALSE(Actions.CanGetByTrain(*ItemTakenTo({100})));
    // 100 is known but is no station, while 999 isn't in the entity table at all; an id that can't
    // be found has to count as a no.
    EXPECT_FALSE(Actions.CanGetByTrain(*ItemTakenTo({999})));
    Item plain;
    EXPECT_FALSE(Actions.CanGetByTrain(plain)) << "taken nowhere";
    EXPECT_EQ(Actions.FindProducer(plain), nullptr) << "no contract makes it";
}

TEST_F(ItemSourceActionsTest, AStationWhoseTrainTakesNoOrdersGetsTheHandAndOneThatDoesGetsTheCamera)
{
    ShowFarm(R"({"map":[[1,100,20,66,0],[2,300,30,60,0]]})");
    MapObject& station = Shown(STATION_OBJECT);
    const auto milk = ItemTakenTo({STATION});

    IsoViewPort* view = Game::Map()->ViewPort.Get();
    // A move of duration 0, finished at once by Done, gives the centre that the camera should
    // reach later. The zoom is the same one the actions use, so the two centres can be compared.
    view->ZoomAndMove(ItemSourceActions::CAMERA_ZOOM, station.WorldPosition(), 0.0f).Done();
    const auto atStation = view->CameraBounds.center;
    auto lookAway = [&] { view->ZoomAndMove(ItemSourceActions::CAMERA_ZOOM, Shown(1).WorldPosition(), 0.0f).Done(); };
    lookAway();
    ASSERT_GT(std::abs(view->CameraBounds.center.x - atStation.x), 1e-2f) << "the bench lies apart from the station";

    // No train yet: the time to its end counts as 0.
    Actions.ShowRailwayStation(*milk);
    EXPECT_TRUE(HandOver(station));
    Frames(20);
    EXPECT_NEAR(view->CameraBounds.center.x, atStation.x, 1e-3f) << "the camera went to the station";

    // The first hand has to be gone before the second half, or the check for no hand below would
    // find this one. The camera is turned away again for the same reason.
    ItemWhereCanGetHintBubble::LastHand()->Close();
    Frames(20);
    lookAway();
    Game::User->TrainOrders = std::make_shared<UserTrainOrders>(*Game::User);
    // The largest 32-bit time keeps the end of the train ahead of the clock, so time remains and
    // the train takes orders.
    Game::User->TrainOrders->TimeEnd = std::numeric_limits<std::int32_t>::max();
    Actions.ShowRailwayStation(*milk);
    Frames(20);
    EXPECT_EQ(ItemWhereCanGetHintBubble::LastHand(), nullptr) << "a train taking orders needs no hand";
    EXPECT_NEAR(view->CameraBounds.center.x, atStation.x, 1e-3f);
}

TEST_F(ItemSourceActionsTest, TargetsTheFarmOrTheWindowsLackAreRefusedWithoutAHand)
{
    ShowFarm(R"({"map":[[1,100,20,66,0]]})");
    Actions.ShowRailwayStation(*ItemTakenTo({STATION}));
    EXPECT_EQ(ItemWhereCanGetHintBubble::LastHand(), nullptr) << "no station on the farm";
    // The item is taken nowhere and no contract makes it, so there is no producer to show. The
    // call has to return quietly.
    Actions.ShowProducer(*ItemTakenTo({}), true);
    Actions.OpenShop(*Actions.RailwayStation());
    EXPECT_EQ(Game::Windows(), nullptr) << "the shop had no windows to open on";
}

} // namespace
