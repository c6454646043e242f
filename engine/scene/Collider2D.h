#pragma once
// Base of the 2D shapes that make objects pickable. A shape is described in its
// object's local space, moved by the offset, and follows the object's
// position, rotation and scale. While enabled it is filed in the point queries'
// index; a shape change must go through MarkShapeChanged.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    // Whether the world point lies inside the shape (edges included); activity is not considered.
    bool OverlapPoint(Vector2 worldPoint) const;
    // The smallest world rectangle around the shape.
    Rect Bounds() const;

protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void MarkShapeChanged();

    // Relative to the offset, in the object's local space.
    virtual bool ContainsLocal(Vector2 point) const = 0;
    virtual Rect LocalBounds() const = 0;

private:
    friend class ColliderIndex;

    Vector2 _offset;
    // Place in the point queries' index, or -1 while not filed.
    int _indexSlot = -1;
};

} // namespace engine
