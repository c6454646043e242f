#pragma once
// The run view's input area: the drags that aim and throw the catapult reach
// the run's controller from here.

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class SubmarineGameController;

class SubmarineGameDragArea : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    SubmarineGameController* _controller = nullptr;
};
