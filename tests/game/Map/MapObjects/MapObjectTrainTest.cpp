// The train and its station on the farm scene: the composition built for the
// number of order boxes, the decorative train without orders, the state cycle
// driven by the owner's train orders, the station's tap when the train's time
// is over, and a friend's farm showing the friend's train.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/MapObjectBarrier.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Map/MapObjects/MapObjectTrain.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/AllUsers.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Map/UserMap.h"
#include "User/ServerDataUpdater.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrder.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/Wishes/UserWishes.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TrainState = MapObjectTrain::State;

// Keeps the station's screens asked for; an alarm bubble is a button over its object.
class StationScreens : public MapObjectPanels {
public:
    void OpenTrainOrdersScreen(MapObject&) override { ++TrainOrders; }
    void OpenNeedBuyRailway(MapObject&) override { ++NeedBuy; }
    // The bubble is made as a child named alarm, the name under which the bubble test looks for
    // it, and the button lets that test send a tap. Alarms counts bubbles made and does not go
    // down when one is removed, so a bubble replaced by a new one would show up as a second count.
    engine::Promise<Panel> SpawnAlarmPanel(MapObject& owner) override
    {
        engine::GameObject& bubble = engine::GameObject::Create("alarm", &owner.GetGameObject());
        bubble.AddComponent<BasicButton>();
        ++Alarms;
        return engine::Promise<Panel>::Resolved(Panel(&bubble));
    }

    int TrainOrders = 0;
    int NeedBuy = 0;
    int Alarms = 0;
};

// A test sets the train's times and boxes on Orders(), lets frames run, and reads the train's
// state. The train reacts to a changed order only at its next look, so Check() or Until() belongs
// between a change and what is expected of it. Station(level) brings in the station, and Screens
// counts what its taps open.
class MapObjectTrainTest : public test::ProductionSceneFixture {
protected:
    static constexpr int STATION = 230;
    static constexpr int STATION_ID = 14;

    MapObjectTrainTest()
    {
        // Level 1 of the station is the ruin and level 2 the built one. Entity 250 is the barrier
        // that the test of the returning train places on the farm.
        CatalogueFixture::Load({{"entity.json", R"({"decor": {"230": {"id": 230, "#id": "RailwayStation", "lvls": {"1": {}, "2": {}}},
            "250": {"id": 250, "#id": "barier_1", "lvls": {"1": {}}}}})"}});
        auto screens = std::make_unique<StationScreens>();
        // The pointer is taken before the move below, after which the local unique_ptr is empty.
        Screens = screens.get();
        MapObjectPanels::SetInstance(std::move(screens));
        // The train checks the orders once a second; it starts away, its arrival still ahead.
        Game::User->TrainOrders = std::make_shared<UserTrainOrders>(*Game::User);
        Orders().TimeStart = GameTime::Now() + 600;
        // The parts are empty objects. A train length read in a test therefore cannot come from
        // the art, only from the train's own figures.
        for (const char* part : {"Train", "telega_2", "telega_6", "end_vagon", "vagon_1", "coil"}) {
            AddArt(std::string("map_anim/") + part, [](engine::GameObject&) {});
        }
    }

    // Looks the train up anew with each call, which matters in the bubble test, where the farm's
    // train is replaced by another one.
    static MapObjectTrain& Train()
    {
        MapObjectTrain* train = Home().Train.Get();
        EXPECT_NE(train, nullptr) << "the farm has no train";
        return *train;
    }
    // These are globals that outlive the test; left in place, a pass or a friend from one test
    // would be seen by the next.
    ~MapObjectTrainTest() override
    {
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        Game::User->TrainOrders.reset();
        Game::AllUsers.reset();
    }

    static UserTrainOrders& Orders() { return *Game::User->TrainOrders; }
    // Wagons of 6 and 2 boxes, the first `completed` boxes filled.
    static void SetBoxes(const std::vector<int>& wagonSizes, int completed = 0)
    {
        // Starts from an empty list, so a call replaces the earlier boxes and does not add to
        // them.
        Orders().Groups.clear();
        int id = 0;
        for (std::size_t w = 0; w < wagonSizes.size(); ++w) {
            auto group = std::make_shared<UserTrainGroup>(static_cast<int>(w) + 1);
            for (int b = 0; b < wagonSizes[w]; ++b, ++id) {
                auto box = std::make_shared<UserTrainOrder>(id);
                // The ids run on from wagon to wagon. With SetBoxes({6, 2}, 7) the first wagon has
                // boxes 0 to 5, all filled, and the second has box 6 filled and box 7 open.
                box->IsCompleted = id < completed;
                group->Orders[id] = box;
            }
            Orders().Groups.push_back(group);
        }
    }
    // Builds a composition and returns the box count of its wagons from front to back, read from
    // the train's own list, which the building fills as it goes. The engine and the end wagon
    // count 0.
    std::vector<int> BoxesOfComposition(int boxCount)
    {
        engine::Promise<MapObjectTrain::Composition> built = Train().GetWagonsByBoxCount(boxCount);
        // The wagons' art arrives over some frames, so the promise is given up to 20 of them; one
        // still pending then fails the check below.
        for (int frame = 0; frame < 20 && built.IsPending(); ++frame) {
            Frame();
        }
        EXPECT_TRUE(built.IsResolved()) << boxCount << " boxes";
        if (built.IsResolved() && built.Result()) {
            // The composition was asked for by the test and not by the train, so nobody else would
            // remove it.
            engine::Object::Destroy(built.Result().Get());
        }
        std::vector<int> boxes;
        for (const MapObjectTrain::Wagon& wagon : Train().wagons) {
            boxes.push_back(wagon.first);
        }
        return boxes;
    }

    // A friend whose train, in for an hour, has one wagon of `boxes` open boxes, and
    // the friend's farm with its station (object 70) at level 2.
    static std::shared_ptr<UserMap> FriendsFarm(UserData& owner, int boxes)
    {
        auto group = std::make_shared<UserTrainGroup>(1);
        for (int id = 0; id < boxes; ++id) {
            // The boxes keep their initial state, so all of them are open for a visitor to fill.
            group->Orders[id] = std::make_shared<UserTrainOrder>(id);
        }
        owner.TrainOrders->Groups.push_back(group);
        owner.TrainOrders->TimeStart = GameTime::Now();
        // The train came in just now and leaves in an hour, so no test reaches its end unless it
        // moves TimeEnd itself.
        owner.TrainOrders->TimeEnd = GameTime::Now() + 3600;
        auto farm = UserMap::Of(owner.Uid(), Game::Static->Areas->Get(1));
        // Object 70 is of entity 230, the station, at {16, 84}; its level 2 means built. The id
        // differs from the player's station, 14, so the two cannot be mixed up.
        const ServerUserMap station = MapRecord(R"({"map":[[70,230,16,84,0]],"objects":{"70":{"l":2}}})");
        farm->Update(&station);
        return farm;
    }

    // Owned by the panels instance set in the constructor; this pointer only reads the counts.
    StationScreens* Screens = nullptr;
    MapObjectRailwayStation& Station(int level)
    {
        // Each call sets the farm's record again with the wanted level, so a test gets the ruin
        // and the built station from the same object id, 14.
        SetFarm(R"({"map":[[14,230,16,84,0]],"objects":{"14":{"l":)" + std::to_string(level) + "}}}");
        Frames(3);
        auto* station = dynamic_cast<MapObjectRailwayStation*>(&Shown(STATION_ID));
        EXPECT_NE(station, nullptr) << "the factory made no station";
        return *station;
    }
    // The train's next check of the orders.
    void Check() { Frames(55); }
    // Steps until the train reaches the state; false when it never does.
    bool Until(TrainState state, int maxFrames = 3000)
    {
        // Stops at once when the train is already in the wanted state. The limit of 3000 frames
        // turns a train that is stuck into a failed check instead of an endless loop.
        for (int frame = 0; frame < maxFrames && Train().CurState != state; ++frame) {
            Frame();
        }
        return Train().CurState == state;
    }
};

TEST_F(MapObjectTrainTest, TheTrainCarriesCartsForTheNumberOfOrderBoxes)
{
    struct Case {
        int Boxes;
        std::vector<int> Wagons;
    };
    // The zeros at both ends are the engine and the end wagon. Nine boxes give a cart of 6, and
    // the 3 left over take two carts of 2; with eleven, the 5 left over take a second cart of 6.
    // Two carts of 6 are the most, so 13 and 40 boxes look the same as 12.
    const std::vector<Case> cases = {
        {1, {0, 2, 0}},
        {2, {0, 2, 0}},
        {4, {0, 2, 2, 0}},
        {5, {0, 6, 0}},
        {8, {0, 6, 2, 0}},
        {9, {0, 6, 2, 2, 0}},
        {11, {0, 6, 6, 0}},
        {12, {0, 6, 6, 0}},
        {13, {0, 6, 6, 0}},
        {40, {0, 6, 6, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxesOfComposition(c.Boxes), c.Wagons) << c.Boxes << " boxes";
    }
}

TEST_F(MapObjectTrainTest, WagonsFollowEachOtherAlongTheDiagonalAndAMissingOneIsSkipped)
{
    BoxesOfComposition(5);
    // The three parts add up to 4.5. Without the cart the length below is 3.0, so the cart's share
    // is 1.5.
    EXPECT_FLOAT_EQ(Train().trainLength, 2.2f + 1.5f + 0.8f);

    // Takes away the cart's art that the constructor registered, so loading that wagon fails while
    // the engine and the end wagon still load.
    AssetsManager::Create().Loader->Cache.erase("map_anim/telega_6");
    EXPECT_EQ(BoxesOfComposition(5), (std::vector<int>{0, 0})) << "the engine and the end wagon still come";
    // The length is that of the second composition alone: it starts from zero again and leaves out
    // the wagon that failed.
    EXPECT_FLOAT_EQ(Train().trainLength, 2.2f + 0.8f);
}

TEST_F(MapObjectTrainTest, WithoutOrdersTheTrainIsTheEngineSomeDecorativeWagonsAndTheEnd)
{
    // The wagons are drawn at random, so ten runs are made and only the limits that hold for any
    // draw are checked.
    for (int run = 0; run < 10; ++run) {
        engine::Promise<MapObjectTrain::Composition> built = Train().GetRandomTrainContent();
        for (int frame = 0; frame < 20 && built.IsPending(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(built.IsResolved());
        engine::Object::Destroy(built.Result().Get());
        const auto& wagons = Train().wagons;
        // The engine and the end wagon make the least of 2; the upper limit of 8 leaves room for
        // up to six decorative wagons between them.
        ASSERT_GE(wagons.size(), 2u);
        EXPECT_LE(wagons.size(), 8u);
        for (const MapObjectTrain::Wagon& wagon : wagons) {
            EXPECT_EQ(wagon.first, 0) << "a decorative train carries no boxes";
        }
    }
}

TEST_F(MapObjectTrainTest, TheTrainComesInStaysWhileItHasOrdersAndLeavesWhenTheyNeedItOut)
{
    // A hundred frames cover at least one look at the orders, as Check() needs only 55, so the
    // train stayed away by decision and not for want of a look.
    Frames(100);
    EXPECT_EQ(Train().CurState, TrainState::STAY_ON_START) << "its arrival lies ahead";
    EXPECT_EQ(Train().Content(), nullptr) << "no content while away";

    // Two of the six boxes are filled, so four are still open while the train stands at the
    // station.
    SetBoxes({6}, 2);
    Orders().TimeStart = GameTime::Now();
    Orders().TimeEnd = GameTime::Now() + 3600;
    Check();
    EXPECT_EQ(Train().CurState, TrainState::IN);
    EXPECT_EQ(Train().CurBoxesState, MapObjectTrain::BoxesState::BOXES);
    ASSERT_TRUE(Until(TrainState::STAY_ON_STATION));
    EXPECT_EQ(Train().Position(), MapObjectTrain::STATION_POINT);
    // Long enough for three more looks at the orders, 3 * 55 = 165 frames, none of which may send
    // the train off.
    Frames(200);
    EXPECT_EQ(Train().CurState, TrainState::STAY_ON_STATION) << "open orders keep it at the station";

    // The time runs out and the boxes go together, but the train learns of it only in the Check()
    // below.
    Orders().TimeEnd = GameTime::Now();
    Orders().Groups.clear();
    Check();
    EXPECT_EQ(Train().CurState, TrainState::OUT);
    ASSERT_TRUE(Until(TrainState::STAY_ON_START));
    EXPECT_EQ(Train().Position(), MapObjectTrain::FROM_POINT);
}

TEST_F(MapObjectTrainTest, ATrainToldToStayWhileLeavingTurnsBackAndRaisesTheBarriers)
{
    // Object 18 is of entity 250, the barrier. It has to be on the farm before the train drives,
    // since the test reads how the train raises and lowers it.
    SetFarm(R"({"map":[[18,250,5,81,0]]})");
    Frames(3);
    auto* barrier = dynamic_cast<MapObjectBarrier*>(&Shown(18));
    ASSERT_NE(barrier, nullptr) << "the factory made no barrier";
    SetBoxes({2});
    Orders().TimeStart = GameTime::Now();
    Orders().TimeEnd = GameTime::Now() + 3600;
    ASSERT_TRUE(Until(TrainState::STAY_ON_STATION));

    // The boxes are still open here; the end of the time alone is enough to send the train out.
    Orders().TimeEnd = GameTime::Now();
    Check();
    ASSERT_EQ(Train().CurState, TrainState::OUT);
    EXPECT_FALSE(barrier->IsOpen()) << "the barriers are down while it passes";
    // Lets the train get some way along, so that the jump back to the entry point below can be
    // told from a train that simply had not moved.
    Frames(50);

    // No frame runs between this call and the three checks after it: the barriers, the state and
    // the position must all change within the call.
    Train().SetForceStayOnStation(true);
    EXPECT_TRUE(barrier->IsOpen());
    EXPECT_EQ(Train().CurState, TrainState::IN);
    EXPECT_EQ(Train().Position(), MapObjectTrain::FROM_POINT) << "it comes in again from the entry";
    ASSERT_TRUE(Until(TrainState::STAY_ON_STATION));
    // The time of the orders is still over, so without the flag a look within these 200 frames
    // would send the train out again.
    Frames(200);
    EXPECT_EQ(Train().CurState, TrainState::STAY_ON_STATION) << "held at the station while the flag is set";
}

TEST_F(MapObjectTrainTest, ATapOnTheStationOpensWhatTheTrainsTimeCallsFor)
{
    EXPECT_FALSE(Station(1).IsBuilt());
    // The level 1 station asks for the railway's purchase whatever the train is doing; its train
    // is still 600 seconds away here.
    Station(1).OnClick();
    EXPECT_EQ(Screens->NeedBuy, 1) << "the ruin offers its repair";

    MapObjectRailwayStation& station = Station(2);
    EXPECT_TRUE(station.IsBuilt());
    SetBoxes({6});
    // The present moment lies between start and end, so the tap finds a train to fill and opens
    // its boxes.
    Orders().TimeStart = GameTime::Now();
    Orders().TimeEnd = GameTime::Now() + 600;
    station.OnClick();
    EXPECT_EQ(Screens->TrainOrders, 1);

    // The count stays at 1, the tap from before. While a request is under way the boxes may be
    // about to change, so the screen must not open on them.
    Orders().LockedByRequest = true;
    station.OnClick();
    EXPECT_EQ(Screens->TrainOrders, 1) << "a request in flight: the tap does nothing";
}

TEST_F(MapObjectTrainTest, AStationTapAfterTheTrainsTimeAsksForItsStateOnceEvenWhenTheAnswerChangesNothing)
{
    MapObjectRailwayStation& station = Station(2);
    SetBoxes({6}, 1);
    // The train came 100 seconds ago and its time ended 10 seconds ago, though boxes are still
    // open. A tap then cannot trust the local state and has to ask the server.
    Orders().TimeStart = GameTime::Now() - 100;
    Orders().TimeEnd = GameTime::Now() - 10;
    // The server answers "infotrainorders" with the same train.
    test::ScriptedTransport server;
    // Kept so that the network can be put back at the end. The one made below talks to the local
    // scripted transport, which ends with this test.
    const std::shared_ptr<GameNetwork> fixtureNetwork = Game::Network;
    Game::Network = std::make_shared<GameNetwork>();
    Game::Network->Init(server.Transport());
    Game::Network->QueryManager->Server = server.BaseUrl();
    Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
    // The player was made before this updater: its answers are handed over here.
    const engine::Disposable applied
        = Game::ServerDataUpdater->UpdatedUser.Subscribe([](const ServerUser& record) { Game::User->Update(record); });
    // Answers arrive only while frames run, as this hook polls once in the network phase of a
    // frame. It is declared after server, so it is removed before the transport it refers to.
    const engine::Disposable poll = _application.AddHook(engine::FramePhase::Network, [&server] { server.Poll(); });
    const std::string uid = Game::User->Uid();
    // The answer names the same player and has an empty train record, so nothing in the orders
    // changes and the time is still over once it has been applied.
    server.Push({200, R"({"users": {")" + uid + R"(": {"info": {"uid": ")" + uid + R"("}, "tordr": {}}}})"});
    int requests = 0;
    Orders().Updated.Add([&requests] { ++requests; });

    station.OnClick();
    Frames(20);
    // With the time still over after the answer, a tap that simply started again would ask again,
    // and so on without end. One request sent and one update seen show that it stops.
    EXPECT_EQ(server.Sent().size(), 1u);
    EXPECT_EQ(requests, 1) << "the tap that follows the answer asks for nothing more";
    EXPECT_EQ(Screens->TrainOrders, 0);
    Game::ServerDataUpdater.reset();
    // Put back before server leaves its scope, so that the global network does not go on pointing
    // to a transport that is gone.
    Game::Network = fixtureNetwork;
}

TEST_F(MapObjectTrainTest, OnAFriendsFarmTheTrainAndTheStationFollowTheFriendsTrainNotThePlayers)
{
    // The player's train has 2 boxes and is still 600 seconds away, while the friend's has 6 and
    // is already in. Any mix-up of the two would show in the states below.
    SetBoxes({2});
    Frames(100);
    ASSERT_EQ(Train().CurState, TrainState::STAY_ON_START) << "the player's train is still away";
    Game::AllUsers = std::make_shared<AllUsers>();
    const std::shared_ptr<UserData> owner = Game::AllUsers->CreateUser("friend", true);
    ASSERT_NE(owner->TrainOrders.get(), &Orders()) << "each player has a train of its own";
    auto friendsFarm = FriendsFarm(*owner, 6);

    // From here on the map belongs to the friend, and the same train object must judge its state
    // by the friend's orders.
    Home().SetUserMap(*friendsFarm, MapKind::MapHome);
    Check();
    EXPECT_EQ(Train().CurState, TrainState::IN) << "the friend's train is at its station";
    ASSERT_TRUE(Until(TrainState::STAY_ON_STATION));
    EXPECT_EQ(Train().CurBoxesState, MapObjectTrain::BoxesState::BOXES);
    // The station is made by the factory from the friend's record of object 70, and its tap is
    // then expected to go by the friend's train times.
    auto* station = dynamic_cast<MapObjectRailwayStation*>(Game::Map()->Factory->Create(friendsFarm->GetMapObjectById(70)));
    ASSERT_NE(station, nullptr);
    Frames(3);
    station->OnClick();
    EXPECT_EQ(Screens->TrainOrders, 1) << "the friend's boxes open for the player to fill";
    station->RemoveFromParent();

    // Back on the player's farm the standing train has no reason to be there, since the player's
    // own is still ahead, so at its next look it drives out.
    Home().SetUserMap(Farm(), MapKind::MapHome);
    Check();
    EXPECT_EQ(Train().CurState, TrainState::OUT) << "back home the player's train, still away, is not there";
    EXPECT_EQ(Orders().OrdersCount(), 2) << "the player's train is left as it was";
}

// A visitor sees a bubble over the friend's train while the friend asks for help
// with its boxes and the train stands still; it goes while the train drives out
// and once the wishes are met; a tap on it opens the friend's boxes.
TEST_F(MapObjectTrainTest, OnAFriendsFarmABubbleOverTheStandingTrainAsksForHelpWithItsBoxes)
{
    Game::AllUsers = std::make_shared<AllUsers>();
    const std::shared_ptr<UserData> owner = Game::AllUsers->CreateUser("friend", true);
    UserTrainOrders& friends = *owner->TrainOrders;
    auto friendsFarm = FriendsFarm(*owner, 2);
    // The visit's farm: the friend's station, and a train made for it, as a loaded map makes them.
    Home().SetUserMap(*friendsFarm, MapKind::MapHome);
    auto* station = dynamic_cast<MapObjectRailwayStation*>(Game::Map()->Factory->Create(friendsFarm->GetMapObjectById(70)));
    ASSERT_NE(station, nullptr);
    Home().RailwayStation = station;
    // The train made with the player's farm is taken away first. The new one is made while the
    // friend's map is already set, so it belongs to the friend from the start.
    Train().RemoveFromParent();
    MapObjectTrain& visited = Home().CreateIsoObject<MapObjectTrain>(MapObjectTrain::SIZE);
    Home().AddChild(visited);
    // Train() and Until() go through this field, so it has to name the new train before they are
    // used again.
    Home().Train = &visited;
    ASSERT_TRUE(Until(TrainState::STAY_ON_STATION));
    // Searches by name on each call, so a bubble that has been removed gives null instead of an
    // old address.
    auto bubble = [] { return Train().GetGameObject().Find("alarm"); };
    Check();
    EXPECT_EQ(bubble(), nullptr) << "no wishes, no bubble";

    // A wish for box 0, one of the two open boxes on the friend's train.
    owner->Wishes->AddTrainWish(0);
    Check();
    engine::GameObject* shown = bubble();
    ASSERT_NE(shown, nullptr) << "the friend asks for help: a bubble over the train";
    Check();
    // Two looks have passed with the wish open, but only one bubble was made: a look must first
    // see whether there is one already.
    EXPECT_EQ(Screens->Alarms, 1) << "one bubble, kept";
    // Sends a click through the button's own stream, the way a real tap on the bubble would
    // arrive.
    shown->GetComponent<BasicButton>()->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(Screens->TrainOrders, 1) << "its tap is the train's: the friend's boxes open";

    friends.TimeEnd = GameTime::Now();
    Check();
    ASSERT_EQ(Train().CurState, TrainState::OUT);
    Frames(3);
    EXPECT_EQ(bubble(), nullptr) << "no bubble over a moving train";
    // The hour is given back while the train is on its way out. It must still finish that drive
    // and reach the start before it comes in again, which is why the two waits below stand in this
    // order.
    friends.TimeEnd = GameTime::Now() + 3600;
    ASSERT_TRUE(Until(TrainState::STAY_ON_START));
    ASSERT_TRUE(Until(TrainState::STAY_ON_STATION));
    Check();
    // This is a new bubble; the pointer shown refers to the first one, which is gone, and must not
    // be used here.
    ASSERT_NE(bubble(), nullptr) << "standing again, it asks again";

    owner->Wishes->ClearTrainWishes();
    Check();
    EXPECT_EQ(bubble(), nullptr) << "the wishes met, the bubble goes";
    station->RemoveFromParent();
    Home().SetUserMap(Farm(), MapKind::MapHome);
}

} // namespace

// The pass decides from the train's rewards, its start time and the station on the map whether the
// station needs its mark. The free train count asks only about the rewards, as the last part of
// the test shows.
TEST_F(MapObjectTrainTest, TheStationMarksPassOrdersWhileTheStartedTrainPaysAPassItem)
{
    constexpr int TOKEN = 40;
    CatalogueFixture::Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
        "40": {"id": 40, "#id": "FarmerToken"}, "43": {"id": 43, "#id": "FarmerTrain"}}})"}});
    auto pass = std::make_shared<UserOfferFarmerPass>(103);
    pass->Update(*engine::json::FromText<ServerOfferFarmPass>(
        R"({"id": 103, "ttl": 1, "res_need": 60, "season": 3, "stp": 1, "stage": {"1": {"t": 100}}})"));
    // The pass must still be running, or its marks would say nothing about the train; an hour is
    // well beyond the length of the test.
    pass->TimeEnd = GameTime::Now() + 3600;
    UserOfferFarmerPass::CUR_FARMER_PASS = pass;
    // The farm names its station when it is built with the map; this one came later.
    Home().RailwayStation = &Station(2);
    SetBoxes({6, 2});
    Orders().TimeEnd = GameTime::Now() + 600;

    const ItemCount coins(1, 50);
    const ItemCount token(TOKEN, 2);
    // StartedAgo is in seconds and is taken away from the present, so -100 puts the start 100
    // seconds ahead.
    struct Case {
        const char* Name;
        std::int64_t StartedAgo;
        std::vector<std::vector<ItemCount>> Wagons;
        std::optional<std::vector<ItemCount>> Chest;
        bool Marked;
    };
    // A token in the first or third entry of the wagon rewards marks the station, while one only
    // in the second does not. A token in the chest is enough by itself. With the start still
    // ahead, even a token in the first entry gives no mark.
    const Case cases[] = {
        {"coins only", 10, {{coins}, {coins}, {coins}}, std::nullopt, false},
        {"a token for one wagon", 10, {{coins, token}}, std::nullopt, true},
        {"a token for three wagons", 10, {{coins}, {coins}, {token}}, std::nullopt, true},
        {"a token for two wagons only", 10, {{coins}, {token}}, std::nullopt, false},
        {"a token in the chest", 10, {{coins}}, std::vector<ItemCount>{token}, true},
        {"not yet arrived", -100, {{token}}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        Orders().TimeStart = GameTime::Now() - c.StartedAgo;
        Orders().RewardForGroup = c.Wagons;
        Orders().TrainChestReward = c.Chest;
        EXPECT_EQ(pass->isAlarmNeededObjectRailwayStation(true, true), c.Marked) << c.Name;
    }

    // The train that pays a pass item is one more free pass order, arrived or not.
    pass->freeTrainOrders = 2;
    // The last case left the start 100 seconds ahead and no chest reward, so the train has not
    // arrived and the token here is its only pass item. It still counts: 2 + 1 = 3. With coins in
    // its place the count falls back to 2.
    Orders().RewardForGroup = {{token}};
    EXPECT_EQ(Game::User->Items->FPFreeTrainCount(), 3);
    Orders().RewardForGroup = {{coins}};
    EXPECT_EQ(Game::User->Items->FPFreeTrainCount(), 2);
}
