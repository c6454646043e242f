#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/PixelImage.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Tilemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using render_test::Green;
using render_test::Red;

bool NearInColour(Color a, Color b)
{
    const auto close = [](float x, float y) { return std::abs(Color::ToByte(x) - Color::ToByte(y)) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

constexpr Color PanelBlue{0.2f, 0.3f, 0.8f};

class SceneRendererTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        render_test::UseDummyDevices();
        UiTest::SetUp();
        ASSERT_TRUE(render_test::WritePng(_pictures.Path() / "red.png", 4, 4, [](int, int) { return Red; }));
        Renderer = engine::CreateRenderer(engine::RendererKind::Headless, 800, 600, "test");
        ASSERT_NE(Renderer, nullptr);
        Renderer->SetPictureRoot(_pictures.Path());
    }

    void TearDown() override
    {
        Renderer.reset();
        UiTest::TearDown();
    }

    std::filesystem::path Shot() const { return _pictures.Path() / "frame.png"; }
    // Draws a frame of the scene on black and saves it as the shot; empty when it cannot be saved.
    std::filesystem::path DrawnShot()
    {
        engine::SceneRenderer scene(*Renderer);
        scene.DrawFrame(Color::Black());
        return Renderer->SaveScreenshot(Shot()) ? Shot() : std::filesystem::path();
    }

    std::unique_ptr<engine::Renderer> Renderer;

private:
    render_test::TempDir _pictures;
};

TEST_F(SceneRendererTest, HeadlessFrameShowsTheSceneUnderTheWindow)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(3);
    GameObject& crate = GameObject::Create("Crate");
    crate.GetTransform().SetPosition({-3, 0, 0});
    crate.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite{"red.png", {100, 100}});

    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& window = OpenTestWindow(canvas);
    GameObject& view = uitest::MakeBox("View", canvas, {700, 500}, {100, 100});
    view.AddComponent<engine::RectMask2D>();
    uitest::MakeImage("Strip", view, {50, 50}, {200, 40}, Green);
    engine::UiDriver::Find<engine::Image>(window, "Panel/btnCancel").SetMaterial(engine::UiMaterial::Grey);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));

    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());
    // Output rows grow downwards: the UI's y of 200 is row 400.
    EXPECT_TRUE(NearInColour(image.At(20, 20), Color::Black()));
    EXPECT_TRUE(NearInColour(image.At(100, 300), Red));
    EXPECT_TRUE(NearInColour(image.At(400, 250), PanelBlue));
    EXPECT_TRUE(NearInColour(image.At(300, 400), Color::White()));
    EXPECT_TRUE(NearInColour(image.At(500, 400), Color(0.7f, 0.7f, 0.7f))) << "a locked white button turns light grey";
    EXPECT_TRUE(NearInColour(image.At(700, 100), Green));
    EXPECT_TRUE(NearInColour(image.At(760, 100), Color::Black()));
    auto title = image.InkBounds(PanelBlue, {210, 160, 380, 40});
    ASSERT_TRUE(title.has_value());
    EXPECT_NEAR(title->x + title->w / 2, 400, 4);
}

// A placeholder shape with its label, centred on the point, its square of the given side.
GameObject& MakeShape(const char* name, engine::Vector2 at, float side, Color fill, const std::string& label, float labelSize)
{
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition({at.x, at.y, 0});
    auto& shape = object.AddComponent<engine::ShapeRenderer>();
    const float half = side / 2;
    shape.Polygons.push_back({{{-half, -half}, {half, -half}, {half, half}, {-half, half}}, fill});
    shape.Label = label;
    shape.LabelSize = labelSize;
    return object;
}

// Labels go on top of every shape, once per text where they overlap, and not
// at all while too small on screen to read.
TEST_F(SceneRendererTest, PlaceholderLabelsAreDrawnOnTopOnceAndOnlyWhileReadable)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    // 100 output pixels a world unit, the origin at the screen's centre.
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(3);
    MakeShape("Barn", {-2.5f, 1.5f}, 1.4f, Red, "Barn", 0.3f);
    // Drawn after the barn and over its label.
    MakeShape("Cover", {-2.5f, 1.5f}, 0.8f, Green, "", 0);
    MakeShape("Tiny", {0, 1.5f}, 1.4f, Red, "Tiny", 0.05f);
    MakeShape("First", {2.5f, 1.5f}, 1.4f, Red, "Hen", 0.3f);
    MakeShape("Second", {2.55f, 1.5f}, 1.4f, Red, "Hen", 0.3f);
    MakeShape("Alone", {2.5f, -1.5f}, 1.4f, Red, "Hen", 0.3f);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());

    const auto barn = image.InkBounds(Green, {120, 120, 60, 60});
    ASSERT_TRUE(barn.has_value()) << "the label shows over the shape drawn after it";
    EXPECT_FALSE(image.InkBounds(Red, {350, 100, 100, 100}).has_value()) << "a label of 5 pixels is left out";
    const auto pair = image.InkBounds(Red, {600, 100, 100, 100});
    const auto alone = image.InkBounds(Red, {600, 400, 100, 100});
    ASSERT_TRUE(pair.has_value() && alone.has_value());
    EXPECT_EQ(pair->w, alone->w) << "the same text over itself is drawn once";
}

// A see-through shape over the whole view (a tutorial's darkening) dims the
// labels of the shapes under it as it dims them, and leaves those over it lit.
TEST_F(SceneRendererTest, ASeeThroughShapeOverTheViewDimsTheLabelsUnderIt)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(3);
    MakeShape("Under", {-2, 0}, 1.4f, Red, "Barn", 0.4f);
    MakeShape("Veil", {0, 0}, 20, Color{0, 0, 0, 0.5f}, "", 0);
    MakeShape("Small veil", {2, 0}, 1.4f, Color{0, 0, 0, 0.5f}, "", 0);
    MakeShape("Over", {2, 0}, 1.4f, Red, "Barn", 0.4f);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());

    const auto brightest = [&image](SDL_Rect area) {
        float most = 0;
        image.CountWhere([&most](Color pixel) { most = std::max(most, pixel.r + pixel.g + pixel.b); return false; }, area);
        return most / 3;
    };
    EXPECT_NEAR(brightest({150, 240, 100, 100}), 0.5f, 0.05f) << "the label under the veil is dimmed with it";
    EXPECT_GT(brightest({550, 240, 100, 100}), 0.95f) << "the label over it is not, nor dimmed by a veil that covers less";
}

TEST_F(SceneRendererTest, TextsAreMeasuredWithTheRenderersFontWhileItLives)
{
    engine::Vector2 estimate = engine::Text::MeasureText("Level up!", 24, 0);
    {
        engine::SceneRenderer scene(*Renderer);
        EXPECT_EQ(engine::Text::MeasureText("Level up!", 24, 0), Renderer->MeasureText("Level up!", 24, 0));
    }
    EXPECT_EQ(engine::Text::MeasureText("Level up!", 24, 0), estimate);
}

// Each tile of a map is drawn in its look's colour times its own, and a cell
// whose colour is locked keeps the look's; tiles without a look stay undrawn.
TEST_F(SceneRendererTest, TilesAreDrawnInTheirOwnColourUnlessItIsLocked)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    // 100 output pixels a world unit, the origin at the screen's centre.
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(3);
    auto& tiles = GameObject::Create("Clouds").AddComponent<engine::Tilemap>();
    const auto white = std::make_shared<const engine::TileAsset>("white", engine::TileAsset::Look{Color::White(), 1});
    const auto logic = std::make_shared<const engine::TileAsset>("logic");
    struct Cell {
        engine::Tilemap::CellPosition At;
        bool Unlocked;
        Color Tint;
        Color Seen;
    };
    const std::vector<Cell> cells{
        {{0, 0, 0}, true, Red, Red},
        {{2, 0, 0}, false, Red, Color::White()},
        {{-2, 0, 0}, true, {0, 1, 0, 0.5f}, {0, 0.5f, 0}},
    };
    for (const Cell& cell : cells) {
        tiles.SetTile(cell.At, white);
        if (cell.Unlocked) {
            tiles.SetTileFlags(cell.At, engine::TileFlags::None);
        }
        tiles.SetColor(cell.At, cell.Tint);
    }
    tiles.SetTile({0, 2, 0}, logic);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());
    // A cell's centre lies a quarter unit above its bottom corner.
    auto centre = [](engine::Tilemap::CellPosition at) {
        const float x = static_cast<float>(at.x - at.y) * 0.5f;
        const float y = static_cast<float>(at.x + at.y) * 0.25f + 0.25f;
        return std::pair<int, int>{400 + static_cast<int>(x * 100), 300 - static_cast<int>(y * 100)};
    };
    for (const Cell& cell : cells) {
        const auto [x, y] = centre(cell.At);
        EXPECT_TRUE(NearInColour(image.At(x, y), cell.Seen)) << cell.At.x;
    }
    const auto [x, y] = centre({0, 2, 0});
    EXPECT_TRUE(NearInColour(image.At(x, y), Color::Black())) << "a tile without a look";
}

} // namespace

namespace {

// The blink copy of a sprite is its picture's shape in white at the tint's
// alpha, drawn over the original; transparent pixels of the picture stay clear.
TEST_F(SceneRendererTest, AWhiteBlinkSpriteIsItsPicturesWhiteShapeAtTheTintsAlpha)
{
    const std::filesystem::path holed = Shot().parent_path() / "holed.png";
    // Red with a transparent left half.
    ASSERT_TRUE(render_test::WritePng(holed, 4, 4, [](int x, int) { return x < 2 ? Color(0, 0, 0, 0) : Red; }));
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    // 100 output pixels a world unit, the origin at the screen's centre.
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(3);
    GameObject& original = GameObject::Create("Sofa");
    original.GetTransform().SetPosition({-2, 0, 0});
    original.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite{"red.png", {100, 100}});
    struct Copy {
        const char* Picture;
        float X;
    };
    for (const Copy& copy : {Copy{"red.png", -2}, Copy{"holed.png", 2}}) {
        GameObject& blink = GameObject::Create("Blink");
        blink.GetTransform().SetPosition({copy.X, 0, 0});
        auto& sprite = blink.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(engine::Sprite{copy.Picture, {100, 100}});
        sprite.SetMaterial(engine::SpriteMaterial::WhiteBlink);
        sprite.SetColor({1, 1, 1, 0.4f});
    }

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());
    EXPECT_TRUE(NearInColour(image.At(200, 300), Color(1, 0.4f, 0.4f))) << "red lit by white at 0.4";
    EXPECT_TRUE(NearInColour(image.At(620, 300), Color(0.4f, 0.4f, 0.4f))) << "white at 0.4 over black";
    EXPECT_TRUE(NearInColour(image.At(580, 300), Color::Black())) << "the picture's clear half stays clear";
}

// A blinking UI image is the white shape of what it draws at its tint's alpha,
// whatever its colour: a picture's opaque pixels, a plain box, a stand-in tile
// without its label.
TEST_F(SceneRendererTest, AWhiteBlinkImageIsItsWhiteShapeAtTheTintsAlpha)
{
    const std::filesystem::path holed = Shot().parent_path() / "holed.png";
    ASSERT_TRUE(render_test::WritePng(holed, 4, 4, [](int x, int) { return x < 2 ? Color(0, 0, 0, 0) : Red; }));
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    const auto blink = [&canvas](const char* name, engine::Vector2 centre, Color colour) -> engine::Image& {
        auto& image = *uitest::MakeImage(name, canvas, centre, {100, 100}, colour).GetComponent<engine::Image>();
        image.SetMaterial(engine::UiMaterial::WhiteBlink);
        return image;
    };
    blink("Picture", {150, 300}, {0.2f, 0.9f, 0.2f, 0.5f}).SetSprite(engine::Sprite{"holed.png", {100, 100}});
    blink("Box", {400, 300}, {0.1f, 0.2f, 0.9f, 0.5f});
    blink("Tile", {650, 300}, {1, 1, 1, 0.5f}).SetSprite(engine::SpriteStandIn{Red, "Wh"}.ToSprite());
    uitest::MakeImage("Normal", canvas, {400, 100}, {100, 100}, {0.1f, 0.2f, 0.9f, 1});

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());
    const Color halfWhite(0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(NearInColour(image.At(180, 300), halfWhite)) << "the picture's opaque half, white at 0.5";
    EXPECT_TRUE(NearInColour(image.At(120, 300), Color::Black())) << "its clear half stays clear";
    EXPECT_TRUE(NearInColour(image.At(400, 300), halfWhite)) << "a plain box's colour gives way to white";
    EXPECT_TRUE(NearInColour(image.At(650, 300), halfWhite)) << "the tile's middle: white, no label";
    EXPECT_TRUE(NearInColour(image.At(400, 500), Color(0.1f, 0.2f, 0.9f))) << "a normal image keeps its colour";
}

} // namespace

namespace {

// A CPU-written image shows its bottom row at the bottom, and the screen
// follows its pixels only once they are applied.
TEST_F(SceneRendererTest, ACpuWrittenImageIsDrawnAsAppliedWithItsFirstRowAtTheBottom)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(3);
    auto image = std::make_shared<engine::PixelImage>(2, 2);
    const engine::Color32 red = engine::Color32::From(Red);
    const engine::Color32 green = engine::Color32::From(Green);
    const engine::Color32 clear{};
    // Bottom row red, top row green with a clear right pixel.
    image->SetPixels(std::vector<engine::Color32>{red, red, green, clear});
    image->Apply();
    GameObject& layer = GameObject::Create("Layer");
    engine::Sprite sprite{"", {2, 2}, 1};
    sprite.Image = image;
    layer.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);

    engine::SceneRenderer scene(*Renderer);
    const auto draw = [&] {
        scene.DrawFrame(Color::Black());
        EXPECT_TRUE(Renderer->SaveScreenshot(Shot()));
        return std::make_unique<render_test::Image>(Shot());
    };
    auto first = draw();
    ASSERT_TRUE(first->Loaded());
    EXPECT_TRUE(NearInColour(first->At(330, 370), Red)) << "bottom left";
    EXPECT_TRUE(NearInColour(first->At(470, 370), Red)) << "bottom right";
    EXPECT_TRUE(NearInColour(first->At(330, 230), Green)) << "top left";
    EXPECT_TRUE(NearInColour(first->At(470, 230), Color::Black())) << "a clear pixel shows what lies under it";

    image->SetPixels(std::vector<engine::Color32>{green, green, green, green});
    auto unapplied = draw();
    EXPECT_TRUE(NearInColour(unapplied->At(330, 370), Red)) << "written but not applied";
    image->Apply();
    auto applied = draw();
    EXPECT_TRUE(NearInColour(applied->At(330, 370), Green));
    EXPECT_TRUE(NearInColour(applied->At(470, 230), Green));
}

// A cover scratched on the CPU: the UI image draws its picture, and a cleared
// pixel shows the panel under it.
TEST_F(SceneRendererTest, AUiImageDrawsItsSpritesCpuWrittenPicture)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    uitest::MakeImage("Panel", canvas, {400, 300}, {200, 200}, PanelBlue);
    auto picture = std::make_shared<engine::PixelImage>(2, 1);
    picture->SetPixels(std::vector<engine::Color32>(2, engine::Color32::From(Red)));
    picture->SetPixel(1, 0, engine::Color32{});
    picture->Apply();
    engine::Sprite sprite{"", {2, 1}, 1};
    sprite.Image = picture;
    uitest::MakeImage("Cover", canvas, {400, 300}, {200, 200}).GetComponent<engine::Image>()->SetSprite(sprite);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());
    EXPECT_TRUE(NearInColour(image.At(350, 300), Red));
    EXPECT_TRUE(NearInColour(image.At(450, 300), PanelBlue)) << "a cleared pixel shows what lies under it";
}

// A UI sprite without art: a rounded tile of its colour under the image's
// tint, its label inside in a colour that reads on it; a long label shrinks
// to fit and the grey material darkens the tile.
TEST_F(SceneRendererTest, AStandInSpriteIsARoundedTileWithItsLabelInside)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    const auto standIn = [&canvas](const char* name, engine::Vector2 centre, Color fill, const std::string& label) {
        auto& image = *uitest::MakeImage(name, canvas, centre, {100, 100}).GetComponent<engine::Image>();
        image.SetSprite(engine::SpriteStandIn{fill, label}.ToSprite());
        return &image;
    };
    standIn("Short", {150, 450}, Red, "Wh");
    standIn("Long", {400, 450}, Red, "A label far too long for the tile");
    standIn("Light", {650, 450}, Color::White(), "Eg");
    standIn("Locked", {150, 150}, Red, "")->SetMaterial(engine::UiMaterial::Grey);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());

    // The "Short" tile covers output pixels 100..200 across, 100..200 down.
    EXPECT_TRUE(NearInColour(image.At(102, 102), Color::Black())) << "a rounded corner";
    EXPECT_TRUE(NearInColour(image.At(150, 104), Red)) << "the top edge's middle";
    EXPECT_TRUE(NearInColour(image.At(110, 150), Red));
    const auto label = image.InkBounds(Red, {105, 105, 90, 90});
    ASSERT_TRUE(label.has_value());
    EXPECT_NEAR(label->x + label->w / 2, 150, 4);
    EXPECT_NEAR(label->y + label->h / 2, 150, 6);
    EXPECT_GT(label->w, 20) << "letters of half the tile's height";
    EXPECT_GT(image.CountWhere([](Color c) { return c.g > 0.8f; }, *label), 20) << "white letters on a dark tile";

    const auto longLabel = image.InkBounds(Red, {351, 125, 98, 50});
    ASSERT_TRUE(longLabel.has_value());
    EXPECT_GE(longLabel->x, 355) << "fitted inside the tile";
    EXPECT_LE(longLabel->x + longLabel->w, 445);

    EXPECT_GT(image.CountWhere([](Color c) { return c.r < 0.3f && c.g < 0.3f; }, {610, 110, 80, 80}), 20)
        << "dark letters on a light tile";
    EXPECT_TRUE(NearInColour(image.At(150, 450), Color(0.42f, 0.42f, 0.42f))) << "the grey material turns the tile grey";
}

// A small tile's name is broken between its words only: at the small sizes
// the font's widths do not shrink in step, so "Threshing" was once cut in two.
TEST_F(SceneRendererTest, ASmallStandInBreaksItsNameBetweenWordsOnly)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    auto& image = *uitest::MakeImage("Reward", canvas, {150, 300}, {60, 60}).GetComponent<engine::Image>();
    image.SetSprite(engine::SpriteStandIn{Red, "Threshing machine"}.ToSprite());

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image shot(Shot());
    ASSERT_TRUE(shot.Loaded());

    // The tile covers output pixels 120..180 across, 270..330 down; its letters are white.
    int lines = 0;
    bool inLine = false;
    for (int y = 272; y < 328; ++y) {
        const bool inked = shot.CountWhere([](Color c) { return c.g > 0.7f; }, {122, y, 56, 1}) > 0;
        lines += inked && !inLine ? 1 : 0;
        inLine = inked;
    }
    EXPECT_EQ(lines, 2) << "one line a word";
}

// The font has no padlock, so a tile whose label is the lock sign draws one:
// a body under a hollow shackle; nor a clock, so a countdown's tile draws a
// ring with its hands. A panel-sized tile rounds its corners as little as an
// icon does, so what stands in its corners stays on it.
TEST_F(SceneRendererTest, ALockOrAClockTileDrawsItsShapeAndALargeTileKeepsItsCorners)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    uitest::MakeImage("Lock", canvas, {150, 450}, {100, 100}).GetComponent<engine::Image>()->SetSprite(
        engine::SpriteStandIn{Red, std::string(engine::SpriteStandIn::LockSign)}.ToSprite());
    uitest::MakeImage("Clock", canvas, {150, 250}, {100, 100}).GetComponent<engine::Image>()->SetSprite(
        engine::SpriteStandIn{Red, std::string(engine::SpriteStandIn::ClockSign)}.ToSprite());
    uitest::MakeImage("Panel", canvas, {550, 300}, {400, 400}).GetComponent<engine::Image>()->SetSprite(
        engine::SpriteStandIn{Green, ""}.ToSprite());

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());

    // The lock tile covers output pixels 100..200 across, 100..200 down.
    const auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    EXPECT_TRUE(white(image.At(150, 165))) << "the body";
    EXPECT_TRUE(white(image.At(133, 140))) << "the shackle's left leg";
    EXPECT_TRUE(white(image.At(150, 120))) << "the shackle's top";
    EXPECT_TRUE(NearInColour(image.At(150, 138), Red)) << "the shackle is hollow";
    EXPECT_EQ(image.CountWhere(white, {100, 184, 100, 16}), 0) << "no text's glyph box, only the shape";

    // The clock tile covers output pixels 100..200 across, 300..400 down.
    EXPECT_TRUE(white(image.At(150, 318))) << "the ring's top";
    EXPECT_TRUE(white(image.At(118, 350))) << "the ring's left";
    EXPECT_TRUE(white(image.At(150, 335))) << "the minute hand";
    EXPECT_TRUE(white(image.At(160, 350))) << "the hour hand";
    EXPECT_TRUE(NearInColour(image.At(135, 365), Red)) << "the face between them is the tile's";

    // The panel covers output pixels 350..750 across, 100..500 down: a fifth
    // of its side would round away its corner's 80 pixels.
    EXPECT_TRUE(NearInColour(image.At(362, 112), Green)) << "a corner a close button stands in";
    EXPECT_TRUE(NearInColour(image.At(351, 101), Color::Black())) << "still rounded";
}

// A small lock, as a tab's badge draws it, keeps both legs of its shackle
// wherever the tile falls between pixels: one leg lost reads as unlocked.
TEST_F(SceneRendererTest, ASmallLockTileKeepsBothLegsOfItsShackle)
{
    struct Case {
        float Side;
        float X;
    };
    const Case cases[] = {{16, 100.3f}, {20, 200.5f}, {24, 300.7f}, {30, 400.2f}, {20, 500.8f}};
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    for (const Case& c : cases) {
        uitest::MakeImage("Lock", canvas, {c.X, 300}, {c.Side, c.Side}).GetComponent<engine::Image>()->SetSprite(
            engine::SpriteStandIn{Red, std::string(engine::SpriteStandIn::LockSign)}.ToSprite());
    }

    render_test::Image image(DrawnShot());
    ASSERT_TRUE(image.Loaded());

    const auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Side);
        // The tile's middle is 300 pixels down; the body starts just above it.
        const int middle = static_cast<int>(std::round(c.X));
        const int top = static_cast<int>(300 - c.Side / 2);
        const int aboveBody = static_cast<int>(300 - c.Side * 0.8f * 0.05f) - 1 - top;
        const int half = static_cast<int>(c.Side / 2);
        const int left = image.CountWhere(white, {middle - half, top, half, aboveBody});
        const int right = image.CountWhere(white, {middle, top, half, aboveBody});
        EXPECT_GT(left, 0) << "the left leg";
        EXPECT_EQ(left, right) << "the shackle closes on both sides";
    }
}

// A short label stands for a name: the tile shows the name where it reads at
// the tile's size, else keeps the label and puts the name under it, but only
// on the tile's own panel, where nothing else is drawn, and under every tile
// alike or none.
TEST_F(SceneRendererTest, AStandInsNameShowsOnItsTileOrUnderItWhereThereIsRoom)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    const auto tile = [&canvas](const char* name, GameObject& parent, engine::Vector2 centre, float side,
                          engine::SpriteStandIn standIn) {
        uitest::MakeImage(name, parent, centre, {side, side}).GetComponent<engine::Image>()->SetSprite(standIn.ToSprite());
    };
    tile("Letters", canvas, {100, 500}, 100, {Red, "Hu"});
    tile("Named", canvas, {250, 500}, 100, {Red, "Hu", "Hull"});
    // A name the usual margins would shrink below the legible size reads
    // whole closer to its tile's edges rather than as its initials.
    tile("TightLetters", canvas, {400, 500}, 54, {Red, "PM"});
    tile("TightNamed", canvas, {550, 500}, 54, {Red, "PM", "Panda mother"});
    // The panel spans 100..700 across and 100..400 up.
    GameObject& panel = uitest::MakeImage("Panel", canvas, {400, 250}, {600, 300}, PanelBlue);
    tile("Roomy", panel, {150, 250}, 40, {Red, "SG", "Submarine gear"});
    tile("Covered", panel, {350, 250}, 40, {Red, "SV", "Submarine valve"});
    uitest::MakeImage("Cover", panel, {350, 218}, {120, 20}, Green);
    tile("AtTheEdge", panel, {550, 20}, 40, {Red, "SP", "Submarine propeller"});
    tile("AtTheSide", panel, {20, 150}, 40, {Red, "SF", "Submarine fuel"});
    tile("Neighbour", panel, {110, 150}, 40, {Red, "PC", "Party coin"});
    // Two alike tiles, one with a box under it: neither is named.
    tile("Twin", panel, {350, 150}, 40, {Red, "Eg", "Egg basket"});
    tile("CoveredTwin", panel, {500, 150}, 40, {Red, "Eg", "Egg basket"});
    uitest::MakeImage("TwinCover", panel, {500, 118}, {120, 20}, Green);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());

    const auto letters = image.InkBounds(Red, {52, 72, 96, 56});
    const auto named = image.InkBounds(Red, {202, 72, 96, 56});
    ASSERT_TRUE(letters.has_value() && named.has_value());
    EXPECT_GT(named->w, letters->w + 10) << "the tile reads \"Hull\", not \"Hu\"";
    // The tight tiles cover output pixels 373..427 and 523..577 across, 73..127
    // down; the bands looked at keep clear of their rounded corners.
    const auto tightLetters = image.InkBounds(Red, {375, 85, 50, 30});
    const auto tightNamed = image.InkBounds(Red, {525, 85, 50, 30});
    ASSERT_TRUE(tightLetters.has_value() && tightNamed.has_value());
    EXPECT_GT(tightNamed->w, tightLetters->w + 10) << "the tile reads \"Panda mother\", not \"PM\"";

    const auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    // The roomy tile covers output pixels 230..270 across, 230..270 down.
    EXPECT_GT(image.CountWhere(white, {190, 272, 120, 20}), 20) << "its name under it, light on the dark panel";
    EXPECT_EQ(image.CountWhere(white, {390, 272, 120, 20}), 0) << "no name under a tile where a box lies";
    EXPECT_EQ(image.CountWhere(white, {590, 500, 120, 30}), 0) << "no name hanging off the panel";
    // The side tile covers output pixels 100..140 across, 330..370 down: its
    // name moves along to start at the panel's edge, and its neighbour's name,
    // which would meet it, is left out.
    EXPECT_GT(image.CountWhere(white, {100, 372, 60, 20}), 20) << "a name nudged onto the panel";
    EXPECT_EQ(image.CountWhere(white, {60, 372, 40, 20}), 0);
    EXPECT_EQ(image.CountWhere(white, {230, 372, 60, 20}), 0) << "no name over another";
    // The twin covers output pixels 430..470 across, 330..370 down.
    EXPECT_EQ(image.CountWhere(white, {390, 372, 120, 20}), 0) << "a name under all alike tiles or none";
}

// A name under a tile on a see-through strip is as opaque as the tile, dark
// against the strip's light colour, not as faint as the strip.
TEST_F(SceneRendererTest, ANameUnderATileOnASeeThroughStripIsDrawnOpaque)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    uitest::MakeImage("Panel", canvas, {400, 300}, {800, 600}, Color::White());
    // The strip spans 200..600 across and 200..400 up.
    GameObject& strip = uitest::MakeImage("Strip", canvas, {400, 300}, {400, 200}, Color{1, 1, 1, 0.3f});
    uitest::MakeImage("Tile", strip, {200, 130}, {40, 40}).GetComponent<engine::Image>()->SetSprite(
        engine::SpriteStandIn{Red, "CB", "Collection box"}.ToSprite());

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());

    // The tile covers output pixels 380..420 across, 250..290 down.
    const auto dark = [](Color c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; };
    EXPECT_GT(image.CountWhere(dark, {330, 292, 140, 20}), 20) << "the name reads dark under the tile";
}

// A panel that writes an item's name beside its tile gets no second copy of
// the name under the tile; the same tile on a bare panel does.
TEST_F(SceneRendererTest, AStandInsNameIsNotWrittenUnderItsTileWhenItsPanelWritesItAlready)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    // Each panel spans 200 across and 200 up; the tiles' captions would fall from 322 down.
    GameObject& written = uitest::MakeImage("Written", canvas, {200, 300}, {200, 200}, PanelBlue);
    GameObject& bare = uitest::MakeImage("Bare", canvas, {500, 300}, {200, 200}, PanelBlue);
    // Of two sizes, as tiles alike are named under all or none.
    for (auto [panel, side] : {std::pair{&written, 40.0f}, std::pair{&bare, 44.0f}}) {
        uitest::MakeImage("Tile", *panel, {100, 100}, {side, side}).GetComponent<engine::Image>()->SetSprite(
            engine::SpriteStandIn{Red, "Su", "Sunflower"}.ToSprite());
    }
    auto& name = uitest::MakeBox("Name", written, {100, 170}, {180, 30}).AddComponent<engine::Text>();
    name.SetText("Sunflower");
    name.SetFontSize(18);
    name.SetColor(Color::White());

    render_test::Image image(DrawnShot());
    ASSERT_TRUE(image.Loaded());

    const auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    EXPECT_GT(image.CountWhere(white, {440, 322, 120, 24}), 20) << "the bare panel names its tile under it";
    EXPECT_EQ(image.CountWhere(white, {140, 322, 120, 24}), 0) << "the written panel does not name it twice";
}

// A centred text broken over two lines centres each line: the space at the
// break starts no line, which would push that line off the middle.
TEST_F(SceneRendererTest, EachLineOfAWrappedCentredTextIsCentred)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    auto& words = uitest::MakeBox("Words", canvas, {400, 300}, {140, 100}).AddComponent<engine::Text>();
    words.SetText("Workers house");
    words.SetFontSize(30);
    words.SetColor(Color::White());
    words.SetAlignment(engine::TextAnchor::MiddleCenter);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());

    // The box covers output rows 250..350; its two lines meet near row 300.
    const auto first = image.InkBounds(Color::Black(), {200, 250, 400, 50});
    const auto second = image.InkBounds(Color::Black(), {200, 300, 400, 50});
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_NEAR(first->x + first->w / 2.0, 400, 2) << "Workers";
    EXPECT_NEAR(second->x + second->w / 2.0, 400, 2) << "house";
}

// A mask cuts a picture, a stand-in tile and a text that cross its edge as it
// cuts a plain box: nothing of them shows beyond it.
TEST_F(SceneRendererTest, AMaskCutsPicturesTilesAndTextsAtItsEdge)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    // The view spans 100..300 across and 200..400 up; each child reaches 50 past its right edge.
    GameObject& view = uitest::MakeBox("View", canvas, {200, 300}, {200, 200});
    view.AddComponent<engine::RectMask2D>();
    uitest::MakeImage("Picture", view, {200, 150}, {100, 40}).GetComponent<engine::Image>()->SetSprite(
        engine::Sprite{"red.png", {4, 4}});
    uitest::MakeImage("Tile", view, {200, 50}, {100, 60}).GetComponent<engine::Image>()->SetSprite(
        engine::SpriteStandIn{Green, ""}.ToSprite());
    auto& words = uitest::MakeBox("Words", view, {200, 100}, {200, 40}).AddComponent<engine::Text>();
    words.SetText("MMMMMM");
    words.SetFontSize(30);
    words.SetColor(Color::White());
    words.SetAlignment(engine::TextAnchor::MiddleLeft);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());

    // Output rows grow downwards: the picture is rows 230..270, the tile 320..380, the text 280..320.
    EXPECT_TRUE(NearInColour(image.At(275, 250), Red));
    EXPECT_TRUE(NearInColour(image.At(325, 250), Color::Black())) << "the picture past the mask";
    EXPECT_TRUE(NearInColour(image.At(275, 350), Green));
    EXPECT_TRUE(NearInColour(image.At(325, 350), Color::Black())) << "the tile past the mask";
    const auto white = [](Color c) { return c.r > 0.5f && c.g > 0.5f && c.b > 0.5f; };
    EXPECT_GT(image.CountWhere(white, {200, 280, 100, 40}), 20) << "the text inside the mask";
    EXPECT_EQ(image.CountWhere(white, {301, 280, 100, 40}), 0) << "the text past the mask";
}

// A text with an outline is ringed in the outline's colour, so a white count
// reads over a light panel; without one only its own colour is drawn.
TEST_F(SceneRendererTest, AnOutlinedTextIsRingedInItsOutlinesColour)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    uitest::MakeImage("Panel", canvas, {400, 300}, {800, 600}).GetComponent<engine::Image>()->SetColor(Color::White());
    const auto write = [&canvas](const char* name, engine::Vector2 centre, float outline) {
        auto& words = uitest::MakeBox(name, canvas, centre, {300, 60}).AddComponent<engine::Text>();
        words.SetText("50 50");
        words.SetFontSize(40);
        words.SetColor(Color::White());
        words.SetOutlineColor(PanelBlue);
        words.SetOutlineWidth(outline);
        words.SetAlignment(engine::TextAnchor::MiddleCenter);
    };
    write("Outlined", {400, 450}, 0.08f);
    write("Plain", {400, 150}, 0);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));
    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());

    const auto blue = [](Color c) { return NearInColour(c, PanelBlue); };
    // Output rows grow downwards: the outlined text is rows 120..180, the plain one 420..480.
    EXPECT_GT(image.CountWhere(blue, {250, 120, 300, 60}), 40) << "the outline rings the glyphs";
    EXPECT_EQ(image.CountWhere(blue, {250, 420, 300, 60}), 0) << "no outline asked for";
}

} // namespace
