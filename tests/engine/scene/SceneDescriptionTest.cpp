// Scene descriptions: the node tree with its positions, tags and components,
// painted tile maps, and descriptions that do not parse or hold wrong members.

#include "SceneTestSupport.h"

#include "engine/core/Log.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneDescription.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/Tilemap.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps the name it was looked up by, so that a test can tell which tile a cell holds.
class NamedTile : public engine::TileAsset {
public:
    explicit NamedTile(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// Gives each test an empty scene manager, a way to build text into the active scene, and a count
// of tile look-ups.
class SceneDescriptionTest : public scenetest::SceneTest {
protected:
    // Builds the text into a new scene with tiles named as asked; counts the look-ups.
    bool Build(const std::string& text)
    {
        // The look-up function answers null for "unknown", which plays a tile name without an
        // asset. Each call is counted, so a test can see whether a name was asked for more than
        // once.
        engine::SceneDescription description("farm", [this](const std::string& name) {
            ++LookUps[name];
            return name == "unknown" ? nullptr : std::make_shared<const NamedTile>(name);
        });
        return description.Build(text, engine::SceneManager::GetActiveScene());
    }
    // Returns the first root of that name, or null when there is none, so callers assert the
    // result before they use it.
    static engine::GameObject* Root(const std::string& name)
    {
        for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
            if (root->Name() == name) {
                return root;
            }
        }
        return nullptr;
    }

    std::map<std::string, int> LookUps;
};

TEST_F(SceneDescriptionTest, NodesGetTheirPlaceTagComponentsAndChildrenByName)
{
    // The water fill gives no "max" and starts at (1, 1), inside the block the ground fill has
    // already painted, so the two overlap.
    ASSERT_TRUE(Build(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [1, 2, -10], "camera": {"size": 3}},
        {"name": "Map", "children": [
            {"name": "ObjectsContainer"},
            {"name": "Border", "boxCollider": {"size": [40, 20], "offset": [-2, 5]}},
            {"name": "Grid", "children": [{"name": "Matrix", "tilemap": {"cellSize": [2, 1], "drawn": false,
                "fill": [{"tile": "ground", "min": [0, 0], "max": [2, 1]}, {"tile": "water", "min": [1, 1]}]}}]},
            {"name": "exp_1", "active": false}]}]})"));

    engine::GameObject* camera = Root("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Tag(), "MainCamera");
    EXPECT_EQ(camera->GetTransform().LocalPosition(), (engine::Vector3{1, 2, -10}));
    ASSERT_NE(camera->GetComponent<engine::Camera>(), nullptr);
    EXPECT_FLOAT_EQ(camera->GetComponent<engine::Camera>()->OrthographicSize(), 3);

    engine::GameObject* map = Root("Map");
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->Find("ObjectsContainer"), nullptr);
    auto* border = map->Find("Border")->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->Size(), (engine::Vector2{40, 20}));
    EXPECT_EQ(border->Offset(), (engine::Vector2{-2, 5}));
    EXPECT_FALSE(map->Find("exp_1")->ActiveSelf());

    auto* tiles = map->Find("Grid/Matrix")->GetComponent<engine::Tilemap>();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->CellSize(), (engine::Vector2{2, 1}));
    EXPECT_FALSE(tiles->Drawn());
    EXPECT_EQ(tiles->CellBoundsMin(), (engine::Tilemap::CellPosition{0, 0, 0}));
    // The corners of a fill are inclusive but the upper bound is exclusive: "max" [2, 1] gives (3,
    // 2), and the single layer at depth 0 gives 1.
    EXPECT_EQ(tiles->CellBoundsMax(), (engine::Tilemap::CellPosition{3, 2, 1}));
    // Works only for painted cells, because the tile pointer is dereferenced unchecked. The cast
    // to a reference throws if the tile is of another type.
    auto nameAt = [tiles](int x, int y) { return dynamic_cast<const NamedTile&>(*tiles->GetTile({x, y, 0})).Name; };
    EXPECT_EQ(nameAt(0, 0), "ground");
    EXPECT_EQ(nameAt(1, 1), "water") << "a later fill paints over an earlier one";
    // The two cells are compared by pointer, so equal names on separate assets would not pass.
    EXPECT_EQ(tiles->GetTile({0, 0, 0}), tiles->GetTile({2, 0, 0})) << "one asset per tile name";
    // The ground fill covers several cells but costs one look-up, so the asset is found once per
    // name rather than once per cell.
    EXPECT_EQ(LookUps, (std::map<std::string, int>{{"ground", 1}, {"water", 1}}));
}

TEST_F(SceneDescriptionTest, ABrokenDescriptionBuildsNothingAndBadMembersKeepTheirDefaults)
{
    int errors = 0;
    int warnings = 0;
    // The sink writes to the two counters by reference, so it must not be called after this test
    // body has ended.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view) {
        errors += level == engine::LogLevel::Error ? 1 : 0;
        warnings += level == engine::LogLevel::Warning ? 1 : 0;
    });
    const std::size_t before = engine::SceneManager::RootObjects().size();
    // The two texts fail in different ways: the first is cut off and does not parse, the second is
    // valid JSON whose top value is an array instead of an object. Each logs one error, hence the
    // count of 2.
    EXPECT_FALSE(Build("[1, 2"));
    EXPECT_FALSE(Build("[]"));
    EXPECT_EQ(engine::SceneManager::RootObjects().size(), before);
    EXPECT_EQ(errors, 2);

    // Five things are wrong here: a position that is text, a camera size that is text, a tile
    // without an asset, a corner with a letter in it, and a corner of 1e30. That is why at least
    // five warnings are expected, while the build itself still succeeds.
    ASSERT_TRUE(Build(R"({"objects": [{"name": "Map", "position": "far", "camera": {"size": "big"},
        "tilemap": {"fill": [{"tile": "unknown", "min": [0, 0]}, {"tile": "ground", "min": ["a", 0]},
            {"tile": "ground", "min": [5, 5], "max": [1e30, 6]}]}}]})"));
    engine::GameObject* map = Root("Map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetTransform().LocalPosition(), (engine::Vector3{}));
    EXPECT_FLOAT_EQ(map->GetComponent<engine::Camera>()->OrthographicSize(), 5);
    // The corner ["a", 0] is read as (0, 0), so the ground fill still lands on that cell.
    EXPECT_TRUE(map->GetComponent<engine::Tilemap>()->HasTile({0, 0, 0})) << "the bad number keeps its default";
    // 1e30 does not fit an int, and converting it would be undefined behaviour. The whole fill is
    // dropped, its valid corner (5, 5) included.
    EXPECT_FALSE(map->GetComponent<engine::Tilemap>()->HasTile({5, 5, 0})) << "a fill past any map paints nothing";
    EXPECT_GE(warnings, 5);
    engine::Log::RemoveSink(sink);
}

// A node tree is built by walking it recursively: a file nested deeper than
// the reader's limit is refused with its name and the place, not built until
// the stack runs out; one within the limit builds whole.
TEST_F(SceneDescriptionTest, ADescriptionNestedPastTheLimitIsRefused)
{
    // `levels` nodes, each the only child of the one before.
    const auto nested = [](int levels) {
        std::string text = R"({"objects": [)";
        for (int level = 0; level < levels; ++level) {
            // Each node opens an object and an array, so n nodes nest 2n + 2 levels of JSON with
            // the outer pair counted: 100 nodes make 202 levels, 100000 nodes make 200002.
            text += R"({"name": "n", "children": [)";
        }
        for (int level = 0; level < levels; ++level) {
            text += "]}";
        }
        return text + "]}";
    };
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            // The line is copied because a string_view does not own its text.
            errors.emplace_back(line);
        }
    });
    const std::size_t before = engine::SceneManager::RootObjects().size();
    EXPECT_FALSE(Build(nested(100000)));
    // The sink is removed before the ASSERT lines, which can leave the test early while the sink
    // still refers to the local vector.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(engine::SceneManager::RootObjects().size(), before);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors.front().find("[farm]"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("nested deeper than"), std::string::npos) << errors.front();

    ASSERT_TRUE(Build(nested(100)));
    const engine::GameObject* node = engine::SceneManager::RootObjects().back();
    // Counting starts at 1 for the root, and each step down to the only child adds one, so the
    // leaf of a complete tree is reached at 100.
    int depth = 1;
    for (; node->ChildCount() > 0; ++depth) {
        node = &node->GetChild(0);
    }
    EXPECT_EQ(depth, 100);
}

// Values past what a map can hold keep their defaults, each refusal logged
// with the file and the member, instead of overflowing on the way to the screen.
TEST_F(SceneDescriptionTest, PlacesAndSizesOutOfRangeKeepTheirDefaults)
{
    std::vector<std::string> warnings;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    // 1e300 and 1e39 are too large for a float, but 3e38, 1e20 and -1e6 are not. Those are refused
    // by a limit narrower than the type, so checking only that a number converts would not be
    // enough.
    ASSERT_TRUE(Build(R"({"objects": [{"name": "Map", "position": [1e300, 2, 3], "camera": {"size": 3e38},
        "boxCollider": {"size": [4, -1e6], "offset": [1e39, 0]},
        "tilemap": {"cellSize": [1, 1e20], "sortingOrder": 1e30,
            "fill": [{"tile": "ground", "min": [-1e6, 0], "max": [0, 0]}]}}]})"));
    engine::GameObject* map = Root("Map");
    ASSERT_NE(map, nullptr);
    // One bad number discards the whole vector: the valid 2 and 3 are not kept beside a default x.
    // The box size below behaves the same way and loses its valid 4.
    EXPECT_EQ(map->GetTransform().LocalPosition(), (engine::Vector3{}));
    EXPECT_FLOAT_EQ(map->GetComponent<engine::Camera>()->OrthographicSize(), 5);
    EXPECT_EQ(map->GetComponent<engine::BoxCollider2D>()->Size(), (engine::Vector2{1, 1}));
    EXPECT_EQ(map->GetComponent<engine::BoxCollider2D>()->Offset(), (engine::Vector2{}));
    auto* tiles = map->GetComponent<engine::Tilemap>();
    EXPECT_EQ(tiles->CellSize(), (engine::Vector2{1, 0.5f})) << "the default";
    EXPECT_EQ(tiles->SortingOrder(), 0);
    // A corner out of range is not replaced by its default as a corner of the wrong type is. With
    // (0, 0) in its place this fill would have painted the cell checked here.
    EXPECT_FALSE(tiles->HasTile({0, 0, 0})) << "a fill from beyond any map paints nothing";
    // One warning that names the key is enough, so "size" is satisfied by either the camera or the
    // box collider.
    for (const char* key : {"position", "size", "offset", "cellSize", "sortingOrder", "min"}) {
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [key](const std::string& line) {
            return line.find("[farm]") != std::string::npos && line.find(std::string("\"") + key + "\"") != std::string::npos;
        })) << key << " in " << ::testing::PrintToString(warnings);
    }
    engine::Log::RemoveSink(sink);
}

TEST_F(SceneDescriptionTest, ShapesAreCollectedWithSpritesMovedToTheirObject)
{
    engine::GameObject& block = engine::GameObject::Create("block");
    block.GetTransform().SetPosition({5, 6, 0});
    auto& shape = block.AddComponent<engine::ShapeRenderer>();
    // One triangle in the object's own coordinates; the object stands at (5, 6).
    shape.Polygons = {{{{0, 0}, {1, 0}, {0, 1}}, engine::Color::White()}};
    shape.Label = "Mill";
    shape.LabelPoint = {0.5f, 0.5f};

    const auto drawn = engine::SceneManager::CollectRenderables();
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_TRUE(drawn[0].PicturePath.empty());
    ASSERT_EQ(drawn[0].Shapes.size(), 1U);
    // Shape points are relative to Origin: (1, 0) plus (5, 6) gives (6, 6).
    EXPECT_EQ(drawn[0].Shapes[0].Points[1] + drawn[0].Origin, (engine::Vector2{6, 6}));
    EXPECT_EQ(drawn[0].Label, "Mill");
    // Unlike the shape points, the label point arrives already moved to the object, (0.5, 0.5)
    // plus (5, 6), so adding Origin again would shift it twice.
    EXPECT_EQ(drawn[0].LabelPoint, (engine::Vector2{5.5f, 6.5f}));

    // A disabled renderer is left out when the scene is collected again; the list taken earlier is
    // a separate result.
    shape.SetEnabled(false);
    EXPECT_TRUE(engine::SceneManager::CollectRenderables().empty());
}

} // namespace
