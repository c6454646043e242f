/*
 * Paints the same random shapes into two equal surfaces, one through SDL's software renderer and
 * one through the engine's direct pixel writer, and requires identical pixels after each shape.
 * Polygons the writer declines are drawn by SDL on both sides, which keeps the surfaces
 * comparable. Translucent rectangles are compared the same way over a noisy background. The
 * comparison reads pixel memory directly, so queued SDL drawing has to be flushed first.
 */
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SurfaceFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using Corners = std::vector<Vector2>;

constexpr int Width = 160;
constexpr int Height = 100;

// Owns a surface and the software renderer drawing into it. Copying is deleted because two owners
// would free both twice.
struct Surface {
    Surface()
        : Pixels(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888))
        , Sdl(SDL_CreateSoftwareRenderer(Pixels))
    {
        SDL_SetRenderDrawBlendMode(Sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(Sdl, 0, 0, 0, 255);
        SDL_RenderClear(Sdl);
        // SDL may queue the clear; presenting carries it out now, so it cannot later wipe pixels
        // written straight into the surface.
        SDL_RenderPresent(Sdl);
    }
    ~Surface()
    {
        SDL_DestroyRenderer(Sdl);
        SDL_FreeSurface(Pixels);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // As the canvas hands a polygon to SDL: a fan from the first corner.
    void DrawWithSdl(const Corners& corners, SDL_Color color)
    {
        std::vector<SDL_Vertex> vertices;
        for (const Vector2 corner : corners) {
            vertices.push_back({{corner.x, corner.y}, color, {0, 0}});
        }
        std::vector<int> indices;
        // Four corners give the triangles 0 1 2 and 0 2 3; fewer than three corners give no
        // indices.
        for (int corner = 1; corner + 1 < static_cast<int>(corners.size()); ++corner) {
            indices.insert(indices.end(), {0, corner, corner + 1});
        }
        SDL_RenderGeometry(Sdl, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
            static_cast<int>(indices.size()));
        SDL_RenderFlush(Sdl);
    }

    Uint32 At(int x, int y) const
    {
        // The pitch counts bytes and a pixel takes four: with a pitch of 640, pixel (3, 2) is at
        // index 2 * 640 / 4 + 3 = 323. Nothing checks the range of x and y.
        return static_cast<const Uint32*>(Pixels->pixels)[y * Pixels->pitch / 4 + x];
    }

    // Declared before Sdl, because members are initialised in this order and the renderer is made
    // from the surface.
    SDL_Surface* Pixels;
    SDL_Renderer* Sdl;
};

struct ShapeCase {
    const char* Name;
    // A polygon around the centre, of about that size.
    std::function<Corners(std::mt19937& random, Vector2 centre, float size)> Make;
    float Size;
    // Whether every polygon of the kind is left to SDL.
    bool LeftToSdl;
};

float Uniform(std::mt19937& random, float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(random);
}

Corners Triangle(std::mt19937& random, Vector2 centre, float size)
{
    Corners corners;
    for (int corner = 0; corner < 3; ++corner) {
        // Each corner is placed on its own, so slivers and both windings can occur.
        corners.push_back(centre + Vector2{Uniform(random, -size, size), Uniform(random, -size, size)});
    }
    return corners;
}

Corners Diamond(std::mt19937& random, Vector2 centre, float size)
{
    const float half = size * Uniform(random, 0.5f, 1.0f);
    return {centre + Vector2{0, -half / 2}, centre + Vector2{half, 0}, centre + Vector2{0, half / 2}, centre + Vector2{-half, 0}};
}

Corners Ellipse(std::mt19937& random, Vector2 centre, float size)
{
    Corners corners;
    const float squash = Uniform(random, 0.3f, 1.0f);
    for (int index = 0; index < 16; ++index) {
        // Sixteen steps of 22.5 degrees; index 4 is a quarter turn, size * squash from the centre
        // along y.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / 16;
        corners.push_back(centre + Vector2{size * std::cos(angle), size * squash * std::sin(angle)});
    }
    return corners;
}

Corners Upright(std::mt19937& random, Vector2 centre, float size)
{
    // Whole coordinates put the edges on pixel borders. The given centre becomes the low corner,
    // not the middle.
    const Vector2 low{std::floor(centre.x), std::floor(centre.y)};
    const Vector2 high = low + Vector2{std::round(Uniform(random, 2, size)), std::round(Uniform(random, 2, size))};
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

class SurfaceFillTest : public ::testing::TestWithParam<ShapeCase> {};

// Polygons of each kind, many of them over the surface's edges, painted into
// one surface by SDL and into another here wherever Handles takes them.
TEST_P(SurfaceFillTest, PaintsThePixelsSdlPaints)
{
    const ShapeCase& shape = GetParam();
    render_test::UseDummyDevices();
    Surface bySdl;
    Surface here;
    // The seed is fixed, so with the same standard library the polygon number in a failure message
    // leads back to the same polygon.
    std::mt19937 random(20261231);
    int handled = 0;
    // Checked after each polygon, so that one drawn over cannot hide a fault.
    auto moved = [&] {
        int count = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                count += bySdl.At(x, y) != here.At(x, y) ? 1 : 0;
            }
        }
        return count;
    };
    for (int polygon = 0; polygon < 300; ++polygon) {
        const Vector2 centre{Uniform(random, -20, Width + 20), Uniform(random, -20, Height + 20)};
        const Corners corners = shape.Make(random, centre, shape.Size);
        const SDL_Color color{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()), 255};
        bySdl.DrawWithSdl(corners, color);
        if (engine::SurfaceFill::Handles(corners)) {
            engine::SurfaceFill::Fill(*here.Pixels, corners, color);
            ++handled;
        } else {
            here.DrawWithSdl(corners, color);
        }
        // Stops at the first difference, since a wrong pixel would stay and be counted again after
        // later polygons.
        ASSERT_EQ(moved(), 0) << "after polygon " << polygon;
    }
    // Guards against an empty comparison: if Handles declined everything, SDL would only be
    // compared with itself. Kinds marked false need at least one polygon filled here, kinds marked
    // true need none.
    EXPECT_EQ(handled == 0, shape.LeftToSdl);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SurfaceFillTest,
    ::testing::Values(ShapeCase{"TinyTriangles", Triangle, 3, false}, ShapeCase{"Triangles", Triangle, 30, false},
        ShapeCase{"WideTriangles", Triangle, 200, false}, ShapeCase{"Diamonds", Diamond, 40, false},
        ShapeCase{"Ellipses", Ellipse, 25, false}, ShapeCase{"UprightRectangles", Upright, 30, true}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.Name); });

// One far corner is enough to decline a polygon. The reach ends somewhere between 4000 and 5000,
// and two corners are declined because they enclose no area.
TEST(SurfaceFillReachTest, CornersFarOffTheSurfaceAreLeftToSdl)
{
    EXPECT_FALSE(engine::SurfaceFill::Handles(Corners{{0, 0}, {5000, 10}, {10, 20}}));
    EXPECT_FALSE(engine::SurfaceFill::Handles(Corners{{0, 0}, {10, 10}}));
    EXPECT_TRUE(engine::SurfaceFill::Handles(Corners{{0, 0}, {4000, 10}, {10, 20}}));
}

} // namespace

namespace {

// Rectangles of every alpha, opaque too, at fractional places, thin, wide and
// over the surface's edges, over a background of varied colours and alphas:
// blended here as SDL_RenderFillRectF blends them, checked after each.
TEST(SurfaceBlendTest, BlendsThePixelsSdlBlends)
{
    render_test::UseDummyDevices();
    Surface bySdl;
    Surface here;
    std::mt19937 random(20270103);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Uint32 pixel = static_cast<Uint32>(random());
            static_cast<Uint32*>(bySdl.Pixels->pixels)[y * bySdl.Pixels->pitch / 4 + x] = pixel;
            static_cast<Uint32*>(here.Pixels->pixels)[y * here.Pixels->pitch / 4 + x] = pixel;
        }
    }
    SDL_SetRenderDrawBlendMode(bySdl.Sdl, SDL_BLENDMODE_BLEND);
    int differing = 0;
    // EXPECT_EQ does not leave the test, so the loop condition ends it after the first rectangle
    // that differs.
    for (int rect = 0; rect < 400 && differing == 0; ++rect) {
        const SDL_FRect area{Uniform(random, -30, Width), Uniform(random, -30, Height), Uniform(random, 0, 80),
            Uniform(random, 0, 60)};
        // Alpha follows the counter: rectangles 0 to 255 cover each value once, and the remaining
        // 144 repeat 0 to 143.
        const SDL_Color color{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
            static_cast<Uint8>(rect % 256)};
        SDL_SetRenderDrawColor(bySdl.Sdl, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(bySdl.Sdl, &area);
        SDL_RenderFlush(bySdl.Sdl);
        engine::SurfaceFill::Blend(*here.Pixels, area, color);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                differing += bySdl.At(x, y) != here.At(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "after rectangle " << rect << " alpha " << int(color.a);
    }
}

} // namespace
