/*
 * Turns button edges and the pointer position into object, tile and world point events, once a
 * frame. Update filters out idle, off-screen and camera-busy frames, then lets Release try to
 * finish a tap; what remains goes to PressObject when something is picked, or to TouchGround. The
 * press state (pressed object, UI flag, long-press flag, camera flag) is set on the press and read
 * on later frames, so the order of the steps in Update matters.
 */
#include "IsoEngine/IsoBaseTouchController.h"

#include "Game.h"
#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/IsoViewPort.h"
#include "IsoEngine/IsoWorld.h"
#include "Map/MapObject.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace {

// Screen points of the input count y downwards, the camera's and the UI's upwards.
engine::Vector2 UpwardScreenPoint(engine::Vector2 inputPoint)
{
    // On a screen 1080 high, an input y of 100 becomes 980.
    return {inputPoint.x, static_cast<float>(engine::Screen::Height()) - inputPoint.y};
}

int PickSortingOrder(const IsoObject& isoObject)
{
    // A sorting group's order replaces the object's own.
    const auto* group = isoObject.SortingGroup.Get();
    return group != nullptr ? group->SortingOrder() : isoObject.SortingOrder();
}

// A pen or a cote stands for the animal or part inside it.
IsoObject* OutsideContainers(IsoObject* chosen)
{
    // Climbs from the chosen node itself to the nearest IsoObject that is no container; if there
    // are only containers up to the root, the chosen object stands.
    for (auto* node = &chosen->GetGameObject(); node != nullptr; node = node->Parent()) {
        for (auto* candidate : node->GetComponents<IsoObject>()) {
            if (dynamic_cast<IsoObjectContainer*>(candidate) == nullptr) {
                return candidate;
            }
        }
    }
    return chosen;
}

} // namespace

void IsoBaseTouchController::Awake()
{
    world = GetComponentInParent<IsoWorld>(true);
    if (auto* viewPort = world ? world->ViewPort.Get() : nullptr) {
        _viewPortSubscription = viewPort->ChangeViewPortEvent.Subscribe([this] { OnChangeViewPort(); });
    }
}

void IsoBaseTouchController::OnDestroy()
{
    _viewPortSubscription.Dispose();
    RemoveLongClickTween();
}

void IsoBaseTouchController::RemoveLongClickTween()
{
    longClickTween.Kill();
    longClickTween = {};
}

IsoObject* IsoBaseTouchController::GetIsoObjectFromCollider(const engine::Collider2D& hit)
{
    return hit.GetComponentInParent<IsoObject>(true);
}

IsoObject* IsoBaseTouchController::PickedByCollider(const engine::Collider2D& hit)
{
    IsoObject* isoObject = GetIsoObjectFromCollider(hit);
    return isoObject != nullptr ? OutsideContainers(isoObject) : nullptr;
}

void IsoBaseTouchController::Update()
{
    if (!Active) {
        return;
    }
    const bool down = _input->PrimaryButtonWentDown();
    const bool up = _input->PrimaryButtonWentUp();
    // Held while down and not yet released, as the button reads at the end of the frame.
    const bool held = (down || _wasHeld) && !up;
    // Stored before the exits below, so a hold is still tracked while the pointer is off the
    // screen or the camera moves.
    _wasHeld = held;
    if ((down && up && held) || (!down && !up && !held)) {
        return;
    }
    if (up) {
        // Comes before the screen check, so a release outside the screen also cancels the pending
        // long press.
        RemoveLongClickTween();
    }
    const engine::Vector2 pointer = _input->MousePosition();
    if (OutsideScreen(pointer)) {
        return;
    }
    if (down) {
        const auto* events = engine::EventSystem::Current();
        // Without an event system the press counts as on the world. The answer is kept for the
        // whole press, so sliding onto UI later does not change it.
        lastMouseDownNotOnUI = events == nullptr || !events->IsPointerOverUI(UpwardScreenPoint(pointer));
        currentDownObject = {};
        // A new press starts clean: a long press of the last one does not
        // turn this one's release into a prevented tap.
        wasLongClickAndNeedToPreventNextMouseUp = false;
        TouchStart.Invoke();
        _viewPortBusySinceDown = false;
    }
    // A drag that stopped before its release ends in the camera's step of the
    // release frame, which may run before this one: the release is still no tap.
    if (ViewPortBusy()) {
        // Busy at the press itself is a glide that the press stops.
        _viewPortBusySinceDown = _viewPortBusySinceDown || !down;
        return;
    }
    if (up && _viewPortBusySinceDown) {
        return;
    }
    mousePos = PointerWorld();
    // A release that finds no pressed object goes on below, where it can still raise the tile
    // event.
    if (up && Release()) {
        return;
    }
    if (IsoObject* picked = PickAt(mousePos.XY())) {
        PressObject(*picked, down, held);
    } else {
        TouchGround(down, up);
    }
}

bool IsoBaseTouchController::ViewPortBusy() const
{
    const auto* viewPort = world ? world->ViewPort.Get() : nullptr;
    return viewPort != nullptr && (viewPort->IsDrag() || viewPort->IsZoom());
}

bool IsoBaseTouchController::OutsideScreen(engine::Vector2 point) const
{
    return point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(engine::Screen::Width())
        || point.y >= static_cast<float>(engine::Screen::Height());
}

bool IsoBaseTouchController::Release()
{
    // A press that began on UI gives no world click at all.
    if (!lastMouseDownNotOnUI) {
        return false;
    }
    OnWorldPointClickEvent.Invoke(mousePos);
    // Read after the world click event, whose handlers may have changed the pressed object.
    IsoObject* pressed = currentDownObject.Get();
    if (pressed == nullptr) {
        OnWorldPointClickNoObjectEvent.Invoke(mousePos);
        return false;
    }
    if (wasLongClickAndNeedToPreventNextMouseUp) {
        wasLongClickAndNeedToPreventNextMouseUp = false;
        OnObjectPreventedUpEvent.Invoke(pressed);
    } else {
        // Cleared before the event, so handlers already see no pressed object.
        currentDownObject = {};
        OnObjectUpEvent.Invoke(pressed);
    }
    return true;
}

IsoObject* IsoBaseTouchController::PickAt(engine::Vector2 worldPoint)
{
    tmpIsoObjectsForRayCast.clear();
    engine::Physics2D::OverlapPointAll(worldPoint, _hitColliders);
    for (auto* hit : _hitColliders) {
        IsoObject* isoObject = GetIsoObjectFromCollider(*hit);
        if (isoObject != nullptr && isoObject->IsTouchAvailable()) {
            tmpIsoObjectsForRayCast.push_back(isoObject);
        }
    }
    if (tmpIsoObjectsForRayCast.empty()) {
        return nullptr;
    }
    // Front to back: higher sorting order first, then smaller z index, with ties left in the order
    // of the hits. Objects with (order, z) of (3, 0), (5, 2) and (5, 1) end as (5, 1), (5, 2), (3,
    // 0).
    std::stable_sort(tmpIsoObjectsForRayCast.begin(), tmpIsoObjectsForRayCast.end(), [](IsoObject* a, IsoObject* b) {
        const int orderA = PickSortingOrder(*a);
        const int orderB = PickSortingOrder(*b);
        if (orderA != orderB) {
            return orderA > orderB;
        }
        return a->ZIndexWithAdditional() < b->ZIndexWithAdditional();
    });
    IsoObject* chosen = Game::IsNewTouchOrder ? FunctionalFromFarEnd() : nullptr;
    // The front hit is the fallback when the new order is off or finds nothing functional.
    return OutsideContainers(chosen != nullptr ? chosen : tmpIsoObjectsForRayCast.front());
}

IsoObject* IsoBaseTouchController::FunctionalFromFarEnd() const
{
    // The list is sorted front to back, so walking it in reverse meets the rearmost functional
    // object first.
    for (auto found = tmpIsoObjectsForRayCast.rbegin(); found != tmpIsoObjectsForRayCast.rend(); ++found) {
        const auto* mapObject = dynamic_cast<const MapObject*>(*found);
        if (mapObject != nullptr && mapObject->IsFunctional()) {
            return *found;
        }
    }
    return nullptr;
}

void IsoBaseTouchController::TouchGround(bool down, bool up)
{
    // Forgetting the object here lets it raise its move event again when the pointer slides back
    // onto it.
    currentMoveOnObject = {};
    // The cell is looked up with z at zero; the member itself changes, so MousePos() returns the
    // flattened point too.
    mousePos.z = 0.0f;
    const auto* matrix = world && world->TileMatrix ? world->TileMatrix.get() : nullptr;
    if (matrix == nullptr || !lastMouseDownNotOnUI || !IsTilesClickAvailable) {
        return;
    }
    const IsoCell cell = matrix->WorldToCell(mousePos);
    if (!matrix->IsTileExist(cell)) {
        return;
    }
    if (down) {
        OnTileDownEvent.Invoke(cell, matrix->GetTileType(cell));
    } else if (up) {
        OnTileUpEvent.Invoke(cell, matrix->GetTileType(cell));
    }
}

void IsoBaseTouchController::PressObject(IsoObject& picked, bool down, bool held)
{
    if (down && lastMouseDownNotOnUI) {
        RemoveLongClickTween();
        if (LongClickEnabled) {
            // The callback holds a handle because the object may be destroyed before the interval
            // ends. Unscaled time keeps the delay in real seconds, and the link to the life token
            // ends the sequence with this controller, which the callback captures.
            const engine::Handle<IsoObject> target = &picked;
            longClickTween = engine::Sequence::Create()
                                 .AppendInterval(LongClickTime)
                                 .AppendCallback([this, target] { LongClick(target); })
                                 .SetUnscaled()
                                 .SetLink(LifeToken());
        }
        // Set before the event, so a handler asking for CurrentDownObject gets this object.
        currentDownObject = &picked;
        OnObjectDownEvent.Invoke(&picked);
        return;
    }
    // Sliding is reported only while no object is pressed, and once per object entered: resting on
    // the same one raises nothing more.
    if (held && !currentDownObject && currentMoveOnObject.Get() != &picked) {
        currentMoveOnObject = &picked;
        OnObjectMoveEvent.Invoke(&picked);
    }
}

void IsoBaseTouchController::LongClick(engine::Handle<IsoObject> picked)
{
    RemoveLongClickTween();
    // A long press that comes due during a drag or zoom is dropped and leaves the flag unset.
    if (ViewPortBusy()) {
        return;
    }
    // Release reads this flag and raises the prevented event in place of a tap.
    wasLongClickAndNeedToPreventNextMouseUp = true;
    if (lastMouseDownNotOnUI && picked) {
        OnObjectLongClickEvent.Invoke(picked.Get());
    }
}

void IsoBaseTouchController::TakePress(IsoObject* isoObject, bool held)
{
    // Sets the state a press on the world would leave, so the coming release is treated as a tap
    // on this object. No down event is raised and no long press is started.
    lastMouseDownNotOnUI = true;
    currentDownObject = isoObject;
    _wasHeld = held;
    mousePos = PointerWorld();
}

engine::Vector3 IsoBaseTouchController::PointerWorld() const
{
    const auto* camera = engine::Camera::Main();
    // With no main camera the world point is the origin.
    if (camera == nullptr) {
        return {};
    }
    const engine::Vector2 point = UpwardScreenPoint(_input->MousePosition());
    return camera->ScreenToWorldPoint({point.x, point.y, 0.0f});
}
