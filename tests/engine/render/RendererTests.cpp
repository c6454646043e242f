/*
 * Draws small frames, saves them as PNG, reads them back and compares pixels; text sizes, input
 * events and the choice of backend are checked beside that. A fixture gives each test its own
 * folder, which serves both as picture root and as the place for screenshots, and a helper that
 * begins, draws, ends, saves and loads one frame. The deferred renderer and the window backend are
 * held against a headless renderer given the same calls. That is why the scene and the drawing
 * lambdas take the base class.
 */
#include "engine/core/Screen.h"
#include "engine/render/DeferredRenderer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/PixelImage.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using engine::Color;
using engine::InputEvent;
using engine::InputEventType;
using engine::Rect;
using engine::Renderer;
using engine::RendererKind;
using engine::TextAlign;
using engine::VerticalAlign;
using engine::Vector2;
using render_test::Green;
using render_test::Image;
using render_test::Red;

// Differs from the colours drawn in the scene, so an untouched pixel can be told from a painted
// one.
constexpr Color Background = Color::FromBytes(20, 30, 40);
constexpr Color White = Color::White();
constexpr Color Magenta{1, 0, 1};
constexpr Color SpriteLeft = Color::FromBytes(200, 0, 0);
constexpr Color SpriteRight = Color::FromBytes(0, 0, 200);

// Compares channel by channel in bytes, alpha included. The small tolerance takes up rounding in
// blends: 127 against 128 passes, 127 against 130 does not.
bool Near(Color a, Color b, int tolerance = 2)
{
    const auto close = [tolerance](float x, float y) {
        return std::abs(Color::ToByte(x) - Color::ToByte(y)) <= tolerance;
    };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// Counts exact matches, so softened glyph edges are left out. The area is not clipped and must lie
// within the picture.
int CountPixels(const Image& image, SDL_Rect area, Color color)
{
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            count += image.At(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

// Base of the tests here. The folder is made anew for each test, so pictures and shots of one test
// cannot be found by another.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before a test creates its renderer, since SDL picks its driver when video
        // starts.
        render_test::UseDummyDevices();
        // Columns 0 and 1 are red and columns 2 and 3 blue, so a flip or a turn shows in which
        // colour lands where.
        ASSERT_TRUE(render_test::WritePng(Pictures() / "halves.png", 4, 4,
            [](int x, int) { return x < 2 ? SpriteLeft : SpriteRight; }));
        ASSERT_TRUE(render_test::WritePng(Pictures() / "white.png", 2, 2, [](int, int) { return White; }));
    }

    std::filesystem::path Pictures() const { return _dir.Path(); }
    std::filesystem::path Shot(const std::string& name) const { return _dir.Path() / name; }

    // The result may be null, which is why the tests assert it before drawing.
    std::unique_ptr<Renderer> Headless(int width = 200, int height = 150)
    {
        auto renderer = engine::CreateRenderer(RendererKind::Headless, width, height, "test");
        if (renderer) {
            renderer->SetPictureRoot(Pictures());
        }
        return renderer;
    }

    // Draws one frame of `draw` on a clear background and reads it back.
    template <typename Draw>
    std::unique_ptr<Image> Frame(Renderer& renderer, const std::string& name, Draw draw)
    {
        // A frame must be begun before drawing and ended before it is saved. The file is read back
        // at once, so a loop may use the same name again.
        renderer.BeginFrame(Background);
        draw(renderer);
        renderer.EndFrame();
        // An ASSERT would not compile here, as it returns without a value. A failed save is
        // reported and the image then says that it is not loaded.
        EXPECT_TRUE(renderer.SaveScreenshot(Shot(name)));
        return std::make_unique<Image>(Shot(name));
    }

    // Every kind of drawing once, at places the pixel table below knows.
    static void DrawScene(Renderer& renderer)
    {
        renderer.DrawRect({10, 10, 30, 20}, Red, true);
        renderer.DrawRect({50, 10, 30, 20}, Green, false);
        renderer.DrawRect({10, 40, 30, 20}, Red, true);
        // Laid over the red rectangle of the line before. With alpha 128 of 255 the red falls to
        // 255 - 128 = 127 and the blue rises to 128, the value the table expects.
        renderer.DrawRect({10, 40, 30, 20}, Color::FromBytes(0, 0, 255, 128), true);
        renderer.DrawSprite("halves.png", {100, 10, 40, 40});
        renderer.DrawSprite("halves.png", {150, 10, 40, 40}, White, 0, true);
        // A quarter turn clockwise brings the left, red half to the top.
        renderer.DrawSprite("halves.png", {100, 60, 40, 40}, White, 90, false);
        renderer.DrawSprite("white.png", {150, 60, 20, 20}, Green);
        // The tint has alpha 0, so the background must stay as it was.
        renderer.DrawSprite("white.png", {175, 60, 20, 20}, Color(1, 1, 1, 0));
        renderer.DrawSprite("missing/cow.png", {10, 70, 80, 40});
        renderer.DrawText("Farm", Rect{10, 115, 100, 30}, 16, White);
        // Only the outline is drawn; the table samples a point on the top edge and one inside.
        const Vector2 triangle[] = {{150, 110}, {190, 110}, {170, 140}};
        renderer.DrawPolygon(triangle, Green);
    }

    render_test::TempDir _dir;
};

TEST_F(RendererTest, HeadlessFrameHasEachDrawingWhereItWasPut)
{
    auto renderer = Headless();
    ASSERT_TRUE(renderer);
    auto image = Frame(*renderer, "scene.png", DrawScene);
    ASSERT_TRUE(image->Loaded());
    ASSERT_EQ(image->Width(), 200);
    ASSERT_EQ(image->Height(), 150);

    // One row of the table: where to look, what should be there and a name for the failure
    // message.
    struct Sample {
        const char* What;
        int X;
        int Y;
        Color Expected;
    };
    // The points keep clear of seams. The first sprite spans x = 100 to 139 and changes colour at
    // 120, so it is sampled at 110 and 130. The outlined rectangle is sampled at x = 50, on its
    // left edge, and at 65, in its middle.
    const Sample samples[] = {
        {"background", 195, 5, Background},
        {"filled rectangle", 20, 20, Red},
        {"outline edge", 50, 20, Green},
        {"outline inside", 65, 20, Background},
        {"half-transparent blue over red", 20, 50, Color::FromBytes(127, 0, 128)},
        {"sprite left half", 110, 30, SpriteLeft},
        {"sprite right half", 130, 30, SpriteRight},
        {"flipped sprite left half", 160, 30, SpriteRight},
        {"flipped sprite right half", 180, 30, SpriteLeft},
        {"rotated sprite top half", 120, 70, SpriteLeft},
        {"rotated sprite bottom half", 120, 90, SpriteRight},
        {"tinted sprite", 160, 70, Green},
        {"sprite with zero alpha tint", 185, 70, Background},
        {"placeholder frame", 10, 70, Magenta},
        {"polygon edge", 170, 110, Green},
        {"polygon inside", 170, 120, Background},
    };
    for (const auto& sample : samples) {
        // EXPECT rather than ASSERT, so one wrong drawing does not hide the others. The colour is
        // printed through PrintTo.
        EXPECT_TRUE(Near(image->At(sample.X, sample.Y), sample.Expected))
            << sample.What << ": " << ::testing::PrintToString(image->At(sample.X, sample.Y));
    }

    const auto text = image->InkBounds(Background, {10, 115, 100, 30});
    ASSERT_TRUE(text) << "no text drawn";
    // Requires fully white pixels, not just softened edges, so text drawn far too faintly would
    // fail.
    EXPECT_GT(CountPixels(*image, {10, 115, 100, 30}, White), 20);
    // The text box ends at x = 110 and the triangle starts at 150. This strip, x = 110 to 144,
    // lies between them and can only be touched by text that runs over.
    EXPECT_FALSE(image->InkBounds(Background, {110, 115, 35, 35})) << "text leaks out of its box";
}

// The page of a web network asks for the screen as PNG bytes: the same frame, 24-bit RGB.
TEST_F(RendererTest, TheScreenshotBytesAreTheFrameAsARgbPng)
{
    auto renderer = Headless(40, 30);
    ASSERT_TRUE(renderer);
    renderer->BeginFrame(Background);
    renderer->DrawRect({0, 0, 20, 30}, Red, true);
    renderer->EndFrame();

    const std::optional<std::string> png = renderer->ScreenshotPng();
    ASSERT_TRUE(png);
    // The stream reads the string's bytes in place, so png must outlive the load. The final 1
    // makes SDL_image close the stream itself.
    SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1);
    ASSERT_NE(read, nullptr) << IMG_GetError();
    EXPECT_EQ(read->w, 40);
    EXPECT_EQ(read->h, 30);
    EXPECT_EQ(read->format->BytesPerPixel, 3) << "no alpha channel";
    // The loaded picture has 3 bytes per pixel. It is brought to 4 so that the lambda below can
    // index it as Uint32.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    ASSERT_NE(pixels, nullptr);
    const auto at = [pixels](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        // The pitch counts bytes, so it is divided by 4 to step in pixels: a 40 pixel row without
        // padding has pitch 160 and gives 40.
        SDL_GetRGB(static_cast<const Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x], pixels->format, &r, &g, &b);
        return Color::FromBytes(r, g, b);
    };
    // The red part covers x = 0 to 19, so x = 5 lies in it and x = 30 in the background.
    EXPECT_TRUE(Near(at(5, 5), Red));
    EXPECT_TRUE(Near(at(30, 5), Background));
    SDL_FreeSurface(pixels);
}

TEST_F(RendererTest, PlaceholderIsLabelledWithTheFileNameOnly)
{
    auto renderer = Headless();
    ASSERT_TRUE(renderer);
    const Rect dest{10, 70, 120, 40};
    auto image = Frame(*renderer, "placeholder.png", [&](Renderer& r) { r.DrawSprite("far/away/cow.png", dest); });

    // Two pixels in from the corner lies past the frame and before the label, so this is the plain
    // fill.
    const Color fill = image->At(12, 72);
    ASSERT_NE(fill, Background) << "placeholder has no fill";
    // The area is the placeholder less 2 pixels on each side (120 - 4 by 40 - 4). Otherwise the
    // frame would count as ink and hide the label's size.
    const auto label = image->InkBounds(fill, {12, 72, 116, 36});
    ASSERT_TRUE(label) << "placeholder has no label";
    // The label is set at a third of the placeholder's height, 40 / 3 or about 13.3. The widths
    // below hold only for that size.
    const float labelSize = dest.height / 3;
    const auto fileName = renderer->MeasureText("cow.png", labelSize);
    EXPECT_LE(label->w, fileName.x);
    // Ink is a little narrower than the measured width, so the label may be smaller, but one below
    // 70% would be cut short or drawn at another size.
    EXPECT_GT(label->w, fileName.x * 0.7F);
    // Proves that the upper bound above means something: the whole path would be clearly wider
    // than the file name.
    ASSERT_GT(renderer->MeasureText("far/away/cow.png", labelSize).x, fileName.x + 10);
    // The middle of the ink should be at x = 10 + 60 = 70, give or take 3 pixels.
    EXPECT_NEAR(label->x + label->w / 2.0F, dest.x + dest.width / 2, 3) << "label not centred";
}

TEST_F(RendererTest, MissingPictureIsReportedOnceAndFoundUnderANewRoot)
{
    auto renderer = Headless();
    ASSERT_TRUE(renderer);
    // Set up before the first draw, because the one report comes with the first frame.
    render_test::LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        Frame(*renderer, "missing.png", [](Renderer& r) { r.DrawSprite("later.png", {0, 0, 40, 40}); });
    }
    EXPECT_EQ(log.CountContaining("later.png"), 1);

    render_test::TempDir other;
    ASSERT_TRUE(render_test::WritePng(other.Path() / "later.png", 2, 2, [](int, int) { return Green; }));
    // A new root must also drop the memory that this name was missing, or the picture would not be
    // looked for again.
    renderer->SetPictureRoot(other.Path());
    auto image = Frame(*renderer, "found.png", [](Renderer& r) { r.DrawSprite("later.png", {0, 0, 40, 40}); });
    EXPECT_EQ(image->At(20, 20), Green);
    // Still 1: finding the picture adds no line that names it, and the old report is not repeated.
    EXPECT_EQ(log.CountContaining("later.png"), 1);
}

// The shares say what part of the spare room goes before the text: 0 for left or top, 0.5 for the
// middle, 1 for right or bottom.
struct AlignCase {
    const char* Name;
    TextAlign Horizontal;
    VerticalAlign Vertical;
    float Share;
    float VerticalShare;
};

// Reuses the fixture, so each alignment runs as a test of its own with a fresh folder.
class TextAlignTest : public RendererTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, BoxTextSitsWhereItsAlignmentSays)
{
    const auto align = GetParam();
    auto renderer = Headless(300, 120);
    ASSERT_TRUE(renderer);
    const Rect box{50, 20, 200, 80};
    const auto size = renderer->MeasureText("Hi", 20);
    auto image = Frame(*renderer, "align.png",
        [&](Renderer& r) { r.DrawText("Hi", box, 20, White, align.Horizontal, align.Vertical); });

    const auto ink = image->InkBounds(Background, {0, 0, 300, 120});
    ASSERT_TRUE(ink);
    // For a text 20 wide the box has 200 - 20 = 180 to spare, so centred text starts at 50 + 90 =
    // 140 and right-aligned text at 230.
    const float left = box.x + (box.width - size.x) * align.Share;
    const float top = box.y + (box.height - size.y) * align.VerticalShare;
    // Ink can be smaller than the measured size, so it is only required to lie within it, with one
    // pixel for rounding.
    EXPECT_GE(ink->x, left - 1);
    EXPECT_LE(ink->x + ink->w, left + size.x + 1);
    EXPECT_GE(ink->y, top - 1);
    EXPECT_LE(ink->y + ink->h, top + size.y + 1);
}

// The last argument makes the test names from Name, which therefore must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
    ::testing::Values(AlignCase{"LeftTop", TextAlign::Left, VerticalAlign::Top, 0, 0},
        AlignCase{"CenterMiddle", TextAlign::Center, VerticalAlign::Middle, 0.5F, 0.5F},
        AlignCase{"RightBottom", TextAlign::Right, VerticalAlign::Bottom, 1, 1},
        AlignCase{"RightTop", TextAlign::Right, VerticalAlign::Top, 1, 0},
        AlignCase{"LeftBottom", TextAlign::Left, VerticalAlign::Bottom, 0, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RendererTest, PointTextIsAnchoredByItsAlignment)
{
    auto renderer = Headless(300, 60);
    ASSERT_TRUE(renderer);
    // Measured rather than written down, so the test holds for whatever font is loaded.
    const auto width = renderer->MeasureText("Hi", 20).x;
    struct Case {
        TextAlign Align;
        float Left;
    };
    // The anchor stays at x = 150 while the text moves around it. A text 20 wide would start at
    // 150, 140 and 130.
    for (const auto& anchor : {Case{TextAlign::Left, 150}, Case{TextAlign::Center, 150 - width / 2},
             Case{TextAlign::Right, 150 - width}}) {
        auto image = Frame(*renderer, "point.png", [&](Renderer& r) { r.DrawText("Hi", Vector2{150, 10}, 20, White, anchor.Align); });
        const auto ink = image->InkBounds(Background, {0, 0, 300, 60});
        ASSERT_TRUE(ink);
        EXPECT_GE(ink->x, anchor.Left - 1) << static_cast<int>(anchor.Align);
        EXPECT_LE(ink->x + ink->w, anchor.Left + width + 1) << static_cast<int>(anchor.Align);
        // The y of the point is the top of the text, whatever the alignment.
        EXPECT_GE(ink->y, 10);
    }
}

TEST_F(RendererTest, TextWrapsToItsBoxAndBreaksAtLineBreaks)
{
    auto renderer = Headless(300, 200);
    ASSERT_TRUE(renderer);
    const auto line = renderer->MeasureText("one", 16);
    // The third argument is the width to wrap at; the other calls leave it out and break only at
    // line breaks.
    const auto wrapped = renderer->MeasureText("one two three four", 16, 60);
    const auto broken = renderer->MeasureText("one\ntwo", 16);

    EXPECT_GT(line.x, 0);
    EXPECT_GT(renderer->MeasureText("one two", 16).x, line.x);
    EXPECT_GT(renderer->MeasureText("one", 32).y, line.y);
    EXPECT_LE(wrapped.x, 60);
    // At 60 pixels the four words need three lines or more. The height is given in multiples of
    // one measured line, so the font's own size does not matter.
    EXPECT_GE(wrapped.y, 3 * line.y);
    EXPECT_GE(broken.y, 2 * line.y);
    // Empty text and size 0 both measure as zero in both directions, so even the height of an
    // empty line is not counted.
    EXPECT_EQ(renderer->MeasureText("", 16), Vector2());
    EXPECT_EQ(renderer->MeasureText("one", 0), Vector2());

    auto image = Frame(*renderer, "wrap.png",
        [](Renderer& r) { r.DrawText("one two three four", Rect{20, 20, 60, 150}, 16, White); });
    const auto ink = image->InkBounds(Background, {0, 0, 300, 200});
    ASSERT_TRUE(ink);
    // The box starts at x = 20 and is 60 wide, so nothing may pass x = 80.
    EXPECT_LE(ink->x + ink->w, 80);
    // Looser than the three lines measured above, because ink leaves out the blank space over the
    // first line and under the last.
    EXPECT_GE(ink->h, 2 * line.y);
}

// Texts of many sizes in turn, each first rendered right after another size,
// come out as a renderer that only ever drew that size draws them.
TEST_F(RendererTest, TextsOfSizesInTurnAreDrawnAsAtTheirSizeAlone)
{
    auto renderer = Headless(300, 100);
    ASSERT_TRUE(renderer);
    // 12 and 30 come back after other sizes, which would show a font left at the size used before.
    const float sizes[] = {12, 30, 12, 20, 30};
    for (std::size_t turn = 0; turn < std::size(sizes); ++turn) {
        // The number makes a new text each turn, so it has to be rendered then and cannot come
        // from what an earlier turn left behind.
        const std::string text = "Farm " + std::to_string(turn);
        // A fresh renderer for each turn has seen no other size and so serves as the reference.
        auto alone = Headless(300, 100);
        EXPECT_EQ(renderer->MeasureText(text, sizes[turn]), alone->MeasureText(text, sizes[turn])) << turn;
        for (Renderer* r : {renderer.get(), alone.get()}) {
            r->BeginFrame(Background);
            r->DrawText(text, Vector2{10, 10}, sizes[turn], White, TextAlign::Left);
            r->EndFrame();
        }
        // Both pictures come from the same encoder, so equal pixels give equal bytes and no
        // decoding is needed.
        EXPECT_EQ(renderer->ScreenshotPng(), alone->ScreenshotPng()) << turn;
    }
}

TEST_F(RendererTest, MissingFontIsReportedOnceAndDrawsNoText)
{
    auto renderer = Headless();
    ASSERT_TRUE(renderer);
    render_test::LogCapture log;
    renderer->SetFontPath(_dir.Path() / "none.ttf");
    // Two frames with two sizes each, and the measuring below, ask for the font five times; the
    // log may name it once.
    for (int frame = 0; frame < 2; ++frame) {
        auto image = Frame(*renderer, "nofont.png", [](Renderer& r) {
            r.DrawText("Farm", Rect{10, 10, 100, 30}, 16, White);
            r.DrawText("Farm", Vector2{10, 60}, 24, White);
        });
        EXPECT_FALSE(image->InkBounds(Background, {0, 0, 200, 150}));
    }
    EXPECT_EQ(renderer->MeasureText("Farm", 16), Vector2());
    EXPECT_EQ(log.CountContaining("none.ttf"), 1);

    // The failure belongs to the old path: after a new one is set, the font is loaded and text has
    // a width again.
    renderer->SetFontPath(std::filesystem::path(engine::DefaultFontPath));
    EXPECT_GT(renderer->MeasureText("Farm", 16).x, 0);
}

TEST_F(RendererTest, ScreenshotIntoMissingFolderFailsAndSaysSo)
{
    auto renderer = Headless();
    ASSERT_TRUE(renderer);
    render_test::LogCapture log;
    // An empty frame is finished first, so that the missing folder is what makes the save fail.
    renderer->BeginFrame(Background);
    renderer->EndFrame();
    EXPECT_FALSE(renderer->SaveScreenshot(_dir.Path() / "no" / "such" / "shot.png"));
    EXPECT_EQ(log.CountContaining("shot.png"), 1);
}

TEST_F(RendererTest, HeadlessInputComesOnlyFromThePushedQueueInOrder)
{
    auto renderer = Headless();
    ASSERT_TRUE(renderer);
    // An empty queue answers at once with no event; polling does not wait.
    EXPECT_FALSE(renderer->PollEvent());

    InputEvent down;
    down.Type = InputEventType::MouseDown;
    down.Position = {5, 6};
    InputEvent back;
    back.Type = InputEventType::KeyDown;
    back.IsBack = true;
    renderer->PushEvent(down);
    renderer->PushEvent(back);

    const auto first = renderer->PollEvent();
    const auto second = renderer->PollEvent();
    // Both are checked before they are read, since reading an empty optional is undefined.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Type, InputEventType::MouseDown);
    EXPECT_EQ(first->Position, Vector2(5, 6));
    EXPECT_EQ(second->Type, InputEventType::KeyDown);
    EXPECT_TRUE(second->IsBack);
    EXPECT_FALSE(renderer->PollEvent());
}

TEST_F(RendererTest, AutoDrawsOffScreenWithoutAUsableDisplay)
{
    // Kept away for the whole test, so that a Wayland session on the developer's machine is not
    // picked.
    render_test::ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    {
        // Inside its own block, so that DISPLAY has its old value back before the second half sets
        // it anew.
        render_test::ScopedEnv noDisplay("DISPLAY", nullptr);
        auto renderer = engine::CreateRenderer(RendererKind::Auto, 64, 32, "test");
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->Kind(), RendererKind::Headless);
        EXPECT_EQ(renderer->Size(), Vector2(64, 32));
        // Creating the renderer also sets the global screen size, which layout code reads without
        // having a renderer.
        EXPECT_EQ(engine::Screen::Width(), 64);
        EXPECT_EQ(engine::Screen::Height(), 32);
    }
    render_test::ScopedEnv deadDisplay("DISPLAY", ":4711");
    // Without a session bus address D-Bus would try to start one through that display.
    render_test::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    // SetUp chose the dummy driver, which would open a window without trouble. With an unknown
    // driver name the start of SDL video fails, and the fallback has to be taken after a display
    // seemed to be there.
    render_test::ScopedEnv noDriver("SDL_VIDEODRIVER", "no-such-driver");
    render_test::LogCapture log;
    auto renderer = engine::CreateRenderer(RendererKind::Auto, 64, 32, "test");
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->Kind(), RendererKind::Headless);
    // This fallback follows a failed attempt, so it must be mentioned in the log.
    EXPECT_GE(log.CountContaining("off-screen"), 1);
}

// Every kind of drawing the deferred renderer keeps, beyond the common scene.
void DrawEveryKind(Renderer& renderer)
{
    renderer.DrawSpriteWhite("halves.png", {60, 60, 30, 30}, 0.5f, 45, true);
    // This function's hold on the image ends on return, while a deferred frame is painted later.
    // The recorded call has to keep the image alive.
    auto pixels = std::make_shared<engine::PixelImage>(2, 2);
    pixels->SetPixel(0, 0, engine::Color32{255, 255, 0, 255});
    renderer.DrawImage(pixels, {100, 110, 20, 20}, White, 0, false);
    // The points and fills are local arrays, gone by the time a deferred frame is painted, so they
    // must have been copied when the call was recorded.
    const Vector2 square[] = {{5, 5}, {25, 5}, {25, 25}, {5, 25}};
    renderer.FillPolygon(square, Color::FromBytes(0, 200, 0, 160));
    // One polygon made of the first 4 points; each entry takes its number of points from where the
    // one before stopped.
    const Renderer::PolygonFill fills[] = {{4, Red}};
    renderer.FillPolygons(square, fills);
    renderer.DrawText("Hay", Vector2{120, 120}, 14, Green, engine::TextAlign::Center);
    renderer.DrawText("Barn", Rect{10, 10, 60, 40}, 12, White, engine::TextAlign::Right, VerticalAlign::Bottom);
}

TEST_F(RendererTest, ADeferredFrameIsPaintedOnlyWhenReadAndThenAsDrawnAtOnce)
{
    auto direct = Headless();
    // Wraps a headless renderer of its own, so nothing painted for the direct one can leak into
    // the comparison.
    auto deferredOwner = std::make_unique<engine::DeferredRenderer>(Headless());
    engine::DeferredRenderer& deferred = *deferredOwner;
    auto draw = [](Renderer& renderer) {
        DrawScene(renderer);
        DrawEveryKind(renderer);
    };
    // Three frames are drawn and only the last is read afterwards, so the first two should cost no
    // painting.
    for (int frame = 0; frame < 3; ++frame) {
        deferred.BeginFrame(Background);
        draw(deferred);
        deferred.EndFrame();
    }
    EXPECT_EQ(deferred.PaintedFrames(), 0) << "nobody read a frame";
    direct->BeginFrame(Background);
    draw(*direct);
    direct->EndFrame();
    const auto expected = direct->ScreenshotPng();
    // Two empty optionals compare equal, so without this check two failed screenshots would pass.
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(deferred.ScreenshotPng(), expected);
    // The second read must give the same picture from the frame already painted, which the count
    // below confirms.
    EXPECT_EQ(deferred.ScreenshotPng(), expected);
    EXPECT_EQ(deferred.PaintedFrames(), 1) << "a frame read twice is painted once";
}

TEST_F(RendererTest, ADeferredFrameReadWhileDrawnShowsWhatIsDrawnSoFar)
{
    auto direct = Headless();
    engine::DeferredRenderer deferred(Headless());
    deferred.BeginFrame(Background);
    deferred.DrawRect({10, 10, 30, 20}, Red, true);
    direct->BeginFrame(Background);
    direct->DrawRect({10, 10, 30, 20}, Red, true);
    // Read between begin and end: what has been recorded so far is painted, and the frame stays
    // open for more.
    EXPECT_EQ(deferred.ScreenshotPng(), direct->ScreenshotPng());
    deferred.DrawRect({50, 10, 30, 20}, Green, true);
    deferred.EndFrame();
    direct->DrawRect({50, 10, 30, 20}, Green, true);
    direct->EndFrame();
    // Reading early must not freeze the picture; the later rectangle has to appear, and the first
    // one must not be lost.
    EXPECT_EQ(deferred.ScreenshotPng(), direct->ScreenshotPng()) << "the finished frame, painted again";
    EXPECT_EQ(deferred.Kind(), RendererKind::Headless);
    // A null renderer is refused when the object is made, not at the first draw.
    EXPECT_THROW(engine::DeferredRenderer(nullptr), std::invalid_argument);
}

// A headless run measures texts on every frame and may never read one.
TEST_F(RendererTest, ADeferredFrameKeepsNothingOfTheTextsMeasuredFramesAgo)
{
    engine::DeferredRenderer deferred(Headless());
    // Asks glibc for the bytes in use. Large blocks are mapped on their own and counted in hblkhd,
    // so uordblks alone would miss the very blocks this test is about.
    const auto heldBytes = [] {
        // The word struct is needed because a function of the same name hides the type.
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    // Taken after the renderer is made, so that its own memory is not counted as growth.
    const std::size_t before = heldBytes();
    // Each text, measured once at a large size, is a block of some 100 kB.
    for (int frame = 0; frame < 200; ++frame) {
        deferred.BeginFrame(Background);
        // The frame number makes each text new. If they were all kept, 200 texts of some 100 kB
        // would hold about 20 MB.
        EXPECT_GT(deferred.MeasureText("Chicken coop " + std::to_string(frame), 100, 0).x, 0);
        deferred.EndFrame();
    }
    // The limit is 4 * 2^20 bytes, about 4 MB, far below those 20 MB yet with room for a few
    // recent texts. The minimum keeps the unsigned difference from wrapping to a huge number when
    // less is in use than before.
    EXPECT_LT(heldBytes() - std::min(before, heldBytes()), 4u << 20);
}

TEST_F(RendererTest, SizeMustBePositive)
{
    // Width and height are both covered, zero as well as negative, and one case for each backend.
    EXPECT_THROW(engine::CreateRenderer(RendererKind::Headless, 0, 10, "test"), std::invalid_argument);
    EXPECT_THROW(engine::CreateRenderer(RendererKind::Sdl, 10, -1, "test"), std::invalid_argument);
}

// The window backend runs here on SDL's dummy video driver, which gives it a
// window without a display.
class WindowRendererTest : public RendererTest {
protected:
    // The base comes first because it sets the dummy driver that the window is then created on.
    void SetUp() override
    {
        RendererTest::SetUp();
        _window = engine::CreateRenderer(RendererKind::Sdl, 200, 150, "test");
        if (!_window) {
            // Leaves SetUp at once, so the line below does not touch a null window, and GoogleTest
            // does not run the test body.
            GTEST_SKIP() << "no SDL video driver";
        }
        _window->SetPictureRoot(Pictures());
    }

    std::unique_ptr<Renderer> _window;
};

TEST_F(WindowRendererTest, DrawsTheSameFrameAsHeadless)
{
    EXPECT_EQ(_window->Kind(), RendererKind::Sdl);
    auto headless = Headless();
    ASSERT_TRUE(headless);
    auto fromWindow = Frame(*_window, "window.png", DrawScene);
    auto fromHeadless = Frame(*headless, "headless.png", DrawScene);
    ASSERT_TRUE(fromWindow->Loaded());
    // The sizes must agree before the loop, because reading a pixel does not check its position.
    ASSERT_EQ(fromWindow->Width(), fromHeadless->Width());
    ASSERT_EQ(fromWindow->Height(), fromHeadless->Height());

    int different = 0;
    for (int y = 0; y < fromWindow->Height(); ++y) {
        for (int x = 0; x < fromWindow->Width(); ++x) {
            // Blends may round differently in the two backends, so a pixel counts as different
            // only beyond Near's tolerance.
            different += Near(fromWindow->At(x, y), fromHeadless->At(x, y)) ? 0 : 1;
        }
    }
    // One count gives one failure; a check inside the loop could print 200 * 150 = 30000 of them.
    EXPECT_EQ(different, 0);
}

// The headless frame paints opaque fills itself and the window hands every
// fill to SDL in one batch: the pixels must not tell them apart.
TEST_F(WindowRendererTest, FillsDrawTheSamePixelsAsHeadless)
{
    auto headless = Headless();
    ASSERT_TRUE(headless);
    // The corners of the polygons lie one after another without separators. Their order here must
    // match the counts in the table below.
    const Vector2 points[] = {
        // An opaque diamond, a translucent one over it, a rectangle (which SDL
        // fills its own way), a diamond cut by the edge and one wholly off it.
        {60, 20}, {100, 40}, {60, 60}, {20, 40},
        {70, 30}, {110, 50}, {70, 70}, {30, 50},
        {120, 20}, {180, 20}, {180, 60}, {120, 60},
        {190, 100}, {230, 120}, {190, 140}, {150, 120},
        {300, 20}, {340, 40}, {300, 60}, {260, 40},
        // A translucent triangle over the rectangle, then an opaque one.
        {130, 30}, {170, 35}, {150, 70},
        {10, 80}, {90, 95}, {40, 145},
    };
    // The counts add up to 5 * 4 + 2 * 3 = 26, the number of points above. The order matters too,
    // since a translucent fill mixes with what is already there.
    const Renderer::PolygonFill polygons[] = {{4, Red}, {4, Color::FromBytes(0, 0, 255, 128)}, {4, Green},
        {4, Magenta}, {4, Red}, {3, Color::FromBytes(255, 255, 255, 90)}, {3, SpriteRight}};
    auto draw = [&](Renderer& renderer) { renderer.FillPolygons(points, polygons); };
    auto fromWindow = Frame(*_window, "window_fills.png", draw);
    auto fromHeadless = Frame(*headless, "headless_fills.png", draw);
    ASSERT_TRUE(fromWindow->Loaded());
    ASSERT_TRUE(fromHeadless->Loaded());

    int different = 0;
    for (int y = 0; y < fromWindow->Height(); ++y) {
        for (int x = 0; x < fromWindow->Width(); ++x) {
            // Exact equality here, without the tolerance of the scene test.
            different += fromWindow->At(x, y) == fromHeadless->At(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(different, 0);
    // Guards against two equally empty frames. (60, 25) lies in the red diamond above the blue
    // one, which starts at y = 30, and (40, 130) lies in the last triangle.
    EXPECT_EQ(fromHeadless->At(60, 25), Red);
    EXPECT_EQ(fromHeadless->At(40, 130), SpriteRight);
}

TEST_F(WindowRendererTest, PlatformEventsBecomeInputEvents)
{
    // Opening the window can queue events of its own, which would shift the indexes below.
    while (_window->PollEvent()) {
    }
    // Taken before the resize event is handed over, since the finger's position is given as a
    // share of the window. At 200 by 150 it lands on (100, 37.5).
    const auto size = _window->Size();

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 20;
    SDL_Event touchMouse = press;
    // Marks the press as one that SDL made up from a touch. Passing it on beside the finger event
    // would turn one touch into two.
    touchMouse.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    // A flipped wheel reports its turn with the opposite sign, so 2 must come out as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.mouseX = 7;
    wheel.wheel.mouseY = 8;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5F;
    finger.tfinger.y = 0.25F;
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event held = escape;
    // A key held down repeats its press, and going back again for each repeat would leave several
    // screens at once.
    held.key.repeat = 1;
    SDL_Event phoneBack{};
    phoneBack.type = SDL_KEYUP;
    // The phone's back key is sent as a release, to show that the back mark is set for both
    // directions of a key.
    phoneBack.key.keysym.sym = SDLK_AC_BACK;
    SDL_Event letter{};
    letter.type = SDL_KEYDOWN;
    letter.key.keysym.sym = SDLK_a;
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 320;
    resize.window.data2 = 240;
    SDL_Event quit{};
    quit.type = SDL_QUIT;

    // The order here fixes the indexes checked below: ten events go in and two are dropped. SDL
    // copies each one, and 1 means that it was queued.
    for (auto* event : {&press, &touchMouse, &wheel, &finger, &escape, &held, &phoneBack, &letter, &resize, &quit}) {
        ASSERT_EQ(SDL_PushEvent(event), 1) << SDL_GetError();
    }

    std::vector<InputEvent> events;
    // The loop stops at the first empty answer, so polling has to step over a dropped event and
    // return the next one. The dropped touch echo is second in the queue and would otherwise end
    // the loop after one event.
    while (auto event = _window->PollEvent()) {
        events.push_back(*event);
    }
    ASSERT_EQ(events.size(), 8U) << "the touch's mouse echo and the key repeat are dropped";
    EXPECT_EQ(events[0].Type, InputEventType::MouseDown);
    EXPECT_EQ(events[0].Button, 1);
    EXPECT_EQ(events[0].Position, Vector2(10, 20));
    EXPECT_EQ(events[1].Type, InputEventType::MouseWheel);
    EXPECT_EQ(events[1].Delta, Vector2(0, -2));
    EXPECT_EQ(events[1].Position, Vector2(7, 8));
    EXPECT_EQ(events[2].Type, InputEventType::TouchDown);
    EXPECT_EQ(events[2].FingerId, 3);
    EXPECT_EQ(events[2].Position, Vector2(size.x / 2, size.y / 4));
    EXPECT_EQ(events[3].Type, InputEventType::KeyDown);
    EXPECT_TRUE(events[3].IsBack);
    EXPECT_EQ(events[4].Type, InputEventType::KeyUp);
    EXPECT_TRUE(events[4].IsBack);
    EXPECT_EQ(events[5].KeyCode, SDLK_a);
    EXPECT_FALSE(events[5].IsBack);
    EXPECT_EQ(events[6].Type, InputEventType::WindowResized);
    EXPECT_EQ(events[6].WindowSize, Vector2(320, 240));
    EXPECT_EQ(events[7].Type, InputEventType::Quit);
}

TEST_F(WindowRendererTest, FramesFollowAResizedWindow)
{
    SDL_Window* window = nullptr;
    // The renderer's interface is not used to reach the window, so it is looked up by id. SDL
    // counts ids up from 1, and earlier tests in the same process may have used up the first ones.
    for (Uint32 id = 1; id < 100 && !window; ++id) {
        window = SDL_GetWindowFromID(id);
    }
    ASSERT_TRUE(window);
    SDL_SetWindowSize(window, 120, 90);
    bool resized = false;
    // The renderer learns of the new size through its events, so the queue is emptied before the
    // size is checked.
    while (auto event = _window->PollEvent()) {
        resized = resized || event->Type == InputEventType::WindowResized;
    }
    ASSERT_TRUE(resized);
    EXPECT_EQ(_window->Size(), Vector2(120, 90));
    EXPECT_EQ(engine::Screen::Width(), 120);
    EXPECT_EQ(engine::Screen::Height(), 90);

    // The rectangle fills the bottom right corner of the new size, x = 100 to 119 and y = 70 to
    // 89.
    auto image = Frame(*_window, "resized.png", [](Renderer& r) { r.DrawRect(Rect{100, 70, 20, 20}, Red, true); });
    ASSERT_EQ(image->Width(), 120);
    ASSERT_EQ(image->Height(), 90);
    // A frame of 200 by 150 squeezed into 120 by 90 would shrink by 0.6 and put the rectangle at x
    // = 60 to 72 and y = 42 to 54, leaving this point in the background.
    EXPECT_EQ(image->At(110, 80), Red) << "the frame is not stretched from the old size";
    EXPECT_EQ(image->At(90, 60), Background);
}

} // namespace
