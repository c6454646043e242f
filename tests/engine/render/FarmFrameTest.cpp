// A small farm drawn headless and compared, pixel for pixel, with the frames
// saved beside this file: the ground's checker of diamonds running past the
// screen's edges, blocks, flat shapes, trees and figures with their shadows,
// upright rectangles, translucent tiles, pictures turned, mirrored, tinted,
// missing or half off screen, labels that repeat, chain and leave the screen,
// and a panel of the UI. Any change in how a frame is drawn shows here as
// pixels that moved. FARM_WRITE_FRAMES=1 writes the frames afresh instead.

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Tilemap.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Polygons = std::vector<engine::Renderable::Polygon>;

constexpr int Width = 640;
constexpr int Height = 360;

std::filesystem::path FramePath(const std::string& name)
{
    return std::filesystem::path(FARM_SOURCE_DIR) / "tests" / "engine" / "render" / "Frames" / name;
}

Color Shade(Color color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

GameObject& MakeShape(const std::string& name, Vector2 at, Polygons polygons, int order = 0)
{
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition({at.x, at.y, 0});
    auto& shape = object.AddComponent<engine::ShapeRenderer>();
    shape.Polygons = std::move(polygons);
    shape.SetSortingOrder(order);
    return object;
}

GameObject& Label(GameObject& object, const std::string& text, Vector2 point, float size = 0.3f)
{
    auto& shape = *object.GetComponent<engine::ShapeRenderer>();
    shape.Label = text;
    shape.LabelPoint = point;
    shape.LabelSize = size;
    return object;
}

// The diamond of a footprint whose top corner is the origin, as the map's cells lie.
struct Footprint {
    Vector2 Top;
    Vector2 Left;
    Vector2 Right;
    Vector2 Bottom;
};

Footprint FootprintOf(float sx, float sy)
{
    return {{0, 0}, {-sx * 0.5f, -sx * 0.25f}, {sy * 0.5f, -sy * 0.25f}, {(sy - sx) * 0.5f, -(sx + sy) * 0.25f}};
}

Polygons Block(Footprint base, float rise, Color body)
{
    const Vector2 lift{0, rise};
    return {{{base.Left, base.Bottom, base.Bottom + lift, base.Left + lift}, Shade(body, 0.75f)},
        {{base.Bottom, base.Right, base.Right + lift, base.Bottom + lift}, Shade(body, 0.6f)},
        {{base.Top + lift, base.Left + lift, base.Bottom + lift, base.Right + lift}, body}};
}

engine::Renderable::Polygon Ellipse(Vector2 centre, Vector2 radii, Color fill)
{
    engine::Renderable::Polygon polygon{{}, fill};
    for (int index = 0; index < 16; ++index) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / 16;
        polygon.Points.push_back(centre + Vector2{radii.x * std::cos(angle), radii.y * std::sin(angle)});
    }
    return polygon;
}

engine::Renderable::Polygon Box(Vector2 low, Vector2 high, Color fill)
{
    return {{low, {high.x, low.y}, high, {low.x, high.y}}, fill};
}

class FarmFrameTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        render_test::UseDummyDevices();
        UiTest::SetUp();
        ASSERT_TRUE(render_test::WritePng(_pictures.Path() / "red.png", 4, 4, [](int, int) { return render_test::Red; }));
        // Blue and yellow halves over a clear corner, so turning and mirroring show.
        ASSERT_TRUE(render_test::WritePng(_pictures.Path() / "flag.png", 8, 8, [](int x, int y) {
            if (x >= 6 && y >= 6) {
                return Color(0, 0, 0, 0);
            }
            return x < 4 ? Color(0.1f, 0.2f, 0.9f) : Color(0.95f, 0.85f, 0.1f);
        }));
        Renderer = engine::CreateRenderer(engine::RendererKind::Headless, Width, Height, "farm");
        ASSERT_NE(Renderer, nullptr);
        Renderer->SetPictureRoot(_pictures.Path());
        BuildFarm();
    }

    void TearDown() override
    {
        Renderer.reset();
        UiTest::TearDown();
    }

    // Draws a frame and compares it with the saved one of that name.
    void ExpectFrame(engine::SceneRenderer& scene, const std::string& name)
    {
        scene.DrawFrame(Color::Black());
        const std::filesystem::path shot = _pictures.Path() / name;
        ASSERT_TRUE(Renderer->SaveScreenshot(shot));
        if (std::getenv("FARM_WRITE_FRAMES") != nullptr) {
            std::filesystem::copy_file(shot, FramePath(name), std::filesystem::copy_options::overwrite_existing);
            return;
        }
        render_test::Image expected(FramePath(name));
        render_test::Image actual(shot);
        ASSERT_TRUE(expected.Loaded()) << FramePath(name);
        ASSERT_TRUE(actual.Loaded());
        ASSERT_EQ(actual.Width(), expected.Width());
        ASSERT_EQ(actual.Height(), expected.Height());
        int moved = 0;
        std::ostringstream first;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if (actual.At(x, y) != expected.At(x, y) && moved++ == 0) {
                    first << " first at (" << x << ", " << y << ")";
                }
            }
        }
        if (moved > 0) {
            const auto kept = std::filesystem::path(FARM_BINARY_DIR) / name;
            std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
            ADD_FAILURE() << name << ": " << moved << " pixels differ," << first.str() << "; drawn frame kept as " << kept;
        }
    }

    static engine::Camera& Eye() { return *engine::Camera::Main(); }

    std::unique_ptr<engine::Renderer> Renderer;

private:
    void BuildFarm()
    {
        GameObject& eye = GameObject::Create("Camera");
        eye.SetTag(engine::Camera::MainCameraTag);
        // 60 output pixels a world unit.
        eye.AddComponent<engine::Camera>().SetOrthographicSize(3);
        eye.GetTransform().SetPosition({0.3f, 0.1f, 0});
        BuildGround();
        BuildObjects();
        BuildPictures();
        BuildPosts();
        BuildPanel();
    }

    // Far more cells than the screen shows, the checker keeping them apart.
    static void BuildGround()
    {
        Polygons tiles;
        for (int y = -12; y < 12; ++y) {
            for (int x = -12; x < 12; ++x) {
                const Color grass = Shade({0.42f, 0.66f, 0.27f, 1}, (x + y) % 2 == 0 ? 1.0f : 0.93f);
                const Vector2 bottom{static_cast<float>(x - y) * 0.5f, static_cast<float>(x + y) * 0.25f};
                tiles.push_back({{bottom, bottom + Vector2{0.5f, 0.25f}, bottom + Vector2{0, 0.5f}, bottom + Vector2{-0.5f, 0.25f}}, grass});
            }
        }
        MakeShape("Ground", {0, 0}, std::move(tiles), -1000);
        // A pond of water cells, some of them half clear, over the grass.
        auto& water = GameObject::Create("Water").AddComponent<engine::Tilemap>();
        water.SetSortingOrder(-900);
        water.GetTransform().SetPosition({-3.1f, -1.2f, 0});
        const auto pond = std::make_shared<const engine::TileAsset>("water", engine::TileAsset::Look{{0.25f, 0.5f, 0.8f, 1}, 1});
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 2; ++y) {
                water.SetTile({x, y, 0}, pond);
                water.SetTileFlags({x, y, 0}, engine::TileFlags::None);
                water.SetColor({x, y, 0}, {1, 1, 1, x == 1 ? 0.5f : 1.0f});
            }
        }
    }

    static void BuildObjects()
    {
        // Buildings by depth: a farther one first, the nearer one over it.
        Label(MakeShape("Barn", {-1.2f, 1.4f}, Block(FootprintOf(3, 2), 1.1f, {0.72f, 0.36f, 0.30f, 1})), "Barn", {-0.25f, 1.3f});
        Label(MakeShape("Shed", {-0.6f, 0.7f}, Block(FootprintOf(2, 2), 0.6f, {0.80f, 0.62f, 0.42f, 1}), 1), "Shed", {0, 0.8f});
        // A field lying flat and a ripe one beside it.
        Footprint field = FootprintOf(2, 2);
        auto flat = [](Footprint base, Color body) {
            const Vector2 centre = (base.Top + base.Bottom) / 2.0f;
            auto inward = [&](Vector2 point) { return centre + (point - centre) * 0.86f; };
            return Polygons{{{base.Top, base.Left, base.Bottom, base.Right}, Shade(body, 0.8f)},
                {{inward(base.Top), inward(base.Left), inward(base.Bottom), inward(base.Right)}, body}};
        };
        // The same text as the posts' further on, apart from them, is drawn again.
        Label(MakeShape("Field", {1.8f, 0.2f}, flat(field, {0.55f, 0.40f, 0.24f, 1})), "Post", {0, 0});
        Label(MakeShape("RipeField", {2.8f, -0.3f}, flat(field, {0.93f, 0.78f, 0.28f, 1})), "Ripe\nwheat", {0, -0.2f});
        // A tree: a trunk and a round crown.
        Polygons tree = Block(FootprintOf(0.3f, 0.3f), 0.4f, {0.45f, 0.30f, 0.17f, 1});
        tree.push_back(Ellipse({0, 0.55f}, {0.45f, 0.35f}, {0.30f, 0.60f, 0.25f, 1}));
        Label(MakeShape("Tree", {3.9f, 1.3f}, std::move(tree), 2), "Оранжерея", {0, 1.1f});
        // A hen on its half-clear shadow.
        GameObject& hen = MakeShape("Hen", {0.9f, -1.3f},
            {Ellipse({0, 0}, {0.28f, 0.1f}, {0, 0, 0, 0.25f}), Ellipse({0, 0.2f}, {0.25f, 0.2f}, {0.96f, 0.94f, 0.86f, 1}),
                Ellipse({0.1f, 0.45f}, {0.1f, 0.1f}, {0.9f, 0.2f, 0.1f, 1})},
            3);
        // Too small on screen to read.
        Label(hen, "Hen", {0, 0.7f}, 0.15f);
        // Upright boards, opaque and half clear, side by side.
        GameObject& sign = MakeShape("Sign", {-4.6f, 0.4f},
            {Box({0, 0}, {0.5f, 0.4f}, {0.9f, 0.9f, 0.8f, 1}), Box({0.5f, 0}, {1.0f, 0.4f}, {0.2f, 0.2f, 0.7f, 0.6f}),
                Box({0.1f, -0.3f}, {0.9f, 0}, {0.55f, 0.42f, 0.26f, 0.85f})},
            4);
        // Cut by the left edge.
        Label(sign, "Notice board", {0.5f, 0.6f});
        // A block cut by the screen's bottom edge and one wholly off it.
        MakeShape("Silo", {-2.4f, -2.6f}, Block(FootprintOf(2, 1), 1.0f, {0.62f, 0.62f, 0.64f, 1}), 5);
        MakeShape("Away", {9.0f, 6.0f}, Block(FootprintOf(2, 2), 1.0f, {0.62f, 0.62f, 0.64f, 1}), 5);
        // A sorting group keeps its fence together, above what stands around it.
        GameObject& pen = GameObject::Create("Pen");
        pen.AddComponent<engine::SortingGroup>().SetSortingOrder(6);
        GameObject& fence = MakeShape("Fence", {4.4f, -1.8f}, Block(FootprintOf(1.5f, 1.5f), 0.3f, {0.55f, 0.42f, 0.26f, 0.85f}));
        fence.SetParent(&pen, true);
    }

    static void Picture(const std::string& name, const std::string& path, Vector2 at, float rotation = 0,
        Color tint = Color::White(), int order = 0)
    {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition({at.x, at.y, 0});
        object.GetTransform().SetRotation(rotation);
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(engine::Sprite{path, {40, 40}});
        sprite.SetColor(tint);
        sprite.SetSortingOrder(order);
    }

    static void BuildPictures()
    {
        // Between the buildings in order, so shapes are drawn on both sides of them.
        Picture("Crate", "red.png", {-2.0f, 0.3f}, 0, Color::White(), 1);
        Picture("Flag", "flag.png", {0.4f, 1.7f}, 30, Color::White(), 2);
        Picture("Ghost", "flag.png", {1.3f, 1.9f}, 0, {1, 1, 1, 0.5f}, 2);
        Picture("Edge", "flag.png", {5.2f, 0.4f}, -15, Color::White(), 2);
        Picture("Gone", "red.png", {12.0f, 0.0f}, 0, Color::White(), 2);
        Picture("Missing", "crates/lost_crate.png", {-3.6f, 1.9f}, 0, Color::White(), 3);
        GameObject& mirrored = GameObject::Create("Mirrored");
        mirrored.GetTransform().SetPosition({2.3f, 1.6f, 0});
        auto& sprite = mirrored.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(engine::Sprite{"flag.png", {40, 40}});
        sprite.SetFlipX(true);
        sprite.SetSortingOrder(2);
        GameObject& blink = GameObject::Create("Blink");
        blink.GetTransform().SetPosition({-2.0f, 0.3f, 0});
        auto& white = blink.AddComponent<engine::SpriteRenderer>();
        white.SetSprite(engine::Sprite{"red.png", {40, 40}});
        white.SetMaterial(engine::SpriteMaterial::WhiteBlink);
        white.SetColor({1, 1, 1, 0.4f});
        white.SetSortingOrder(1);
    }

    // Repeats: each one over the one before, the first far off the screen, so
    // which of them show depends on every one before.
    static void BuildPosts()
    {
        for (int index = 0; index < 7; ++index) {
            GameObject& post = MakeShape("Post" + std::to_string(index), {-7.4f + static_cast<float>(index) * 0.45f, -2.2f},
                {Box({-0.05f, 0}, {0.05f, 0.3f}, {0.5f, 0.35f, 0.2f, 1})}, 7);
            Label(post, "Post", {0, 0.45f});
        }
    }

    static void BuildPanel()
    {
        GameObject& canvas = uitest::MakeCanvas("Canvas");
        GameObject& panel = uitest::MakeImage("Panel", canvas, {430, 30}, {180, 56}, {0.2f, 0.3f, 0.8f, 0.9f});
        GameObject& caption = uitest::MakeBox("Caption", panel, {90, 30}, {170, 50});
        auto& text = caption.AddComponent<engine::Text>();
        text.SetText("Harvest 12");
        text.SetFontSize(20);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
    }

    render_test::TempDir _pictures;
};

TEST_F(FarmFrameTest, DrawsTheFarmAsSavedAtEachZoomAndAgainOnReturn)
{
    engine::SceneRenderer scene(*Renderer);
    ExpectFrame(scene, "farm.png");
    // Zoomed in: every label at a new size, more of them cut by the edges.
    Eye().SetOrthographicSize(2.2f);
    ExpectFrame(scene, "farm_near.png");
    // Zoomed out past the labels' smallest size, the camera moved.
    Eye().SetOrthographicSize(6);
    Eye().GetTransform().SetPosition({-1.5f, 0.8f, 0});
    ExpectFrame(scene, "farm_far.png");
    Eye().SetOrthographicSize(3);
    Eye().GetTransform().SetPosition({0.3f, 0.1f, 0});
    ExpectFrame(scene, "farm.png");
}

} // namespace
