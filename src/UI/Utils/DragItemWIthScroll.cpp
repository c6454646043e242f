/*
 * Routes each drag event to either the scroll area or the item, with startedDraggingObject as the
 * switch. A gesture begins as scrolling and can pass to the item once; it does not go back before
 * the drag ends.
 */
#include "UI/Utils/DragItemWIthScroll.h"

#include "UI/General/DragItem.h"

#include "engine/core/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

#include <memory>

void DragItemWIthScroll::SetScrollRect(engine::ScrollRect* value)
{
    _scrollRect = value;
    _hasScrollRect = value != nullptr;
}

void DragItemWIthScroll::Start()
{
    item = GetComponent<DragItem>();
    if (item) {
        // Leaves starting the item's drag to this component, through the Manual calls below.
        item->OnlyManualDrag = true;
    }
    SetScrollRect(scrollRect ? scrollRect.Get() : GetComponentInParent<engine::ScrollRect>());
}

void DragItemWIthScroll::OnBeginDrag(engine::PointerEventData& eventData)
{
    if (auto* scroll = _scrollRect.Get()) {
        scroll->OnBeginDrag(eventData);
    }
}

void DragItemWIthScroll::OnDrag(engine::PointerEventData& eventData)
{
    if (startedDraggingObject) {
        if (item) {
            // The item receives its own copy of the event, held by a shared pointer, not a
            // reference to the caller's.
            item->ManualDrag(std::make_shared<engine::PointerEventData>(eventData));
        }
        return;
    }
    // enableDrag matters only here, so clearing it during an item drag does not interrupt that
    // drag.
    if (enableDrag && item && IsOutsideDeadZone(eventData)) {
        startedDraggingObject = true;
        item->ManualBeginDrag(std::make_shared<engine::PointerEventData>(eventData));
        // The area stops scrolling once the item has the gesture.
        if (auto* scroll = _scrollRect.Get()) {
            scroll->OnEndDrag(eventData);
        }
        return;
    }
    if (auto* scroll = _scrollRect.Get()) {
        scroll->OnDrag(eventData);
    }
}

void DragItemWIthScroll::OnEndDrag(engine::PointerEventData& eventData)
{
    if (startedDraggingObject) {
        if (item) {
            item->ManualOnEndDrag(std::make_shared<engine::PointerEventData>(eventData));
        }
    } else if (auto* scroll = _scrollRect.Get()) {
        scroll->OnEndDrag(eventData);
    }
    // Reset on both paths, so the next gesture starts with scrolling again.
    startedDraggingObject = false;
}

bool DragItemWIthScroll::IsOutsideDeadZone(const engine::PointerEventData& eventData) const
{
    const float dx = eventData.Position.x - eventData.PressPosition.x;
    const float dy = eventData.Position.y - eventData.PressPosition.y;
    const auto height = static_cast<float>(engine::Screen::Height());
    const auto width = static_cast<float>(engine::Screen::Width());
    // On a screen 1000 high, a top limit of 0.1 hands over once dy exceeds 100. A limit of 0 does
    // so on any movement in that direction.
    return dy > relativeTopLimit * height || -dy > relativeBotLimit * height || dx > relativeRightLimit * width
        || -dx > relativeLeftLimit * width;
}
