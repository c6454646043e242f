// The order board and its delivery car on the farm scene: the board's rows by
// the owner's orders, and the car's drive off the map with a box, its wait for
// the reward and its return with the coins, stepped by the fake clock, also
// when the path search refuses a drive.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Game.h"
#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Static/Areas/Areas.h"
#include "User/AllUsers.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectOrdersBoard.h"
#include "User/UserData.h"

#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CarState = MapObjectOrdersBoardCar::State;

// Each test starts with the board on the farm, the car parked and no orders. Tests put orders and
// rewards straight into the player's UserCarOrders, playing the server's part, and run frames to
// move the car.
class MapObjectOrdersBoardCarTest : public test::ProductionSceneFixture {
protected:
    static constexpr int BOARD = 220;
    static constexpr int BOARD_ID = 12;
    static constexpr int MONEY1 = 1;
    static constexpr IsoCell EXIT{25, 63};

    // The player's orders exist before the farm is set, because the board and the car work from
    // them. The art is registered before SetFarm too, so that the board is built with its rows.
    MapObjectOrdersBoardCarTest()
    {
        Game::User->CarOrders = std::make_shared<UserCarOrders>();
        CatalogueFixture::Load({{"entity.json", R"({"production": {"220": {"id": 220, "#id": "CarOrders", "lvls": {"1": {}}}},
            "field": {"300": {"id": 300, "#id": "Field", "type": "field", "wx": 2, "wy": 2, "lvls": {"1": {"slots": 1}}}}})"}});
        // Builds just what the row checks need: "list_0" and onwards, one for each of the board's
        // ROWS, each with a child "list_c" as its ready mark. Rows and ReadyMarks find them by
        // these names.
        AddArt(Farm().GetAssetPath(EntityOf(BOARD)->ModelName()), [](engine::GameObject& root) {
            for (int i = 0; i < MapObjectOrdersBoard::ROWS; ++i) {
                engine::GameObject& row = engine::GameObject::Create("list_" + std::to_string(i), &root);
                engine::GameObject::Create("list_c", &row);
            }
        });
        SetFarm(R"({"map":[[12,220,30,60,0]]})");
        Frames(3);
        // The counters tell a completed trip from a callback alone: a drive without a path runs
        // the callback but leaves Delivered at 0.
        Car().OnDelivered.Add([this] { ++Delivered; });
        Car().OnGetReward.Add([this] { ++Rewarded; });
    }
    ~MapObjectOrdersBoardCarTest() override
    {
        // Set by just one of the tests; resetting an empty pointer does nothing, so it is cleared
        // for all.
        Game::AllUsers.reset();
        Game::User->CarOrders.reset();
    }

    // Asks the home map for its car on each call, so no pointer to it is kept across a change of
    // farm.
    static MapObjectOrdersBoardCar& Car()
    {
        MapObjectOrdersBoardCar* car = Home().OrdersCar.Get();
        EXPECT_NE(car, nullptr) << "the farm has no car";
        return *car;
    }
    static MapObjectOrdersBoard& Board()
    {
        auto* board = dynamic_cast<MapObjectOrdersBoard*>(&Shown(BOARD_ID));
        EXPECT_NE(board, nullptr) << "the factory made no order board";
        return *board;
    }
    static UserCarOrders& Orders() { return *Game::User->CarOrders; }
    // Without a wait the order's Time is 0 and it is ready; with 600 it becomes ready 600 seconds
    // from now. An order with the same id is replaced. Updated is not raised, so the board keeps
    // its old rows until the test raises it or asks for a redraw.
    static std::shared_ptr<UserCarOrder> AddOrder(int id, std::int64_t waitSeconds = 0)
    {
        auto order = std::make_shared<UserCarOrder>(id);
        order->Time = waitSeconds > 0 ? GameTime::Now() + waitSeconds : 0;
        order->PrizeItems = {ItemCount(WHEAT, 4)};
        Orders().All[id] = order;
        return order;
    }
    // The test farm has no roads: the car may drive over any ground, or nowhere,
    // and leaves the farm by a cell near its parking place.
    static void RoadsOpen(bool open)
    {
        Car().AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand};
        Car().TO_POSITION = EXIT;
        // Answers the same for every step, so the path search either finds a way over the allowed
        // ground or none at all. A later call replaces the answer, which lets a test close the
        // roads in the middle of a trip.
        Car().MovableLogic()->CanMoveFunction = [open](const IsoObject&, IsoCell, IsoCell, bool) { return open; };
    }
    // The default of 600 frames is enough for one leg of the trip at normal speed.
    void Drive(int frames = 600) { Frames(frames); }
    static std::vector<bool> Rows()
    {
        std::vector<bool> shown;
        for (int i = 0; i < MapObjectOrdersBoard::ROWS; ++i) {
            shown.push_back(Board().Content()->Find("list_" + std::to_string(i))->ActiveSelf());
        }
        return shown;
    }
    // Reads each mark's own flag, which says nothing about whether its row is shown. Marks of
    // hidden rows therefore mean nothing, and the caller cuts them off.
    static std::vector<bool> ReadyMarks()
    {
        std::vector<bool> shown;
        for (int i = 0; i < MapObjectOrdersBoard::ROWS; ++i) {
            shown.push_back(Board().Content()->Find("list_" + std::to_string(i) + "/list_c")->ActiveSelf());
        }
        return shown;
    }

    int Delivered = 0;
    int Rewarded = 0;
};

// Checks the car as the map made it, before RoadsOpen moves its exit to a nearer cell.
TEST_F(MapObjectOrdersBoardCarTest, TheHomeFarmHasOneCarParkedEmptyByTheBoard)
{
    EXPECT_EQ(Car().GetGameObject().Name(), "MapObjectOrdersBoardCar");
    EXPECT_EQ(Car().Position(), MapObjectOrdersBoardCar::POSITION);
    EXPECT_EQ(Car().TO_POSITION, MapHome::LEFT_EXIT);
    EXPECT_EQ(Car().CurrentState, CarState::NONE);
    EXPECT_EQ(Car().Board(), &Board());
    EXPECT_FALSE(Car().IsRepresentInMatrix());
    EXPECT_EQ(Car().GetSkinName("car"), "map_anim/car") << "no board skin: the plain car";
}

TEST_F(MapObjectOrdersBoardCarTest, WithoutItsArtTheCarIsALabelledBlockThatATapFindsOnEveryCellItStandsOn)
{
    auto* block = Car().GetGameObject().GetComponent<engine::ShapeRenderer>();
    auto* collider = Car().GetGameObject().GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(block, nullptr) << "the test loader has no car art";
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(block->IsActiveAndEnabled());
    EXPECT_EQ(block->Label, "order_car") << "its name key, as no texts are loaded here";
    // An object's position is the highest cell of its footprint and FootprintMin gives the lowest:
    // a 2 by 2 object at 22, 65 has its low cell at 21, 64. Together they give the corners to
    // test.
    const IsoCell low = IsoGrid::FootprintMin(Car().Position(), Car().Size);
    for (const IsoCell cell : {low, Car().Position(), IsoCell{low.x, Car().Position().y}}) {
        EXPECT_TRUE(collider->OverlapPoint(Game::Map()->TileMatrix->GetCellCenterWorld(cell).XY())) << cell.x << ", " << cell.y;
    }
}

// Field 5 lies on 21..22 x 64..65, in front of the car's parking place on the
// screen. Drawn flat, it is tapped on its footprint alone, so it leaves the
// car's cells behind it to the car's own tap.
TEST_F(MapObjectOrdersBoardCarTest, AFlatFieldInFrontOfTheParkedCarLeavesTheCarsCellsToTheCar)
{
    // Replaces the fixture's farm with one that holds the same board and the field.
    SetFarm(R"({"map":[[12,220,30,60,0],[5,300,22,65,0]],"objects":{"5":{"c":1}}})");
    Frames(3);
    auto* field = Shown(5).GetGameObject().GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(field, nullptr);
    const auto centre = [](IsoCell cell) { return Game::Map()->TileMatrix->GetCellCenterWorld(cell).XY(); };
    const IsoCell low = IsoGrid::FootprintMin(Car().Position(), Car().Size);
    for (const IsoCell cell : {Car().Position(), IsoCell{low.x, Car().Position().y}, IsoCell{Car().Position().x, low.y}}) {
        EXPECT_FALSE(field->OverlapPoint(centre(cell))) << cell.x << ", " << cell.y;
    }
    EXPECT_TRUE(field->OverlapPoint(centre({21, 64}))) << "the field takes taps on its own cells";
    // The point lies 0.3 above the centre of the field's own cell. A collider shaped like a raised
    // block would reach it and take taps meant for what stands behind.
    EXPECT_FALSE(field->OverlapPoint(centre({22, 65}) + engine::Vector2{0, 0.3f})) << "and not above them, where nothing is drawn";
}

// The third case has 4 ready and 3 waiting orders, seven for six rows: all rows show and the
// seventh order has none, yet lastAllOrders must still count 7.
TEST_F(MapObjectOrdersBoardCarTest, TheBoardShowsARowPerOrderAndMarksTheReadyOnes)
{
    struct Case {
        int Ready;
        int Waiting;
        std::vector<bool> Rows;
        std::vector<bool> Marks;
    };
    const std::vector<Case> cases = {
        {0, 0, {false, false, false, false, false, false}, {}},
        {1, 2, {true, true, true, false, false, false}, {true, false, false}},
        {4, 3, {true, true, true, true, true, true}, {true, true, true, true, false, false}},
    };
    for (const Case& c : cases) {
        // Orders are numbered afresh for each case, the ready ones first. With 1 ready and 2
        // waiting, id 1 is ready and ids 2 and 3 wait, which gives the marks true, false, false.
        Orders().All.clear();
        for (int i = 0; i < c.Ready; ++i) {
            AddOrder(i + 1);
        }
        for (int i = 0; i < c.Waiting; ++i) {
            AddOrder(c.Ready + i + 1, 600);
        }
        // The orders went straight into All, so the board has to be told before it redraws.
        Orders().Updated.Invoke();
        EXPECT_EQ(Board().lastAllOrders, c.Ready + c.Waiting);
        EXPECT_EQ(Board().lastReadyOrders, c.Ready);
        EXPECT_EQ(Rows(), c.Rows) << c.Ready << " ready, " << c.Waiting << " waiting";
        std::vector<bool> marks = ReadyMarks();
        // Compares marks just for the rows the case lists; with no orders nothing is left to
        // compare.
        marks.resize(c.Marks.size());
        EXPECT_EQ(marks, c.Marks) << c.Ready << " ready, " << c.Waiting << " waiting";
    }
}

// Follows one order through the whole trip: out with the box, a stop at the exit, back with the
// money and a tap that pays out. The state, the engine sound and the callbacks are checked at each
// stop.
TEST_F(MapObjectOrdersBoardCarTest, ASentOrderRidesOutWaitsForItsRewardAndComesBackWithTheCoins)
{
    RoadsOpen(true);
    auto order = AddOrder(1);
    int callbacks = 0;
    ASSERT_TRUE(Car().Send(order, [&callbacks] { ++callbacks; }, nullptr));
    // A refused Send must leave its order untouched, so QuerySended stays false and order 2 can
    // still be sent later.
    EXPECT_FALSE(Car().Send(AddOrder(2), nullptr, nullptr)) << "the car is on the road";
    EXPECT_FALSE(Orders().All[2]->QuerySended);
    EXPECT_TRUE(Orders().WaitingForReward);
    EXPECT_EQ(Car().CurrentState, CarState::BOX);
    EXPECT_TRUE(Car().soundLoop.has_value()) << "the engine sounds while it drives";
    EXPECT_EQ(Car().MovableLogic()->Speed, MapObjectOrdersBoardCar::SPEED);

    Drive();
    EXPECT_EQ(Car().Position(), EXIT);
    EXPECT_EQ(Car().CurrentState, CarState::BOX) << "it stands off-map until the reward comes";
    EXPECT_FALSE(Car().soundLoop.has_value()) << "no engine sound while it stands";
    // Stays pending for as long as the car stands at the exit; it settles when the reward arrives
    // and the way back begins.
    EXPECT_TRUE(Car().OnSecondHalfStartMove.IsPending());
    EXPECT_TRUE(Car().IsDelivering());

    // These two lines stand in for the server's answer: the wait ends and a reward of 50 coins is
    // there to bring home.
    Orders().WaitingForReward = false;
    Orders().CurrentReward.SetValue({ItemCount(MONEY1, 50)});
    Frame();
    EXPECT_FALSE(Car().OnSecondHalfStartMove.IsPending()) << "the window learns that the car turned back";
    EXPECT_EQ(Car().CurrentState, CarState::MONEY);
    Drive();
    EXPECT_EQ(Car().Position(), MapObjectOrdersBoardCar::POSITION);
    // Being home does not empty the car. It keeps showing the money until it is tapped, and the
    // reward is paid at the tap, not on arrival.
    EXPECT_EQ(Car().CurrentState, CarState::MONEY);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Delivered, 1);
    EXPECT_FALSE(Car().soundLoop.has_value());

    // Read just before the tap, so the difference is the reward alone.
    const int coins = Game::User->Items->Money1();
    Car().OnClick();
    Frame();
    EXPECT_EQ(Game::User->Items->Money1(), coins + 50);
    EXPECT_EQ(Car().CurrentState, CarState::NONE);
    EXPECT_EQ(Rewarded, 1);
    EXPECT_FALSE(Orders().CanGetReward());
}

// Send still returns true, as the order has been accepted before the path is refused. The failure
// then has to undo the drive: sound off, car empty and parked, callback run once, and no delivery
// reported.
TEST_F(MapObjectOrdersBoardCarTest, ADriveWithoutAPathStopsTheEngineAndParksTheCarEmpty)
{
    RoadsOpen(false);
    int callbacks = 0;
    ASSERT_TRUE(Car().Send(AddOrder(1), [&callbacks] { ++callbacks; }, nullptr));
    Drive(60);
    EXPECT_FALSE(Car().soundLoop.has_value()) << "the engine loop ends with the refused drive";
    EXPECT_EQ(Car().CurrentState, CarState::NONE);
    EXPECT_EQ(Car().Position(), MapObjectOrdersBoardCar::POSITION);
    EXPECT_EQ(callbacks, 1) << "whoever waits on the trip lets go";
    EXPECT_EQ(Delivered, 0);

    // The reward that arrives later is collected by a tap on the parked car.
    Orders().CurrentReward.SetValue({ItemCount(MONEY1, 30)});
    // The car never left and shows no money, so this tap has to find the reward in the orders and
    // not in the car's state.
    const int coins = Game::User->Items->Money1();
    Car().OnClick();
    EXPECT_EQ(Game::User->Items->Money1(), coins + 30);
    // A leftover driving state from the refused trip would make this Send fail.
    EXPECT_TRUE(Car().Send(AddOrder(2), nullptr, nullptr)) << "the car takes the next order";
}

// The outward leg succeeds and the way back is refused. The car must not be stranded at the exit:
// it is put on its parking place, and the reward stays to be collected.
TEST_F(MapObjectOrdersBoardCarTest, AReturnWithoutAPathParksTheCarWithItsRewardToCollect)
{
    RoadsOpen(true);
    int callbacks = 0;
    ASSERT_TRUE(Car().Send(AddOrder(1), [&callbacks] { ++callbacks; }, nullptr));
    Drive();
    // Without this check a failure on the way out would look like the refused return that is meant
    // here.
    ASSERT_EQ(Car().Position(), EXIT);
    RoadsOpen(false);
    // Setting the reward is what starts the return; this test does not touch WaitingForReward
    // itself.
    Orders().CurrentReward.SetValue({ItemCount(MONEY1, 20)});
    Drive(60);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Car().soundLoop.has_value());
    EXPECT_EQ(Car().Position(), MapObjectOrdersBoardCar::POSITION);
    EXPECT_EQ(Car().CurrentState, CarState::NONE);
    EXPECT_EQ(Delivered, 0);
    EXPECT_TRUE(Car().CanGetReward());
}

TEST_F(MapObjectOrdersBoardCarTest, AFakeOrderDrivesFastNeverWaitsAndItsPrizeIsCollectedByATap)
{
    RoadsOpen(true);
    // Made by hand and not put among the player's orders: the car gets everything it needs from
    // the order passed to Send, its prize of 3 wheat included.
    auto fake = std::make_shared<UserCarOrder>(1);
    fake->Type = std::string(UserCarOrder::TYPE_FAKE);
    fake->PrizeItems = {ItemCount(WHEAT, 3)};
    ASSERT_TRUE(Car().Send(fake, nullptr, nullptr));
    EXPECT_EQ(Car().MovableLogic()->Speed, MapObjectOrdersBoardCar::TUTOR_SPEED);
    EXPECT_FALSE(Orders().WaitingForReward) << "no command for a fake order";
    // One call covers both legs, because a fake order has no reward to wait for at the exit.
    Drive(1200);
    EXPECT_EQ(Car().Position(), MapObjectOrdersBoardCar::POSITION);
    EXPECT_EQ(Delivered, 1);

    // The drop controller has to exist before the tap, so that the prize has something to fly
    // through.
    const std::unique_ptr<DropController> drops = MakeHudDrops();
    const int wheat = HeldWheat();
    Car().OnClick();
    EXPECT_EQ(Rewarded, 1);
    EXPECT_EQ(Car().CurrentState, CarState::NONE);
    Frames(1);
    EXPECT_EQ(drops->GetDroppedItemsCount(*Game::Static->Items->Get(WHEAT)), 3) << "the prize flies from the car";
    EXPECT_EQ(HeldWheat(), wheat) << "and its counter waits for it";
    // Time for the flight to end; the counter takes the 3 wheat on arrival, not at the tap.
    Frames(200);
    EXPECT_EQ(HeldWheat(), wheat + 3);
}

// No Send happens here. UpdateAfterContent sees the player still waiting and puts the car straight
// on the exit cell, which is why RoadsOpen has to set that cell first.
TEST_F(MapObjectOrdersBoardCarTest, AfterAReloadWhileWaitingTheCarComesBackOnlyWithTheReward)
{
    RoadsOpen(true);
    Orders().WaitingForReward = true;
    Car().UpdateAfterContent();
    EXPECT_EQ(Car().Position(), EXIT);
    // The pause shows that frames alone do not bring the car home; it needs the reward set below.
    Drive(100);
    EXPECT_EQ(Car().Position(), EXIT) << "no reward yet";

    Orders().CurrentReward.SetValue({ItemCount(MONEY1, 10)});
    Drive();
    EXPECT_EQ(Car().Position(), MapObjectOrdersBoardCar::POSITION);
    EXPECT_EQ(Car().CurrentState, CarState::MONEY);
    EXPECT_EQ(Delivered, 1);
}

// The player has one ready and one waiting order while the board's model belongs to the friend's
// farm, so counts of 2 and 1 can come only from the player.
TEST_F(MapObjectOrdersBoardCarTest, OnAFriendsFarmTheBoardCountsThePlayersOwnOrders)
{
    AddOrder(1);
    AddOrder(2, 600);
    Game::AllUsers = std::make_shared<AllUsers>();
    Game::AllUsers->CreateUser("friend", true);
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    // The model gets a plain pointer to the friend's farm, which is held by the local above and so
    // outlives the model.
    auto model = std::make_shared<UserMapObjectOrdersBoard>(70, EntityOf(BOARD), friendsFarm.get());
    model->SetPosition({40, 64});
    auto* board = dynamic_cast<MapObjectOrdersBoard*>(Game::Map()->Factory->Create(model));
    ASSERT_NE(board, nullptr);
    Frames(3);
    // Called directly, so the counts do not depend on an event having reached this second board.
    board->UpdateLists();
    EXPECT_EQ(board->lastAllOrders, 2) << "a friend has no board of their own: the player's orders are counted";
    EXPECT_EQ(board->lastReadyOrders, 1) << "the order still waiting is not ready";
    // The board was added by hand to the map that the fixture shows, so it is taken out again
    // before the friend's farm is released.
    board->RemoveFromParent();
}

TEST_F(MapObjectOrdersBoardCarTest, OnAFriendsFarmTheCarMirrorsThePlayersOrders)
{
    Orders().WaitingForReward = true;
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    // The shown farm becomes the friend's; the car looks at the orders again.
    Home().SetUserMap(*friendsFarm, MapKind::MapHome);
    // The car decides where it stands when this is called, so it has to follow the change of farm.
    Car().UpdateAfterContent();
    EXPECT_TRUE(Car().IsDelivering());
    EXPECT_EQ(Car().Position(), Car().TO_POSITION) << "the player's order on the road keeps the car away";

    Orders().WaitingForReward = false;
    Orders().CurrentReward.SetValue({ItemCount(MONEY1, 10)});
    Drive();
    // Position and state are read while the friend's farm is shown, because putting the player's
    // own farm back could change them before they are compared.
    const IsoCell parked = Car().Position();
    const CarState state = Car().CurrentState;
    Home().SetUserMap(Farm(), MapKind::MapHome);

    EXPECT_EQ(parked, MapObjectOrdersBoardCar::POSITION) << "the reward brings the car back";
    EXPECT_EQ(state, CarState::NONE) << "parked and empty: the money is shown only at home";
}

// Both orders are ready and limited in time and differ just in the limit: one ended a second ago,
// the other has 600 seconds left.
TEST_F(MapObjectOrdersBoardCarTest, TheBoardRemovesATimeLimitedOrderWhoseWindowClosed)
{
    const auto expired = AddOrder(1);
    expired->IsLimitTimeOrder = true;
    expired->TimeLimit = GameTime::Now() - 1;
    const auto running = AddOrder(2);
    running->IsLimitTimeOrder = true;
    running->TimeLimit = GameTime::Now() + 600;
    Orders().Updated.Invoke();
    // Several frames run after the window closed, yet one command is expected: the order is marked
    // as sent and must not be removed twice.
    Frames(3);

    EXPECT_TRUE(expired->QuerySended);
    EXPECT_FALSE(running->QuerySended);
    EXPECT_EQ(Commands(), std::vector<std::string>{"carorderdel2"});
}

// The order is added without raising Updated, so lastAllOrders stays 0 until something redraws the
// board. That makes the count a sign of whether the ticket caused a redraw.
TEST_F(MapObjectOrdersBoardCarTest, ACarTicketOfTheCurrentPassRedrawsTheBoard)
{
    CatalogueFixture::Load({{"items.json", R"({"items": {"20": {"id": 20, "#id": "Wheat"},
        "42": {"id": 42, "#id": "FarmerCarOrder"}, "43": {"id": 43, "#id": "FarmerTrain"}}})"}});
    // Looked up after the load above, which brings in the two ticket items.
    const Item& carTicket = *Game::Static->Items->Get(42);
    // The farm was set after the map took its common objects.
    Home().OrdersBoard = &Board();
    AddOrder(1);

    UserOfferFarmerPass::onObtainOrderItem(carTicket);
    EXPECT_EQ(Board().lastAllOrders, 0) << "no current pass, no redraw";

    // The current pass is static and outlives the test, so it is cleared at the end to keep it
    // from the tests that follow.
    UserOfferFarmerPass::CUR_FARMER_PASS = std::make_shared<UserOfferFarmerPass>(7);
    UserOfferFarmerPass::onObtainOrderItem(*Game::Static->Items->Get(43));
    EXPECT_EQ(Board().lastAllOrders, 0) << "the train ticket is the station's";
    UserOfferFarmerPass::onObtainOrderItem(carTicket);
    EXPECT_EQ(Board().lastAllOrders, 1);
    UserOfferFarmerPass::CUR_FARMER_PASS.reset();
}

} // namespace
