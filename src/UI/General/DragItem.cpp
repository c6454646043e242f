/*
 * Carries an icon from its home to a drag plane, under the pointer, and back. Pointer callbacks
 * forward to the Manual methods unless OnlyManualDrag is set; those write _isDragging, and the
 * subscription made in Start turns that into Resolve, which lifts the icon or sends it home.
 * DropTest must store lastDragResult before EndDrag clears the flag, because SendHome reads it to
 * choose the animation. The pointer property feeds the distance subscriptions, and a null event
 * there means no drag.
 */
#include "UI/General/DragItem.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

DragItem::RectTransformState::RectTransformState(const engine::GameObject& element)
    : rotation(element.GetTransform().LocalRotation()), localPosition(element.GetTransform().LocalPosition()),
      parent(element.Parent()), siblingIndex(element.GetSiblingIndex())
{
}

void DragItem::RectTransformState::Copy(engine::GameObject& element) const
{
    // The parent comes first: the local position, rotation and sibling index that follow are
    // relative to it, and keeping the world pose here changes the local values.
    element.SetParent(parent.Get(), true);
    element.GetTransform().SetLocalPosition(localPosition);
    element.GetTransform().SetLocalRotation(rotation);
    element.SetSiblingIndex(siblingIndex);
}

void DragItem::Start()
{
    if (draggingItem) {
        // Home is recorded once, before PutItemHome, which does nothing without it.
        initialRectState.emplace(draggingItem->GetGameObject());
        PutItemHome();
    }
    initialized = true;
    // Skipping the first value keeps the subscription itself from running Resolve.
    _draggingSubscription = _isDragging.SubscribeSkipFirst([this](bool dragging) { Resolve(dragging); });
}

void DragItem::OnEnable()
{
    // The first enabling comes before Start, when no home has been recorded yet.
    if (initialized && initialRectState && draggingItem) {
        initialRectState->Copy(draggingItem->GetGameObject());
    }
}

void DragItem::OnDisable()
{
    StopTween();
    engine::Handle<DragItem> self(this);
    _restoreOnDisable.Dispose();
    // The restore waits for the next tick of the frame stream, and the handle covers an item
    // destroyed in between.
    _restoreOnDisable = engine::FrameStreams::EveryFrame([self] {
        DragItem* item = self.Get();
        if (item == nullptr) {
            return;
        }
        // Ends the stream on its first tick, so the restore runs once.
        item->_restoreOnDisable.Dispose();
        if (item->initialRectState && item->draggingItem) {
            item->initialRectState->Copy(item->draggingItem->GetGameObject());
        }
    });
}

void DragItem::OnDestroy()
{
    StopTween();
    _restoreOnDisable.Dispose();
    _draggingSubscription.Dispose();
    OnDestroyAction.Invoke();
    // The icon may live under the drag layer, out of this object's subtree.
    if (engine::RectTransform* item = draggingItem.Get()) {
        engine::Object::Destroy(&item->GetGameObject());
    }
}

void DragItem::OnBeginDrag(engine::PointerEventData& eventData)
{
    if (!OnlyManualDrag) {
        // The event is copied because _pointerEventData keeps it after this callback returns.
        ManualBeginDrag(std::make_shared<engine::PointerEventData>(eventData));
    }
}

void DragItem::OnDrag(engine::PointerEventData& eventData)
{
    if (!OnlyManualDrag) {
        ManualDrag(std::make_shared<engine::PointerEventData>(eventData));
    }
}

void DragItem::OnEndDrag(engine::PointerEventData& eventData)
{
    if (!OnlyManualDrag) {
        ManualOnEndDrag(std::make_shared<engine::PointerEventData>(eventData));
    }
}

void DragItem::ManualBeginDrag(const PointerEvent& eventData)
{
    // Clears a drag still under way, so the flag goes from false to true again and the icon is
    // lifted anew.
    ResetItemPosition();
    _isDragging.SetValue(true);
    _pointerEventData.SetValueAndForceNotify(eventData);
    if (eventData != nullptr) {
        _mousePos.SetValue(eventData->Position);
        PlaceUnderPointer(*eventData);
    }
}

void DragItem::ManualDrag(const PointerEvent& eventData)
{
    // Also ignores the moves that still arrive after the cancel zone has ended the drag.
    if (!_isDragging.Value() || eventData == nullptr) {
        return;
    }
    _pointerEventData.SetValueAndForceNotify(eventData);
    _mousePos.SetValue(eventData->Position);
    PlaceUnderPointer(*eventData);
    // Reaching this zone ends the drag without a release; DropTest still decides whether it was a
    // success.
    if (cancelDragOnEnter && IsPointerOver(cancelDragOnEnter.Get(), eventData->Position)) {
        ManualOnEndDrag(eventData);
    }
}

void DragItem::ManualOnEndDrag(const PointerEvent& eventData)
{
    _pointerEventData.SetValueAndForceNotify(eventData);
    if (eventData != nullptr) {
        _mousePos.SetValue(eventData->Position);
        // Without a running drag or an event there is no drop test, so no result is stored and the
        // icon returns without animation.
        if (_isDragging.Value()) {
            DropTest(*eventData);
        }
    }
    EndDrag();
}

void DragItem::ResetItemPosition()
{
    _isDragging.SetValue(false);
    // Clearing the flag can itself start a float home, so the tween is stopped after it, not
    // before.
    StopTween();
    PutItemHome();
}

engine::Disposable DragItem::RelativeDistanceSub(std::function<void(std::optional<float>)> onDistance)
{
    return SubscribeDistance(std::move(onDistance), true);
}

engine::Disposable DragItem::DistanceSub(std::function<void(std::optional<float>)> onDistance)
{
    return SubscribeDistance(std::move(onDistance), false);
}

void DragItem::Hide() { StopTween(); }

engine::Disposable DragItem::SubscribeDistance(std::function<void(std::optional<float>)> onDistance, bool relative)
{
    // The subscription lives in the property, so it ends with the drag item.
    return _pointerEventData.Subscribe([onDistance = std::move(onDistance), relative](const PointerEvent& event) {
        if (event == nullptr) {
            onDistance(std::nullopt);
            return;
        }
        // Pressed at x 100 and now at x 400 on a screen 1200 wide, the distance is 300, or 0.25
        // when relative. Both axes are divided by the width.
        engine::Vector2 delta = event->Position - event->PressPosition;
        if (relative) {
            const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
            delta = delta / width;
        }
        onDistance(delta.Magnitude());
    });
}

void DragItem::Resolve(bool dragging)
{
    if (dragging) {
        LiftIntoDragPlane();
    } else {
        SendHome();
    }
}

void DragItem::LiftIntoDragPlane()
{
    // A new drag may begin while the icon is still floating home; the old tween would pull it away
    // from the pointer.
    StopTween();
    if (!draggingItem || !dragPlaneRect) {
        return;
    }
    engine::GameObject& item = draggingItem->GetGameObject();
    item.SetParent(&dragPlaneRect->GetGameObject(), true);
    item.SetAsLastSibling();
}

void DragItem::SendHome()
{
    const std::optional<bool> result = lastDragResult;
    // Used up at once, so a later end without a drop test does not repeat this animation.
    lastDragResult.reset();
    const ComebackAnimation animation =
        result.has_value() ? (*result ? SuccessAnimation : FailAnimation) : ComebackAnimation::None;
    engine::RectTransform* item = draggingItem.Get();
    engine::RectTransform* plane = dragPlaneRect.Get();
    // Anything but a complete Float setup puts the icon home at once.
    if (animation != ComebackAnimation::Float || item == nullptr || plane == nullptr || !initialRectState) {
        PutItemHome();
        return;
    }
    const engine::GameObject* homeParent = initialRectState->Parent();
    // The icon stays a child of the plane while it floats, so home is converted to world space and
    // then to the plane's. Without rotation or scaling, home (1, 0) under a parent at (5, 0) is
    // world (6, 0), which for a plane at (2, 0) is (4, 0).
    const engine::Vector3 homeWorld = homeParent != nullptr
        ? homeParent->GetTransform().TransformPoint(initialRectState->LocalPosition())
        : initialRectState->LocalPosition();
    const engine::Vector3 home = plane->InverseTransformPoint(homeWorld);
    engine::Handle<engine::RectTransform> target(item);
    // The icon is held by handle as it may be destroyed during the float; the link to this item's
    // life covers the captured this.
    tween = engine::Tween::To(
        [target] { return target ? target->LocalPosition() : engine::Vector3{}; },
        [target](engine::Vector3 value) {
            if (target) {
                target->SetLocalPosition(value);
            }
        },
        home, COMEBACK_DURATION)
                .SetLink(LifeToken())
                .OnComplete([this] { PutItemHome(); });
}

void DragItem::PutItemHome()
{
    if (!initialRectState || !draggingItem) {
        return;
    }
    engine::GameObject& item = draggingItem->GetGameObject();
    initialRectState->Copy(item);
    // Overrides the sibling index that Copy has just restored.
    item.SetAsFirstSibling();
}

void DragItem::PlaceUnderPointer(const engine::PointerEventData& eventData)
{
    engine::RectTransform* item = draggingItem.Get();
    engine::RectTransform* plane = dragPlaneRect.Get();
    if (item == nullptr || plane == nullptr) {
        return;
    }
    const engine::Camera* camera = eventData.PressEventCamera.Get();
    // Without a press camera, screen coordinates serve directly as world coordinates.
    engine::Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(engine::Vector3(eventData.Position))
                                              : engine::Vector3(eventData.Position);
    // Takes the plane's depth, so the icon lies in the plane and not at the depth the camera
    // conversion gave.
    world.z = plane->Position().z;
    item->SetPosition(world);
    item->SetRotation(plane->Rotation());
}

void DragItem::DropTest(const engine::PointerEventData& eventData)
{
    // A zone that is not set never matches, so without a success zone the drop fails unless the
    // cancel zone counts as success.
    const bool success = IsPointerOver(successFinishZone.Get(), eventData.Position) ||
        (reachingCancelMeansSuccess && IsPointerOver(cancelDragOnEnter.Get(), eventData.Position));
    lastDragResult = success;
    (success ? dragSuccessEvent : dragFailureEvent).Invoke(*this, *this);
}

void DragItem::EndDrag()
{
    // A second end of the same drag stops here and sends no further notifications.
    if (!_isDragging.Value()) {
        return;
    }
    _isDragging.SetValue(false);
    _pointerEventData.SetValue(nullptr);
    _mousePos.SetValue(NO_MOUSE_POS);
}

bool DragItem::IsPointerOver(const engine::RectTransform* target, engine::Vector2 screenPosition)
{
    if (target == nullptr) {
        return false;
    }
    // The rectangle test ignores whatever covers the target. The raycast below needs a hit on the
    // target object itself, not on a child, but the hit need not be the topmost.
    if (checkIfInsideRectInsteadOfRaycast) {
        const engine::Camera* mainCam = engine::Camera::Main();
        return target->ContainsScreenPoint(screenPosition, mainCam);
    }
    const engine::EventSystem* events = engine::EventSystem::Current();
    endDragResult.clear();
    if (events == nullptr) {
        return false;
    }
    events->RaycastAll(screenPosition, endDragResult);
    const engine::Canvas* raycaster = GraphicRaycaster();
    const engine::GameObject* targetObject = &target->GetGameObject();
    return std::ranges::any_of(endDragResult, [raycaster, targetObject](const engine::RaycastResult& hit) {
        const engine::Canvas* canvas = hit.Canvas.Get();
        // Hits from other root canvases are rejected, unless this item has no canvas of its own to
        // compare with.
        const bool sameRaycaster = raycaster == nullptr || (canvas != nullptr && &canvas->RootCanvas() == raycaster);
        return sameRaycaster && hit.GameObject() == targetObject;
    });
}

engine::Canvas* DragItem::GraphicRaycaster()
{
    if (!_graphicRaycaster) {
        if (engine::Canvas* canvas = GetComponentInParent<engine::Canvas>()) {
            _graphicRaycaster = &canvas->RootCanvas();
        }
    }
    return _graphicRaycaster.Get();
}

void DragItem::StopTween() { tween.Kill(); }
