#pragma once
// A finger dragging a swiper along the line y = 300 of the screen: pressed at
// one x, moved, and released where it is or at another x.

#include "UI/ControlElements/SingleSwiper.h"

#include "engine/ui/PointerEventData.h"

namespace test {

class SwiperFinger {
public:
    void Press(SingleSwiper& swiper, float x)
    {
        _drag = {};
        _drag.PressPosition = {x, 300};
        _drag.Position = _drag.PressPosition;
        swiper.OnBeginDrag(_drag);
    }
    void MoveTo(SingleSwiper& swiper, float x)
    {
        _drag.Position = {x, 300};
        swiper.OnDrag(_drag);
    }
    void Release(SingleSwiper& swiper) { swiper.OnEndDrag(_drag); }
    void Release(SingleSwiper& swiper, float x)
    {
        MoveTo(swiper, x);
        Release(swiper);
    }
    void Swipe(SingleSwiper& swiper, float from, float to)
    {
        Press(swiper, from);
        Release(swiper, to);
    }

private:
    engine::PointerEventData _drag;
};

} // namespace test
