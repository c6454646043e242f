// Switching maps: the loading screen that refuses a second switch, friends'
// maps that wait for the friend's info, the map kind each player map loads as,
// and the progress each switch shows.

#include "game/GameStartFixture.h"
#include "game/Map/InstantMapLoader.h"

#include "FarmEditor/EditorEventsSystem.h"
#include "Map/MapEvents.h"
#include "Map/Story/StoryController.h"
#include "Static/Areas/Areas.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"
#include "User/DataLoader/DataLoader.h"
#include "User/Map/UserMaps.h"
#include "User/Story/UserStory.h"

#include "engine/json/Parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The map loader of the test: records what comes and the kind it is asked for,
// reports halfway and then the end.
class RecordingMapLoader : public test::InstantMapLoader {
public:
    explicit RecordingMapLoader(Journal& journal) : _journal(journal) {}

    std::vector<const UserMap*> Coming;
    std::vector<MapKind> Kinds;

    void BeforeChange(const UserMap* userMap) override
    {
        Coming.push_back(userMap);
        MapLoader::BeforeChange(userMap);
    }
    // The progress script is fixed: 0.5 before the base load starts and 1.0 once its promise
    // resolves. The base is called without the callback, so a switch gets exactly these two values
    // from the map phase.
    engine::Promise<void> Load(MapKind kind, UserMap& userMap, Progress onProgress) override
    {
        _journal.Add("MapLoader.Load");
        Kinds.push_back(kind);
        if (onProgress) {
            onProgress(0.5f);
        }
        return MapLoader::Load(kind, userMap).Then([onProgress] {
            if (onProgress) {
                onProgress(1.0f);
            }
        });
    }

private:
    Journal& _journal;
};

class RecordingStory : public StoryController {
public:
    explicit RecordingStory(Journal& journal) : _journal(journal) {}
    engine::Promise<void> LoadLocationData(UserStory& location, Progress onProgress) override
    {
        _journal.Add("Story.LoadLocationData " + std::to_string(location.AreaId));
        if (onProgress) {
            onProgress(0.5f);
            onProgress(1.0f);
        }
        return engine::Promise<void>::Resolved();
    }

private:
    Journal& _journal;
};

// The loading screen's progress as it is set.
class ProgressLog : public MapLoaderView {
public:
    std::vector<float> Values;
    void SetProgress(float value) override
    {
        Values.push_back(value);
        MapLoaderView::SetProgress(value);
    }
};

// Reaches the loading chain's friend-map step.
class FriendMapStep : public DataLoader {
public:
    using DataLoader::LoadFriendMap;
};

// Starts a full game first and then puts the recorders in place, so a test sees the switches it
// makes itself. The map loader, the story and the MapShown listener write to one journal, which
// lets a test check their order.
class GameMapsTest : public GameStartFixture {
protected:
    GameMapsTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        // Areas 1 and 999 carry no type and are told by their id. Area 70 has a type that leads to
        // no kind of its own, so it shows the fallback.
        auto areas = engine::json::Parse(R"({"1":{"id":1},"999":{"id":999},"50":{"id":50,"type":1},
            "60":{"id":60,"type":3},"2000":{"id":2000,"type":2},"3000":{"id":3000,"type":4},"70":{"id":70,"type":9}})");
        Game::Static->Areas = std::make_shared<Areas>(&*areas);
        // The current player's friends list is made last, so that Friends is the one the switches use.
        Friend = MakePlayer("friend");
        Game::User = MakePlayer("me");
        Friend->Friends = Game::User->Friends;
        StartGame();
        Frames(40);
        // Replaced only after the start has had its 40 frames: tests compare Coming and Kinds
        // whole, and a map loaded during the start would add entries.
        Loader = std::make_shared<RecordingMapLoader>(Log);
        Game::MapLoader = Loader;
        Game::StoryController = std::make_shared<RecordingStory>(Log);
        auto& view = engine::GameObject::Create("Progress", &Hud->GetGameObject()).AddComponent<ProgressLog>();
        view.GetGameObject().SetActive(false);
        // With the scene's own view detached, the ProgressLog under Hud is the one the switches
        // show, and tests read its activity, map id and values.
        LoaderView->GetGameObject().SetParent(nullptr);
        Progress = &view;
        EventController::AddListener(MapShown());
        Log.Clear();
    }

    // The listener captures this, so it must go before the fixture does. MapShown builds a new
    // delegate on each call: the one added and the one removed share their owner and event type,
    // not the lambda object.
    ~GameMapsTest() override { EventController::RemoveListener(MapShown()); }

    EventController::EventDelegate<MapEvents::MapFullyLoadedAndShowedEvent> MapShown()
    {
        return {this, [this](const MapEvents::MapFullyLoadedAndShowedEvent& event) {
                    Log.Add("MapShown " + std::to_string(event.UserMap ? event.UserMap->Area().Id : -1));
                }};
    }

    Game& TheGame() { return *Game::Instance(); }

    std::shared_ptr<UserData> Friend;
    std::shared_ptr<RecordingMapLoader> Loader;
    ProgressLog* Progress = nullptr;
};

TEST_F(GameMapsTest, ASecondSwitchWhileTheLoadingScreenIsUpIsRefusedAndTheFirstGoesOn)
{
    // An unresolved promise holds the first switch at the friend's info, which keeps the loading
    // screen up while the second is tried.
    Friends->FriendInfo = engine::Promise<void>();
    bool firstDone = false;
    TheGame().GoToUserFarm(Friend.get()).Then([&] { firstDone = true; });
    EXPECT_TRUE(Progress->IsActive());

    bool refused = false;
    // A refusal is a rejection with a null exception pointer; a real error would leave refused
    // false. No frame is stepped, so it has to be settled already.
    TheGame().GoToUserFarm(nullptr).Then([] {}, [&](const std::exception_ptr& error) { refused = error == nullptr; });
    EXPECT_TRUE(refused);

    Friends->FriendInfo.Resolve();
    EXPECT_TRUE(firstDone);
    EXPECT_FALSE(Progress->IsActive());
}

TEST_F(GameMapsTest, AFriendsFarmWaitsForTheFriendsInfoAndIsNotAnnouncedAsComing)
{
    Friends->FriendInfo = engine::Promise<void>();
    TheGame().GoToUserFarm(Friend.get());
    EXPECT_FALSE(Log.Has("MapLoader.Load"));
    Friends->FriendInfo.Resolve();

    // The same names filter the journal and give the expected order, so other entries are ignored
    // while a missing, repeated or swapped one fails.
    EXPECT_EQ(Log.Only({"Friends.UnsubscribeFriendsInfo", "Friends.LoadFriendInfo friend", "MapLoader.Load",
                  "Tutor.CheckHelicopterTutor", "HUD.UpdateButtonsVisibility", "Tutor.Check", "MapShown 1"}),
        (std::vector<std::string>{"Friends.UnsubscribeFriendsInfo", "Friends.LoadFriendInfo friend", "MapLoader.Load",
            "Tutor.CheckHelicopterTutor", "HUD.UpdateButtonsVisibility", "Tutor.Check", "MapShown 1"}));
    EXPECT_EQ(Loader->Coming, std::vector<const UserMap*>{nullptr});
    EXPECT_EQ(Progress->LastMapId(), 1);
    ASSERT_NE(Game::Map(), nullptr);
    // Area 1 is a home farm, yet IsHome is false for the friend's; the player's own zoo, area 999,
    // gives true in the next test. It follows the owner here, not the area.
    EXPECT_FALSE(Game::Map()->IsHome());
}

TEST_F(GameMapsTest, OnesOwnMapsLoadAtOnceAndAreAnnouncedAsComing)
{
    TheGame().GoToUserZoo(nullptr);
    EXPECT_FALSE(Log.Has("Friends.LoadFriendInfo me"));
    EXPECT_EQ(Loader->Coming, std::vector<const UserMap*>{Game::User->Maps->Zoo()});
    EXPECT_EQ(Loader->Kinds, std::vector<MapKind>{MapKind::MapZoo});
    EXPECT_EQ(Progress->LastMapId(), 999);
    EXPECT_TRUE(Game::Map()->IsHome());

    TheGame().GoToUserEstate(nullptr, 3000);
    EXPECT_EQ(Loader->Kinds.back(), MapKind::MapEstate2);
    EXPECT_TRUE(Log.Has("Story.LoadLocationData 3000"));
    EXPECT_TRUE(Log.Has("MapShown 3000"));
}

TEST_F(GameMapsTest, AnIslandSwitchShowsZeroToTwentyForItsDataAndTwentyToAHundredForTheMap)
{
    TheGame().GoToUserIslandMap(50);
    // The island lays its roads and opens its clouds a frame each.
    Frames(3);
    // Data progress is scaled to the first 20 and map progress to the other 80: 0.5 and 1.0 from
    // the story give 10 and 20, then 0.5 and 1.0 from the map give 20 + 40 = 60 and 100.
    EXPECT_EQ(Progress->Values, (std::vector<float>{10, 20, 60, 100}));
    EXPECT_EQ(Loader->Kinds, std::vector<MapKind>{MapKind::MapIsland});

    Progress->Values.clear();
    TheGame().GoToUserIslandMap(60);
    Frames(3);
    EXPECT_EQ(Loader->Kinds.back(), MapKind::MapParty);
}

TEST_F(GameMapsTest, LoadMapChoosesTheKindByAreaIdThenByMapClassThenByAreaType)
{
    struct Case {
        int AreaId;
        bool StoryClass;
        MapKind Expected;
    };
    // The rows pit one rule against the next. Areas 1 and 999 keep their kinds even as story maps,
    // so the id wins over the class. Area 2000 is an island as a story map but an estate as a
    // plain one, so the class wins over the type. A plain map of type 3 or 9 falls back to DefMap.
    const std::vector<Case> cases = {
        {1, true, MapKind::MapHome},
        {999, true, MapKind::MapZoo},
        {2000, true, MapKind::MapIsland},
        {2000, false, MapKind::MapEstate},
        {3000, false, MapKind::MapEstate2},
        {60, false, MapKind::DefMap},
        {70, false, MapKind::DefMap},
    };
    // The shown map keeps its model, as the player's maps do in the game.
    std::vector<std::unique_ptr<UserMap>> maps;
    for (const Case& item : cases) {
        SCOPED_TRACE("area " + std::to_string(item.AreaId) + (item.StoryClass ? " story map" : " plain map"));
        auto area = Game::Static->Areas->Get(item.AreaId);
        // The vector may move its pointers as it grows, but the maps they own stay put, so one
        // shown in an earlier round remains valid. The reference itself holds only until the next
        // emplace_back.
        auto& map = maps.emplace_back(item.StoryClass ? std::make_unique<UserMapStory>("me", area)
                                                      : std::make_unique<UserMap>("me", area));
        TheGame().LoadMap(*map);
        EXPECT_EQ(Loader->Kinds.back(), item.Expected);
    }
    TheGame().LoadMap(60);
    EXPECT_EQ(Loader->Kinds.back(), MapKind::MapParty) << "the players' party maps are of the party class";
}

TEST_F(GameMapsTest, AFriendsMapReloadedAfterTheDataPhaseKeepsTheKindOfItsArea)
{
    const std::vector<std::pair<int, MapKind>> cases = {
        {1, MapKind::MapHome}, {999, MapKind::MapZoo}, {2000, MapKind::MapEstate}, {3000, MapKind::MapEstate2}};
    std::vector<std::unique_ptr<UserMap>> maps;
    for (const auto& [areaId, expected] : cases) {
        auto& map = maps.emplace_back(std::make_unique<UserMap>("friend", Game::Static->Areas->Get(areaId)));
        // These are plain UserMap objects, so the class decides nothing: 1 and 999 go by id, 2000
        // and 3000 by their types 2 and 4.
        FriendMapStep::LoadFriendMap(*map);
        EXPECT_EQ(Loader->Kinds.back(), expected) << "area " << areaId;
    }
}

TEST_F(GameMapsTest, AnIslandSwitchThatFailsIsLoggedAndLeavesItsPromisePending)
{
    LogRecord log;
    bool settled = false;
    // Area 12345 is not in the fixture's table, which makes the switch fail. Both handlers set the
    // flag, so it stays false only if the promise neither resolves nor rejects.
    TheGame().GoToUserIslandMap(12345).Then([&] { settled = true; }, [&](const std::exception_ptr&) { settled = true; });
    EXPECT_FALSE(settled);
    ASSERT_FALSE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_NE(log.Texts(engine::LogLevel::Error).back().find("GoToUserIslandMap"), std::string::npos);
}

TEST_F(GameMapsTest, TheEditorMapLoadsEvenWhenItsCatalogueDoesNot)
{
    UserMap map("me", Game::Static->Areas->Get(50));
    map.CatalogFile = "../not-a-plain-name.json";
    bool loaded = false;
    EditorEventsSystem::OnMapLoaded.Clear();
    auto subscription = EditorEventsSystem::OnMapLoaded.Subscribe([&] { loaded = true; });
    bool done = false;
    TheGame().GoToEditorMap(map).Then([&] { done = true; });
    Frames(5);
    EXPECT_TRUE(done);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Loader->Kinds, std::vector<MapKind>{MapKind::MapFarmEditor});
    // The handler writes to the local loaded, so it must be gone before the test body returns.
    subscription.Dispose();
}

} // namespace
