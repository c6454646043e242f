#include "UI/ControlElements/SingleSwiper.h"

#include "engine/ui/PointerEventData.h"

#include <cmath>

void SingleSwiper::OnEndDrag(engine::PointerEventData& eventData)
{
    const float dx = eventData.Position.x - eventData.PressPosition.x;
    const float dy = eventData.Position.y - eventData.PressPosition.y;
    if (std::abs(dx) < MinSwipeDistance || std::abs(dx) <= std::abs(dy)) {
        return;
    }
    // A copy: the callback may destroy the swiper with its owner.
    const std::function<void()> callback = dx < 0 ? OnSwipeToLeft : OnSwipeToRight;
    if (callback) {
        callback();
    }
}
