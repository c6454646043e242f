#pragma once
// Point queries over the 2D colliders of the live scenes, and the contact test
// of two colliders. The colliders are looked up in a grid of their world
// bounds, so a point query costs about the colliders near the point, not all of them.

#include "engine/core/Vector.h"

#include <vector>

namespace engine {

class Collider2D;

class Physics2D {
public:
    // Every enabled collider on an active object that contains the point, in
    // draw order, back to front (see DrawOrder): a collider sorts with the
    // sprite renderer on its object, or in the default layer at order 0 without one.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // The same into a list the caller keeps, so a query each frame allocates nothing.
    static void OverlapPointAll(Vector2 point, std::vector<Collider2D*>& colliders);
    // A ray cast straight along the depth axis from the origin, distance long
    // towards larger depths (towards smaller ones for a negative distance): the
    // colliders over the origin's point whose objects' depths lie on it, ends
    // included, nearest to the origin first.
    static std::vector<Collider2D*> GetRayIntersectionAll(Vector3 origin, float distance);

    // Whether two boxes, a circle and a box or two circles touch (edges
    // included), as their objects stand now: a box resized a moment ago is
    // tested at its new size. A collider that is not active and enabled, or a
    // pair with another shape, touches nothing. Under a non-uniform scale a
    // circle is tested with its largest radius.
    static bool Overlaps(const Collider2D& first, const Collider2D& second);
};

} // namespace engine
