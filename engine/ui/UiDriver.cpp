/*
 * Imitates a player's pointer by sending down, move and up to the current event system at a
 * widget's screen centre. Click is a Drag with no offset and no steps. A missing event system or
 * widget throws before any pointer event is sent.
 */
#include "engine/ui/UiDriver.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

EventSystem& CurrentSystem()
{
    EventSystem* system = EventSystem::Current();
    if (system == nullptr) {
        throw std::logic_error("No event system to press UI widgets with");
    }
    return *system;
}

bool LandsOn(const EventSystem& system, Vector2 point, const GameObject& widget)
{
    std::vector<RaycastResult> hits = system.RaycastAll(point);
    // Only the front hit counts, so a widget covered by something else gives false even when it is
    // further down the list.
    return !hits.empty() && hits.front().GameObject() != nullptr && hits.front().GameObject()->IsChildOf(widget);
}

} // namespace

bool UiDriver::Click(GameObject& root, std::string_view path)
{
    return Drag(root, path, {}, 0);
}

bool UiDriver::Drag(GameObject& root, std::string_view path, Vector2 offset, int steps)
{
    EventSystem& system = CurrentSystem();
    GameObject& widget = Find(root, path);
    Vector2 start = ScreenCentre(RectTransform::Ensure(widget));
    // Tested before the press, since handling the press may change what lies under the point.
    bool landed = LandsOn(system, start, widget);
    system.PointerDown(start);
    for (int step = 1; step <= steps; ++step) {
        // An offset of (40, 0) in 4 steps moves to 10, 20, 30 and 40 from the start; with 0 steps
        // the division is never reached.
        system.PointerMove(start + offset * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    system.PointerUp(start + offset);
    return landed;
}

GameObject& UiDriver::Find(GameObject& root, std::string_view path)
{
    GameObject* found = root.Find(path);
    if (found == nullptr) {
        throw std::invalid_argument("No UI widget at '" + std::string(path) + "' under '" + root.Name() + "'");
    }
    return *found;
}

Vector2 UiDriver::ScreenCentre(RectTransform& rect)
{
    // Pending layout must be applied before the rectangle is read.
    Canvas::ForceUpdateCanvases();
    Rect local = rect.LocalRect();
    Vector3 centre = rect.TransformPoint(Vector3(local.Center()));
    Canvas* canvas = rect.GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->WorldToScreenPoint(centre) : centre.XY();
}

} // namespace engine
