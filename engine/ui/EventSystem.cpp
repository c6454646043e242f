/*
 * Turns pointer input into handler calls on UI objects. Each pointer id has its own
 * PointerEventData in _pointers, which PointerDown, PointerMove and PointerUp update and pass on:
 * a raycast finds the topmost graphic, Hover sends exits and enters, and Press, ProcessDrag and
 * Release carry the press through to a drag or a click. Handlers may destroy objects, so targets
 * that must outlast a handler call are held by Handle. The selection is shared by all pointers,
 * and enabled systems sit in one static list whose last live entry is the current one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/ReusedVector.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Handle<EventSystem>>& EnabledSystems()
{
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

bool Contains(const std::vector<Handle<GameObject>>& list, const GameObject* object)
{
    return std::any_of(list.begin(), list.end(), [object](const Handle<GameObject>& item) { return item.Get() == object; });
}

// The nearest object that both chains share, or null.
GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    for (GameObject* left = a; left != nullptr; left = left->Parent()) {
        for (GameObject* right = b; right != nullptr; right = right->Parent()) {
            if (left == right) {
                return left;
            }
        }
    }
    return nullptr;
}

// The object and its ancestors up to (not including) `stop`.
std::vector<Handle<GameObject>> ChainBelow(GameObject* start, const GameObject* stop)
{
    std::vector<Handle<GameObject>> chain;
    for (GameObject* node = start; node != nullptr && node != stop; node = node->Parent()) {
        chain.emplace_back(node);
    }
    return chain;
}

Camera* CameraOf(const RaycastResult& hit)
{
    const Canvas* canvas = hit.Canvas.Get();
    return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

} // namespace

EventSystem* EventSystem::Current()
{
    auto& systems = EnabledSystems();
    // Dead handles are dropped first, so the last entry is a live system: the one enabled most
    // recently.
    std::erase_if(systems, [](const Handle<EventSystem>& system) { return !system; });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::PointerDown(Vector2 screenPoint, int pointerId)
{
    PointerEventData& data = _pointers[pointerId];
    data.PointerId = pointerId;
    // Taken before Position is overwritten: going from (10, 10) to (14, 13) gives (4, 3).
    data.Delta = screenPoint - data.Position;
    data.Position = screenPoint;
    data.PressPosition = screenPoint;
    data.PointerCurrentRaycast = RaycastTop(screenPoint);
    data.PointerPressRaycast = data.PointerCurrentRaycast;
    data.PressEventCamera = CameraOf(data.PointerCurrentRaycast);
    data.IsPressed = true;
    data.EligibleForClick = true;
    data.Dragging = false;
    // Handlers may destroy what was hit: hold it by handle.
    Handle<GameObject> over = data.PointerCurrentRaycast.Object;
    // A touch has no move before its press, so hovering here gives its target the enter event
    // before the down event.
    Hover(data, over.Get());
    // Done before Press, so that a selection made by a down handler is not cleared again here.
    DeselectIfSelectionChanged(over.Get());
    Press(data, over);
}

void EventSystem::Scroll(Vector2 screenPoint, Vector2 wheelDelta)
{
    GameObject* over = RaycastTop(screenPoint).Object.Get();
    // The wheel movement is dropped when nothing is hit or no ScrollRect is found.
    if (ScrollRect* scroll = over != nullptr ? over->GetComponentInParent<ScrollRect>() : nullptr) {
        scroll->OnScroll(wheelDelta);
    }
}

void EventSystem::PointerMove(Vector2 screenPoint, int pointerId)
{
    PointerEventData& data = _pointers[pointerId];
    data.PointerId = pointerId;
    data.Delta = screenPoint - data.Position;
    data.Position = screenPoint;
    data.PointerCurrentRaycast = RaycastTop(screenPoint);
    Hover(data, data.PointerCurrentRaycast.GameObject());
    ProcessDrag(data);
}

void EventSystem::PointerUp(Vector2 screenPoint, int pointerId)
{
    auto found = _pointers.find(pointerId);
    // A release without a press, or a second release, is ignored, so each press is released once.
    if (found == _pointers.end() || !found->second.IsPressed) {
        return;
    }
    // A release at a new position first counts as a move there, which brings the raycast, hover
    // and drag up to date before Release decides on a click.
    if (screenPoint != found->second.Position) {
        PointerMove(screenPoint, pointerId);
    }
    PointerEventData& data = _pointers[pointerId];
    Release(data);
    // A lifted touch is over nothing, so everything it hovered gets its exit and its entry goes.
    // The mouse still rests on its object and keeps both.
    if (pointerId != MousePointerId) {
        Hover(data, nullptr);
        _pointers.erase(pointerId);
    }
}

void EventSystem::PressBack()
{
    _backFrame = Time::FrameCount();
}

bool EventSystem::IsBackKeyDown() const
{
    // Nothing has to reset the key: once the frame count moves on, the comparison fails.
    return _backFrame == Time::FrameCount();
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const
{
    results.clear();
    Canvas::ForceUpdateCanvases();
    // A screen may ask every frame whether the pointer is over it.
    static ReusedVector<Canvas*> sortedCanvases;
    auto canvases = sortedCanvases.Take();
    Canvas::SortCanvasesInto(*canvases);
    // Canvases are sorted bottom first, so walking them backwards puts the topmost canvas's hits
    // first. Within a canvas the walk follows drawing order, so its stretch of results is reversed
    // afterwards. Hits a1, a2 on a lower canvas and b1, b2 on an upper one end up as b2, b1, a2,
    // a1.
    for (auto canvas = canvases->rbegin(); canvas != canvases->rend(); ++canvas) {
        // An index, because push_back may reallocate and invalidate an iterator.
        std::size_t firstOfCanvas = results.size();
        // The visitor holds one pointer, which a std::function keeps without allocating.
        struct Walked {
            Vector2 Point;
            Canvas* Unit;
            const Camera* EventCamera;
            std::vector<RaycastResult>& Results;
        } walked{screenPoint, *canvas, (*canvas)->EventCamera(), results};
        CanvasWalker::Walk(**canvas, [&walked](Graphic& graphic, const CanvasWalker::State& state) {
            if (!graphic.RaycastTarget() || !state.Group.BlocksRaycasts) {
                return;
            }
            // Masks hide only maskable graphics, so one that is not maskable can be hit outside
            // the clip as well.
            if ((state.Clip && graphic.Maskable() && !state.Clip->Contains(walked.Point)) ||
                !graphic.IsRaycastLocationValid(walked.Point, walked.EventCamera)) {
                return;
            }
            walked.Results.push_back(
                {&graphic.GetGameObject(), &graphic, walked.Unit, walked.Point, graphic.GetGameObject().Layer()});
        });
        std::reverse(results.begin() + static_cast<std::ptrdiff_t>(firstOfCanvas), results.end());
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const
{
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) const
{
    return RaycastTop(screenPoint).IsValid();
}

// When several pointers drag, the first in map order is returned. The result points into
// _pointers, so it must not be kept past the release of a touch, which erases the entry.
const PointerEventData* EventSystem::CurrentDrag() const
{
    for (const auto& [id, data] : _pointers) {
        if (data.Dragging) {
            return &data;
        }
    }
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    Handle<GameObject> previous = _selected;
    Handle<GameObject> next(object);
    if (previous.Get() == object) {
        return;
    }
    // Stored before the handlers run, so that one which reads or changes the selection starts from
    // the new state. Both objects are held by handle because OnDeselect may destroy the next one.
    _selected = next;
    ExecuteEvents::Execute<IDeselectHandler>(previous.Get(), [](IDeselectHandler& handler) { handler.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(next.Get(), [](ISelectHandler& handler) { handler.OnSelect(); });
}

void EventSystem::OnEnable()
{
    EnabledSystems().emplace_back(this);
}

void EventSystem::OnDisable()
{
    std::erase(EnabledSystems(), Handle<EventSystem>(this));
}

RaycastResult EventSystem::RaycastTop(Vector2 screenPoint) const
{
    static ReusedVector<RaycastResult> reused;
    auto results = reused.Take();
    RaycastAll(screenPoint, *results);
    return results->empty() ? RaycastResult{} : results->front();
}

void EventSystem::Hover(PointerEventData& data, GameObject* entered)
{
    GameObject* previous = data.PointerEnter.Get();
    if (entered != nullptr && previous == entered) {
        return;
    }
    Handle<GameObject> enteredHandle(entered);
    // Objects from the shared ancestor upward stay hovered and get no event: moving between two
    // buttons of one panel exits the first and enters the second. With no shared ancestor, as when
    // nothing is entered, the whole old chain is left.
    GameObject* common = CommonRoot(previous, entered);
    // Handlers may destroy objects of either chain: walk snapshots.
    std::vector<Handle<GameObject>> left = ChainBelow(previous, common);
    std::vector<Handle<GameObject>> reached = ChainBelow(entered, common);
    for (const Handle<GameObject>& node : left) {
        ExecuteEvents::Execute<IPointerExitHandler>(node.Get(), [&data](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        std::erase_if(data.Hovered, [&node](const Handle<GameObject>& item) { return item == node || !item; });
    }
    // Switched between the two loops: exit handlers still see the old object here, enter handlers
    // the new one.
    data.PointerEnter = enteredHandle;
    for (const Handle<GameObject>& node : reached) {
        ExecuteEvents::Execute<IPointerEnterHandler>(node.Get(), [&data](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        // Skips an object that its own enter handler destroyed, and keeps each object in Hovered
        // once.
        if (node && !Contains(data.Hovered, node.Get())) {
            data.Hovered.push_back(node);
        }
    }
}

void EventSystem::Press(PointerEventData& data, const Handle<GameObject>& over)
{
    data.RawPointerPress = over;
    data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    // The nearest object with a down handler takes the press. Without one, the nearest click
    // handler becomes the press target, so Release can still match it for a click.
    if (ExecuteEvents::GetEventHandler<IPointerDownHandler>(over.Get()) != nullptr) {
        data.PointerPress = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over.Get(), [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    } else {
        data.PointerPress = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    }
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.PointerDrag.Get(), [&data](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(PointerEventData& data)
{
    if (!data.IsPressed) {
        return;
    }
    float threshold = static_cast<float>(_pixelDragThreshold);
    // Distance is measured from the press position, so slow small moves add up. Squares are
    // compared to spare the root: with a threshold of 10, an offset of (6, 8) gives 100 against
    // 100 and starts the drag.
    if (!data.Dragging && (data.Position - data.PressPosition).SqrMagnitude() >= threshold * threshold) {
        StartDrag(data);
    }
    // Tested again after StartDrag, so the move that starts a drag also delivers its first OnDrag.
    if (data.Dragging) {
        ExecuteEvents::Execute<IDragHandler>(data.PointerDrag.Get(), [&data](IDragHandler& handler) { handler.OnDrag(data); });
    }
}

void EventSystem::StartDrag(PointerEventData& data)
{
    // Cleared before looking for a drag target: moving past the threshold rules out a click even
    // when nothing can be dragged.
    data.EligibleForClick = false;
    if (!data.PointerDrag) {
        return;
    }
    ExecuteEvents::Execute<IBeginDragHandler>(data.PointerDrag.Get(), [&data](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
    data.Dragging = true;
    // When the drag belongs to another object than the press, such as a scroll view around a
    // button, the pressed object gets its up event now. Forgetting it leaves Release no press
    // target to notify again.
    if (data.PointerPress.Get() != data.PointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress.Get(), [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        data.PointerPress = nullptr;
        data.RawPointerPress = nullptr;
    }
}

void EventSystem::Release(PointerEventData& data)
{
    Handle<GameObject> pressed = data.PointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed.Get(), [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.PointerCurrentRaycast.GameObject());
    // A click needs press and release to lead to the same handler. Pressing a button's icon and
    // releasing over its label still counts, since both resolve to the button. The check on
    // pressed keeps two nulls from matching.
    if (pressed && pressed.Get() == clickHandler && data.EligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed.Get(), [&data](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (data.Dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.PointerDrag.Get(), [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    // Reset only after the handlers have run, so OnEndDrag still finds Dragging set and its
    // targets in place.
    data.IsPressed = false;
    data.EligibleForClick = false;
    data.Dragging = false;
    data.PointerPress = nullptr;
    data.RawPointerPress = nullptr;
    data.PointerDrag = nullptr;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed)
{
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    // Pressing a child of the selected object resolves to the same handler and keeps the
    // selection. Empty space resolves to null and clears it. Selecting the pressed object is not
    // done here.
    if (selectable != _selected.Get()) {
        SetSelectedGameObject(nullptr);
    }
}

} // namespace engine
