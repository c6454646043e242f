#pragma once
// Fills convex polygons of one opaque colour straight into a 32-bit surface,
// pixel for pixel as SDL's software renderer fills them through
// SDL_RenderGeometry: corners cut to whole pixels, a fan of triangles from the
// first corner, and every pixel whose centre lies inside a triangle painted
// (a centre on a top or left edge counts, on the others not). It paints a
// row's run at a time where SDL tests each pixel of a triangle's box, which is
// most of a headless frame's time. Blends rectangles of a translucent colour
// the same way, pixel for pixel as SDL_RenderFillRect blends them.

#include "engine/core/Vector.h"

#include <SDL.h>

#include <span>

namespace engine {

class SurfaceFill {
public:
    SurfaceFill() = delete;

    // False for what SDL draws its own way, left to it: a pair of triangles
    // that forms an upright rectangle (SDL fills a rectangle there), and
    // corners so far off the surface that SDL's arithmetic overflows.
    static bool Handles(std::span<const Vector2> corners);
    // Fills a polygon Handles accepts; the surface is 32 bits a pixel.
    static void Fill(SDL_Surface& surface, std::span<const Vector2> corners, SDL_Color color);
    // Blends the colour over a rectangle as SDL's software renderer does with
    // its blend mode (an opaque colour covers it): corners and size cut to
    // whole pixels (the size at least one), clipped to the surface. The
    // surface is 32-bit ARGB.
    static void Blend(SDL_Surface& surface, SDL_FRect rect, SDL_Color color);
};

} // namespace engine
