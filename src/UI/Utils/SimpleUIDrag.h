#pragma once
// Lets the player drag an element over the whole UI; it goes back to its
// place unless the drop is accepted.

#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class SimpleUIDrag : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // The placement saved when a drag begins.
    class RectTransformCopy {
    public:
        explicit RectTransformCopy(const engine::RectTransform& rect);
        // Parent (keeping the world position), sibling index, pivot and anchors.
        void RestoreParentAndAnchors(engine::RectTransform& rect) const;
        engine::Vector3 Position() const { return _position; }

    private:
        engine::Vector2 _pivot;
        engine::Vector3 _position;
        engine::Vector2 _anchorMax;
        engine::Vector2 _anchorMin;
        engine::Handle<engine::GameObject> _parent;
        int _siblingIndex = 0;
    };

    // The node the element is moved under while dragged; "TopLayer" unless set.
    engine::Handle<engine::GameObject> dragRect;
    float TweenTime = 0.3f;
    std::function<void(engine::GameObject&)> DragBeginEvent;
    // Whether the drop is accepted.
    std::function<bool(engine::GameObject&)> DragEndEvent;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    engine::RectTransform& Rect();
    engine::GameObject* DragParent();

    std::optional<RectTransformCopy> _rectState;
    engine::Tween _returnTween;
};
