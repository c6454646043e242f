// The clouds of a story island on a small synthetic island: a 12 x 12 ground
// (cells 6..17) in a 24 x 24 sea, the player at (12, 13). Tests fill the
// clouds again after loading where they look at the filling itself, and put a
// wall of obstacles across the island where they look at an opening's edge.

#include "game/Map/IslandSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/BasePrefabs.h"
#include "GameScenes.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryObjectNotRemovableComponent.h"
#include "Map/MapIsland.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "User/Map/UserMapStory.h"

#include "engine/io/ContentCatalogs.h"
#include "engine/json/Node.h"
#include "engine/json/Value.h"
#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tilemap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rows that tests hand to Place read id, static id, x, y, and they spell this id out as a
// literal 900. Changing the constant alone would leave those rows naming a story that DefineStory
// never set up.
constexpr int OBSTACLE = 900;
// With the player starting at x 12, a wall here leaves columns 11 to 17 on the player's side and 6
// to 9 behind it.
constexpr int WALL_X = 10;

// The constructor registers the scene and the default cloud. A test then places rows on the island
// model, calls LoadIsland, and reads the result through Clouds, CloudTiles and Story. Rows and
// location data that loading should see must be in place before LoadIsland, while Refill lays
// clouds again on an island already loaded. Shown and the accessors built on it cast without a
// check, so they hold only once LoadIsland has returned true.
class MapCloudsComponentTest : public test::IslandSceneFixture {
protected:
    MapCloudsComponentTest()
    {
        DefineStory(OBSTACLE, "obstacle");
        // The list has a single tile, so a test can tell a default cloud from any other by looking
        // for the laid tile's pointer in it.
        Game::BasePrefabs->clouds = {std::make_shared<const TileBase>("cloud", BasePrefabs::CloudLook)};
        RegisterIsland(23, 6, 17);
    }

    // The island scene: sea over cells 0 to seaHigh of both axes, ground from groundLow to groundHigh.
    static void RegisterIsland(int seaHigh, int groundLow, int groundHigh)
    {
        // The bounds become strings here because the scene builder below runs later, when the
        // scene is loaded. It captures copies, since the parameters are gone by then.
        const std::string sea = std::to_string(seaHigh);
        const std::string low = std::to_string(groundLow);
        const std::string high = std::to_string(groundHigh);
        engine::SceneManager::RegisterScene("Maps/Map_" + std::to_string(STORY_AREA), [sea, low, high](engine::Scene& scene) {
            // Ground lies inside the water rectangle, so it has to be filled after the water to
            // replace it. With 23, 6 and 17 this gives sea on cells 0 to 23 and ground on 6 to 17.
            // The Clouds tilemap starts with no tiles, and its sorting order of 1000 puts it above
            // the matrix.
            const std::string text = R"({"objects": [
                {"name": "Main Camera", "tag": "MainCamera", "position": [0, 6, -10], "camera": {"size": 7}},
                {"name": "Map", "children": [{"name": "ObjectsContainer"}, {"name": "Grid", "children": [
                    {"name": "Matrix", "tilemap": {"cellSize": [1, 0.5], "drawn": false, "fill": [
                        {"tile": "water", "min": [0, 0], "max": [)" + sea + "," + sea + R"(]},
                        {"tile": "ground", "min": [)" + low + "," + low + R"(], "max": [)" + high + "," + high + R"(]}]}},
                    {"name": "Clouds", "tilemap": {"cellSize": [1, 0.5], "sortingOrder": 1000}}]},
                  {"name": "Border", "boxCollider": {"size": [26, 14], "offset": [0, 6]}}]}]})";
            const bool built = engine::SceneDescription("island", [](const std::string& tile) -> std::shared_ptr<const engine::TileAsset> {
                const BasePrefabs* prefabs = Game::BasePrefabs.Get();
                // Any tile name other than "ground" turns into water, so a misspelt name in the
                // description gives sea instead of an error.
                return tile == "ground" ? prefabs->TileGround : prefabs->TileWater;
            }).Build(text, scene);
            EXPECT_TRUE(built);
        });
    }

    MapIsland& Shown() { return *dynamic_cast<MapIsland*>(Game::Map()); }
    MapCloudsComponent& Clouds() { return *Shown().GetMapComponent<MapCloudsComponent>(); }
    engine::Tilemap& CloudTiles() { return *Clouds().Tilemap(); }
    // The id must belong to a placed row whose object is shown. The result of GetStoryObject is
    // dereferenced unchecked, unlike in Outcome, which passes over objects that have none.
    MapObjectStory& Story(int id) { return *Shown().GetStoryObject(*Island()[id]); }

    bool LoadIsland()
    {
        const bool loaded = Load(Island(), MapKind::MapIsland);
        // The component is checked here so that an ASSERT_TRUE on this call stops a test before
        // Clouds() could dereference null.
        return loaded && Shown().GetMapComponent<MapCloudsComponent>() != nullptr;
    }

    // Rocks across the island at x WALL_X (ids 100 + y), so the player's side opens and the far side does not.
    void PlaceWall() { PlaceWallAt(WALL_X, 6, 17, 100); }

    // Lays the clouds again from the given cells and returns the progress values the fill
    // reported, in order. Cells opened earlier stay opened: the recorded outcomes below keep the
    // same opened digest across refills.
    std::vector<float> Refill(std::vector<IsoCell> from)
    {
        std::vector<float> marks;
        // The callback writes into a local vector, so the fill has to be finished before this
        // method returns. That is why its result goes through Settle.
        Settle(Clouds().FillContainer(from, [&marks](float p) { marks.push_back(p); }));
        return marks;
    }

    // Clouds sit on cells whose coordinates are both multiples of three, so a cell such as (10,
    // 11) has no tile of its own even under full cover.
    bool HasCloud(IsoCell point) { return CloudTiles().HasTile({point.x, point.y, 0}); }
    float CloudAlpha(IsoCell point) { return CloudTiles().GetColor({point.x, point.y, 0}).a; }

    // An object without the component counts as fully visible, 1.0. A check for 1.0 therefore
    // passes both for an object that came out of the clouds and for one that was never under them.
    static float UnderCloudAlpha(MapObject& object)
    {
        const auto* underCloud = object.GetMapComponent<MapObjectUnderCloudComponent>();
        return underCloud != nullptr ? underCloud->LastAlpha() : 1.0f;
    }

    // Rocks across the island at x (ids firstId + y) for y from first to last.
    void PlaceWallAt(int x, int first, int last, int firstId)
    {
        // The rows are gathered into one string and placed in a single call, with a comma before
        // each row but the first. For x 10, y 6 and firstId 100 the first row is [106,900,10,6].
        std::string rows;
        for (int y = first; y <= last; ++y) {
            rows += (rows.empty() ? "" : ",") + std::string("[") + std::to_string(firstId + y) + ",900," + std::to_string(x) + ","
                + std::to_string(y) + "]";
        }
        Place(Island(), rows);
    }

    // A digest of what the clouds hold after a step, over the matrix and a
    // margin of sea: the cloud points, the opened cells in their order, the
    // clouds left and their alphas, the objects last reported as opened (in
    // order), and every story object's alpha and the alpha the clouds give it;
    // with the nearest opened cell of the objects asked for.
    std::string Outcome(const std::vector<MapObject*>& reported, const std::vector<int>& nearestOf)
    {
        MapCloudsComponent& clouds = Clouds();
        const IsoTileMatrixAbstract& matrix = *Shown().TileMatrix;
        // Cloud points may lie off the map, so the scan must reach past it. A start at (-5, 30)
        // spreads seven steps, to x -12 and y 37. On a map of cells 0 to 23 a margin of 14 covers
        // -14 to 37, which just takes that in; a smaller one would cut the digest short.
        constexpr int MARGIN = 14;
        Digest points;
        Digest tiles;
        // The digest depends on the order of its triples, so changing the nesting or direction of
        // these loops would alter the recorded hashes even with identical clouds.
        for (int y = matrix.MinTile.y - MARGIN; y <= matrix.MaxTile.y + MARGIN; ++y) {
            for (int x = matrix.MinTile.x - MARGIN; x <= matrix.MaxTile.x + MARGIN; ++x) {
                if (clouds.IsGroundNear({x, y})) {
                    points.Add({x, y, 0});
                }
                if (HasCloud({x, y})) {
                    tiles.Add({x, y, Thousandths(CloudAlpha({x, y}))});
                }
            }
        }
        Digest opened;
        for (const IsoCell cell : clouds.GetOpenedTilesList()) {
            opened.Add({cell.x, cell.y, 0});
        }
        Digest seen;
        for (const MapObject* object : reported) {
            seen.Add({object->UserMapObject->Id, 0, 0});
        }
        Digest objects;
        for (const auto& [id, model] : Island().MapObjects()) {
            MapObjectStory* object = Shown().GetStoryObject(*model);
            if (object != nullptr) {
                objects.Add({id, Thousandths(UnderCloudAlpha(*object)), Thousandths(clouds.GetObjectAlpha(*object))});
            }
        }
        // The nearest cells are kept as plain text and not hashed, so a mismatch shows at once
        // which object's cell moved.
        std::string nearest;
        for (const int id : nearestOf) {
            const IsoCell cell = clouds.GetNearestOpenedPoint(Story(id));
            nearest += " " + std::to_string(cell.x) + "," + std::to_string(cell.y);
        }
        return "points " + points.Text() + " opened " + opened.Text() + " clouds " + tiles.Text() + " reported " + seen.Text()
            + " objects " + objects.Text() + " nearest" + nearest;
    }

private:
    // A count and an FNV-1a hash of triples of integers.
    class Digest {
    public:
        // Each value goes in as four bytes, lowest first. The cast to unsigned gives negative
        // coordinates a defined bit pattern, so cells off the map hash the same way each time.
        // Since every byte changes the running hash, the same triples in another order give a
        // different digest.
        void Add(std::array<int, 3> values)
        {
            for (const int value : values) {
                for (int byte = 0; byte < 4; ++byte) {
                    _hash = (_hash ^ ((static_cast<unsigned>(value) >> (8 * byte)) & 0xFFu)) * 1099511628211ULL;
                }
            }
            ++_count;
        }
        std::string Text() const
        {
            // The text is the number of triples in decimal, a slash and the hash in hex. An empty
            // digest reads 0/cbf29ce484222325, which is the starting hash itself, so that value
            // after "reported" means no object was reported.
            std::ostringstream text;
            text << _count << "/" << std::hex << _hash;
            return text.str();
        }

    private:
        std::uint64_t _hash = 14695981039346656037ULL;
        std::size_t _count = 0;
    };

    // Alphas are rounded before hashing so that tiny float differences do not change a digest. For
    // example, 1.0 / 9 * 0.5 is about 0.0556 and becomes 56.
    static int Thousandths(float value) { return static_cast<int>(std::lround(value * 1000.0f)); }
};

TEST_F(MapCloudsComponentTest, FillingCoversTheReachableGroundAndSixStepsOfSeaOnGridPointsOnly)
{
    Place(Island(), "[1,900,8,8]");
    ASSERT_TRUE(LoadIsland());
    // Loading has already opened the clouds around the player, so the fill can be examined only
    // after the clouds are laid once more.
    const std::vector<float> marks = Refill({START});
    EXPECT_EQ(marks, (std::vector<float>{0.4f, 0.8f, 1.0f}));

    MapCloudsComponent& clouds = Clouds();
    struct Point {
        IsoCell Cell;
        bool CloudPoint;
    };
    // Distance is counted in steps along the axes. Ground starts at x 6, so (-1, 10) is seven
    // steps away, one for the first ring and six beyond it, while (-2, 10) is eight. The cell (0,
    // 3) is six steps off in x and three in y, nine in all, and so falls outside.
    for (const Point& point : std::vector<Point>{
             {START, true},
             {{6, 17}, true},
             {{5, 10}, true},   // the first ring of sea
             {{-1, 10}, true},  // six steps beyond it, off the map
             {{-2, 10}, false},
             {{0, 3}, false},
         }) {
        EXPECT_EQ(clouds.IsGroundNear(point.Cell), point.CloudPoint) << point.Cell.x << "," << point.Cell.y;
    }
    struct Grid {
        IsoCell Cell;
        bool Cloud;
    };
    // These cells are all grid points, so only their distance from the ground decides. (3, 3) is 3
    // + 3 = 6 steps away and has a cloud. (21, 21) is 4 + 4 = 8 steps away and has none, whereas
    // (21, 18) is 4 + 1 = 5 and has one.
    const std::vector<Grid> grids{
        {{9, 9}, true}, {{3, 3}, true}, {{0, 6}, true}, {{0, 0}, false}, {{21, 21}, false}, {{21, 18}, true}};
    for (const Grid& grid : grids) {
        EXPECT_EQ(HasCloud(grid.Cell), grid.Cloud) << grid.Cell.x << "," << grid.Cell.y;
    }
    const auto& tile = CloudTiles().GetTile({9, 9, 0});
    const auto& defaults = Game::BasePrefabs->clouds;
    EXPECT_NE(std::find(defaults.begin(), defaults.end(), tile), defaults.end()) << "a default cloud without location clouds";
    EXPECT_EQ(CloudTiles().GetTileFlags({9, 9, 0}), engine::TileFlags::None) << "its colour can fade";

    EXPECT_NE(Story(1).GetMapComponent<MapObjectUnderCloudComponent>(), nullptr) << "under a cloud";
    EXPECT_EQ(Shown().Player->GetMapComponent<MapObjectUnderCloudComponent>(), nullptr) << "the player is never hidden";
}

TEST_F(MapCloudsComponentTest, AStartAtSeaIsACloudPointWhoseNeighboursAreExaminedButNotCrossed)
{
    ASSERT_TRUE(LoadIsland());
    Refill({{2, 10}});

    MapCloudsComponent& clouds = Clouds();
    for (IsoCell near : {IsoCell{2, 10}, IsoCell{1, 10}, IsoCell{3, 10}, IsoCell{2, 9}}) {
        EXPECT_TRUE(clouds.IsGroundNear(near));
    }
    // The start's neighbour (3, 10) spreads six more steps, to x 9. Ground begins at x 6, but the
    // wave does not walk on over it, so (10, 10) stays out although it is ground.
    EXPECT_TRUE(clouds.IsGroundNear({9, 10})) << "six steps beyond a neighbour";
    EXPECT_FALSE(clouds.IsGroundNear({10, 10})) << "the ground beyond is not reached from the sea";
}

TEST_F(MapCloudsComponentTest, AnObstacleStopsTheWaveAndTheCloudsAndObjectsBehindItThinWithDistance)
{
    PlaceWall();
    Place(Island(), "[1,900,8,12],[2,900,6,12]");
    ASSERT_TRUE(LoadIsland());
    MapCloudsComponent& clouds = Clouds();

    EXPECT_TRUE(clouds.IsPointOpened({11, 12})) << "the player's side";
    EXPECT_FALSE(clouds.IsPointOpened({WALL_X, 12})) << "the wall";
    EXPECT_FALSE(clouds.IsPointOpened({9, 12})) << "behind the wall";
    EXPECT_FALSE(HasCloud({12, 12})) << "cleared at once on load";

    EXPECT_EQ(UnderCloudAlpha(Story(100 + 12)), 1.0f) << "the wall stands in the open";
    // Rings count outwards from the cell just behind the wall: (9, 12) is ring 0, (8, 12) ring 1
    // and (6, 12) ring 3. The expected alpha is (9 - ring) / 9 * 0.5, so objects grow fainter with
    // distance, from about 0.44 at ring 1 to 0.33 at ring 3.
    EXPECT_NEAR(UnderCloudAlpha(Story(1)), 8.0f / 9 * 0.5f, 1e-5f) << "ring 1 behind the wall";
    EXPECT_NEAR(UnderCloudAlpha(Story(2)), 6.0f / 9 * 0.5f, 1e-5f) << "ring 3";
    EXPECT_TRUE(Story(1).GetMapComponent<MapObjectLockKeysComponent>()->HasKey(MapObjectUnderCloudComponent::LOCK_BY_CLOUD))
        << "half seen, not yet tappable";
    // Clouds run the other way and get denser with distance. The one at ring 3 has 1/9 of one
    // half, about 0.06, and the one three cells farther has 4/9 of it, about 0.22.
    EXPECT_NEAR(CloudAlpha({6, 12}), 1.0f / 9 * 0.5f, 1e-5f) << "the nearest ring over the block";
    EXPECT_NEAR(CloudAlpha({3, 12}), 4.0f / 9 * 0.5f, 1e-5f);

    struct Near {
        int Id;
        float Alpha;
    };
    // The alpha asked of the clouds is one ninth-step lower than the one the object took on
    // loading: 7/9 against 8/9 for object 1, and 5/9 against 6/9 for object 2. The two values must
    // therefore not be swapped for each other.
    for (const Near& near : std::vector<Near>{{100 + 12, 1.0f}, {1, 7.0f / 9 * 0.5f}, {2, 5.0f / 9 * 0.5f}}) {
        EXPECT_NEAR(clouds.GetObjectAlpha(Story(near.Id)), near.Alpha, 1e-5f) << near.Id;
    }
}

TEST_F(MapCloudsComponentTest, RemovingAnObstacleOpensTheFarSideAndReportsTheObjectsThatCameOut)
{
    PlaceWall();
    Place(Island(), "[1,900,8,12]");
    ASSERT_TRUE(LoadIsland());
    std::vector<MapObject*> reported;
    // The handler writes to a local of this test, while the clouds component belongs to the loaded
    // map. The subscription is disposed at the end so that no later opening writes to a vector
    // that is gone.
    auto subscription = Clouds().OnCloudsOpened.Subscribe([&reported](const std::vector<MapObject*>& opened) { reported = opened; });

    StoryModel(Island(), 100 + 12)->Remove(true);
    EXPECT_TRUE(Clouds().IsPointOpened({7, 12})) << "through the gap";
    EXPECT_NE(std::find(reported.begin(), reported.end(), &Story(1)), reported.end());
    EXPECT_EQ(UnderCloudAlpha(Story(1)), 1.0f);
    // The cell counts as opened as soon as the rock is removed, while the tile is still fading.
    // Only after the frames below are the tile and the object's cloud lock gone.
    ASSERT_TRUE(HasCloud({6, 12})) << "fading, not gone at once";
    Frames(40);
    EXPECT_FALSE(HasCloud({6, 12})) << "gone once faded out";
    EXPECT_FALSE(Story(1).GetMapComponent<MapObjectLockKeysComponent>()->HasKey(MapObjectUnderCloudComponent::LOCK_BY_CLOUD));
    subscription.Dispose();
}

TEST_F(MapCloudsComponentTest, ARemovedObjectKeptWithItsKeyStillBlocksAndANotRemovableOneToo)
{
    PlaceWall();
    ASSERT_TRUE(LoadIsland());
    struct Case {
        const char* Name;
        bool KeepsRemovedKey;
        bool NotRemovable;
    };
    // Both cases use the same rock and build on each other. The second takes off the key that the
    // first added, and relies on the lock component the first attached, so the order matters.
    for (const Case& kept : std::vector<Case>{{"kept as removed", true, false}, {"not removable", false, true}}) {
        MapObjectStory& rock = Story(100 + 12);
        if (kept.KeepsRemovedKey) {
            rock.AddMapComponent<MapObjectLockKeysComponent>().AddKey("removed");
        }
        if (kept.NotRemovable) {
            rock.GetMapComponent<MapObjectLockKeysComponent>()->RemoveKey("removed");
            rock.AddMapComponent<StoryObjectNotRemovableComponent>();
        }
        // The flag alone does not make the rock passable. The wave must still stop at it while it
        // holds the "removed" key or the not-removable behaviour, so (9, 12), the first cell
        // behind it, stays closed.
        rock.UserMapObject->IsRemoved = true;
        Clouds().OpenCloudsByObject(rock, 0.5f);
        EXPECT_FALSE(Clouds().IsPointOpened({9, 12})) << kept.Name;
    }
}

TEST_F(MapCloudsComponentTest, ACloudOnlyEverThins)
{
    ASSERT_TRUE(LoadIsland());
    Refill({START});
    const IsoCell point{9, 9};
    ASSERT_TRUE(HasCloud(point));
    MapCloudsComponent& clouds = Clouds();

    // A duration of zero applies the alpha within the call, so it can be checked without running
    // any frames.
    clouds.AnimateAlphaForCloud(point, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(CloudAlpha(point), 0.5f);
    clouds.AnimateAlphaForCloud(point, 0.8f, 0.0f);
    EXPECT_FLOAT_EQ(CloudAlpha(point), 0.5f) << "never more opaque";

    // The cell (10, 11) belongs to the cloud at (9, 9), each coordinate going down to a multiple
    // of three. Two fades thus run on one tile: a slow one toward 0.4 and a quick one toward 0.1.
    // The slow one is still going when the quick one ends, and must not lift the alpha again.
    clouds.AnimateAlphaForCloud({10, 11}, 0.4f, 1.0f);
    clouds.AnimateAlphaForCloud(point, 0.1f, 0.2f);
    Frames(20);
    EXPECT_NEAR(CloudAlpha(point), 0.1f, 1e-5f) << "the quicker, lower fade";
    Frames(60);
    EXPECT_NEAR(CloudAlpha(point), 0.1f, 1e-5f) << "the slower fade toward 0.4 does not bring it back";

    clouds.AnimateAlphaForCloud(point, 0.0f, 0.0f);
    EXPECT_FALSE(HasCloud(point)) << "a cloud faded out goes";
}

TEST_F(MapCloudsComponentTest, TheNearestOpenedPointIsAFreeOpenedCellAndStoryObjectsOutsideTheCloudsAreLocked)
{
    PlaceWall();
    Place(Island(), "[1,900,8,12],[2,900,15,15]");
    ASSERT_TRUE(LoadIsland());
    MapObject& player = *Shown().Player.Get();
    player.SetPosition({7, 12}, true, true);
    // The player stands at (7, 12) in the closed part. On the same row, x 8 holds object 1, x 9 is
    // closed and x 10 is the wall, so the first cell that is both free and opened is x 11.
    EXPECT_EQ(Clouds().GetNearestOpenedPoint(player), (IsoCell{11, 12})) << "past the wall, on the opened side";

    // Clouds laid from the sea reach only the near shore.
    Story(2).AddMapComponent<StoryObjectNotRemovableComponent>();
    // From (2, 10) the clouds reach seven steps. Object 1 at (8, 12) is eight steps away and
    // object 2 at (15, 15) eighteen, so both are outside. Only object 2 was given a story
    // behaviour, and it was given before the refill because the refill is what sets the lock.
    Refill({{2, 10}});
    EXPECT_EQ(Story(2).GetMapComponent<MapObjectUnderCloudComponent>(), nullptr);
    EXPECT_TRUE(Story(2).GetMapComponent<MapObjectLockKeysComponent>()->HasKey(MapCloudsComponent::NO_CLOUD_KEY));
    // Attaching returns the existing lock component or makes a new one, so the key can be checked
    // even if object 1 had no locks so far.
    EXPECT_FALSE(Story(1).AddMapComponent<MapObjectLockKeysComponent>().HasKey(MapCloudsComponent::NO_CLOUD_KEY))
        << "an object without a story behaviour is left alone";
}

// A quest's "set_show" may bring back an object where the player stands: the
// player steps to the nearest opened cell; elsewhere it stays.
TEST_F(MapCloudsComponentTest, AnObjectShownOnThePlayersCellSendsThePlayerToTheNearestOpenedCell)
{
    Place(Island(), "[1,900,14,13]");
    ASSERT_TRUE(LoadIsland());
    MapObject& player = *Shown().Player.Get();
    LocationQuest quest;
    const auto show = AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(R"({"type": "set_show", "obj": 1})")), &quest);
    for (const IsoCell stand : {IsoCell{12, 12}, IsoCell{14, 13}}) {
        SCOPED_TRACE(stand.x);
        player.SetPosition(stand, true, true);
        const bool onTheObject = stand == IsoCell{14, 13};
        // The cell is read before the action runs, because the action may move the player and the
        // answer depends on where the player stands.
        const IsoCell opened = Clouds().GetNearestOpenedPoint(player);
        show->Execute().Done();
        EXPECT_EQ(player.Position(), onTheObject ? opened : stand);
        EXPECT_NE(player.Position(), (IsoCell{14, 13}));
    }
}

// A quest's "set_hide" of a stone in the wall opens the clouds by the stone:
// from the opened cells around it, through its own cell, which is opened too.
TEST_F(MapCloudsComponentTest, AStoneHiddenByAQuestOpensTheCloudsThroughItsOwnCell)
{
    PlaceWall();
    ASSERT_TRUE(LoadIsland());
    ASSERT_FALSE(Clouds().IsPointOpened({WALL_X, 12}));
    LocationQuest quest;
    const auto hide = AbstractAction::OfAction(
        engine::json::Node(engine::json::Value::parse(R"({"type": "set_hide", "obj": 112, "params": ["0"]})")), &quest);
    hide->Execute().Done();
    Frames(5);

    // The object can still be looked up after hiding. It is no longer shown, but unlike a removed
    // obstacle its model stays on the island.
    ASSERT_FALSE(Story(112).IsShowed());
    EXPECT_TRUE(Clouds().IsPointOpened({WALL_X, 12})) << "the hidden stone's cell";
    EXPECT_TRUE(Clouds().IsPointOpened({7, 12})) << "the far side, through the gap";
}

// Today's results of filling and opening, recorded before the waves went
// flat: each step of a small island under a wall, then the benchmark's
// island, must leave the clouds exactly as they were. The objects' step after
// their art comes during the first fill and sets their alphas from the clouds
// of that moment.
TEST_F(MapCloudsComponentTest, EveryStepOfFillingAndOpeningLeavesTheRecordedClouds)
{
    PlaceWall();
    Place(Island(), "[1,900,8,12],[2,900,6,12],[3,900,15,15],[4,900,4,4],[5,900,16,6]");
    ASSERT_TRUE(LoadIsland());
    std::vector<MapObject*> reported;
    auto subscription = Clouds().OnCloudsOpened.Subscribe([&reported](const std::vector<MapObject*>& opened) { reported = opened; });
    struct Step {
        const char* Name;
        std::function<void()> Run;
        std::string Outcome;
    };
    // The steps run on one island and each builds on the last, so reordering them invalidates the
    // records. The counts can be checked by hand. Ground plus seven steps of sea is 144 + 4 * 12 *
    // 7 + 84 = 564 points, a lone start gives 2 * 7 * 7 + 2 * 7 + 1 = 113, and both together give
    // 677. The 58 clouds are the 64 grid points on the map less six in the corners.
    const std::vector<Step> steps{
        {"loaded", [] {}, "points 564/bec3f60c078a745d opened 82/bcd07d4dfe9b85b3 clouds 14/c96bdbab3f765af5 reported 0/cbf29ce484222325 objects 17/cda7cda07e2ee451 nearest 11,12 11,12 14,15 11,6 15,6 11,6"},
        {"filled from the sea", [this] { Refill({{2, 10}}); }, "points 113/9b40de51380d5406 opened 82/bcd07d4dfe9b85b3 clouds 14/1c6247be4733efe1 reported 0/cbf29ce484222325 objects 17/aa50fd16cd121a97 nearest 11,12 11,12 14,15 11,6 15,6 11,6"},
        {"filled from two starts, one off the map", [this] { Refill({START, {-5, 30}}); }, "points 677/d7ca03c35ecd4330 opened 82/bcd07d4dfe9b85b3 clouds 58/d52ad5996b91f541 reported 0/cbf29ce484222325 objects 17/e296d418f9563d4e nearest 11,12 11,12 14,15 11,6 15,6 11,6"},
        {"opened from the start at once", [this] { Clouds().OpenCloudsByPoints(START, 0.0f); }, "points 677/d7ca03c35ecd4330 opened 82/bcd07d4dfe9b85b3 clouds 56/1a6bd8e71daa7294 reported 0/cbf29ce484222325 objects 17/e296d418f9563d4e nearest 11,12 11,12 14,15 11,6 15,6 11,6"},
        {"opened from cells on both sides and at sea", [this] { Clouds().OpenCloudsByPoints({{8, 8}, {15, 15}, {30, 2}, {2, 2}}, 0.5f); }, "points 677/d7ca03c35ecd4330 opened 127/f911a6e25f0fa2ed clouds 56/1a6bd8e71daa7294 reported 18/86fb122dabef7d96 objects 17/5ac3477791c0671f nearest 7,12 7,12 14,15 6,6 15,6 9,6"},
        {"opened through a removed rock",
            [this] {
                MapObjectStory& rock = Story(100 + 12);
                // The lock component is attached without a key, so nothing holds the removed rock
                // in place. The opened count goes from 127 to 128, the rock's own cell.
                rock.AddMapComponent<MapObjectLockKeysComponent>();
                rock.UserMapObject->IsRemoved = true;
                Clouds().OpenCloudsByObject(rock, 0.5f);
            },
            "points 677/d7ca03c35ecd4330 opened 128/8ccc06ad9d11523b clouds 56/1a6bd8e71daa7294 reported 6/5357e1db90395fd6 objects 17/5ac3477791c0671f nearest 7,12 7,12 14,15 6,6 15,6 9,6"},
        {"faded out", [this] { Frames(40); }, "points 677/d7ca03c35ecd4330 opened 128/8ccc06ad9d11523b clouds 19/f27b3130dc4b72f8 reported 6/5357e1db90395fd6 objects 17/5ac3477791c0671f nearest 7,12 7,12 14,15 6,6 15,6 9,6"},
    };
    for (const Step& step : steps) {
        step.Run();
        // The reported list is not cleared between steps, so a step that opens nothing new repeats
        // the previous digest, as "faded out" does.
        EXPECT_EQ(Outcome(reported, {1, 2, 3, 4, 5, 100 + 6}), step.Outcome) << step.Name;
    }
    subscription.Dispose();
}

TEST_F(MapCloudsComponentTest, TheBenchmarkIslandFillsAndOpensAsRecorded)
{
    constexpr int SIDE = 300;
    constexpr IsoCell FAR_START{SIDE * 3 / 4, SIDE / 2};
    constexpr int WALL_ID = 1000;
    // This registers the scene again under the same name, so it has to come before loading. The
    // island is ground from edge to edge, 300 by 300 cells, with no sea on the map.
    RegisterIsland(SIDE - 1, 0, SIDE - 1);
    // Loading opens the clouds from the start position. At (225, 150) the player is on the high
    // side of the wall at x 150, so columns 151 to 299 open first: 149 * 300 = 44700 cells.
    dynamic_cast<UserMapStory&>(Island()).LocationStatic().StartPosition = {FAR_START.x, FAR_START.y};
    PlaceWallAt(SIDE / 2, 0, SIDE - 1, WALL_ID);
    ASSERT_TRUE(LoadIsland());
    std::vector<MapObject*> reported;
    auto subscription = Clouds().OnCloudsOpened.Subscribe([&reported](const std::vector<MapObject*>& opened) { reported = opened; });
    const std::vector<int> nearestOf{WALL_ID, WALL_ID + SIDE / 2, WALL_ID + SIDE - 1};

    Refill({FAR_START});
    EXPECT_EQ(Outcome(reported, nearestOf), "points 98484/81041d7dc9b8b201 opened 44700/61c6675879531755 clouds 10000/9d85dce486f76305 reported 0/cbf29ce484222325 objects 300/a77b40fd924929e9 nearest 151,0 151,150 151,299") << "filled";
    // Opening again from a cell that is already opened adds no cells, so the count stays at 44700.
    Clouds().OpenCloudsByPoints(FAR_START, 0.0f);
    EXPECT_EQ(Outcome(reported, nearestOf), "points 98484/81041d7dc9b8b201 opened 44700/61c6675879531755 clouds 9997/b9d0502312bebecd reported 0/cbf29ce484222325 objects 300/a77b40fd924929e9 nearest 151,0 151,150 151,299") << "opened to the wall";
    MapObjectStory& gap = Story(WALL_ID + SIDE / 2);
    gap.AddMapComponent<MapObjectLockKeysComponent>();
    gap.UserMapObject->IsRemoved = true;
    // The gap is the rock at (150, 150). Through it the wave takes the 150 columns behind the wall
    // and the gap's own cell, 45000 + 1, which brings 44700 to 89701. The report holds 299
    // objects, one fewer than the wall has rocks.
    Clouds().OpenCloudsByObject(gap, 0.5f);
    EXPECT_EQ(Outcome(reported, nearestOf), "points 98484/81041d7dc9b8b201 opened 89701/59743002444d98a5 clouds 9997/b9d0502312bebecd reported 299/c1d2f2aae8005279 objects 300/a77b40fd924929e9 nearest 149,0 149,150 149,299") << "opened through the gap";
    subscription.Dispose();
}

TEST_F(MapCloudsComponentTest, LocationCloudsThatAreMissingOrEmptyFallBackToTheDefaultClouds)
{
    auto& location = dynamic_cast<UserMapStory&>(Island()).LocationStatic();
    struct Case {
        const char* Name;
        std::vector<std::string> Clouds;
        std::map<int, std::vector<std::string>> ByRegion;
    };
    const std::vector<Case> cases{
        {"no names at all", {}, {}},
        {"an empty region and no general list", {}, {{0, {}}}},
        {"names the catalogues do not hold", {"cloud_big"}, {{0, {"cloud_region"}}}},
    };
    // The island is loaded once and the cases change the location's lists afterwards, since a
    // refill picks its tiles from the lists as they are at that moment.
    ASSERT_TRUE(LoadIsland());
    const auto& defaults = Game::BasePrefabs->clouds;
    for (const Case& each : cases) {
        location.Clouds = each.Clouds;
        location.CloudsByRegion = each.ByRegion;
        Refill({START});
        const auto& tile = CloudTiles().GetTile({9, 9, 0});
        EXPECT_NE(std::find(defaults.begin(), defaults.end(), tile), defaults.end()) << each.Name;
    }
}

// A region cloud the catalogues lack gives way to the location's general cloud
// when that one is there, and only then to the default tiles.
TEST_F(MapCloudsComponentTest, ARegionCloudTheCataloguesLackFallsBackToTheGeneralCloud)
{
    // The random suffix keeps test runs that share the temporary directory from using each other's
    // catalogue files.
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("island-clouds-" + std::to_string(std::random_device{}()));
    engine::ContentCatalogs::Configure({nullptr, folder / "runtime", folder / "persistent", folder / "cache"});
    ASSERT_TRUE(LoadIsland());
    auto& location = dynamic_cast<UserMapStory&>(Island()).LocationStatic();
    location.Clouds = {"cloud_general"};
    location.CloudsByRegion = {{0, {"cloud_region"}}};
    const std::string general = location.GetCloudAsset(-1);
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the catalogue is loaded. It lists the general cloud's key alone, which leaves the
    // region cloud unknown.
    std::ofstream(folder / "clouds.json")
        << R"({"entries": [{"key": ")" + general + R"(", "type": "Texture", "path": "clouds/general.png", "size": 10}]})";
    ASSERT_EQ(engine::ContentCatalogs::Instance().LoadContentCatalog((folder / "clouds.json").string()).Status(),
        engine::ContentStatus::Succeeded);
    engine::GameObject::Create("Top", Shown().GetGameObject().Find("Grid")).AddComponent<engine::Tilemap>();
    if (AssetsManager::Instance() == nullptr) {
        AssetsManager::Create();
    }
    // The loaded island's own cloud goes, so what the refill lays there is seen.
    CloudTiles().SetTile({9, 9, 0}, nullptr);

    Refill({START});
    const auto& defaults = Game::BasePrefabs->clouds;
    EXPECT_EQ(std::find(defaults.begin(), defaults.end(), CloudTiles().GetTile({9, 9, 0})), defaults.end())
        << "the general cloud is loaded in place of a default tile";
    // The catalogue configuration is shared by the whole process, so it is set back before the
    // folder it points to is deleted. The error code keeps a failed deletion from throwing.
    engine::ContentCatalogs::Configure({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST_F(MapCloudsComponentTest, AHeadlessScreenshotShowsTheCloudsLeftBehindTheWall)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 800, 600);
    PlaceWall();
    ASSERT_TRUE(LoadIsland());
    Frames(5);

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "island_clouds.png";
    ASSERT_TRUE(host->Screen().SaveScreenshot(shot));
    std::cout << "island under its clouds: " << shot << '\n';
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    auto seen = [&image](IsoCell cell) {
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(Game::Map()->TileMatrix->GetCellCenterWorld(cell));
        const int x = static_cast<int>(screen.x);
        // Screen y grows upwards while image rows count from the top, so the row is flipped. In an
        // image 600 high, screen y 100 is row 499.
        const int y = image.Height() - 1 - static_cast<int>(screen.y);
        EXPECT_TRUE(x >= 0 && y >= 0 && x < image.Width() && y < image.Height()) << cell.x << "," << cell.y << " is off the screen";
        // A failed EXPECT does not leave the lambda, so the pixel is clamped to stay inside the
        // image. For a width of 800, an x of 810 reads column 799.
        const engine::Color colour = image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1));
        return colour.r + colour.g + colour.b;
    };
    // Sea behind the wall under a thinned cloud, and sea cleared on the player's side.
    EXPECT_GT(seen({4, 12}), seen({19, 14}) + 0.15f)<< "the cloud whitens the sea behind the wall";
}

TEST_F(MapCloudsComponentTest, TheSampleIslandSceneOpensAroundThePlayerUnderItsClouds)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 800, 600);
    // The scenes from the data folder are registered before loading, so LoadIsland shows the
    // sample island and not the synthetic one set up in the constructor. Its cells differ, which
    // is why the rows below use other positions.
    GameScenes::RegisterMapScenes(std::filesystem::path(FARM_SOURCE_DIR) / "data" / "Scenes");
    DefineStory(500, "obstacle");
    DefineStory(501, "obstacle", {2, 2});
    DefineStory(502, "container");
    DefineStory(503, "dynamite");
    Place(Island(), "[1,500,3,3],[2,500,4,6],[3,501,8,8],[4,502,10,4],[5,503,6,10]");
    ASSERT_TRUE(LoadIsland());
    Frames(30);

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "sample_island_clouds.png";
    ASSERT_TRUE(host->Screen().SaveScreenshot(shot));
    std::cout << "sample island under its clouds: " << shot << '\n';
    EXPECT_TRUE(Clouds().IsPointOpened(Shown().PlayerCell()));
    EXPECT_TRUE(Clouds().IsPointOpened({0, 15})) << "the whole ground is reachable";
    EXPECT_FALSE(Clouds().IsPointOpened({0, 0})) << "sand is cleared of clouds but never opened";
}

} // namespace
