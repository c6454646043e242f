/*
 * Checks the order in which the scene lists its renderers and the colliders under a point, back to
 * front, and the geometry behind both. Most tests build objects with Drawn and compare the lists
 * of names or pictures that HitNames and DrawnPictures collect. Sorting goes by layer, then order,
 * then depth, then place in the hierarchy, with a sorting group standing in for its contents
 * towards the outside. The remaining tests cover collider shapes and the camera's conversions,
 * which depend on the static screen size that the fixture sets back after each test.
 */
#include "SceneTestSupport.h"

#include "engine/core/Screen.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Tilemap.h"

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::SceneManager;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

namespace {

class DrawOrderTest : public scenetest::LayeredSceneTest {
protected:
    void TearDown() override
    {
        // The screen size is static and outlives the test. Zero stands for a size not yet known,
        // which the test of the camera without a screen needs, whichever test ran before it.
        engine::Screen::SetSize(0, 0);
        LayeredSceneTest::TearDown();
    }

    // A unit box at the origin drawn with a sprite renderer of that layer and order.
    static GameObject& Drawn(const std::string& name, const std::string& layer, int order, GameObject* parent = nullptr)
    {
        GameObject& object = GameObject::Create(name, parent);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        // 100 by 100 pixels give one world unit a side. The picture is named after the object, so
        // hits and drawn pictures can be told apart by the same name.
        renderer.SetSprite(engine::Sprite{name + ".png", {100, 100}});
        renderer.SetSortingLayerName(layer);
        renderer.SetSortingOrder(order);
        object.AddComponent<BoxCollider2D>();
        return object;
    }

    // Keeps the order of the query, since the order is what the tests compare.
    static std::vector<std::string> HitNames(Vector2 point)
    {
        std::vector<std::string> names;
        for (Collider2D* collider : Physics2D::OverlapPointAll(point)) {
            names.push_back(collider->Name());
        }
        return names;
    }

    // Lists the pictures from back to front. Entries without a picture, such as shapes, would
    // appear here as empty strings.
    static std::vector<std::string> DrawnPictures()
    {
        std::vector<std::string> pictures;
        for (const auto& renderable : SceneManager::CollectRenderables()) {
            pictures.push_back(renderable.PicturePath);
        }
        return pictures;
    }
};

TEST_F(DrawOrderTest, PointQueryListsHitsBackToFrontByLayerOrderDepthAndHierarchy)
{
    Drawn("map", "Map", -50);
    Drawn("later", "Default", 5);
    // Created after "later" but moved in front of it in the hierarchy, so a tie must follow
    // sibling order and not creation order.
    Drawn("earlier", "Default", 5).SetAsFirstSibling();
    // Same layer and order as the two before it, but a larger z is farther away and so comes
    // earlier in the list.
    Drawn("far", "Default", 5).GetTransform().SetLocalPosition({0, 0, 10});
    GameObject& group = GameObject::Create("group");
    group.AddComponent<engine::SortingGroup>().SetSortingOrder(10);
    // The order of -100 counts only inside the group; towards the outside the group's 10 applies,
    // which puts this object after those of order 5.
    Drawn("grouped", "Default", -100, &group);
    Drawn("unknownLayer", "Nowhere", 0);
    Drawn("hidden", "Top", 0).SetActive(false);
    // This object, the inactive one and the one at (5, 5) must not be hit, each for a different
    // reason.
    Drawn("disabled", "Top", 0).GetComponent<BoxCollider2D>()->SetEnabled(false);
    Drawn("elsewhere", "Top", 0).GetTransform().SetLocalPosition({5, 5, 0});
    GameObject& bare = GameObject::Create("bare");
    bare.AddComponent<BoxCollider2D>();

    // An unknown layer name counts as Default, and a collider without a renderer sorts as Default
    // with order 0, so those two tie and keep the hierarchy's order. Next come the three of order
    // 5, then the group of order 10. "map" comes last in spite of its -50, because its layer lies
    // above Default and layers are compared first.
    EXPECT_EQ(HitNames({0.2f, 0.2f}),
        (std::vector<std::string>{"unknownLayer", "bare", "far", "earlier", "later", "grouped", "map"}));
}

TEST_F(DrawOrderTest, SortingGroupKeepsItsRenderersTogetherAndSortsThemInside)
{
    GameObject& house = GameObject::Create("house");
    house.AddComponent<engine::SortingGroup>().SetSortingOrder(100);
    Drawn("roof", "Default", 2, &house);
    Drawn("wall", "Default", 1, &house);
    GameObject& tree = GameObject::Create("tree");
    tree.AddComponent<engine::SortingGroup>().SetSortingOrder(100);
    // Both groups have order 100, so depth decides: z -1 is nearer and puts the whole tree after
    // the whole house.
    tree.GetTransform().SetLocalPosition({0, 0, -1});
    Drawn("leaves", "Top", 0, &tree);
    Drawn("ground", "Default", 50);

    // The ground's 50 is compared with the groups' 100, not with the 2, 1 and 0 of the renderers
    // inside them. Inside the house, wall (1) comes before roof (2) although it was added later.
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"ground.png", "wall.png", "roof.png", "leaves.png"}));
}

// However deep sorting groups nest, the innermost groups still sort their
// contents against each other ahead of the hierarchy's order.
TEST_F(DrawOrderTest, NestedSortingGroupsSortAtEveryDepth)
{
    for (int depth = 1; depth <= 6; ++depth) {
        SCOPED_TRACE("groups nested " + std::to_string(depth) + " deep");
        GameObject& root = GameObject::Create("case");
        GameObject* parent = &root;
        // Adds depth - 1 groups around the innermost pair: none at depth 1, five at depth 6. They
        // keep their default sorting, so "top" with order 10 stays in front of them.
        for (int outer = 1; outer < depth; ++outer) {
            parent = &GameObject::Create("outer", parent);
            parent->AddComponent<engine::SortingGroup>();
        }
        // "upper" is created before "lower", so the hierarchy alone would list it first; only the
        // groups' orders, 5 against 3, turn the two round.
        GameObject& upper = GameObject::Create("upper", parent);
        upper.AddComponent<engine::SortingGroup>().SetSortingOrder(5);
        Drawn("upper", "Default", 0, &upper);
        GameObject& lower = GameObject::Create("lower", parent);
        lower.AddComponent<engine::SortingGroup>().SetSortingOrder(3);
        Drawn("lower", "Default", 0, &lower);
        Drawn("top", "Default", 10, &root);

        EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"lower.png", "upper.png", "top.png"}));
        // Takes this round's objects out of the list, which would otherwise still hold them in the
        // next round.
        root.SetActive(false);
    }
}

// Renderers sharing an object and its sorting keep the kinds apart: sprites,
// then shapes, then tile maps, each kind in the order it was added; a sorting
// group that is switched off groups nothing.
TEST_F(DrawOrderTest, RenderersOfOneObjectAreListedSpritesThenShapesThenTiles)
{
    GameObject& barn = GameObject::Create("barn");
    auto& group = barn.AddComponent<engine::SortingGroup>();
    group.SetSortingOrder(100);
    // Were the group still in force, its order of 100 would put the whole barn after the ground's
    // 50. Switched off, it leaves the barn's renderers at their own order of 0, ahead of the
    // ground.
    group.SetEnabled(false);
    barn.AddComponent<engine::ShapeRenderer>().Label = "first shape";
    // The kinds are added mixed up, as shape, tiles, sprite, shape, sprite, so a list in plain
    // order of adding would fail.
    auto& tiles = barn.AddComponent<engine::Tilemap>();
    tiles.SetTile({0, 0, 0}, std::make_shared<const engine::TileAsset>("hay", engine::TileAsset::Look{{1, 1, 0, 1}, 1}));
    barn.AddComponent<SpriteRenderer>().SetSprite(engine::Sprite{"first.png", {100, 100}});
    barn.AddComponent<engine::ShapeRenderer>().Label = "second shape";
    barn.AddComponent<SpriteRenderer>().SetSprite(engine::Sprite{"second.png", {100, 100}});
    Drawn("ground", "Default", 50);

    std::vector<std::string> listed;
    for (const auto& renderable : SceneManager::CollectRenderables()) {
        // Names each entry by its picture, else by its label. The tile map's entry has neither
        // here and is listed as "tiles".
        listed.emplace_back(!renderable.PicturePath.empty() ? std::string_view(renderable.PicturePath)
                : !renderable.Label.empty()                ? renderable.Label
                                                           : "tiles");
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"first.png", "second.png", "first shape", "second shape", "tiles", "ground.png"}));
}

// Each frame's list starts from the frame before's order: a change of sorting
// between two frames of as many entries must still reorder them, and equal
// keys keep the hierarchy's order whatever the frame before showed.
TEST_F(DrawOrderTest, ASortingChangedBetweenFramesReordersTheListAndTiesKeepTheHierarchysOrder)
{
    GameObject& a = Drawn("a", "Default", 1);
    GameObject& b = Drawn("b", "Default", 2);
    GameObject& c = Drawn("c", "Default", 2);
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"a.png", "b.png", "c.png"}));

    a.GetComponent<SpriteRenderer>()->SetSortingOrder(3);
    // The list still has three entries; only a's order has changed, from 1 to 3.
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"b.png", "c.png", "a.png"}));

    b.GetComponent<SpriteRenderer>()->SetSortingOrder(3);
    // a and b now tie at 3. The frame before showed b ahead of a, but the hierarchy has a first,
    // so a sort that only kept the last frame's order among equals would fail here.
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"c.png", "a.png", "b.png"}));

    c.GetComponent<SpriteRenderer>()->SetSortingOrder(3);
    c.SetAsFirstSibling();
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"c.png", "a.png", "b.png"})) << "ties in hierarchy order";
    // No sorting value changes here, only a's place among its siblings, and that alone must
    // reorder the next list.
    a.SetAsLastSibling();
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"c.png", "b.png", "a.png"}));
}

// What an object draws is kept apart from its other components as they come
// and go: a renderer or group added after a frame joins the next list, one
// removed leaves it, and a replaced transform keeps the object's renderers.
TEST_F(DrawOrderTest, RenderersAndGroupsAddedOrRemovedBetweenFramesChangeTheNextList)
{
    GameObject& house = GameObject::Create("house");
    auto& group = house.AddComponent<engine::SortingGroup>();
    group.SetSortingOrder(100);
    GameObject& roof = Drawn("roof", "Default", 2, &house);
    Drawn("ground", "Default", 50);
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"ground.png", "roof.png"}));

    engine::Object::DestroyImmediate(&group);
    // Without the group the roof counts with its own order of 2 and falls behind the ground's 50.
    // The reference to the group is dead from here on, so a new one is added below.
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"roof.png", "ground.png"})) << "the group removed";

    house.AddComponent<engine::SortingGroup>().SetSortingOrder(100);
    // A second sprite renderer on the same object. Both are inside the group again, where 2 comes
    // before 3.
    auto& chimney = roof.AddComponent<SpriteRenderer>();
    chimney.SetSprite(engine::Sprite{"chimney.png", {100, 100}});
    chimney.SetSortingOrder(3);
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"ground.png", "roof.png", "chimney.png"})) << "a group and a renderer added";

    // GetComponent gives the renderer added first, the one showing roof.png, so the chimney is the
    // one that stays.
    engine::Object::DestroyImmediate(roof.GetComponent<SpriteRenderer>());
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"ground.png", "chimney.png"})) << "the first renderer removed";

    // Adding a transform replaces the one the object has. The new depth of 5 counts only inside
    // the group and so does not move the chimney behind the ground.
    roof.AddComponent<engine::Transform>().SetLocalPosition({0, 0, 5});
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"ground.png", "chimney.png"})) << "the transform replaced";
}

TEST_F(DrawOrderTest, RenderablesCarryWorldRectTintAndMirroring)
{
    GameObject& object = GameObject::Create("tree");
    object.GetTransform().SetLocalPosition({10, 20, 0});
    object.GetTransform().SetLocalScale({-2, 2, 1});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    // 200 by 100 pixels at 100 pixels a unit, with the pivot halfway along the width and at the
    // bottom.
    renderer.SetSprite(engine::Sprite{"trees/oak.png", {200, 100}, 100, {0.5f, 0}});
    renderer.SetColor({1, 0, 0, 0.5f});
    // A renderer without a sprite and a disabled one both draw nothing, so a single entry is
    // expected below.
    GameObject::Create("empty").AddComponent<SpriteRenderer>();
    Drawn("off", "Default", 0).GetComponent<SpriteRenderer>()->SetEnabled(false);

    auto renderables = SceneManager::CollectRenderables();
    ASSERT_EQ(renderables.size(), 1u);
    EXPECT_EQ(renderables[0].PicturePath, "trees/oak.png");
    // 2 x 1 units scaled by 2, standing on its pivot at the bottom centre.
    EXPECT_EQ(renderables[0].WorldRect, (engine::Rect{8, 20, 4, 2}));
    EXPECT_EQ(renderables[0].Tint, (engine::Color{1, 0, 0, 0.5f}));
    // The negative x scale shows up as mirroring while the rectangle keeps a positive width.
    // Flipping the renderer as well cancels it, as the last check shows.
    EXPECT_TRUE(renderables[0].FlipX);
    renderer.SetFlipX(true);
    EXPECT_FALSE(SceneManager::CollectRenderables()[0].FlipX);
}

struct ShapeCase {
    const char* Name;
    Vector2 Point;
    bool Inside;
};

TEST_F(DrawOrderTest, ShapesFollowOffsetRotationAndScale)
{
    GameObject& box = GameObject::Create("box");
    box.GetTransform().SetLocalPosition({10, 0, 0});
    // A square of half side 1 turned by 45 degrees reaches 1.414 along the axes. So (10, 1.4) is
    // now inside, while (10.9, 0.9), which the unturned square would hold, is outside because 0.9
    // + 0.9 is more than 1.414.
    box.GetTransform().SetLocalRotation(45);
    auto& boxShape = box.AddComponent<BoxCollider2D>();
    boxShape.SetSize({2, 2});
    GameObject& circle = GameObject::Create("circle");
    // Each axis scales on its own, so the circle becomes an ellipse with half axes 3 and 1 around
    // (0, 20).
    circle.GetTransform().SetLocalScale({3, 1, 1});
    auto& circleShape = circle.AddComponent<engine::CircleCollider2D>();
    circleShape.SetRadius(1);
    circleShape.SetOffset({0, 20});
    GameObject& triangle = GameObject::Create("triangle");
    triangle.GetTransform().SetLocalPosition({0, -10, 0});
    // In world space the corners are (0, -10), (4, -10) and (0, -6). Relative to the first corner,
    // a point is inside while x + y is at most 4: (2, -8) gives 2 + 2 and lies on the edge, which
    // counts as inside; (3, -7) gives 6.
    triangle.AddComponent<engine::PolygonCollider2D>().SetPoints({{0, 0}, {4, 0}, {0, 4}});

    const ShapeCase cases[] = {
        {"box centre", {10, 0}, true},
        {"box corner turned away", {10.9f, 0.9f}, false},
        {"box turned corner", {10, 1.4f}, true},
        {"circle stretched along x", {2.5f, 20}, true},
        {"circle not along y", {0, 21.5f}, false},
        {"circle without offset", {0, 0}, false},
        {"triangle inside", {1, -9}, true},
        {"triangle edge", {2, -8}, true},
        {"triangle beyond hypotenuse", {3, -7}, false},
    };
    for (const auto& shapeCase : cases) {
        SCOPED_TRACE(shapeCase.Name);
        // The shapes lie far apart, so a hit can come only from the shape its case is named after.
        EXPECT_EQ(!Physics2D::OverlapPointAll(shapeCase.Point).empty(), shapeCase.Inside);
    }
    engine::Rect bounds = boxShape.Bounds();
    // The bounds enclose the turned square, so the width is its diagonal: 2 x 1.4142.
    EXPECT_NEAR(bounds.width, 2.8284f, 1e-3f);
    EXPECT_NEAR(bounds.Center().x, 10, 1e-4f);
    EXPECT_EQ(circleShape.Bounds(), (engine::Rect{-3, 19, 6, 2}));
}

TEST_F(DrawOrderTest, CameraConvertsBetweenScreenAndWorld)
{
    engine::Screen::SetSize(800, 600);
    GameObject& eye = GameObject::Create("eye");
    eye.SetTag(engine::Camera::MainCameraTag);
    eye.GetTransform().SetLocalPosition({10, 20, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 600 pixels show 10 units, or 60 pixels a
    // unit.
    camera.SetOrthographicSize(5);

    EXPECT_FLOAT_EQ(camera.Aspect(), 800.0f / 600.0f);
    // The screen's centre maps to the camera's own x and y. The z passed in is the distance from
    // the camera, so 10 from z -10 gives world z 0.
    EXPECT_EQ(camera.ScreenToWorldPoint({400, 300, 10}), (Vector3{10, 20, 0}));
    Vector3 corner = camera.ScreenToWorldPoint({800, 600, 0});
    EXPECT_NEAR(corner.x, 10 + 5 * 800.0f / 600.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 25, 1e-4f);
    // Converting the corner back must return the pixels it came from, within float rounding.
    Vector3 back = camera.WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 800, 1e-3f);
    EXPECT_NEAR(back.y, 600, 1e-3f);
    EXPECT_EQ(engine::Camera::Main(), &camera);
}

TEST_F(DrawOrderTest, MainCameraIsTheFirstEnabledTaggedOne)
{
    // Neither an untagged camera nor a tagged but disabled one may count as the main camera.
    GameObject::Create("untagged").AddComponent<engine::Camera>();
    GameObject& off = GameObject::Create("off");
    off.SetTag(engine::Camera::MainCameraTag);
    off.AddComponent<engine::Camera>().SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);

    GameObject& main = GameObject::Create("main");
    main.SetTag(engine::Camera::MainCameraTag);
    auto& camera = main.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), &camera);
    engine::Object::DestroyImmediate(&main);
    // Once the camera's object is gone the lookup must give null instead of the old pointer.
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

TEST_F(DrawOrderTest, CameraStaysFiniteBeforeTheScreenSizeIsKnown)
{
    auto& camera = GameObject::Create("eye").AddComponent<engine::Camera>();
    // Dividing a width of 0 by a height of 0 would give NaN and spoil both conversions, so the
    // ratio falls back to 1.
    EXPECT_EQ(camera.Aspect(), 1.0f);
    Vector3 world = camera.ScreenToWorldPoint({0, 0, 0});
    Vector3 screen = camera.WorldToScreenPoint({3, 3, 0});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(screen.x));
}

} // namespace
