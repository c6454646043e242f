#include "engine/render/SurfaceFill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace engine {

namespace {

// Corners beyond this many pixels off the origin are left to SDL.
constexpr float Reach = 4096;
// Runs of up to this many pixels are stored one by one.
constexpr std::size_t ShortRun = 48;

// A corner in SDL's fixed point: whole pixels (cut towards zero), doubled, so
// a pixel's centre has odd coordinates.
struct Fixed {
    std::int64_t x;
    std::int64_t y;
};

Fixed ToFixed(Vector2 corner)
{
    return {static_cast<std::int64_t>(static_cast<int>(corner.x)) * 2, static_cast<std::int64_t>(static_cast<int>(corner.y)) * 2};
}

std::int64_t Cross(Fixed a, Fixed b, std::int64_t x, std::int64_t y)
{
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Whether the edge from a to b is a top or a left edge, whose centres count.
bool IsTopLeft(Fixed a, Fixed b, bool clockwise)
{
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t by)
{
    const std::int64_t quotient = value / by;
    return quotient * by != value && (value < 0) != (by < 0) ? quotient - 1 : quotient;
}

// One edge's limit on a row's run: value + step * x >= 0 holds from x =
// -Quotient on for a rising edge, up to x = Quotient for a falling one, where
// Quotient is value / |step| rounded down. It is carried from row to row by
// adding, not dividing.
class EdgeLimit {
public:
    EdgeLimit(std::int64_t value, std::int64_t step, std::int64_t rowStep)
        : _step(step)
        , _value(value)
        , _rowStep(rowStep)
        , _divisor(step != 0 ? std::abs(step) : 1)
        , _quotient(FloorDivide(value, _divisor))
        , _remainder(value - _quotient * _divisor)
        , _rowQuotient(FloorDivide(rowStep, _divisor))
        , _rowRemainder(rowStep - _rowQuotient * _divisor)
    {
    }

    void Clip(std::int64_t& first, std::int64_t& end) const
    {
        if (_step > 0) {
            first = std::max(first, -_quotient);
        } else if (_step < 0) {
            end = std::min(end, _quotient + 1);
        } else if (_value < 0) {
            end = first;
        }
    }

    void NextRow()
    {
        _value += _rowStep;
        _quotient += _rowQuotient;
        _remainder += _rowRemainder;
        if (_remainder >= _divisor) {
            _remainder -= _divisor;
            ++_quotient;
        }
    }

private:
    std::int64_t _step;
    std::int64_t _value;
    std::int64_t _rowStep;
    std::int64_t _divisor;
    std::int64_t _quotient;
    std::int64_t _remainder;
    std::int64_t _rowQuotient;
    std::int64_t _rowRemainder;
};

// A row's run of one pixel value. A short run, as most rows of a tile are, is
// stored in place: the call would cost more than its stores. Where a wide character is a
// 32-bit unit, the C library's wide fill writes a long run many pixels a store.
void PaintRun(Uint32* first, std::size_t count, Uint32 pixel)
{
    if (count <= ShortRun) {
        for (std::size_t index = 0; index < count; ++index) {
            first[index] = pixel;
        }
        return;
    }
    if constexpr (sizeof(wchar_t) == sizeof(Uint32)) {
        std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel), count);
    } else {
        std::fill_n(first, count, pixel);
    }
}

void FillTriangle(SDL_Surface& surface, Fixed d0, Fixed d1, Fixed d2, Uint32 pixel)
{
    const std::int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) {
        return;
    }
    const std::int64_t minX = std::min({d0.x, d1.x, d2.x});
    const std::int64_t minY = std::min({d0.y, d1.y, d2.y});
    const std::int64_t boxX = minX >> 1;
    const std::int64_t boxY = minY >> 1;
    const std::int64_t boxWidth = (std::max({d0.x, d1.x, d2.x}) - minX) >> 1;
    const std::int64_t boxHeight = (std::max({d0.y, d1.y, d2.y}) - minY) >> 1;
    if (boxWidth <= 0 || boxHeight <= 0) {
        return;
    }
    const SDL_Rect& clip = surface.clip_rect;
    const std::int64_t left = std::max<std::int64_t>({boxX, clip.x, 0});
    const std::int64_t right = std::min<std::int64_t>({boxX + boxWidth, clip.x + clip.w, surface.w});
    const std::int64_t top = std::max<std::int64_t>({boxY, clip.y, 0});
    const std::int64_t bottom = std::min<std::int64_t>({boxY + boxHeight, clip.y + clip.h, surface.h});
    if (right <= left || bottom <= top) {
        return;
    }
    const bool clockwise = area > 0;
    const std::int64_t sign = clockwise ? 1 : -1;
    const std::int64_t x = 2 * left + 1;
    const std::int64_t y = 2 * top + 1;
    auto limit = [&](Fixed a, Fixed b) {
        const std::int64_t bias = IsTopLeft(a, b, clockwise) ? 0 : -1;
        return EdgeLimit(sign * Cross(a, b, x, y) + bias, sign * 2 * (a.y - b.y), sign * 2 * (b.x - a.x));
    };
    // Three named edges rather than an array, and short runs stored in place:
    // the compiler then keeps what changes from row to row in registers
    // instead of storing it and loading it again each row.
    EdgeLimit across = limit(d1, d2);
    EdgeLimit back = limit(d2, d0);
    EdgeLimit out = limit(d0, d1);
    auto* row = static_cast<Uint8*>(surface.pixels) + top * surface.pitch;
    for (std::int64_t line = top; line < bottom; ++line, row += surface.pitch) {
        std::int64_t first = 0;
        std::int64_t end = right - left;
        across.Clip(first, end);
        back.Clip(first, end);
        out.Clip(first, end);
        if (first < end) {
            PaintRun(reinterpret_cast<Uint32*>(row) + left + first, static_cast<std::size_t>(end - first), pixel);
        }
        across.NextRow();
        back.NextRow();
        out.NextRow();
    }
}

// SDL's test of two triangles in a row that share two corners: whether they
// form an upright rectangle, which it fills as one.
bool FormRectangle(std::span<const Vector2> corners, int previous[3], int current[3])
{
    const int shared = static_cast<int>(std::count_if(previous, previous + 3, [&](int corner) {
        return std::find(current, current + 3, corner) != current + 3;
    }));
    if (shared != 2) {
        return false;
    }
    const Vector2 p0 = corners[current[0]];
    const Vector2 p1 = corners[current[1]];
    const Vector2 p2 = corners[current[2]];
    const int topLeft = p0.x <= p1.x && p0.y <= p1.y ? (p0.x <= p2.x && p0.y <= p2.y ? current[0] : current[2])
                                                     : (p1.x <= p2.x && p1.y <= p2.y ? current[1] : current[2]);
    const int bottomRight = p0.x >= p1.x && p0.y >= p1.y ? (p0.x >= p2.x && p0.y >= p2.y ? current[0] : current[2])
                                                         : (p1.x >= p2.x && p1.y >= p2.y ? current[1] : current[2]);
    auto other = [&](const int* triangle) {
        const int* found = std::find_if(triangle, triangle + 2, [&](int corner) { return corner != topLeft && corner != bottomRight; });
        return *found;
    };
    const Vector2 a = corners[topLeft];
    const Vector2 b = corners[bottomRight];
    auto cornerOfBox = [&](Vector2 c) { return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x); };
    return cornerOfBox(corners[other(current)]) && cornerOfBox(corners[other(previous)]);
}

// SDL's product of two bytes, cut as its blending cuts it.
constexpr unsigned Multiply(unsigned a, unsigned b)
{
    return a * b / 255;
}

// Two bytes a 16-bit lane apart, each times `keep` and divided by 255 as
// Multiply divides (x / 255 == (x + 1 + (x >> 8)) >> 8 for every product of
// two bytes), two channels in one step.
constexpr Uint32 MultiplyPair(Uint32 pair, unsigned keep)
{
    const Uint32 product = pair * keep;
    return ((product + 0x00010001u + ((product >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// One row of a blend: `colour` is premultiplied ARGB, `keep` what is left of what lies below.
void BlendRun(Uint32* row, int count, Uint32 colour, unsigned keep)
{
    for (int index = 0; index < count; ++index) {
        const Uint32 below = row[index];
        row[index] = (MultiplyPair(below & 0x00ff00ffu, keep) | (MultiplyPair((below >> 8) & 0x00ff00ffu, keep) << 8)) + colour;
    }
}

} // namespace

void SurfaceFill::Blend(SDL_Surface& surface, SDL_FRect rect, SDL_Color color)
{
    const SDL_Rect whole{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
        std::max(static_cast<int>(rect.h), 1)};
    SDL_Rect area;
    if (!SDL_IntersectRect(&whole, &surface.clip_rect, &area)) {
        return;
    }
    const unsigned keep = 255u - color.a;
    const Uint32 colour = (Uint32{color.a} << 24) | (Multiply(color.r, color.a) << 16) | (Multiply(color.g, color.a) << 8)
        | Multiply(color.b, color.a);
    auto* row = static_cast<Uint8*>(surface.pixels) + area.y * surface.pitch + area.x * 4;
    for (int line = 0; line < area.h; ++line, row += surface.pitch) {
        if (keep == 0) {
            PaintRun(reinterpret_cast<Uint32*>(row), static_cast<std::size_t>(area.w), colour);
        } else {
            BlendRun(reinterpret_cast<Uint32*>(row), area.w, colour, keep);
        }
    }
}

bool SurfaceFill::Handles(std::span<const Vector2> corners)
{
    const bool near = std::all_of(corners.begin(), corners.end(),
        [](Vector2 corner) { return std::abs(corner.x) < Reach && std::abs(corner.y) < Reach; });
    if (!near || corners.size() < 3) {
        return false;
    }
    for (int corner = 2; corner + 1 < static_cast<int>(corners.size()); ++corner) {
        int previous[3] = {0, corner - 1, corner};
        int current[3] = {0, corner, corner + 1};
        if (FormRectangle(corners, previous, current)) {
            return false;
        }
    }
    return true;
}

void SurfaceFill::Fill(SDL_Surface& surface, std::span<const Vector2> corners, SDL_Color color)
{
    const Uint32 pixel = SDL_MapRGBA(surface.format, color.r, color.g, color.b, color.a);
    const Fixed first = ToFixed(corners[0]);
    for (std::size_t corner = 1; corner + 1 < corners.size(); ++corner) {
        FillTriangle(surface, first, ToFixed(corners[corner]), ToFixed(corners[corner + 1]), pixel);
    }
}

} // namespace engine
