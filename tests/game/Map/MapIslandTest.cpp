// A story island loads into its scene: progress marks, the player's figure and
// cell, clouds and roads, automatic taps, the walkers' free cells, and the
// removal of cleared objects with their drop.

#include "game/Map/IslandSceneFixture.h"

#include "IsoEngine/IStoryTileMatrix.h"
#include "Map/Components/MapAutoClickComponent.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Editor/StoryDynamiteController.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "User/Map/Components/UserMapPersComponent.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <set>
#include <tuple>
#include <vector>

namespace {

// Loads story islands from short placement strings, then changes the player's model and watches
// the scene follow. The constructor defines four entity kinds under the ids below. A test places
// them with Place, loads with LoadIsland, and reaches the scene through Shown and StoryOf, which
// need a loaded island. In a placement such as "[1,900,6,6]" the numbers are the object's id, its
// entity, x and y. Model changes go through StoryModel, and Frame or Frames let the timed effects
// run.
constexpr int BOULDER = 900; // 2 x 2, drops 3 milk
constexpr int RUIN = 901; // stays after clearing
constexpr int CHEST = 902; // asks for items, taps itself
constexpr int HUT = 903;   // no items, same tap times

class MapIslandTest : public test::IslandSceneFixture {
protected:
    MapIslandTest()
    {
        auto rock = DefineStory(BOULDER, "obstacle", {2, 2});
        // The removal tests measure this drop as a difference of 3 in the player's milk.
        rock->OutItems = {{MILK, 3}};
        // Selects the other removal path: the object stays in the scene, locked, instead of
        // leaving.
        DefineStory(RUIN, "obstacle")->NotRemoveAfter = true;
        for (int id : {CHEST, HUT}) {
            auto entity = DefineStory(id, "container");
            // With -1 the outcome depends on the items asked for: the chest ends up with
            // one-second taps, the hut with no tap component.
            entity->ClickOnCloudClearTime = -1.0f;
            entity->ClickOnEnoughItemsTime = -1.0f;
            entity->ClickOnQuestAvailableTime = -1.0f;
            // The input item is the one setting that differs between the two containers, so any
            // difference in their taps comes from it.
            if (id == CHEST) {
                entity->InItems1 = {{MILK, 1}};
            }
        }
    }

    MapIsland& Shown()
    {
        // Call this after LoadIsland has succeeded, since the reference is taken from the map now
        // on show.
        auto* island = dynamic_cast<MapIsland*>(Game::Map());
        EXPECT_NE(island, nullptr) << "the island is shown as an island";
        return *island;
    }

    bool LoadIsland() { return Load(Island(), MapKind::MapIsland); }

    // Finds the model by its placement id first, then asks the island for the scene object that
    // shows it.
    MapObjectStory* StoryOf(int id) { return Shown().GetStoryObject(*Island()[id]); }

    // Tests take this count before a removal and compare against it, so the stock the player
    // starts with doesn't matter.
    int Milk() const { return Game::User->Items->GetCountFromAreaAndMain(MILK, true, STORY_AREA); }
};

TEST_F(MapIslandTest, LoadingReportsItsMarksAndGivesThePlayersFigureItsPartsAndTheStart)
{
    Place(Island(), "[1,900,6,6]");
    ASSERT_TRUE(LoadIsland());

    MapIsland& island = Shown();
    const std::vector<float>& marks = Loader->MapProgress;
    for (float mark : {0.8f, 0.9f, 1.0f}) {
        // The marks are sums of floats, so they are matched within 1e-5 and not exactly.
        const bool reported = std::any_of(marks.begin(), marks.end(), [mark](float p) { return std::abs(p - mark) < 1e-5f; });
        EXPECT_TRUE(reported) << "no mark " << mark;
    }
    EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end())) << "the progress never goes back";
    // Finds the first mark above 0.6. If that isn't the very first mark, at least one at or below
    // 0.6 came before it; the loop above has already shown that 0.8 exists, so the search can't
    // simply run off the end.
    const auto objects = std::find_if(marks.begin(), marks.end(), [](float p) { return p > 0.6f + 1e-5f; });
    EXPECT_NE(objects, marks.begin()) << "the objects report first, within their 0.6";
    EXPECT_NE(island.StoryTileMatrix(), nullptr);
    EXPECT_NE(island.DynamiteController(), nullptr);
    ASSERT_EQ(island.StoryObjects().size(), 1U);

    MapObject* player = island.Player.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetGameObject().Name(), "Player");
    // The figure takes the largest int as its id, which keeps it apart from small placement ids
    // such as 1.
    EXPECT_EQ(player->UserMapObject->Id, std::numeric_limits<int>::max());
    EXPECT_TRUE(player->GetMapComponent<MapObjectLockKeysComponent>()->HasKey("pers"));
    ASSERT_NE(island.PlayerComponent(), nullptr);
    EXPECT_EQ(island.PlayerComponent()->PathLengthToPortal, MapIsland::DEF_PATH_LENGTH_TO_PORTAL);
    EXPECT_EQ(island.PlayerCell(), START) << "a player at (0, 0) starts at the location's start";

    const auto* clouds = island.GetMapComponent<MapCloudsComponent>();
    ASSERT_NE(clouds, nullptr);
    EXPECT_TRUE(clouds->IsPointOpened(START));
    // A neighbouring cell is checked as well, because opening the start cell alone would leave the
    // player walled in by cloud.
    EXPECT_TRUE(clouds->IsPointOpened({START.x - 1, START.y + 1})) << "opened around the player";
    EXPECT_NE(island.GetMapComponent<MapRoadsComponent>(), nullptr);
}

TEST_F(MapIslandTest, APlayerWithASavedCellStaysThereAndAnIslandWithoutCloudLayersStillLoads)
{
    // Both the missing layers and the saved cell must be set before the load, which reads them
    // while it builds the scene.
    WithoutClouds = true;
    Island().AddMapComponent<UserMapPersComponent>().PersPoint = {4, 5};
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(Shown().PlayerCell(), (IsoCell{4, 5}));
    EXPECT_EQ(Shown().GetMapComponent<MapCloudsComponent>(), nullptr);
    // The roads go together with the clouds: without the layers neither component is added, yet
    // the progress still ends at 1.
    EXPECT_EQ(Shown().GetMapComponent<MapRoadsComponent>(), nullptr);
    EXPECT_EQ(Loader->MapProgress.back(), 1.0f);
}

TEST_F(MapIslandTest, APlayerSavedOnATakenCellMovesToAFreeCellNearIt)
{
    // The saved cell is the boulder's own anchor. Its 2 x 2 block runs down from there over x 5 to
    // 6 and y 5 to 6, so the player can't stand on it.
    Island().AddMapComponent<UserMapPersComponent>().PersPoint = {6, 6};
    Place(Island(), "[1,900,6,6]");
    ASSERT_TRUE(LoadIsland());

    const IsoCell cell = Shown().PlayerCell();
    EXPECT_NE(cell, (IsoCell{6, 6}));
    EXPECT_TRUE(Shown().CanAddChild(*Shown().Player.Get(), cell));
    // The distance is counted in steps along the axes: (7, 6) is 1 away and (4, 4) is 4 away, the
    // furthest still accepted.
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

    // Removing the model marks the scene object and opens the clouds in the same call; the object
    // itself and its drop wait for the removal effect.
    model->Remove(true);
    EXPECT_TRUE(rock->WasRemoved());
    // (5, 5) is the corner of the block opposite its anchor (6, 6), so this shows that more than
    // the anchor cell opens.
    EXPECT_TRUE(Shown().GetMapComponent<MapCloudsComponent>()->IsPointOpened({5, 5})) << "the clouds over it open";
    rock->PrettyRemove(true);
    // Three frames fall short of the removal time and the twenty after them pass it, which pins
    // the drop between the two checks.
    Frames(3);
    EXPECT_FALSE(Shown().StoryObjects().empty()) << "its removal effect still plays";
    EXPECT_EQ(Milk(), before) << "not before the removal time";
    Frames(20);
    EXPECT_TRUE(Shown().StoryObjects().empty()) << "the object has left the island";
    // The removal was asked for twice, on the model and on the scene object. A drop paid for each
    // would give before + 6.
    EXPECT_EQ(Milk(), before + 3) << "dropped once";
}

TEST_F(MapIslandTest, AnObjectKeptAfterClearingDropsAtOnceAndStaysLockedWithItsCloudsShut)
{
    // The constructor gives the ruin no drop, so one is added to its definition before the object
    // is placed.
    Island().GetUserMapComponent<UserMapStoryEntitiesStatic>()->Entities.Get(RUIN)->OutItems = {{MILK, 2}};
    Place(Island(), "[1,901,6,6]");
    ASSERT_TRUE(LoadIsland());
    const int before = Milk();
    MapObjectStory* kept = StoryOf(1);
    ASSERT_NE(kept, nullptr);
    ASSERT_FALSE(Shown().GetMapComponent<MapCloudsComponent>()->IsPointOpened({6, 6}));

    StoryModel(Island(), 1)->Remove(true);
    // No frame runs between the removal and this check, so the drop has to happen inside the call.
    EXPECT_EQ(Milk(), before + 2) << "dropped at once";
    // Longer than the boulder needs to leave and drop, so a late removal or a second drop would
    // show by now.
    Frames(30);
    // Comparing pointers proves that the same scene object stayed, not that a new one was made for
    // the model.
    ASSERT_EQ(StoryOf(1), kept) << "it stays on the island";
    EXPECT_TRUE(kept->GetMapComponent<MapObjectLockKeysComponent>()->HasKey("removed"));
    EXPECT_FALSE(kept->IsTouchAvailable());
    EXPECT_FALSE(Shown().GetMapComponent<MapCloudsComponent>()->IsPointOpened({6, 6})) << "its clouds stay";
    EXPECT_EQ(Milk(), before + 2) << "dropped once";
}

TEST_F(MapIslandTest, ARemovalDropGoesToTheCallbackInsteadOfThePlayer)
{
    Place(Island(), "[1,900,6,6]");
    ASSERT_TRUE(LoadIsland());
    const int before = Milk();
    std::vector<ItemCount> received;
    // The handler has to be in place before the removal. It writes into a local list, which
    // outlives the frames run below.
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
    // Placed after the load this time: the island picks up new models at once, without a frame in
    // between.
    Place(Island(), "[1,900,6,6],[2,901,8,8]");
    ASSERT_EQ(Shown().StoryObjects().size(), 2U) << "new objects appear";
    // Takes the scene objects away but leaves their models, so that each later removal has to
    // decide whether to show its object again.
    for (MapObjectStory* story : Shown().StoryObjects()) {
        Shown().RemoveChild(*story);
    }
    Frame();

    StoryModel(Island(), 1)->Remove(true);
    StoryModel(Island(), 2)->Remove(true);
    Frame();
    const std::vector<MapObjectStory*> shown = Shown().StoryObjects();
    // The boulder stays away, while the ruin, which is kept after clearing, returns with its
    // "removed" lock already on.
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->UserMapObject->Id, 2);
    EXPECT_TRUE(shown[0]->GetMapComponent<MapObjectLockKeysComponent>()->HasKey("removed"));
}

TEST_F(MapIslandTest, InsidePointsRunDownFromTheInnerCornerAndSkipCellsWithoutTiles)
{
    // Redefines the boulder as 2 x 3, so that swapped width and height would give a different
    // list.
    DefineStory(BOULDER, "obstacle", {2, 3});
    Place(Island(), "[1,900,10,10],[2,900,0,1]");
    ASSERT_TRUE(LoadIsland());

    // x is the outer step, 10 then 9, and y the inner one, 10 down to 8. The comparison covers the
    // order as well as the cells.
    EXPECT_EQ(StoryOf(1)->AllInsidePoints(0),
        (std::vector<IsoCell>{{10, 10}, {10, 9}, {10, 8}, {9, 10}, {9, 9}, {9, 8}}));
    // From (0, 1) the block would cover x 0 and -1 and y 1, 0 and -1. Of those six cells two have
    // tiles.
    EXPECT_EQ(StoryOf(2)->AllInsidePoints(0), (std::vector<IsoCell>{{0, 1}, {0, 0}})) << "x -1 and y -1 have no tile";
    // A border of 1 adds a cell on both ends of each axis: (2 + 2) * (3 + 2) = 20.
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
    // (7, 7) touches the block's corner but lies outside it, because the block extends towards
    // smaller x and y.
    EXPECT_TRUE(island.IsTileFree({7, 7}, &player));
    StoryModel(Island(), 1)->IsShowed.SetValue(false);
    EXPECT_FALSE(rock.IsShowed()) << "the scene object follows its model at once";
    EXPECT_TRUE(island.IsTileFree({6, 6}, &player));
    // Shown again first, so that the free cell in the next check is due to the walk-through
    // setting and not to hiding.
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

    // Binds the object to its own model and then to another. If the first subscription survived,
    // hiding model 1 would hide the object.
    shown.UpdateByUserMapObject(Island()[1], false, true);
    shown.UpdateByUserMapObject(Island()[2], false, true);
    StoryModel(Island(), 1)->IsShowed.SetValue(false);
    EXPECT_TRUE(shown.IsShowed()) << "the first model's subscription went with the second update";
    StoryModel(Island(), 2)->IsShowed.SetValue(false);
    EXPECT_FALSE(shown.IsShowed());
}

TEST_F(MapIslandTest, AHeadlessScreenshotShowsTheIslandWithItsObjects)
{
    // The host must exist before the island loads and stay until the screenshot, which is taken
    // from its screen.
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
    // Samples every twentieth pixel, 40 x 30 points for an 800 x 600 image. The set merges equal
    // colours, so an empty picture of one colour would count 1 and fail.
    for (int y = 0; y < image.Height(); y += 20) {
        for (int x = 0; x < image.Width(); x += 20) {
            const engine::Color colour = image.At(x, y);
            colours.insert({colour.r, colour.g, colour.b});
        }
    }
    EXPECT_GE(colours.size(), 3U) << "ground, blocks and their shading are drawn";
}

} // namespace
