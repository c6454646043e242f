#pragma once
// The base of the bubbles and small panels that hang over a map object and
// belong to whoever spawned them: the panel itself moves under the object.

#include "UI/Panels/UiPanelBase.h"

#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
} // namespace engine

class ConcreteUiPanel : public UiPanelBase {
public:
    void SetParent(::MapObject* obj) override;
    // The canvas on the panel's own object, looked up once.
    virtual engine::Canvas* GetCanvas();

private:
    engine::Handle<engine::Canvas> _canvas;
    bool _canvasLooked = false;
};
