/*
 * Compares two tile matrices built over one tile map: a dense one that has a cell for the whole
 * bounding rectangle, and one that knows the painted cells alone. Shared expectations run in a
 * loop over the common base class, and the differences are asserted separately afterwards. Objects
 * are registered by hand through AddChild, so the counts show just what a test put in. The last
 * test uses the world's own matrix instead, to follow an object that registers itself.
 */
#include "IsoEngine/IsoTileMatrix.h"
#include "IsoEngine/IsoTileMatrixOLD.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// A world whose container is only used to place objects; the matrices under
// test are built beside it over the same tile map.
class IsoTileMatrixTest : public IsoWorldFixture {
protected:
    IsoTileMatrixTest()
    {
        // Columns x = -5..5, rows y = 0..2; (0, 1) is left unpainted, (5, 2) is water.
        MakeWorld({"...........", "..... .....", "..........~"}, {-5, 0});
        Tilemap = World->Tilemap.Get();
    }

    // Any extra arguments go to the matrix constructor after the tile map and the lookup; the
    // dense form takes its bucket size this way. Load has to run before the matrix is queried, so
    // it is part of building.
    template <typename Matrix, typename... Args>
    std::unique_ptr<Matrix> Build(Args... args)
    {
        auto matrix = std::make_unique<Matrix>(Tilemap, Lookup(), args...);
        matrix->Load();
        return matrix;
    }

    static IsoTileMatrixAbstract::TileTypeLookup Lookup()
    {
        // Reads Game::BasePrefabs when it is called, so a matrix may be loaded only while the
        // fixture's prefabs are in place.
        return [](const Tile& tile) { return Game::BasePrefabs->GetTileBaseType(tile); };
    }

    // An object known to the matrices only (not to the world's own matrix).
    IsoObject& Loose(IsoCell size, IsoCell anchor)
    {
        // The object is never added to World, which keeps the world's matrix out of the counts.
        auto& isoObject = engine::GameObject::Create("loose").AddComponent<IsoObject>();
        isoObject.SetSize(size);
        isoObject.SetPosition(anchor);
        return isoObject;
    }

    engine::Tilemap* Tilemap = nullptr;
};

TEST_F(IsoTileMatrixTest, BothFormsShareBoundsAndTypesButDifferOnUnpaintedCells)
{
    auto dense = Build<IsoTileMatrix>(10);
    auto painted = Build<IsoTileMatrixOLD>();
    for (IsoTileMatrixAbstract* matrix : std::initializer_list<IsoTileMatrixAbstract*>{dense.get(), painted.get()}) {
        EXPECT_EQ(matrix->MinTile, (IsoCell{-5, 0}));
        EXPECT_EQ(matrix->MaxTile, (IsoCell{5, 2}));
        // Width and height are the differences of the bounds, not numbers of cells: columns -5 to
        // 5 are eleven, yet the width is 10, and three rows give a height of 2.
        EXPECT_EQ(matrix->Width(), 10);
        EXPECT_EQ(matrix->Height(), 2);
        EXPECT_EQ(matrix->GetTileType(5, 2), TileBaseType::Water);
        EXPECT_TRUE(matrix->IsGroundTile(-5, 0));
        EXPECT_FALSE(matrix->IsGroundTile(5, 2));
        // Queries outside the bounds must answer with neutral values, false, Unknown, zero or an
        // empty list, so callers need no range check.
        EXPECT_FALSE(matrix->IsTileExist(6, 0));
        EXPECT_EQ(matrix->GetTileType(6, 0), TileBaseType::Unknown);
        EXPECT_EQ(matrix->GetTileObjectsCount(-6, 0), 0);
        EXPECT_TRUE(matrix->GetTileObjects(-6, 0).empty());
    }
    EXPECT_TRUE(dense->IsTileExist(0, 1)) << "every cell of the rectangle exists";
    EXPECT_EQ(dense->GetTileType(0, 1), TileBaseType::Unknown);
    EXPECT_FALSE(painted->IsTileExist(0, 1));
    EXPECT_EQ(painted->GetTile({5, 2})->ToString(), "[5:2] Water");
    EXPECT_EQ(Tilemap->Size().x, 10);
}

TEST_F(IsoTileMatrixTest, RegistrationCountsEachObjectOnceAcrossBuckets)
{
    auto dense = Build<IsoTileMatrix>(4);
    auto painted = Build<IsoTileMatrixOLD>();
    // x -3..1 spans the buckets of x -5..-2 and -1..2.
    auto& fence = Loose({5, 1}, {1, 1});
    auto& hut = Loose({1, 1}, {-1, 1});
    for (IsoTileMatrixAbstract* matrix : std::initializer_list<IsoTileMatrixAbstract*>{dense.get(), painted.get()}) {
        matrix->AddChild(fence);
        // Added twice on purpose: a repeated registration must not raise the count.
        matrix->AddChild(fence);
        matrix->AddChild(hut);
        EXPECT_EQ(matrix->GetTileObjectsCount(-3, 1), 1);
        EXPECT_EQ(matrix->GetTileObjectsCount(-1, 1), 2);
        // The list keeps the order of registration, so fence comes before hut.
        EXPECT_EQ(matrix->GetTileObjects(-1, 1), (std::vector<IsoObject*>{&fence, &hut}));
        EXPECT_EQ(matrix->GetTileObjects(1, 1), std::vector<IsoObject*>{&fence});
        // A footprint runs from its anchor toward smaller x. With width 5 and anchor x = 1 it
        // covers -3 to 1, which leaves (2, 1) free.
        EXPECT_FALSE(matrix->IsTileWithObjects(2, 1));
        matrix->RemoveChild(hut);
        // The second removal finds nothing and must leave the fence's entry alone.
        matrix->RemoveChild(hut);
        EXPECT_EQ(matrix->GetTileObjectsCount(-1, 1), 1);
    }
    // The fence lies across (0, 1), the unpainted gap. The dense form has a cell there to register
    // it in, the other form has none.
    EXPECT_TRUE(dense->IsTileWithObjects(0, 1)) << "unpainted cells count too";
    EXPECT_FALSE(painted->IsTileWithObjects(0, 1));
}

TEST_F(IsoTileMatrixTest, AFootprintReachingOutsideIsRefusedByTheDenseFormOnly)
{
    // Must exist before the footprints are added, so that the warning is caught.
    LogRecord log;
    auto dense = Build<IsoTileMatrix>(10);
    auto painted = Build<IsoTileMatrixOLD>();
    // Covers x 5 to 7 on a map that ends at 5. The dense form refuses the whole object, while the
    // painted form registers it on (5, 2), the one cell it can find.
    auto& dock = Loose({3, 1}, {7, 2});
    dense->AddChild(dock);
    painted->AddChild(dock);
    EXPECT_EQ(dense->GetTileObjectsCount(5, 2), 0);
    EXPECT_EQ(painted->GetTileObjectsCount(5, 2), 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(IsoTileMatrixTest, PaintedCellsAreFoundAlikeOnACompactMapAndOnIslandsFarApart)
{
    // The second tile map holds two single painted cells three hundred cells apart.
    auto& far = engine::GameObject::Create("Far").AddComponent<engine::Tilemap>();
    // The bounds span 301 x 301, which is 90601 cells, for two painted ones. Lookups have to work
    // on such a sparse map just as on the compact one.
    far.SetTile({-150, -150, 0}, Game::BasePrefabs->TileGround);
    far.SetTile({150, 150, 0}, Game::BasePrefabs->TileWater);
    IsoTileMatrixOLD scattered(&far, Lookup());
    scattered.Load();
    auto compact = Build<IsoTileMatrixOLD>();

    struct Case {
        const IsoTileMatrixOLD* matrix;
        IsoCell cell;
        TileBaseType type;
    };
    // Unknown marks the cells that must not be found: the gap inside the compact map, cells just
    // past an edge, and the empty middle between the islands.
    const std::vector<Case> cases{
        {compact.get(), {-5, 0}, TileBaseType::Ground},
        {compact.get(), {5, 2}, TileBaseType::Water},
        {compact.get(), {0, 1}, TileBaseType::Unknown},
        {compact.get(), {6, 2}, TileBaseType::Unknown},
        {compact.get(), {-5, -1}, TileBaseType::Unknown},
        {&scattered, {-150, -150}, TileBaseType::Ground},
        {&scattered, {150, 150}, TileBaseType::Water},
        {&scattered, {0, 0}, TileBaseType::Unknown},
        {&scattered, {151, 150}, TileBaseType::Unknown},
    };
    for (const auto& [matrix, cell, type] : cases) {
        EXPECT_EQ(matrix->GetTileType(cell), type) << cell.x << "," << cell.y;
        // All three lookups must agree: a cell exists, and has a tile to return, exactly when its
        // type is known.
        EXPECT_EQ(matrix->IsTileExist(cell), type != TileBaseType::Unknown) << cell.x << "," << cell.y;
        EXPECT_EQ(matrix->GetTile(cell) != nullptr, type != TileBaseType::Unknown) << cell.x << "," << cell.y;
    }
    EXPECT_EQ(scattered.MinTile, (IsoCell{-150, -150}));
    EXPECT_EQ(scattered.MaxTile, (IsoCell{150, 150}));
}

TEST_F(IsoTileMatrixTest, ChangingRepresentationRegistersAtOnce)
{
    auto& tree = Place({1, 1}, {2, 2});
    auto& matrix = *World->TileMatrix;
    EXPECT_EQ(matrix.GetTileObjectsCount(2, 2), 1);
    tree.SetIsRepresentInMatrix(false);
    EXPECT_EQ(matrix.GetTileObjectsCount(2, 2), 0);
    // The object moves while it is out, so switching it on again must register the cell it stands
    // on now, (3, 2), and not the one it left.
    tree.SetPosition({3, 2});
    EXPECT_EQ(matrix.GetTileObjectsCount(3, 2), 0) << "placing keeps it out";
    tree.SetIsRepresentInMatrix(true);
    EXPECT_EQ(matrix.GetTileObjects(3, 2), std::vector<IsoObject*>{&tree});
}

} // namespace
