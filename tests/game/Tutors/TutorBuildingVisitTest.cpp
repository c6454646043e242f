// The trade buildings' visits: the player stands by the building, thinks
// aloud under an alarm and is let go when the building's screen opens, which
// saves the tutorial's key; other windows, another referrer and a farm
// without the building do not end it that way.

#include "game/Tutors/TutorFarmFixture.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Map/MapObjects/MapObjectTeletype.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Map/MapObjects/Worker1.h"
#include "Tutors/TutorDelivery.h"
#include "Tutors/TutorMarket.h"
#include "Tutors/TutorTeletype.h"
#include "Tutors/TutorTrain.h"
#include "UI/Screens/NeedBuy/NeedBuyWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stand-ins named after the screens that end the visits.
class MarketScreen : public AbstractWindow {};
class TeletypeWindow : public AbstractWindow {};
class TrainOrdersScreen : public AbstractWindow {};
class DeliveryRestWindow : public AbstractWindow {};
class DeliveryChooseWindow : public AbstractWindow {};
class DeliveryChooseItemWindow : public AbstractWindow {};
class DeliveryChooseResultWindow : public AbstractWindow {};

// Notes what the buildings' taps ask to open.
class TappedWindows : public MapObjectWindows {
public:
    // Keeps a reference to the fixture's list, so this instance must be taken down before the
    // fixture goes.
    explicit TappedWindows(std::vector<std::string>& opened) : _opened(opened) {}
    engine::Promise<void> Open(const std::string& window) override
    {
        _opened.push_back(window);
        // Already resolved, so whoever waits for the window goes on at once although none was
        // opened.
        return engine::Promise<void>::Resolved();
    }
    // The market has a call of its own instead of Open, so its name is written out here to land in
    // the same list.
    void OpenMarketScreen(const std::vector<std::string>&, const std::string&) override { _opened.push_back("MarketScreen"); }

private:
    std::vector<std::string>& _opened;
};

// Object ids, the first number of each map row in LoadTradeFarm. The delivery car has no id here
// and is reached through Home().
constexpr int MARKET = 40;
constexpr int MAILBOX = 41;
constexpr int STATION = 42;
constexpr int DELIVERY_STAND = 43;

class TutorBuildingVisitTest : public test::TutorFarmFixture {
protected:
    TutorBuildingVisitTest()
    {
        // The second number of a map row points into this catalogue: [40,604,26,66,0] is object
        // 40, of entity 604, at cell 26,66.
        UseCatalogue(R"({"decor": {"604": {"id": 604, "#id": "RaodSideShop", "lvls": {"1": {}}},
            "605": {"id": 605, "#id": "Mailbox", "lvls": {"1": {}}},
            "230": {"id": 230, "#id": "RailwayStation", "lvls": {"1": {}, "2": {}}},
            "651": {"id": 651, "#id": "delivery_1", "lvls": {"1": {}}}}})");
        MapObjectWindows::SetInstance(std::make_unique<TappedWindows>(Tapped));
    }
    // The installed instance refers to Tapped, a member of this fixture, and would outlive it if
    // it were not cleared here.
    ~TutorBuildingVisitTest() override { MapObjectWindows::SetInstance(nullptr); }

    // Without the market only object 40 is left out; the mailbox, the station and the stand are
    // still there.
    void LoadTradeFarm(bool withMarket = true)
    {
        LoadFarm(std::string(R"({"map":[)") + (withMarket ? "[40,604,26,66,0]," : "")
            + R"([41,605,30,60,0],[42,230,34,70,0],[43,651,22,60,0]]})");
        for (const char* bubble : {"Panels/InfoBubble", "Panels/SmallInfoBubble"}) {
            // The bubble art needs a button below its root, because the alarm test looks for one
            // among the panel's children and presses it.
            AddArt(bubble, [](engine::GameObject& root) { engine::GameObject::Create("btn", &root).AddComponent<BasicButton>(); });
        }
    }
    // Hands the tutor back so that a test can still ask it for its alarm panel after the
    // controller has dropped it.
    template <class T>
    std::shared_ptr<T> StartTutor(std::shared_ptr<T> tutor)
    {
        Tutor().AddTutorAndStart(tutor);
        Frames(3);
        return tutor;
    }
    // Not the opposite of LetGo: a player who can be touched but does not wander fits neither, so
    // a half release fails both checks.
    static bool HeldStill() { return !Player().IsTouchAvailable() && !Walk().IsRandomMoving(); }
    static bool LetGo() { return Player().IsTouchAvailable() && Walk().IsRandomMoving(); }

    std::vector<std::string> Tapped;
};

// One visit and the ways it can end. Building 0 stands for the delivery car, and PlayerOffset is
// added to the building's cell: the market at 26,66 with -1,-3 puts the player at 25,63.
struct VisitRow {
    const char* Name;
    std::function<std::shared_ptr<TutorBuildingVisit>()> Make;
    int Building;
    IsoCell PlayerOffset;
    const char* Key;
    bool Alarm;
    // Each ending needs a run of its own, since the first one that works finishes the visit.
    std::vector<std::function<AbstractWindow*(test::TutorFarmFixture&)>> Endings;
};

// Turns a window class into a plain function, so that endings of different classes fit into one
// list and all give back the common base.
template <class T>
std::function<AbstractWindow*(test::TutorFarmFixture&)> Opens()
{
    return [](test::TutorFarmFixture& fixture) -> AbstractWindow* { return fixture.Open<T>(); };
}

std::vector<VisitRow> Visits()
{
    return {
        {"market", [] { return std::make_shared<TutorMarket>(); }, MARKET, {-1, -3}, "tutor_market", true,
            {Opens<MarketScreen>()}},
        {"teletype", [] { return std::make_shared<TutorTeletype>(); }, MAILBOX, {-2, 1}, "tutor_teletype", true,
            {Opens<TeletypeWindow>()}},
        {"train", [] { return std::make_shared<TutorTrain>(); }, STATION, {-1, -4}, "tutor_train", false,
            {Opens<TrainOrdersScreen>()}},
        {"delivery", [] { return std::make_shared<TutorDelivery>(false); }, 0, {1, -3}, "tutor_delivery", true,
            {Opens<DeliveryRestWindow>(), Opens<DeliveryChooseWindow>(), Opens<DeliveryChooseItemWindow>(),
                Opens<DeliveryChooseResultWindow>()}},
    };
}

} // namespace

TEST_F(TutorBuildingVisitTest, EachVisitHoldsThePlayerByItsBuildingAndEndsOnItsOwnScreens)
{
    LoadTradeFarm();
    for (const VisitRow& row : Visits()) {
        // The delivery row goes round four times, once for each of its screens, with a new tutor
        // every time.
        for (std::size_t ending = 0; ending < row.Endings.size(); ++ending) {
            SCOPED_TRACE(std::string(row.Name) + " ending " + std::to_string(ending));
            // The run before saved 1 under this key, and a visit whose key is already saved does
            // not start.
            Settings().Set(row.Key, 0, false);
            // Set away from the tutor's zoom first, so the value checked below is the tutor's
            // doing and not left from the run before.
            Game::Map()->ViewPort->SetCameraSize(6.0f, false);
            const MapObject& building = row.Building != 0 ? Shown(row.Building) : *Home().DeliveryCar;
            auto tutor = StartTutor(row.Make());
            Frames(60);
            EXPECT_EQ(Player().Position(), building.Position() + row.PlayerOffset);
            EXPECT_TRUE(HeldStill());
            EXPECT_TRUE(Thinking());
            EXPECT_EQ(tutor->AlarmPanel() != nullptr, row.Alarm);
            EXPECT_FLOAT_EQ(Game::Map()->ViewPort->Zoom(), TutorPersHold::CAMERA_ZOOM);

            // A window foreign to every row. The visit, its alarm and its unsaved key must outlast
            // it; the teletype alone drops the thought here.
            Open<test::ShopScreen>();
            EXPECT_TRUE(Tutor().TutorsHasType<TutorBuildingVisit>()) << "an unrelated window ends nothing";
            EXPECT_EQ(Thinking(), std::string(row.Name) != "teletype") << "only the teletype stops thinking at any window";
            EXPECT_EQ(tutor->AlarmPanel() != nullptr, row.Alarm);

            // Taken while the panel still exists: the handle can be asked later whether the object
            // lives, which a bare pointer could not.
            engine::Handle<engine::GameObject> alarm(tutor->AlarmPanel());
            ASSERT_NE(row.Endings[ending](*this), nullptr);
            EXPECT_FALSE(Tutor().TutorsHasType<TutorBuildingVisit>());
            EXPECT_EQ(Settings().GetInt(row.Key), 1);
            EXPECT_TRUE(LetGo());
            EXPECT_FALSE(Thinking());
            // The player is free at once, but the alarm object is given two frames to be
            // destroyed.
            Frames(2);
            EXPECT_FALSE(alarm.IsAlive()) << "the alarm went";
            EXPECT_EQ(Home().WorkerHummer.Get(), nullptr);
            Windows->CloseAllScreens();
            Frames(30);
        }
    }
}

TEST_F(TutorBuildingVisitTest, AVisitThatCannotRunEndsAtOnceShowingNothing)
{
    LoadTradeFarm(false);
    // The mailbox is on this farm, so the saved key is what stops the teletype, while the market
    // is stopped by its missing building.
    Settings().Set("tutor_teletype", 1, false);
    for (const std::shared_ptr<TutorBuildingVisit>& tutor :
        {std::shared_ptr<TutorBuildingVisit>(std::make_shared<TutorMarket>()), std::shared_ptr<TutorBuildingVisit>(std::make_shared<TutorTeletype>())}) {
        SCOPED_TRACE(tutor->ToString());
        StartTutor(tutor);
        EXPECT_FALSE(Tutor().HasAnyActiveTutor()) << "no market on the farm, or the teletype already shown";
        EXPECT_FALSE(Thinking());
        EXPECT_TRUE(Player().IsTouchAvailable());
        EXPECT_EQ(tutor->AlarmPanel(), nullptr);
    }
}

TEST_F(TutorBuildingVisitTest, OnlyTheTrainsPurchaseWindowEndsTheTrainVisit)
{
    LoadTradeFarm();
    StartTutor(std::make_shared<TutorTrain>());
    MapObject& station = Shown(STATION);
    // The order matters: "shop" has to leave the visit running so that "train" still has something
    // to end.
    for (const char* referrer : {"shop", "train"}) {
        // Window, station and names are the same in both rounds; only the referrer, the last
        // argument, differs.
        Windows->ScreenChange<NeedBuyWindow>(false, [&station, referrer](NeedBuyWindow& window) {
            window.Init(station, "RailwayStation", "", "", referrer);
        }, false);
        Frames(2);
        EXPECT_EQ(Tutor().TutorsHasType<TutorTrain>(), std::string(referrer) != "train") << referrer;
    }
    EXPECT_EQ(Settings().GetInt("tutor_train"), 1);
}

TEST_F(TutorBuildingVisitTest, TheTeletypeWorkerStandsByItsTapFreesThePlayerAndItLeavesWithTheVisit)
{
    LoadTradeFarm();
    auto tutor = StartTutor(std::make_shared<TutorTeletype>());
    Worker1* worker = Home().WorkerHummer.Get();
    ASSERT_NE(worker, nullptr);
    // The worker's cell is an offset from the mailbox, as the player's is.
    EXPECT_EQ(worker->Position(), Shown(MAILBOX).Position() + TutorTeletype::WORKER_CELL);

    // The tap frees the player and ends the thought, but the visit itself goes on until its window
    // opens or it is disposed.
    worker->OnClick();
    EXPECT_FALSE(Thinking());
    EXPECT_TRUE(LetGo());
    EXPECT_TRUE(Tutor().TutorsHasType<TutorTeletype>());

    // The local pointer keeps the tutor alive through the call; the controller is given only the
    // bare address.
    Tutor().DisposeTutor(tutor.get());
    Frames(2);
    EXPECT_EQ(Home().WorkerHummer.Get(), nullptr) << "the controller's end takes the worker away too";
    EXPECT_EQ(Settings().GetInt("tutor_teletype"), 0) << "and saves nothing";
}

TEST_F(TutorBuildingVisitTest, TheAlarmTapsItsBuildingAndTheCarDrivesInOnlyAfterALevelUp)
{
    LoadTradeFarm();
    auto market = StartTutor(std::make_shared<TutorMarket>());
    ASSERT_NE(market->AlarmPanel(), nullptr);
    // Pushes the click straight into the button's event, so no pointer position or camera is
    // involved.
    market->AlarmPanel()->GetComponentInChildren<BasicButton>(true)->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(Tapped, (std::vector<std::string>{"MarketScreen"})) << "the alarm's tap is the market's";
    Tutor().DisposeTutor(market.get());

    // The test farm has no roads: the car may drive over any ground.
    MapObjectDeliveryCar& car = *Home().DeliveryCar;
    car.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand};
    car.TO_POSITION().front() = IsoCell{14, 70};
    car.MovableLogic()->CanMoveFunction = [](const IsoObject&, IsoCell, IsoCell, bool) { return true; };
    // The run without a level up has to come first: the other one sets the car moving and the loop
    // does not put it back.
    for (bool afterLevelUp : {false, true}) {
        SCOPED_TRACE(afterLevelUp);
        auto delivery = StartTutor(std::make_shared<TutorDelivery>(afterLevelUp));
        EXPECT_EQ(car.CurrentState == MapObjectDeliveryCar::State::MOVE, afterLevelUp);
        // A missing panel becomes null and fails the comparison instead of crashing. The panel
        // hangs on the stand, object 43, although the player's place is measured from the car.
        EXPECT_EQ(delivery->AlarmPanel() != nullptr ? delivery->AlarmPanel()->Parent() : nullptr,
            &Shown(DELIVERY_STAND).GetGameObject())
            << "the alarm stands over the stand's sign";
        Tutor().DisposeTutor(delivery.get());
    }
}
