// The characters of the own farm that follow the player's models: the lottery
// postman with the lottery's prize, the drop-box parcel with the level-up drop
// box, and none of them on a friend's farm.

#include "game/Map/MapSceneFixture.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Map/MapPlaceholders.h"
#include "Map/MapObjects/DropBoxPostman.h"
#include "Map/MapObjects/MapObjectHelicopterBase.h"
#include "Map/MapObjects/MapObjectDropBoxPrize.h"
#include "Map/MapObjects/Postman.h"
#include "Network/Queries/ServerObjects/Lottery/ServerLottery.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "User/DropBox/UserDropBox.h"
#include "User/Rewards/UserLottery.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Feeds the player's lottery and drop box with server records and watches which characters the
// farm creates, keeps or sends away. The same setters serve two paths: called before Load they
// describe what is waiting when the farm opens, and called after it they act as news during play.
// Handles such as LotteryPostman show whom the farm still counts as its own, while CountOf() shows
// who is still among its children. Walks() tells the two paths apart through the log, since a
// character placed at load does not walk.
class MapHomeTest : public test::MapSceneFixture {
protected:
    MapHomeTest()
    {
        Game::User->Lottery = std::make_shared<UserLottery>();
        Game::User->DropBox = std::make_shared<UserDropBox>();
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
    }

    static void SetPrize(bool waiting)
    {
        ServerLottery record;
        record.Rit = 1;
        record.Rcnt = 3;
        // Zero in S means the prize is still waiting and one means it is not; the prize itself is
        // the same in both records.
        record.S = waiting ? 0 : 1;
        Game::User->Lottery->Update(&record);
    }
    static void SetLevelUpBox(bool available)
    {
        // The record holds a single pair, the level-up box and whether it is available, and
        // Update() takes just that part.
        const engine::json::OrderedMap<int, bool> part{{UserDropBox::LEVEL_UP, available}};
        Game::User->DropBox->Update(&part);
    }
    template <class T>
    static int CountOf()
    {
        const auto& children = Game::Map()->Children;
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](IsoObject* child) {
            return dynamic_cast<T*>(child) != nullptr && !child->Disposed;
        }));
    }
    // The walks that found no path, each ending on its goal at once.
    static int Walks(const LogRecord& log)
    {
        // The walks are counted by the start of their warning, so a change to that text in the
        // path logic has to be followed here.
        const auto warnings = log.Texts(engine::LogLevel::Warning);
        return static_cast<int>(std::count_if(warnings.begin(), warnings.end(),
            [](const std::string& line) { return line.starts_with("[PersMovableLogic] No path"); }));
    }
    static MapObject* HomeBase() { return Home().HelicopterBase.Get(); }
    template <class Cells>
    static bool OneOf(const Cells& cells, IsoCell cell)
    {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
};

TEST_F(MapHomeTest, APrizeWaitingAtLoadPutsThePostmanOnAWaitingCellAndHeLeavesWithThePrize)
{
    // The prize is set before the load, so the postman should already stand at his place instead
    // of walking in.
    SetPrize(true);
    ASSERT_TRUE(Load(Farm()));
    Postman* postman = Home().LotteryPostman.Get();
    ASSERT_NE(postman, nullptr);
    // The postman may stand on any of his waiting cells, so the test asks for membership and not
    // for one fixed cell.
    EXPECT_TRUE(OneOf(Postman::AVAILABLE_POSITIONS, postman->Position()));
    EXPECT_EQ(postman->CurrentState, Postman::State::STAY);
    EXPECT_EQ(postman->GetGameObject().Name(), "Postman");

    SetPrize(true);
    // Comparing pointers shows that he was not replaced by a new postman on the same spot.
    EXPECT_EQ(Home().LotteryPostman.Get(), postman) << "a prize still waiting keeps the same postman";
    EXPECT_EQ(CountOf<Postman>(), 1);

    SetPrize(false);
    // The farm lets go of its handle at once, but the postman himself is still there on his way
    // out, so the pointer taken earlier can be asked for his state.
    EXPECT_EQ(Home().LotteryPostman.Get(), nullptr);
    EXPECT_EQ(postman->CurrentState, Postman::State::OUT);
    EXPECT_FALSE(postman->IsTouchAvailable()) << "a leaving postman takes no taps";
}

// The sample farm's exits lie off its roads: a walk from there finds no path
// and puts the walker at its goal, so what follows the walk still happens.
TEST_F(MapHomeTest, APrizeThatArrivesDuringPlayBringsThePostmanInFromAnExit)
{
    ASSERT_TRUE(Load(Farm()));
    EXPECT_EQ(CountOf<Postman>(), 0);

    // The record starts after the load, so the count below holds only walks caused by the prize.
    LogRecord log;
    SetPrize(true);
    Postman* postman = Home().LotteryPostman.Get();
    ASSERT_NE(postman, nullptr);
    EXPECT_EQ(Walks(log), 1) << "he walked in from an exit";
    EXPECT_EQ(postman->CurrentState, Postman::State::STAY);
    EXPECT_TRUE(OneOf(Postman::AVAILABLE_POSITIONS, postman->Position()));
}

TEST_F(MapHomeTest, ALevelUpBoxAtLoadLaysItsParcelAtOnceAndTheParcelGoesWithTheBox)
{
    // Set before the load, the box brings its parcel straight to the first of the postman's cells.
    SetLevelUpBox(true);
    ASSERT_TRUE(Load(Farm()));
    MapObjectDropBoxPrize* parcel = Home().DropBoxPrize.Get();
    ASSERT_NE(parcel, nullptr);
    EXPECT_EQ(parcel->Position(), DropBoxPostman::AVAILABLE_POSITIONS[0]);
    EXPECT_EQ(CountOf<DropBoxPostman>(), 0) << "no postman carries a parcel that lies there already";

    // The same news a second time must change nothing: there is still one parcel and nobody brings
    // another.
    SetLevelUpBox(true);
    EXPECT_EQ(CountOf<MapObjectDropBoxPrize>(), 1);
    EXPECT_EQ(CountOf<DropBoxPostman>(), 0);

    SetLevelUpBox(false);
    // The parcel is counted after a frame, which lets its removal from the map's children take
    // effect.
    Frame();
    EXPECT_EQ(Home().DropBoxPrize.Get(), nullptr);
    EXPECT_EQ(CountOf<MapObjectDropBoxPrize>(), 0);
}

TEST_F(MapHomeTest, ALevelUpBoxGrantedDuringPlayIsCarriedInByThePostman)
{
    ASSERT_TRUE(Load(Farm()));
    LogRecord log;
    SetLevelUpBox(true);
    // Both walks end at once for want of a path, so the whole visit, with the parcel put down in
    // between, is over before SetLevelUpBox() returns.
    EXPECT_EQ(Walks(log), 2) << "he walked in from an exit and out again";
    MapObjectDropBoxPrize* parcel = Home().DropBoxPrize.Get();
    ASSERT_NE(parcel, nullptr) << "dropped where no road led him";
    EXPECT_EQ(parcel->Position(), DropBoxPostman::AVAILABLE_POSITIONS[0]);
    // The postman's task is done, but he leaves the children only with the next frame.
    Frame();
    EXPECT_EQ(CountOf<DropBoxPostman>(), 0);

    SetLevelUpBox(true);
    EXPECT_EQ(CountOf<DropBoxPostman>(), 0) << "no second postman while the parcel lies there";
    EXPECT_EQ(CountOf<MapObjectDropBoxPrize>(), 1);
}

TEST_F(MapHomeTest, TappingTheParcelOpensTheLevelUpBoxOrRunsTheActionItWasGiven)
{
    SetLevelUpBox(true);
    ASSERT_TRUE(Load(Farm()));
    MapObjectDropBoxPrize& parcel = *Home().DropBoxPrize;
    // Points the queries at the local machine; the test looks only at what was queued.
    Game::Network->QueryManager->Server = "http://127.0.0.1:9";

    parcel.OnClick();
    ASSERT_FALSE(Queued.empty());
    // value() returns the empty string when the key is missing, so a query without an action fails
    // the comparison instead of throwing.
    EXPECT_EQ(Queued.back().value("action", ""), "dropbox");

    // The number of queries is kept before the second tap, because the first tap has already
    // queued one.
    const std::size_t sent = Queued.size();
    int ran = 0;
    // The action given here takes the place of the default one: the tap adds one to ran and leaves
    // the queue as it was.
    parcel.SetOnClick([&ran] { ++ran; });
    parcel.OnClick();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Queued.size(), sent) << "a parcel with its own action asks the server for nothing";
}

// Without art each stands on the farm as a named shape: who comes, and what he leaves.
TEST_F(MapHomeTest, ThePostmenAndTheirParcelAreNamedOnTheFarm)
{
    SetPrize(true);
    ASSERT_TRUE(Load(Farm()));
    // The box comes after the load so that a postman carries the parcel in. No frame runs before
    // the handles are read below, so he and the parcel can be found together.
    SetLevelUpBox(true);
    struct Case {
        const char* what;
        const MapObject* shown;
        const char* key;
    };
    const Case cases[] = {
        {"the lottery's postman", Home().LotteryPostman.Get(), Postman::MODEL_ID},
        {"the parcel's postman", Home().DropBoxPostman.Get(), DropBoxPostman::MODEL_ID},
        {"the parcel", Home().DropBoxPrize.Get(), MapObjectDropBoxPrize::MODEL_ID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.shown, nullptr);
        ASSERT_NE(c.shown->UserMapObject, nullptr);
        // Each MODEL_ID is also the key of the character's localized name, so the label is
        // compared with the translation and not with a fixed text.
        EXPECT_EQ(MapPlaceholders::LabelOf(*c.shown->UserMapObject), Utils::Localize(c.key));
    }
}

// A base bought or built during play counts as much as one that was there at load.
TEST_F(MapHomeTest, TheHelicopterBaseFollowsTheBasesThatComeAndGoOnTheFarm)
{
    // The catalogue has to know the base's entity before SetFarm() names it in a row.
    CatalogueFixture::Load({{"entity.json", R"({"decor": {"240": {"id": 240, "#id": "heli_baze", "lvls": {"1": {}}}}})"}});
    SetFarm(R"({"map":[[16,240,30,60,0]]})");
    ASSERT_TRUE(Load(Farm()));
    ASSERT_EQ(HomeBase(), &Shown(16));
    EXPECT_EQ(Shown(16).GetGameObject().Name(), "MapObjectHelicopterBase");

    // Repeats the steps of a removal during play: the model is flagged, the event tells the map,
    // and the frame lets the object go.
    const auto removeModel = [this](int id) {
        Farm()[id]->IsRemoved = true;
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(Farm()[id]));
        Frame();
    };
    removeModel(16);
    EXPECT_FALSE(Home().HelicopterBase.IsAlive()) << "a removed base is not asked for any more";

    // The farm's scene is already loaded, so the new rows change only the model; the event for
    // each id is what puts the base on the map.
    SetFarm(R"({"map":[[17,240,34,60,0],[18,240,38,60,0]]})");
    for (const int id : {17, 18}) {
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(Farm()[id]));
        ASSERT_NE(Game::Map()->GetById(id), nullptr);
    }
    // Base 18 arrives second and does not take the place of 17, which was there first.
    EXPECT_EQ(HomeBase(), &Shown(17)) << "the first base placed during play is the farm's";
    EXPECT_EQ(Shown(17).GetGameObject().Name(), "MapObjectHelicopterBase");
    removeModel(17);
    // With 17 gone the farm has to look for another base among its objects and finds 18.
    EXPECT_EQ(HomeBase(), &Shown(18)) << "the one left takes over";
}

TEST_F(MapHomeTest, AFriendsFarmHasNeitherPostmenNorParcel)
{
    // Both are set before the load and again after it, so the friend's farm is tried on the path
    // at load and on the path during play.
    SetPrize(true);
    SetLevelUpBox(true);
    UserMap friends("friend", Game::Static->Areas->Get(Areas::FARM));
    ASSERT_TRUE(Load(friends));

    EXPECT_EQ(CountOf<Postman>(), 0);
    EXPECT_EQ(CountOf<MapObjectDropBoxPrize>(), 0);
    SetLevelUpBox(true);
    SetPrize(true);
    EXPECT_EQ(CountOf<DropBoxPostman>(), 0);
    EXPECT_EQ(CountOf<Postman>(), 0);
}

} // namespace
