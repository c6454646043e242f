// A story island loads into its scene: progress marks, the player's figure and
// cell, clouds and roads, automatic taps, the walkers' free cells, the
// removal of cleared objects with their drop, and the bubbles over its story
// objects (the icon stack, the tick, the first camera move, the gift bubbles).

#include "game/Map/IslandSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Locker.h"
#include "IsoEngine/IStoryTileMatrix.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/IMapJungleBubbles.h"
#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/MapAutoClickComponent.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectBuildPanelComponent.h"
#include "Map/Components/MapObjectChestPanelComponent.h"
#include "Map/Components/MapObjectEnergyContainerPanelComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Editor/StoryDynamiteController.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Items.h"
#include "UI/ConcretePanels/BubbleIcon.h"
#include "UI/ConcretePanels/BubbleItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/MapLoaderView.h"
#include "User/Map/Components/UserMapPersComponent.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int BOULDER = 900; // 2 x 2, drops 3 milk
constexpr int RUIN = 901; // stays after clearing
constexpr int CHEST = 902; // asks for items, taps itself
constexpr int HUT = 903;   // no items, same tap times

class MapIslandTest : public test::IslandSceneFixture {
protected:
    MapIslandTest()
    {
        auto rock = DefineStory(BOULDER, "obstacle", {2, 2});
        rock->OutItems = {{MILK, 3}};
        DefineStory(RUIN, "obstacle")->NotRemoveAfter = true;
        for (int id : {CHEST, HUT}) {
            auto entity = DefineStory(id, "container");
            entity->ClickOnCloudClearTime = -1.0f;
            entity->ClickOnEnoughItemsTime = -1.0f;
            entity->ClickOnQuestAvailableTime = -1.0f;
            if (id == CHEST) {
                entity->InItems1 = {{MILK, 1}};
            }
        }
    }

    MapIsland& Shown()
    {
        auto* island = dynamic_cast<MapIsland*>(Game::Map());
        EXPECT_NE(island, nullptr) << "the island is shown as an island";
        return *island;
    }

    bool LoadIsland() { return Load(Island(), MapKind::MapIsland); }

    MapObjectStory* StoryOf(int id) { return Shown().GetStoryObject(*Island()[id]); }

    int Milk() const { return Game::User->Items->GetCountFromAreaAndMain(MILK, true, STORY_AREA); }
};

TEST_F(MapIslandTest, LoadingReportsItsMarksAndGivesThePlayersFigureItsPartsAndTheStart)
{
    Place(Island(), "[1,900,6,6]");
    ASSERT_TRUE(LoadIsland());

    MapIsland& island = Shown();
    const std::vector<float>& marks = Loader->MapProgress;
    for (float mark : {0.8f, 0.9f, 1.0f}) {
        const bool reported = std::any_of(marks.begin(), marks.end(), [mark](float p) { return std::abs(p - mark) < 1e-5f; });
        EXPECT_TRUE(reported) << "no mark " << mark;
    }
    EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end())) << "the progress never goes back";
    const auto objects = std::find_if(marks.begin(), marks.end(), [](float p) { return p > 0.6f + 1e-5f; });
    EXPECT_NE(objects, marks.begin()) << "the objects report first, within their 0.6";
    EXPECT_NE(island.StoryTileMatrix(), nullptr);
    EXPECT_NE(island.DynamiteController(), nullptr);
    ASSERT_EQ(island.StoryObjects().size(), 1U);

    MapObject* player = island.Player.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetGameObject().Name(), "Player");
    EXPECT_EQ(player->UserMapObject->Id, std::numeric_limits<int>::max());
    EXPECT_TRUE(player->GetMapComponent<MapObjectLockKeysComponent>()->HasKey("pers"));
    ASSERT_NE(island.PlayerComponent(), nullptr);
    EXPECT_EQ(island.PlayerComponent()->PathLengthToPortal, MapIsland::DEF_PATH_LENGTH_TO_PORTAL);
    EXPECT_EQ(island.PlayerCell(), START) << "a player at (0, 0) starts at the location's start";

    const auto* clouds = island.GetMapComponent<MapCloudsComponent>();
    ASSERT_NE(clouds, nullptr);
    EXPECT_TRUE(clouds->IsPointOpened(START));
    EXPECT_TRUE(clouds->IsPointOpened({START.x - 1, START.y + 1})) << "opened around the player";
    EXPECT_NE(island.GetMapComponent<MapRoadsComponent>(), nullptr);
}

TEST_F(MapIslandTest, APlayerWithASavedCellStaysThereAndAnIslandWithoutCloudLayersStillLoads)
{
    WithoutClouds = true;
    Island().AddMapComponent<UserMapPersComponent>().PersPoint = {4, 5};
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(Shown().PlayerCell(), (IsoCell{4, 5}));
    EXPECT_EQ(Shown().GetMapComponent<MapCloudsComponent>(), nullptr);
    EXPECT_EQ(Shown().GetMapComponent<MapRoadsComponent>(), nullptr);
    EXPECT_EQ(Loader->MapProgress.back(), 1.0f);
}

TEST_F(MapIslandTest, APlayerSavedOnATakenCellMovesToAFreeCellNearIt)
{
    Island().AddMapComponent<UserMapPersComponent>().PersPoint = {6, 6};
    Place(Island(), "[1,900,6,6]");
    ASSERT_TRUE(LoadIsland());

    const IsoCell cell = Shown().PlayerCell();
    EXPECT_NE(cell, (IsoCell{6, 6}));
    EXPECT_TRUE(Shown().CanAddChild(*Shown().Player.Get(), cell));
    EXPECT_LE(std::abs(cell.x - 6) + std::abs(cell.y - 6), 4) << "near the saved cell";
}

TEST_F(MapIslandTest, AClearedObjectOpensItsCloudsLeavesAndDropsItsItemsOnceAfterItsRemovalTime)
{
    Place(Island(), "[1,900,6,6]");
    ASSERT_TRUE(LoadIsland());
    const int before = Milk();
    auto model = StoryModel(Island(), 1);
    MapObjectStory* rock = StoryOf(1);
    ASSERT_NE(rock, nullptr);

    model->Remove(true);
    EXPECT_TRUE(rock->WasRemoved());
    EXPECT_TRUE(Shown().GetMapComponent<MapCloudsComponent>()->IsPointOpened({5, 5})) << "the clouds over it open";
    rock->PrettyRemove(true);
    Frames(3);
    EXPECT_TRUE(Shown().StoryObjects().empty()) << "the object has left the island";
    EXPECT_EQ(Milk(), before) << "not before the removal time";
    Frames(20);
    EXPECT_EQ(Milk(), before + 3) << "dropped once";
}

TEST_F(MapIslandTest, ARemovalDropGoesToTheCallbackInsteadOfThePlayer)
{
    Place(Island(), "[1,900,6,6]");
    ASSERT_TRUE(LoadIsland());
    const int before = Milk();
    std::vector<ItemCount> received;
    StoryOf(1)->RemoveDrop = [&received](const std::vector<ItemCount>& items) { received = items; };

    StoryModel(Island(), 1)->Remove(true);
    Frames(30);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].Count, 3);
    EXPECT_EQ(Milk(), before);
}

TEST_F(MapIslandTest, ARemovedObjectComesBackOnlyWhenItStaysAfterClearingAndThenLocked)
{
    ASSERT_TRUE(LoadIsland());
    Place(Island(), "[1,900,6,6],[2,901,8,8]");
    ASSERT_EQ(Shown().StoryObjects().size(), 2U) << "new objects appear";
    for (MapObjectStory* story : Shown().StoryObjects()) {
        Shown().RemoveChild(*story);
    }
    Frame();

    StoryModel(Island(), 1)->Remove(true);
    StoryModel(Island(), 2)->Remove(true);
    Frame();
    const std::vector<MapObjectStory*> shown = Shown().StoryObjects();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->UserMapObject->Id, 2);
    EXPECT_TRUE(shown[0]->GetMapComponent<MapObjectLockKeysComponent>()->HasKey("removed"));
}

TEST_F(MapIslandTest, InsidePointsRunDownFromTheInnerCornerAndSkipCellsWithoutTiles)
{
    DefineStory(BOULDER, "obstacle", {2, 3});
    Place(Island(), "[1,900,10,10],[2,900,0,1]");
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(StoryOf(1)->AllInsidePoints(0),
        (std::vector<IsoCell>{{10, 10}, {10, 9}, {10, 8}, {9, 10}, {9, 9}, {9, 8}}));
    EXPECT_EQ(StoryOf(2)->AllInsidePoints(0), (std::vector<IsoCell>{{0, 1}, {0, 0}})) << "x -1 and y -1 have no tile";
    EXPECT_EQ(StoryOf(1)->AllInsidePoints(1).size(), 20U) << "a border widens every side";
}

TEST_F(MapIslandTest, AnObjectThatAsksForItemsTapsItselfOnEachTriggerAfterASecond)
{
    Place(Island(), "[1,902,6,6],[2,903,9,9]");
    ASSERT_TRUE(LoadIsland());

    using Armed = MapAutoClickComponent::Armed;
    using Trigger = MapAutoClickComponent::Trigger;
    const auto* chest = StoryOf(1)->GetMapComponent<MapAutoClickComponent>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ArmedTriggers(),
        (std::vector<Armed>{{Trigger::CloudsClear, 1.0f}, {Trigger::EnoughItems, 1.0f}, {Trigger::QuestAvailable, 1.0f}}));
    EXPECT_EQ(StoryOf(2)->GetMapComponent<MapAutoClickComponent>(), nullptr) << "-1 without items means never";
}

TEST_F(MapIslandTest, ACellIsTakenOnlyByAShownObjectThatBlocksTheWay)
{
    Place(Island(), "[1,900,6,6]");
    ASSERT_TRUE(LoadIsland());
    MapIsland& island = Shown();
    MapObject& player = *island.Player.Get();
    MapObjectStory& rock = *StoryOf(1);

    EXPECT_FALSE(island.IsTileFree({6, 6}, &player));
    EXPECT_TRUE(island.IsTileFree({6, 6}, &rock)) << "an object does not block itself";
    EXPECT_TRUE(island.IsTileFree({7, 7}, &player));
    StoryModel(Island(), 1)->IsShowed.SetValue(false);
    EXPECT_FALSE(rock.IsShowed()) << "the scene object follows its model at once";
    EXPECT_TRUE(island.IsTileFree({6, 6}, &player));
    StoryModel(Island(), 1)->IsShowed.SetValue(true);
    rock.SetCanMoveThrow(true);
    EXPECT_TRUE(island.IsTileFree({6, 6}, &player));
    EXPECT_FALSE(island.IsTileFree({30, 30}, &player)) << "a cell off the island fits no walker";
}

TEST_F(MapIslandTest, AnObjectShownForAnotherModelNoLongerFollowsTheFirstOnesVisibility)
{
    Place(Island(), "[1,900,6,6],[2,900,9,9]");
    ASSERT_TRUE(LoadIsland());
    MapObjectStory& shown = *StoryOf(1);

    shown.UpdateByUserMapObject(Island()[1], false, true);
    shown.UpdateByUserMapObject(Island()[2], false, true);
    StoryModel(Island(), 1)->IsShowed.SetValue(false);
    EXPECT_TRUE(shown.IsShowed()) << "the first model's subscription went with the second update";
    StoryModel(Island(), 2)->IsShowed.SetValue(false);
    EXPECT_FALSE(shown.IsShowed());
}

TEST_F(MapIslandTest, AHeadlessScreenshotShowsTheIslandWithItsObjects)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 800, 600);
    DefineStory(BOULDER, "obstacle", {3, 3});
    Place(Island(), "[1,900,8,8],[2,902,14,11],[3,903,5,15]");
    ASSERT_TRUE(LoadIsland());
    Frames(5);

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "island_scene.png";
    ASSERT_TRUE(host->Screen().SaveScreenshot(shot));
    std::cout << "island scene: " << shot << '\n';
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    std::set<std::tuple<float, float, float>> colours;
    for (int y = 0; y < image.Height(); y += 20) {
        for (int x = 0; x < image.Width(); x += 20) {
            const engine::Color colour = image.At(x, y);
            colours.insert({colour.r, colour.g, colour.b});
        }
    }
    EXPECT_GE(colours.size(), 3U) << "ground, blocks and their shading are drawn";
}

} // namespace

namespace {

constexpr int SHRINE = 904; // asks for 2 milk; the island gives it the bubble "build_shrine"
constexpr int STONE = 905;  // no bubble of its own
constexpr int GIFT = 906;   // a container that goes once opened and gives story energy
constexpr int ENERGY = 6;

// Gather bubbles as a script opens them: one may be open over every object.
class ScriptedJungle : public MapAbstractComponent, public IMapJungleBubbles {
public:
    int Killed = 0;
    BubbleItemCount* Open = nullptr;
    void KillBubbles() override { ++Killed; }
    BubbleItemCount* GetBubbleItemCountByMapObject(const MapObject&) const override { return Open; }
};

class BubbleTaps : public MapObjectAbstractComponent {
public:
    int Taps = 0;
    bool OnClick() override
    {
        ++Taps;
        return true;
    }
};

class MapIslandBubblesTest : public MapIslandTest {
protected:
    MapIslandBubblesTest()
    {
        auto shrine = DefineStory(SHRINE, "obstacle");
        shrine->InItems1 = {{MILK, 2}};
        shrine->BuildPanel = "build_shrine";
        DefineStory(STONE, "obstacle");
        DefineStory(GIFT, "container")->OutItems = {{ENERGY, 5}};
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
    }
    ~MapIslandBubblesTest() override
    {
        Game::Locker = nullptr;
        AssetsManager::Create().Loader.reset();
    }

    // The pictures go in after the load, which empties the asset cache.
    bool LoadWithPictures()
    {
        const bool loaded = LoadIsland();
        for (const char* icon : {"a", "b", "c", "build_shrine", "galka_big"}) {
            Picture(MapObjectBuildPanelComponent::FullIconPath(icon));
        }
        Picture(MapObjectChestPanelComponent::ICON_PATH);
        return loaded;
    }
    static void Picture(const std::string& path)
    {
        AssetsManager::Create().Loader->Cache.insert_or_assign(
            path, engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{path, {64, 64}})));
    }
    static std::string PictureOf(const BubbleIcon& bubble)
    {
        const engine::Image* icon = bubble.Icon();
        return icon != nullptr && icon->GetSprite() ? icon->GetSprite()->PicturePath : std::string();
    }
    static bool IsShown(const BubbleIcon* bubble) { return bubble != nullptr && bubble->GetGameObject().ActiveSelf(); }
    static void Tap(BubbleIcon& bubble) { bubble.btn->onClick().OnNext(engine::Unit{}); }
    static void GiveMilk(int count)
    {
        const std::shared_ptr<Item> milk = Game::Static->Items->Get(MILK);
        if (count >= 0) {
            Game::User->Items->AddItems(*milk, count, Areas::FARM);
        } else {
            Game::User->Items->RemoveItems(*milk, -count, Areas::FARM);
        }
    }
    static bool CameraLocked() { return Game::Locker->IsLockedByKey(MapObjectBuildPanelComponent::CAMERA_LOCK); }
    engine::Vector3 CameraAt() { return Shown().ViewPort->CenterWorldPoint(); }

    // The object's bubble component added by hand, its clouds closed over it first.
    MapObjectBuildPanelComponent& UnderClosedClouds(MapObjectStory& object)
    {
        object.GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(0.0f, 0.0f, true);
        return object.AddMapComponent<MapObjectBuildPanelComponent>();
    }
    static void OpenClouds(MapObjectStory& object)
    {
        object.GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(1.0f, 0.0f, true);
    }
    static void CloseClouds(MapObjectStory& object)
    {
        object.GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(0.0f, 0.0f, true);
    }
};

} // namespace

TEST_F(MapIslandBubblesTest, TheBubbleShowsTheTopOfItsIconStackAndHidesWhenItRunsEmpty)
{
    Place(Island(), "[1,905,6,6]");
    ASSERT_TRUE(LoadWithPictures());
    auto& panel = StoryOf(1)->AddMapComponent<MapObjectBuildPanelComponent>();

    struct Step {
        const char* Name;
        bool Show;
        std::string Icon;
        std::vector<std::string> Stack;
        // Empty: the bubble is hidden.
        std::string Shown;
    };
    const std::vector<Step> steps = {
        {"show a", true, "a", {"a"}, "a"},
        {"the same icon again is pushed once", true, "a", {"a"}, "a"},
        {"b over a", true, "b", {"a", "b"}, "b"},
        {"removing the lower a keeps b", false, "a", {"b"}, "b"},
        {"a over b", true, "a", {"b", "a"}, "a"},
        {"removing the top shows the one below", false, "a", {"b"}, "b"},
        {"an icon not held changes nothing", false, "c", {"b"}, "b"},
        {"the last one empties and hides the bubble", false, "b", {}, ""},
        {"a new icon brings the bubble back", true, "c", {"c"}, "c"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        if (step.Show) {
            panel.ShowIcon(step.Icon);
        } else {
            panel.RemoveIcon(step.Icon);
        }
        Frame();
        EXPECT_EQ(panel.IconsStack(), step.Stack);
        BubbleIcon* bubble = panel.Panel();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(IsShown(bubble), !step.Shown.empty());
        if (!step.Shown.empty()) {
            EXPECT_EQ(PictureOf(*bubble), MapObjectBuildPanelComponent::FullIconPath(step.Shown));
            EXPECT_TRUE(bubble->IsJumping());
        }
    }
    panel.ShowIcon("a");
    EXPECT_EQ(panel.Panel()->GetGameObject().Name(), "c a") << "named after the whole stack";
}

TEST_F(MapIslandBubblesTest, TheTickCoversTheStoryIconOnlyWhileEveryNeededItemIsHeld)
{
    GiveMilk(-Game::User->Items->Get(MILK, Areas::FARM));
    Place(Island(), "[1,904,6,6]");
    ASSERT_TRUE(LoadWithPictures());
    Frame();
    auto* panel = StoryOf(1)->GetMapComponent<MapObjectBuildPanelComponent>();
    ASSERT_NE(panel, nullptr) << "the island gives the object its bubble";
    const std::vector<std::string> story{"build_shrine"};
    const std::vector<std::string> ticked{"build_shrine", "galka_big"};
    EXPECT_EQ(panel->IconsStack(), story);

    struct Step {
        int Milk;
        std::vector<std::string> Stack;
    };
    // Twice round: a tick gained and lost again must not pile up under the story icon.
    for (const Step& step : {Step{1, story}, Step{1, ticked}, Step{-1, story}, Step{1, ticked}, Step{-1, story}}) {
        const bool changes = panel->IconsStack() != step.Stack;
        GiveMilk(step.Milk);
        Frame();
        EXPECT_EQ(panel->IconsStack(), step.Stack);
        ASSERT_NE(panel->Panel(), nullptr);
        if (changes) {
            EXPECT_EQ(PictureOf(*panel->Panel()), MapObjectBuildPanelComponent::FullIconPath(step.Stack.back()));
        }
    }

    GiveMilk(1);
    panel->ShowIcon(MapObjectBuildPanelComponent::QUEST_ICON);
    EXPECT_EQ(panel->IconsStack(), (std::vector<std::string>{"build_shrine", "quest", "galka_big"}))
        << "a story icon pushed while the items are held goes under the tick";
}

TEST_F(MapIslandBubblesTest, AnObjectUnderCloudsGetsItsBubbleWhenTheyClearAndDrawsTheCameraOnlyOnce)
{
    Place(Island(), "[1,905,17,3]");
    ASSERT_TRUE(LoadWithPictures());
    MapObjectStory& stone = *StoryOf(1);
    auto& panel = UnderClosedClouds(stone);
    panel.ShowIcon("a");
    EXPECT_EQ(panel.Panel(), nullptr) << "no bubble while the clouds are closed";
    const engine::Vector3 start = CameraAt();

    OpenClouds(stone);
    Frame();
    EXPECT_TRUE(IsShown(panel.Panel()));
    EXPECT_TRUE(CameraLocked()) << "input waits for the camera";
    Frames(60);
    EXPECT_FALSE(CameraLocked());
    EXPECT_NE(CameraAt(), start) << "the camera went to the object";

    CloseClouds(stone);
    EXPECT_FALSE(IsShown(panel.Panel()));
    Shown().ViewPort->SetCameraPosition(start, false);
    const engine::Vector3 back = CameraAt();
    OpenClouds(stone);
    Frames(60);
    EXPECT_TRUE(IsShown(panel.Panel()));
    EXPECT_EQ(panel.Panel()->GetGameObject().Name(), "a");
    EXPECT_EQ(CameraAt(), back) << "the second showing leaves the camera";
}

TEST_F(MapIslandBubblesTest, ACutSceneOrTheLoadingScreenDropsTheFirstCameraMoveForGood)
{
    Place(Island(), "[1,905,17,3],[2,905,3,17]");
    ASSERT_TRUE(LoadWithPictures());
    auto& deferreds = Shown().AddMapComponent<MapDeferredsComponent>();
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    Game::HUD = &hud.AddComponent<HUD>();
    engine::GameObject& loading = engine::GameObject::Create("MapLoaderView", &hud);
    loading.AddComponent<MapLoaderView>();

    struct Case {
        const char* Name;
        int Id;
        bool CutScene;
    };
    for (const Case& test : {Case{"cut scene", 1, true}, Case{"loading screen", 2, false}}) {
        SCOPED_TRACE(test.Name);
        MapObjectStory& stone = *StoryOf(test.Id);
        auto& panel = UnderClosedClouds(stone);
        panel.ShowIcon("a");
        if (test.CutScene) {
            deferreds.startCutSceneByKey("lock_action");
        }
        loading.SetActive(!test.CutScene);
        const engine::Vector3 start = CameraAt();

        OpenClouds(stone);
        Frames(60);
        EXPECT_TRUE(IsShown(panel.Panel())) << "the bubble shows all the same";
        EXPECT_FALSE(CameraLocked());
        EXPECT_EQ(CameraAt(), start);

        deferreds.endCutSceneByKey("lock_action");
        loading.SetActive(false);
        Frames(2);
        CloseClouds(stone);
        OpenClouds(stone);
        Frames(60);
        EXPECT_EQ(CameraAt(), start) << "the move is not tried again";
    }
    Game::HUD = nullptr;
    engine::Object::DestroyImmediate(&hud);
}

TEST_F(MapIslandBubblesTest, ADestroyedBubbleComponentEmptiesItsBubbleAndLetsGoOfTheItemsAndTheCamera)
{
    Place(Island(), "[1,905,17,3],[2,904,6,6]");
    ASSERT_TRUE(LoadWithPictures());
    Frames(60);
    MapObjectStory& stone = *StoryOf(1);
    auto& moving = UnderClosedClouds(stone);
    moving.ShowIcon("a");
    OpenClouds(stone);
    Frame();
    ASSERT_TRUE(CameraLocked());
    engine::Handle<BubbleIcon> movingBubble(moving.Panel());
    stone.RemoveMapComponent(&moving);
    EXPECT_FALSE(IsShown(movingBubble.Get())) << "emptied and hidden";
    ASSERT_TRUE(movingBubble.IsAlive()) << "but kept";
    EXPECT_FALSE(movingBubble->Icon()->GetSprite().has_value());
    Frames(60);
    EXPECT_FALSE(CameraLocked()) << "the move in flight still ends the lock";

    MapObjectStory& shrine = *StoryOf(2);
    shrine.RemoveMapComponent<MapObjectBuildPanelComponent>();
    GiveMilk(2);
    GiveMilk(-1);
    Frame();
    EXPECT_EQ(shrine.GetMapComponent<MapObjectBuildPanelComponent>(), nullptr) << "item changes reach no dead bubble";
}

TEST_F(MapIslandBubblesTest, ATapWhileTheGatherBubbleIsOpenHidesTheBubbleUntilThatOneCloses)
{
    Place(Island(), "[1,905,6,6]");
    ASSERT_TRUE(LoadWithPictures());
    auto& jungle = Shown().AddMapComponent<ScriptedJungle>();
    MapObjectStory& stone = *StoryOf(1);
    auto& taps = stone.AddMapComponent<BubbleTaps>();
    auto& panel = stone.AddMapComponent<MapObjectBuildPanelComponent>();
    panel.ShowIcon("a");
    ASSERT_TRUE(IsShown(panel.Panel()));
    const int killedOnShow = jungle.Killed;
    EXPECT_GT(killedOnShow, 0) << "showing the bubble closes the gather bubbles";

    stone.SimulateClick();
    EXPECT_TRUE(IsShown(panel.Panel())) << "no gather bubble: nothing changes";
    auto& gather = engine::GameObject::Create("gather").AddComponent<BubbleItemCount>();
    jungle.Open = &gather;
    stone.SimulateClick();
    stone.SimulateClick();
    EXPECT_FALSE(IsShown(panel.Panel()));
    EXPECT_EQ(taps.Taps, 3) << "the tap goes on to the other components";

    gather.OnCloseBubble.Invoke(&gather);
    EXPECT_TRUE(IsShown(panel.Panel()));
    EXPECT_EQ(jungle.Killed, killedOnShow + 1) << "one follower of the gather bubble, however many taps";
    gather.OnCloseBubble.Invoke(&gather);
    EXPECT_EQ(jungle.Killed, killedOnShow + 1);
}

TEST_F(MapIslandBubblesTest, AChestAndAnEnergyContainerStartWithoutBubblesAndShowTheGiftWhenLit)
{
    Place(Island(), "[1,902,6,6],[2,906,9,9]");
    ASSERT_TRUE(LoadWithPictures());
    struct Case {
        const char* Name;
        int Id;
        bool Chest;
    };
    for (const Case& test : {Case{"chest", 1, true}, Case{"energy", 2, false}}) {
        SCOPED_TRACE(test.Name);
        MapObjectStory& object = *StoryOf(test.Id);
        auto* chest = object.GetMapComponent<MapObjectChestPanelComponent>();
        auto* energy = object.GetMapComponent<MapObjectEnergyContainerPanelComponent>();
        EXPECT_EQ(chest != nullptr, test.Chest);
        EXPECT_EQ(energy != nullptr, !test.Chest);
        MapObjectGiftPanelComponent* gift = test.Chest ? static_cast<MapObjectGiftPanelComponent*>(chest) : energy;
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->Panel(), nullptr) << "hidden until the map lights it";
        auto& taps = object.AddMapComponent<BubbleTaps>();

        gift->OnAvailable(true);
        Frame();
        BubbleIcon* bubble = gift->Panel();
        ASSERT_TRUE(IsShown(bubble));
        EXPECT_EQ(PictureOf(*bubble), MapObjectChestPanelComponent::ICON_PATH);
        gift->OnAvailable(false);
        EXPECT_FALSE(IsShown(bubble));
        gift->ShowManual();
        EXPECT_TRUE(IsShown(bubble));
        EXPECT_EQ(gift->Panel(), bubble) << "made once";

        Tap(*bubble);
        EXPECT_EQ(taps.Taps, 1) << "a tap on the bubble is a tap on the object";
        object.RemoveMapComponent(gift);
        EXPECT_TRUE(IsShown(bubble)) << "destroying the component leaves its bubble";
    }
}
