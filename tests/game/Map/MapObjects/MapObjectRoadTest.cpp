// Roads on the farm scene: each shows the piece of the 4-bit mask of its road
// neighbours of the same kind, and its neighbours pick again when it is placed,
// moved or removed.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectRoad.h"
#include "User/Map/UserMap.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Each test lays roads through Place, lets frames pass and then asks Piece which child named
// tile_0 to tile_15 is active, so a test reads what the scene shows instead of the mask itself.
// Roads placed earlier in a test stay on the farm, and that is how neighbours build up. The mask
// adds 1 for a road to the north (y + 1), 2 for east (x + 1), 4 for south and 8 for west.
class MapObjectRoadTest : public test::ProductionSceneFixture {
protected:
    static constexpr int ROAD = 500;
    static constexpr int PATH = 501;
    static constexpr int DIRT = 502; // no art
    static constexpr IsoCell CENTER{24, 68};

    MapObjectRoadTest()
    {
        CatalogueFixture::Load({{"entity.json", R"({"road": {
            "500": {"id": 500, "#id": "road_stone", "wx": 1, "wy": 1, "lvls": {"1": {}}},
            "501": {"id": 501, "#id": "road_sand", "wx": 1, "wy": 1, "lvls": {"1": {}}},
            "502": {"id": 502, "#id": "road_dirt", "wx": 1, "wy": 1, "lvls": {"1": {}}}}})"}});
        // Only 500 and 501 get art. 502 is left out on purpose, so that Pieces has to fall back to
        // the pieces the road draws itself.
        for (const char* model : {"Entities/object_road_stone", "Entities/object_road_sand"}) {
            AddArt(model, [](engine::GameObject& root) {
                for (int k = 0; k < MapObjectRoad::PIECES; ++k) {
                    engine::GameObject::Create("tile_" + std::to_string(k), &root);
                }
            });
        }
    }

    // Adds a road of `entity` with `id` at `cell` to the farm.
    void Place(int id, int entity, IsoCell cell)
    {
        // Place(10, ROAD, CENTER) sends {"map":[[10,500,24,68,0]]}. Just the new road is listed,
        // and the tests count on the earlier ones staying.
        SetFarm(R"({"map":[[)" + std::to_string(id) + "," + std::to_string(entity) + "," + std::to_string(cell.x) + ","
            + std::to_string(cell.y) + ",0]]}");
        Frames(2);
    }
    static MapObjectRoad& Road(int id)
    {
        auto* road = dynamic_cast<MapObjectRoad*>(&Shown(id));
        EXPECT_NE(road, nullptr) << "the factory made no road for " << id;
        return *road;
    }
    // The pieces of its art, or those it draws without art.
    static const engine::GameObject* Pieces(int id)
    {
        // Content() is null for a road without art, and its drawn pieces then hang under the child
        // "road_pieces". If that is absent too, the result is null and Piece answers -2.
        const engine::GameObject* content = Road(id).Content();
        return content != nullptr ? content : Road(id).GetGameObject().Find("road_pieces");
    }
    // The one piece shown, -1 when none or several, -2 without pieces.
    static int Piece(int id)
    {
        const engine::GameObject* content = Pieces(id);
        if (content == nullptr) {
            return -2;
        }
        int shown = -1;
        for (int k = 0; k < MapObjectRoad::PIECES; ++k) {
            engine::GameObject* piece = content->Find("tile_" + std::to_string(k));
            if (piece != nullptr && piece->ActiveSelf()) {
                // The scan goes on after the first active piece so that a road which forgot to
                // switch its old piece off is noticed: with tile_1 and tile_4 both active, shown
                // is 1 when k reaches 4, and the answer is -1.
                if (shown != -1) {
                    return -1;
                }
                shown = k;
            }
        }
        return shown;
    }
    // The paved parts drawn for the piece shown: the middle and one strip per joined side.
    static std::size_t PavedParts(int id)
    {
        // Needs a road that shows exactly one drawn piece, because the -1 and -2 of Piece name no
        // child.
        const engine::GameObject* piece = Pieces(id)->Find("tile_" + std::to_string(Piece(id)));
        return piece->GetComponent<engine::ShapeRenderer>()->Polygons.size();
    }

    // As a member it is constructed before the constructor's body runs, so it is in place for all
    // roads a test lays.
    LogRecord Log;
};

TEST_F(MapObjectRoadTest, TheMaskOfTheNeighboursPicksThePiece)
{
    struct Case {
        const char* name;
        std::vector<IsoCell> near;
        int piece;
    };
    const std::vector<Case> cases{
        {"alone", {}, 0},
        {"north", {{0, 1}}, 1},
        {"east", {{1, 0}}, 2},
        {"north and south", {{0, 1}, {0, -1}}, 5},
        {"west", {{-1, 0}}, 8},
        {"all four", {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, 15},
        {"corners do not count", {{1, 1}, {-1, -1}}, 0},
    };
    // Each case on its own part of the farm, away from the others.
    int id = 20;
    // Centres lie 4 cells apart and offsets reach 1 cell, so roads of two cases never touch: case
    // 5 is centred on {28, 64}, and its west road at x = 27 is still two cells from x = 25, the
    // furthest east that the case beside it can reach.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const IsoCell center{24 + 4 * static_cast<int>(i % 4), 60 + 4 * static_cast<int>(i / 4)};
        const int road = ++id;
        // The centre goes down before its neighbours, so it ends on the expected piece only if
        // each later neighbour makes it pick again.
        Place(road, ROAD, center);
        for (const IsoCell& offset : cases[i].near) {
            Place(++id, ROAD, center + offset);
        }
        EXPECT_EQ(Piece(road), cases[i].piece) << cases[i].name;
    }
}

TEST_F(MapObjectRoadTest, ARoadOfAnotherKindIsNoRoad)
{
    Place(10, ROAD, CENTER);
    Place(11, PATH, CENTER + IsoCell{1, 0});
    Place(12, ROAD, CENTER + IsoCell{0, 1});
    EXPECT_EQ(Road(10).SceneClass, "MapObjectRoad");
    // The sand road to the east would add 2 and give 3 if kinds were mixed. Only the stone road to
    // the north counts.
    EXPECT_EQ(Piece(10), 1);
    EXPECT_EQ(Piece(11), 0);
}

TEST_F(MapObjectRoadTest, ACellOutsideTheMatrixCountsAsNoRoad)
{
    const IsoTileMatrixAbstract& matrix = *Game::Map()->TileMatrix;
    IsoCell edge = CENTER;
    // Walks east to the last cell the matrix has, so the test holds whatever the size of the map.
    while (matrix.IsTileExist(edge + IsoCell{1, 0})) {
        edge = edge + IsoCell{1, 0};
    }
    Place(10, ROAD, edge);
    Place(11, ROAD, edge + IsoCell{-1, 0});
    EXPECT_EQ(Piece(10), 8) << "only the west road; east of it there is no cell";
}

TEST_F(MapObjectRoadTest, ARoadThatLeavesMakesItsOldNeighboursPickAgain)
{
    Place(10, ROAD, CENTER);
    Place(11, ROAD, CENTER + IsoCell{0, 1});
    Place(12, ROAD, CENTER + IsoCell{1, 0});
    ASSERT_EQ(Piece(10), 3);
    ASSERT_EQ(Piece(11), 4);

    // Road 10 borders both the old and the new cell of road 12, so it must lose 2 and gain 4: 3
    // becomes 5.
    Road(12).SetPosition(CENTER + IsoCell{0, -1});
    Frames(1);
    EXPECT_EQ(Piece(10), 5) << "east left, south came";
    EXPECT_EQ(Piece(12), 1);

    Road(11).RemoveFromParent();
    Frames(2);
    EXPECT_EQ(Piece(10), 4) << "only the south road is left";
    EXPECT_EQ(Piece(12), 1);
}

TEST_F(MapObjectRoadTest, ARoadThatIsNotUpdatableNeitherUpdatesNorIsUpdatedByItsMoves)
{
    Place(10, ROAD, CENTER);
    Place(11, ROAD, CENTER + IsoCell{0, 1});
    ASSERT_EQ(Piece(10), 1);
    ASSERT_EQ(Piece(11), 4);

    // The flag has to be off before the move. Otherwise both roads would pick again, and with no
    // neighbour left each would show piece 0.
    Road(11).Updatable = false;
    Road(11).SetPosition(CENTER + IsoCell{5, 5});
    Frames(1);
    EXPECT_EQ(Piece(10), 1) << "the neighbour was not told";
    EXPECT_EQ(Piece(11), 4) << "the road kept its piece";
}

TEST_F(MapObjectRoadTest, AMissingPieceIsLoggedAndTheOthersStillSwitch)
{
    // Registers the same model a second time, which must take the place of the constructor's art
    // for the gap at tile_3 to appear.
    AddArt("Entities/object_road_stone", [](engine::GameObject& root) {
        for (int k = 0; k < MapObjectRoad::PIECES; ++k) {
            if (k != 3) {
                engine::GameObject::Create("tile_" + std::to_string(k), &root);
            }
        }
    });
    Place(10, ROAD, CENTER);
    // The lone road needs piece 0, not 3, so the gap must be reported although the missing piece
    // is not the one to show.
    EXPECT_EQ(Piece(10), 0);
    EXPECT_TRUE(std::ranges::any_of(Log.Lines(), [](const auto& line) { return line.second.find("Tile 3 not found") != std::string::npos; }));
}

TEST_F(MapObjectRoadTest, WithoutArtTheRoadDrawsThePieceItJoinsBy)
{
    Place(10, DIRT, CENTER);
    Place(11, DIRT, CENTER + IsoCell{0, 1});
    Place(12, DIRT, CENTER + IsoCell{0, -1});
    EXPECT_EQ(Piece(10), 5);
    // North and south are joined, 1 + 4 = 5, which makes the middle and two strips. Road 11 joins
    // only to the south and has the middle and one strip.
    EXPECT_EQ(PavedParts(10), 3u);
    EXPECT_EQ(Piece(11), 4);
    EXPECT_EQ(PavedParts(11), 2u);
    EXPECT_TRUE(std::ranges::none_of(Log.Lines(), [](const auto& line) { return line.second.starts_with("Tile "); }));
}

} // namespace
