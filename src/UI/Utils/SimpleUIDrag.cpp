/*
 * Moves an element under a top-level node while it is dragged, so that it follows the pointer
 * there. The placement is saved at the start of the drag and read back at its end. If the drop
 * handler refuses the element, or there is no handler, its parent and anchors are restored first
 * and a tween then carries it to the saved local position.
 */
#include "UI/Utils/SimpleUIDrag.h"

#include "UI/Utils/Util.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* TopLayerName = "TopLayer";

} // namespace

SimpleUIDrag::RectTransformCopy::RectTransformCopy(const engine::RectTransform& rect)
    : _pivot(rect.Pivot()), _position(rect.LocalPosition()), _anchorMax(rect.AnchorMax()), _anchorMin(rect.AnchorMin()),
      _parent(rect.GetGameObject().Parent()), _siblingIndex(rect.GetGameObject().GetSiblingIndex())
{
}

// The parent comes first because the sibling index counts among that parent's children. The
// position is left out: the element stays where it was dropped, and OnEndDrag animates the way
// back.
void SimpleUIDrag::RectTransformCopy::RestoreParentAndAnchors(engine::RectTransform& rect) const
{
    rect.GetGameObject().SetParent(_parent.Get(), true);
    rect.GetGameObject().SetSiblingIndex(_siblingIndex);
    rect.SetPivot(_pivot);
    rect.SetAnchors(_anchorMin, _anchorMax);
}

void SimpleUIDrag::OnBeginDrag(engine::PointerEventData&)
{
    if (DragBeginEvent) {
        DragBeginEvent(GetGameObject());
    }
    // A return still running would go on writing the local position against the pointer.
    _returnTween.Kill();
    // Saved before the move below, since the parent, sibling index and local position all change
    // meaning under the new parent.
    _rectState.emplace(Rect());
    if (engine::GameObject* parent = DragParent()) {
        GetGameObject().SetParent(parent, true);
    }
}

void SimpleUIDrag::OnDrag(engine::PointerEventData& eventData)
{
    const auto* canvas = GetComponentInParent<engine::Canvas>();
    const engine::Vector3 world = canvas != nullptr ? canvas->ScreenToWorldPoint(eventData.Position)
                                                    : engine::Vector3(eventData.Position);
    // Only x and y follow the pointer; the element keeps its own depth.
    const engine::Vector3 position = Rect().Position();
    Rect().SetPosition({world.x, world.y, position.z});
}

void SimpleUIDrag::OnEndDrag(engine::PointerEventData&)
{
    // An accepted element stays under the drag parent, and its further placement is up to the
    // handler.
    if (DragEndEvent && DragEndEvent(GetGameObject())) {
        return;
    }
    if (!_rectState) {
        return;
    }
    engine::RectTransform& rect = Rect();
    _rectState->RestoreParentAndAnchors(rect);
    // The saved position is relative to the original parent, so it is a valid goal only once that
    // parent is restored. The lambdas hold a plain reference to the rectangle, hence the link to
    // this component's life token.
    _returnTween = engine::Tween::To([&rect] { return rect.LocalPosition(); },
        [&rect](engine::Vector3 value) { rect.SetLocalPosition(value); }, _rectState->Position(), TweenTime)
                       .SetLink(LifeToken());
}

engine::RectTransform& SimpleUIDrag::Rect() { return engine::RectTransform::Ensure(GetGameObject()); }

engine::GameObject* SimpleUIDrag::DragParent()
{
    // Searched once and then kept in the handle; the first match in root order wins. Without a
    // match the result is null and the element is dragged under its current parent.
    if (!dragRect) {
        for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
            engine::GameObject* found =
                root->Name() == TopLayerName ? root : Util::FindInChildrenRecursively(root, TopLayerName);
            if (found != nullptr) {
                dragRect = found;
                break;
            }
        }
    }
    return dragRect.Get();
}
