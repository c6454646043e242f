// The home farm loaded from the scene description and the player's model: what
// stands where, the camera's opening, the progress the caller sees, and the
// failures that leave no map and the error screen up.

#include "game/Map/MapSceneFixture.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Network/Queries/IQueryErrorScreens.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneDescription.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Loads the home farm through a MapLoader that answers area changes itself, and checks the scene,
// the camera, the progress and the failures. The fixture installs that loader and these error
// screens in Game and sets a farm of three objects. A failed load lands here as a name in Opened,
// and its callback is kept so that a test can press the button. The UserMap variants replace one
// preload step each, to fail or to report progress. Load then runs the whole path, from unloading
// the old map to showing the new one.
class MapLoadErrorScreens : public IQueryErrorScreens {
public:
    std::vector<std::string> Opened;
    std::function<void()> Button;
    int Reloads = 0;

    // With no preloader reported, the failures below are expected as "window" entries.
    bool HasPreloader() const override { return false; }
    void ShowPreloaderConnectionError(std::function<void()> onReload, QueryErrorType, const std::string&) override
    {
        Opened.push_back("preloader");
        // Kept and not called, so a reload is counted when a test presses the button and not when
        // the screen opens.
        Button = std::move(onReload);
    }
    void MoveWindowsHolderToTop() override {}
    void MoveWindowsHolderBack() override {}
    void OpenConnectionErrorWindow(std::optional<std::string>, std::function<void()> callback) override
    {
        Opened.push_back("window");
        Button = std::move(callback);
    }
    void AllowNewWindows() override {}
    void Reload(bool, bool) override { ++Reloads; }
};

// A farm model whose entity preload fails.
class FailingPreloadMap : public UserMap {
public:
    using UserMap::UserMap;
    engine::Promise<void> PreloadAllEntities(Progress) override
    {
        // The promise is rejected from the start, so the load has to turn a failed step into a
        // failed whole.
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no entities")));
    }
};

// A farm model whose sounds report their own progress while the scene loads.
class ReportingSoundsMap : public UserMap {
public:
    using UserMap::UserMap;
    engine::Promise<void> PreloadAllSounds(Progress onProgress) override
    {
        onProgress(0.5f);
        // A finished 1 for the sounds alone, sent while the rest is still loading. Passed on
        // unscaled, it would make the bar jump to its end and back.
        onProgress(1.0f);
        return engine::Promise<void>::Resolved();
    }
};

// Answers the change of area at once, as the server would, and notes the
// frames in which the old map went and the change was asked.
class AnsweringLoader : public MapLoader {
public:
    // One entry per change, as "area uid > next area", with "-" for a missing value: "1 me > 1"
    // leaves area 1 of "me" for area 1.
    std::vector<std::string> Changes;
    // Both frame numbers start at -1, meaning the step hasn't happened yet.
    int UnloadedFrame = -1;
    int ChangeFrame = -1;

    engine::Promise<void> UnloadCurrentMap() override
    {
        // Noted in the continuation, so this is the frame in which the unload finished, not the
        // one in which it was asked.
        return MapLoader::UnloadCurrentMap().Then([this] { UnloadedFrame = engine::Time::FrameCount(); });
    }
    engine::Promise<void> SendChangeAreaIntent(
        std::optional<std::string> fromArea, std::optional<std::string> fromUid, const UserMap& next) override
    {
        ChangeFrame = engine::Time::FrameCount();
        Changes.push_back(fromArea.value_or("-") + " " + fromUid.value_or("-") + " > " + std::to_string(next.Area().Id));
        return engine::Promise<void>::Resolved();
    }
};

class MapLoaderTest : public test::MapSceneFixture {
protected:
    MapLoaderTest()
    {
        auto loader = std::make_shared<AnsweringLoader>();
        Loader = loader.get();
        Game::MapLoader = loader;
        Screens = std::make_shared<MapLoadErrorScreens>();
        Game::Network->QueryManager->ErrorScreens = Screens;
        // Each row holds id, entity, x, y and rotation: [2,201,27,73,1] is object 2 at (27, 73),
        // rotated.
        SetFarm(R"({"map":[[1,200,20,66,0],[2,201,27,73,1],[3,100,21,71,0]]})");
    }
    // Game outlives the test, so the screens are taken out of its query manager here.
    ~MapLoaderTest() override { Game::Network->QueryManager->ErrorScreens.reset(); }

    std::shared_ptr<MapLoadErrorScreens> Screens;
    AnsweringLoader* Loader = nullptr;
};

TEST_F(MapLoaderTest, TheFarmShowsEachObjectAtItsCellMirroredWhenRotatedAndNearerOnesInFront)
{
    ASSERT_TRUE(Load(Farm()));
    ASSERT_NE(dynamic_cast<MapHome*>(Game::Map()), nullptr);
    EXPECT_TRUE(Game::MapLoader->IsMapShown());

    EXPECT_EQ(Shown(1).Position(), (IsoCell{20, 66}));
    EXPECT_EQ(Shown(2).Position(), (IsoCell{27, 73}));
    EXPECT_EQ(Shown(2).SceneClass, "MapObjectProduction");
    EXPECT_EQ(Shown(3).SceneClass, "MapObject");
    EXPECT_TRUE(Shown(2).IsRotated());
    EXPECT_LT(Shown(2).GetTransform().LocalScale().x, 0.0f) << "a rotated object is mirrored";
    EXPECT_GT(Shown(1).GetTransform().LocalScale().x, 0.0f);
    // Cell (27, 73) lies further along both axes than (20, 66) and gets the larger z, which puts
    // it behind.
    EXPECT_GT(Shown(2).WorldPosition().z, Shown(1).WorldPosition().z) << "the object further back draws first";
    // z is left out of the comparison because it carries the drawing order, not the place on the
    // ground.
    EXPECT_EQ(Shown(2).WorldPosition().XY(), Game::Map()->TileMatrix->GetCellTopWorld({27, 73}).XY());

    // No art here: each object shows its placeholder once its load has found none,
    // labelled with the entity's name (its name key, as no texts are loaded here).
    Frames(2);
    auto* block = Shown(1).GetGameObject().GetComponent<engine::ShapeRenderer>();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->IsActiveAndEnabled());
    EXPECT_EQ(block->Label, "entity_200");
}

TEST_F(MapLoaderTest, TheCameraOpensOnTheStartCellAndStaysWhenNoBuildingWaits)
{
    ASSERT_TRUE(Load(Farm()));
    IsoViewPort& camera = *Game::Map()->ViewPort;
    EXPECT_EQ(camera.CenterPoint(), MapHome::START_POSITION);
    // Twenty frames without the event must change nothing: loading alone doesn't start the zoom.
    Frames(20);
    EXPECT_NEAR(camera.Zoom(), Game::Map()->MaxZoom(), 0.01f) << "zoomed out until the game says the map is shown";

    // This event releases the opening; 120 frames then give the zoom time to settle within 0.01 of
    // the default.
    EventController::TriggerEvent(MapEvents::MapFullyLoadedAndShowedEvent(&Farm()));
    Frames(120);
    EXPECT_EQ(camera.CenterPoint(), MapHome::START_POSITION);
    EXPECT_NEAR(camera.Zoom(), Game::Map()->DefaultZoom(), 0.01f);
}

TEST_F(MapLoaderTest, ACameraThePlayerMovesDuringTheOpeningStaysWhereThePlayerPutIt)
{
    ASSERT_TRUE(Load(Farm()));
    IsoViewPort& camera = *Game::Map()->ViewPort;
    camera.SetCameraPosition(Game::Map()->TileMatrix->GetCellCenterWorld({30, 60}), true);
    const IsoCell moved = camera.CenterPoint();
    // Without this guard the final check would also pass for a camera that had never moved.
    ASSERT_NE(moved, MapHome::START_POSITION);

    EventController::TriggerEvent(MapEvents::MapFullyLoadedAndShowedEvent(&Farm()));
    Frames(120);
    EXPECT_EQ(camera.CenterPoint(), moved);
}

TEST_F(MapLoaderTest, AFriendsFarmHasNoPlayerFigure)
{
    ASSERT_TRUE(Load(Farm()));
    EXPECT_NE(Game::Map()->Player.Get(), nullptr);
    EXPECT_EQ(Game::Map()->Player->Position(), MapHome::START_POSITION);
    EXPECT_NE(Game::Map()->PlayerComponent(), nullptr);

    // The same area under another user id, so ownership is the one thing that tells this map from
    // the farm before it.
    UserMap friends("friend", Game::Static->Areas->Get(Areas::FARM));
    ASSERT_TRUE(Load(friends));
    EXPECT_FALSE(Game::Map()->IsHome());
    EXPECT_EQ(Game::Map()->Player.Get(), nullptr);
    EXPECT_EQ(Game::Map()->PlayerComponent(), nullptr);
    // The list is shared by all maps, so a figure left over from the first farm would still be
    // found in it.
    EXPECT_TRUE(MapObjectPersComponent::AllComponents.empty()) << "the own farm's figure went with its map";
    EXPECT_EQ(Loader->Changes.back(), "1 me > 1");
}

TEST_F(MapLoaderTest, ProgressOnlyGoesForwardAndTheFirstMapSendsNoChangeOfArea)
{
    ASSERT_TRUE(Load(Farm()));

    ASSERT_FALSE(Progress.empty());
    EXPECT_TRUE(std::is_sorted(Progress.begin(), Progress.end()));
    EXPECT_FLOAT_EQ(Progress.back(), 1.0f);
    // Both routes are checked: the loader's own notes here and the actions recorded for the server
    // below.
    EXPECT_TRUE(Loader->Changes.empty()) << "no map was shown before";
    const std::vector<std::string> sent = Actions();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "change_area"), 0);

    // The area is the same, but a map was on show, so the change is announced this time.
    ASSERT_TRUE(Load(Farm()));
    EXPECT_EQ(Loader->Changes, std::vector<std::string>{"1 me > 1"});
}

TEST_F(MapLoaderTest, TheChangeOfAreaWaitsForTheFrameThatLetsTheOldMapsAssetsGo)
{
    AssetsManager& assets = AssetsManager::Create();
    assets.Loader = std::make_unique<AssetsLoader>();
    ASSERT_TRUE(Load(Farm()));
    // Put in after the first load, so that it is the second load's unload that has to empty the
    // cache.
    assets.Loader->Cache.insert_or_assign("Entities/old_map_art", engine::Asset());

    ASSERT_TRUE(Load(Farm()));

    EXPECT_TRUE(assets.Loader->Cache.empty());
    ASSERT_NE(Loader->ChangeFrame, -1);
    // Strictly later: a change asked in the very frame the unload finished would fail.
    EXPECT_GT(Loader->ChangeFrame, Loader->UnloadedFrame) << "the asset loader's unload takes its frame first";
    assets.Loader.reset();
}

TEST_F(MapLoaderTest, TheSceneFillsTheFirstHalfAndTheMapTheSecond)
{
    ASSERT_TRUE(Load(Farm()));

    // 0.5 has an exact float value, so a plain find works. It splits the list into the scene's
    // half and the map's half, and each is checked against its own bounds.
    const auto half = std::find(Progress.begin(), Progress.end(), 0.5f);
    ASSERT_NE(half, Progress.end()) << "the loaded scene is half the load";
    EXPECT_TRUE(std::all_of(Progress.begin(), half, [](float p) { return p <= 0.5f; }));
    EXPECT_TRUE(std::all_of(half, Progress.end(), [](float p) { return p >= 0.5f && p <= 1.0f; }));
}

TEST_F(MapLoaderTest, TheSoundsFoldIntoTheMapsHalfSoTheBarNeverJumpsBack)
{
    ReportingSoundsMap farm("me", Game::Static->Areas->Get(Areas::FARM));
    ASSERT_TRUE(Load(farm));

    ASSERT_GE(Progress.size(), 3U);
    EXPECT_TRUE(std::is_sorted(Progress.begin(), Progress.end()));
    EXPECT_LT(Progress.front(), 0.5f) << "finished sounds alone are not half the load";
    // The last entry is left out of the count, since the final 1 is the caller's own.
    EXPECT_EQ(std::count(Progress.begin(), Progress.end() - 1, 1.0f), 0) << "the sounds' own 1 is not the caller's";
    EXPECT_FLOAT_EQ(Progress.back(), 1.0f);
}

TEST_F(MapLoaderTest, AFailedLoadRejectsLeavesNoMapAndOpensTheErrorScreenThatReloads)
{
    struct Case {
        const char* Name;
        std::function<UserMap&()> Map;
    };
    // These pointers keep both maps alive while the cases hand out references to them.
    auto failingPreload = std::make_shared<FailingPreloadMap>("me", Game::Static->Areas->Get(Areas::FARM));
    auto unscened = std::make_shared<UserMap>("me", Game::Static->Areas->Get(Areas::TEST));
    const std::vector<Case> cases = {
        {"a scene nobody describes", [&]() -> UserMap& { return *unscened; }},
        {"an entity preload that fails", [&]() -> UserMap& { return *failingPreload; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A good map is loaded first in each case, so a failure has to leave nothing on show even
        // when something was there before.
        ASSERT_TRUE(Load(Farm()));
        Screens->Opened.clear();
        int loaded = 0;
        // Subscribed after the good load, which therefore isn't counted.
        auto counting = Game::MapLoader->MapAfterFullLoadEvent.Subscribe([&loaded](const UserMap&) { ++loaded; });

        EXPECT_FALSE(Load(c.Map()));
        EXPECT_EQ(Game::Map(), nullptr) << "no disposed map is left behind";
        EXPECT_FALSE(Game::MapLoader->IsMapShown());
        EXPECT_EQ(loaded, 0);
        ASSERT_EQ(Screens->Opened, std::vector<std::string>{"window"});
        // Opening the window must not reload by itself; pressing its button does so once.
        Screens->Button();
        EXPECT_EQ(Screens->Reloads, 1);
        // The screens serve both cases, so the count starts again from 0.
        Screens->Reloads = 0;
        // The handler refers to this round's counter and must be gone before the round ends.
        counting.Dispose();
    }
}

TEST_F(MapLoaderTest, ASceneWithoutItsMapNodeFails)
{
    // Replaces the farm's scene with one that builds properly but holds just a camera, so the
    // failure comes from the missing map node and not from a missing scene.
    engine::SceneManager::RegisterScene("Map_1_1", [](engine::Scene& scene) {
        engine::SceneDescription("test", nullptr).Build(R"({"objects": [{"name": "Camera"}]})", scene);
    });

    EXPECT_FALSE(Load(Farm()));
    EXPECT_EQ(Game::Map(), nullptr);
    EXPECT_EQ(Screens->Opened, std::vector<std::string>{"window"});
}

TEST_F(MapLoaderTest, TheStartAndExitCellsFollowTheFarmLayoutVersion)
{
    // The version is global. It is put back before the load below, which has to see the usual
    // layout.
    const int saved = Game::MapHomeVersion;
    for (auto [version, exit] : {std::pair{2, IsoCell{21, 9}}, std::pair{3, IsoCell{21, -13}}}) {
        Game::MapHomeVersion = version;
        EXPECT_EQ(MapHome::GetRightExitPath(), exit) << version;
    }
    Game::MapHomeVersion = saved;
    ASSERT_TRUE(Load(Farm()));
    EXPECT_EQ(Home().StartPosition(), (IsoCell{22, 69}));
    EXPECT_EQ(Home().NextGoPosition(), MapHome::START_POSITION) << "no building waits to be finished";
}

} // namespace
