/*
 * Provides component-wise float arithmetic in two and three dimensions, and a rectangle that hands
 * out its corners, size and centre as Vector2. The binary operators return new values; += and -=
 * change the left operand and return it for chaining. Magnitude and Distance go through std::sqrt
 * and are not constexpr, unlike the other operations.
 */
#pragma once
// Small value types of positions, sizes and rectangles in float space.

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { x += other.x; y += other.y; return *this; }
    constexpr Vector2& operator-=(Vector2 other) { x -= other.x; y -= other.y; return *this; }
    // Compares components exactly, with no tolerance, so values reached by different roundings can
    // differ; a vector holding NaN is unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    // Saves the root when lengths are only compared: (3, 4) gives 25, to be set against the square
    // of the limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // `t` is not clamped, so values outside 0 to 1 extrapolate: from (0, 0) to (10, 0), 1.5 gives
    // (15, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Multiplies component by component and yields a vector, not a dot product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so a Vector2 does not turn into a Vector3 unnoticed; z keeps its initial 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { x += other.x; y += other.y; z += other.z; return *this; }
    constexpr Vector3& operator-=(Vector3 other) { x -= other.x; y -= other.y; z -= other.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    // Drops z, which makes it the exact way back from the Vector2 constructor.
    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // At `t` 1 the result may miss `b` by a rounding error, since it is computed from `a` and the
    // difference.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// An axis-aligned rectangle: its corner of smallest coordinates (lower-left in
// world space, top-left on screen, where y grows downwards) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // The far edges are derived, so changing x or y moves the whole rectangle and keeps its size.
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 point) const
    {
        // Near edges count as inside and far edges do not: with x 0 and width 10, 0 is in and 10
        // is out. Rectangles that share an edge therefore never both claim a point on it, and one
        // of zero or negative size contains nothing.
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
