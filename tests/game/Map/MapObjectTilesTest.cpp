// The footprint grid under a moved object: which art a width takes, where the
// grids sit, that they follow the object, which one a free or taken place
// shows, and the loads that cannot succeed.

#include "game/Map/MapSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/MapObjectTiles.h"
#include "Map/MapBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

namespace {

// The grid arts are put straight into the loader's cache, so Init finds them without real asset
// files. Each test then creates tiles for the shown bench and reads the two grid handles,
// backGreen and backRed, and their transforms.
class MapObjectTilesTest : public test::MapSceneFixture {
protected:
    static constexpr int BENCH = 1;

    MapObjectTilesTest()
    {
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        // Loading a map empties the loader's cache, so the arts can only go in after Load.
        for (const char* art : {"map_anim/grid3_gr", "map_anim/grid3_red", "map_anim/grid5_gr", "map_anim/grid5_red"}) {
            AddArt(art);
        }
        Frames(2);
    }
    // The loader is shared through AssetsManager and would otherwise carry these fake arts into
    // the next test.
    ~MapObjectTilesTest() override { AssetsManager::Create().Loader.reset(); }

    static void AddArt(const std::string& path)
    {
        AssetsManager::Create().Loader->Cache.insert_or_assign(path,
            engine::Asset::Of(std::make_shared<const engine::Template>(path, [](engine::GameObject& root) {
                // The scale on x and y is there to be overwritten with the cell size, while the 3
                // on z has to survive. Different numbers show which axes Init touches.
                root.GetTransform().SetLocalScale({2, 2, 3});
            })));
    }

    // Tiles on their own node in the map, initialised for the object; the settled outcome in `failed`.
    MapObjectTiles& Tiles(IsoObject* object, bool& failed)
    {
        auto& tiles = engine::GameObject::Create("tiles", &Game::Map()->GetGameObject()).AddComponent<MapObjectTiles>();
        engine::Promise<void> loading = tiles.Init(object);
        // The flag is only ever raised here, so a caller that uses it twice must clear it in
        // between.
        loading.Catch([&failed](const std::exception_ptr&) { failed = true; });
        Settle(loading);
        // A promise still pending would leave the flag false and pass for a success.
        EXPECT_FALSE(loading.IsPending());
        return tiles;
    }
};

TEST_F(MapObjectTilesTest, TheGridsArtFollowsTheObjectsWidth)
{
    EXPECT_EQ(MapObjectTiles::GridAssetPath(1, true), "map_anim/grid3_gr");
    EXPECT_EQ(MapObjectTiles::GridAssetPath(1, false), "map_anim/grid3_red");
    // Width 2 already takes the larger grid, so only the single-cell width here uses grid3.
    EXPECT_EQ(MapObjectTiles::GridAssetPath(2, true), "map_anim/grid5_gr");
    EXPECT_EQ(MapObjectTiles::GridAssetPath(4, false), "map_anim/grid5_red");
}

TEST_F(MapObjectTilesTest, BothGridsArriveHiddenUnderTheObjectScaledToTheCell)
{
    const float cell = Game::Map()->TileMatrix->Grid().CellSize().x;
    struct Case {
        int Width;
        float Dy;
    };
    // The offset is a share of the cell's width and grows with the object. With a cell 2 wide,
    // width 1 gives -0.5 and width 4 gives -1.5. The two widths also cover both sizes of art.
    for (const Case& c : {Case{1, cell * -0.25f}, Case{4, cell * -0.75f}}) {
        bool failed = false;
        MapObject& object = Shown(BENCH);
        // The size is set before Init, which picks the art and the offset from it.
        object.Size = {c.Width, c.Width};
        MapObjectTiles& tiles = Tiles(&object, failed);
        ASSERT_FALSE(failed) << c.Width;
        for (const auto& grid : {tiles.backGreen, tiles.backRed}) {
            ASSERT_TRUE(grid) << c.Width;
            EXPECT_FALSE(grid->ActiveSelf()) << c.Width;
            EXPECT_FLOAT_EQ(grid->GetTransform().LocalPosition().y, c.Dy) << c.Width;
            EXPECT_FLOAT_EQ(grid->GetTransform().LocalScale().x, cell) << c.Width;
            EXPECT_FLOAT_EQ(grid->GetTransform().LocalScale().z, 3) << "its own depth scale stays";
        }
        EXPECT_EQ(tiles.GetTransform().LocalPosition(), object.GetGameObject().GetTransform().LocalPosition()) << c.Width;
    }
}

TEST_F(MapObjectTilesTest, TheTilesFollowTheObjectAndShowWhetherThePlaceIsFree)
{
    bool failed = false;
    MapObject& bench = Shown(BENCH);
    MapObjectTiles& tiles = Tiles(&bench, failed);
    ASSERT_FALSE(failed);

    bench.SetPosition({22, 64});
    // No frame runs between the move and this check, so the tiles must follow within SetPosition
    // itself.
    EXPECT_EQ(tiles.GetTransform().LocalPosition(), bench.GetGameObject().GetTransform().LocalPosition());

    tiles.SetActive(true, true);
    EXPECT_TRUE(tiles.backGreen->ActiveSelf());
    EXPECT_FALSE(tiles.backRed->ActiveSelf());
    // Switching straight from free to taken must also hide the green grid, not just show the red
    // one.
    tiles.SetActive(false, true);
    EXPECT_FALSE(tiles.backGreen->ActiveSelf());
    EXPECT_TRUE(tiles.backRed->ActiveSelf());
}

TEST_F(MapObjectTilesTest, TilesWithoutAnObjectOrWithoutTheirArtReject)
{
    bool failed = false;
    Tiles(nullptr, failed);
    EXPECT_TRUE(failed) << "no object";

    AssetsManager::Create().Loader->Cache.erase("map_anim/grid3_red");
    failed = false;
    MapObject& bench = Shown(BENCH);
    // A width of 1 makes Init ask for the grid3 pair, whose red half was just erased. A wider
    // bench would take grid5 and never miss it.
    bench.Size = {1, 1};
    MapObjectTiles& tiles = Tiles(&bench, failed);
    EXPECT_TRUE(failed) << "no red grid";
    // A rejected Init does not undo what it has already loaded, so a caller may be left with one
    // grid.
    EXPECT_TRUE(tiles.backGreen) << "the green one still arrived";
}

} // namespace
