#pragma once
// Shares one drag gesture between a scroll area and the drag item on the same
// object: small movements scroll the area, and once the pointer leaves a dead
// zone around where it was pressed the item is dragged instead.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

class DragItem;

namespace engine {
class ScrollRect;
} // namespace engine

class DragItemWIthScroll : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    bool enableDrag = true;
    // The scroll area of the resource; without one the first among the parents.
    engine::Handle<engine::ScrollRect> scrollRect;
    // The dead zone, as fractions of the screen height (top, bottom) or width.
    float relativeTopLimit = 0;
    float relativeBotLimit = 0;
    float relativeRightLimit = 0;
    float relativeLeftLimit = 0;

    engine::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    void SetScrollRect(engine::ScrollRect* value);
    bool HasScrollRect() const { return _hasScrollRect; }
    bool StartedDraggingObject() const { return startedDraggingObject; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    bool IsOutsideDeadZone(const engine::PointerEventData& eventData) const;

    engine::Handle<DragItem> item;
    engine::Handle<engine::ScrollRect> _scrollRect;
    bool _hasScrollRect = false;
    bool startedDraggingObject = false;
};
