/*
 * Works out a UI rectangle's size and place from its parent's rectangle, and moves the elements
 * below when either changes. Only the local position is stored; the anchored position is that
 * position minus the placed reference, the anchor point it was last placed against. A setter that
 * changes the rectangle therefore runs in a fixed order: settle the old references, change the
 * field, then re-anchor against the new ones. The change travels down through OnRectChanged, which
 * also marks the layout for rebuilding.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

#include <cmath>

namespace engine {

namespace {

RectTransform* ParentRect(const Transform& transform)
{
    // Null for a root and also below a plain transform; the size then counts as zero and the
    // anchor reference as the origin.
    return dynamic_cast<RectTransform*>(transform.Parent());
}

bool Stretches(const RectTransform& rect)
{
    return rect.AnchorMin().x != rect.AnchorMax().x || rect.AnchorMin().y != rect.AnchorMax().y;
}

} // namespace

RectTransform& RectTransform::Ensure(GameObject& object)
{
    if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) {
        return *rect;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax)
{
    if (anchorMin == _anchorMin && anchorMax == _anchorMax) {
        return;
    }
    // Both calls must come before the fields change. A reference first taken afterwards would
    // already hold the new anchors, and Reanchor would then find nothing to correct.
    PlacedReference();
    SettleChildren();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    Reanchor();
    OnRectChanged();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    if (pivot == _pivot) {
        return;
    }
    PlacedReference();
    SettleChildren();
    _pivot = pivot;
    Reanchor();
    OnRectChanged();
}

Vector2 RectTransform::AnchoredPosition() const
{
    return LocalPosition().XY() - PlacedReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Vector2 placed = PlacedReference() + position;
    SetLocalPosition({placed.x, placed.y, LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    if (sizeDelta == _sizeDelta) {
        return;
    }
    SettleChildren();
    _sizeDelta = sizeDelta;
    OnRectChanged();
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    Vector2 change = offset - OffsetMin();
    // Moves the low corner and leaves the high one in place. With pivot 0.5, size delta 100 and
    // anchored position 0, setting -50 to -30 is a change of 20: the position becomes 10 and the
    // size delta 80, so the high offset stays 50.
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, Vector2{1, 1} - _pivot));
    SetSizeDelta(_sizeDelta - change);
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    Vector2 change = offset - OffsetMax();
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, _pivot));
    SetSizeDelta(_sizeDelta + change);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    Vector2 sizeDelta = _sizeDelta;
    Vector2 span = _anchorMax - _anchorMin;
    float parentSize = axis == 0 ? ParentSize().x : ParentSize().y;
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size - parentSize * (axis == 0 ? span.x : span.y);
    SetSizeDelta(sizeDelta);
}

Rect RectTransform::LocalRect() const
{
    Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::Size() const
{
    return Vector2::Scale(ParentSize(), _anchorMax - _anchorMin) + _sizeDelta;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    Rect rect = LocalRect();
    return {TransformPoint({rect.x, rect.y}), TransformPoint({rect.x, rect.YMax()}),
        TransformPoint({rect.XMax(), rect.YMax()}), TransformPoint({rect.XMax(), rect.y})};
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera) const
{
    Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(Vector3(screenPoint)) : Vector3(screenPoint);
    return InverseTransformPoint(world).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const
{
    Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(Vector3(screenPoint)) : Vector3(screenPoint);
    Vector2 local = InverseTransformPoint(world).XY();
    // A collapsed rectangle (a zero scale, as an empty fill bar has) has no
    // inverse: every point would land on its origin, so it covers none but that.
    Vector3 back = TransformPoint(Vector3(local));
    // Grows with the coordinates, as float rounding does: at (1000, 500) about 1.5 units are
    // allowed.
    const float tolerance = 1e-3f * (1.0f + std::fabs(world.x) + std::fabs(world.y));
    if (std::fabs(back.x - world.x) > tolerance || std::fabs(back.y - world.y) > tolerance) {
        return false;
    }
    return LocalRect().Contains(local);
}

void RectTransform::OnTransformParentChanged()
{
    Reanchor();
    OnRectChanged();
}

Vector2 RectTransform::ParentSize() const
{
    const RectTransform* parent = ParentRect(*this);
    return parent != nullptr ? parent->Size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = ParentRect(*this);
    if (parent == nullptr) {
        return {};
    }
    Rect parentRect = parent->LocalRect();
    // The pivot picks the point between the two anchors. Anchors 0.5 to 1 with pivot 0.5 give
    // 0.75, which in a parent spanning -200 to 200 lies at 100.
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
}

Vector2 RectTransform::PlacedReference() const
{
    if (!_placedReference) {
        _placedReference = AnchorReference();
    }
    return *_placedReference;
}

void RectTransform::SettleChildren() const
{
    for (GameObject* child : GetGameObject().Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform())) {
            rect->PlacedReference();
            // Only a stretching child changes size with this rectangle, so the references further
            // down depend on it only through such children.
            if (Stretches(*rect)) {
                rect->SettleChildren();
            }
        }
    }
}

void RectTransform::Reanchor()
{
    // Must be read while the old reference still holds. With local x 10 and a reference going from
    // 0 to 50, the anchored 10 is kept and the local x becomes 60. If no reference was taken yet,
    // it is taken here and the element stays put.
    Vector2 anchored = AnchoredPosition();
    _placedReference = AnchorReference();
    SetAnchoredPosition(anchored);
}

void RectTransform::OnRectChanged()
{
    for (GameObject* child : GetGameObject().Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform())) {
            // The child moves first; its own children are visited only if its size follows this
            // one.
            rect->Reanchor();
            if (Stretches(*rect)) {
                rect->OnRectChanged();
            }
        }
    }
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

} // namespace engine
