#pragma once
// Tells a horizontal swipe over its area: a drag that ends far enough left or
// right of where it was pressed, and more sideways than up or down.

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

class SingleSwiper : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Screen pixels a swipe must cover.
    float MinSwipeDistance = 50.0f;

    // Set by assignment; either may be empty.
    std::function<void()> OnSwipeToLeft;
    std::function<void()> OnSwipeToRight;

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
