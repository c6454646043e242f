/*
 * Moves the panel under its map object and caches its canvas; a null object leaves the parent
 * unchanged.
 */
#include "UI/ConcretePanels/ConcreteUiPanel.h"

#include "Map/MapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

void ConcreteUiPanel::SetParent(::MapObject* obj)
{
    if (obj == nullptr) {
        return;
    }
    GetGameObject().SetParent(&obj->GetGameObject());
    UiPanelBase::SetParent(obj);
}

engine::Canvas* ConcreteUiPanel::GetCanvas()
{
    if (!_canvasLooked) {
        // A failed lookup is remembered too, and not repeated.
        _canvasLooked = true;
        _canvas = GetComponent<engine::Canvas>();
    }
    return _canvas.Get();
}
