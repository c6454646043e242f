#pragma once
// Turns pointer input into UI events. A press goes to the nearest down handler
// above the topmost graphic hit (or, without one, the nearest click handler);
// its release clicks when it is released over the same handler and never moved
// beyond the drag threshold. Moving beyond the threshold makes the press a drag
// and never a click: the nearest drag handler gets begin-drag, drag and
// end-drag, with the pointer's screen position each move, wherever the pointer
// goes, so a drag started on the UI can go on over the map. Pointers are the
// mouse and fingers by id; a finger lifted leaves what it was over. The newest
// enabled event system is the current one.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <map>
#include <vector>

namespace engine {

class EventSystem : public Component {
public:
    static constexpr int MousePointerId = -1;

    static EventSystem* Current();

    // Pixels a press may move before it becomes a drag.
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

    // Pointer input in screen pixels (origin bottom-left, y up).
    void PointerDown(Vector2 screenPoint, int pointerId = MousePointerId);
    void PointerMove(Vector2 screenPoint, int pointerId = MousePointerId);
    void PointerUp(Vector2 screenPoint, int pointerId = MousePointerId);
    // Wheel steps over the point (y up) go to the nearest scroll view above what is hit.
    void Scroll(Vector2 screenPoint, Vector2 wheelDelta);
    // The platform's back key went down; IsBackKeyDown answers for this frame.
    void PressBack();
    bool IsBackKeyDown() const;

    // Every graphic under the point that blocks raycasts, topmost first:
    // canvases from the highest sorting, later siblings before earlier ones.
    // Masks clip hits; canvas groups that do not block raycasts let them pass.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverUI(Vector2 screenPoint) const;

    // The pointer that is dragging, or null; its Position is where the drag is.
    const PointerEventData* CurrentDrag() const;

    GameObject* SelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (null: none).
    void SetSelectedGameObject(GameObject* object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RaycastResult RaycastTop(Vector2 screenPoint) const;
    void Hover(PointerEventData& data, GameObject* entered);
    // Gives the press to its down (or click) handler and readies the drag target.
    void Press(PointerEventData& data, const Handle<GameObject>& over);
    void ProcessDrag(PointerEventData& data);
    void StartDrag(PointerEventData& data);
    void Release(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* pressed);

    int _pixelDragThreshold = 10;
    int _backFrame = -1;
    std::map<int, PointerEventData> _pointers;
    Handle<GameObject> _selected;
};

} // namespace engine
