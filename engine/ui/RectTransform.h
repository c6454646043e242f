#pragma once
// The transform of UI elements: a rectangle placed relative to its parent's
// rectangle by anchors (fractions of the parent's rectangle), a pivot (the
// fraction of its own rectangle that sits at its position), an anchored position
// (the pivot's offset from the anchor point) and a size delta (the size beyond
// the anchors' span). The anchored position is kept when the parent's rectangle
// changes, when the anchors or the pivot change and when the element moves to
// another parent without keeping its world position, so children follow their
// anchors as the parent is resized.

#include "engine/core/Vector.h"
#include "engine/scene/Transform.h"

#include <array>
#include <optional>

namespace engine {

class Camera;
class GameObject;

class RectTransform : public Transform {
public:
    // The object's rect transform; a plain transform is replaced by one first.
    static RectTransform& Ensure(GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Sets the size on one axis (0 = x, 1 = y) whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in its own space: the pivot is at (0, 0).
    engine::Rect LocalRect() const;
    Vector2 Size() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

    // The screen point in this rectangle's space; a null camera reads screen
    // pixels as world units (screen-space overlay canvases).
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

protected:
    void OnTransformParentChanged() override;

private:
    Vector2 ParentSize() const;
    // Where the anchored position is measured from, in the parent's space.
    Vector2 AnchorReference() const;
    Vector2 PlacedReference() const;
    // Takes the references of the children whose anchored positions depend on
    // this rectangle, before it changes.
    void SettleChildren() const;
    // Moves the element so that its anchored position stays the same against
    // the current anchor reference.
    void Reanchor();
    // The rectangle's size may have changed: children follow, layouts are told.
    void OnRectChanged();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    // The anchor reference the local position was last placed against; taken
    // on first use, since a new rect transform keeps the local position it got.
    mutable std::optional<Vector2> _placedReference;
};

} // namespace engine
