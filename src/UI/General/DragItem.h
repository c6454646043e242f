#pragma once
// An element the player picks up, drags across the screen and drops on a
// target: the icon is lifted into a drag layer, follows the pointer, the drop is
// tested against the success zone (and the cancel zone), success or failure is
// raised while the drag still runs, and the icon then goes home, gliding or at once.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
} // namespace engine

enum class ComebackAnimation { None = 0, Float = 1, Alpha = 2 };

class DragItem : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    using PointerEvent = std::shared_ptr<engine::PointerEventData>;

    static constexpr float COMEBACK_DURATION = 0.4f;
    static constexpr engine::Vector2 NO_MOUSE_POS{-1, -1};

    // One element's place: what Copy puts back.
    class RectTransformState {
    public:
        explicit RectTransformState(const engine::GameObject& element);
        // Re-parents keeping the world position, then local position, rotation, sibling index.
        void Copy(engine::GameObject& element) const;

        engine::Vector3 LocalPosition() const { return localPosition; }
        engine::GameObject* Parent() const { return parent.Get(); }

    private:
        float rotation = 0;
        engine::Vector3 localPosition;
        engine::Handle<engine::GameObject> parent;
        int siblingIndex = 0;
    };

    engine::Handle<engine::RectTransform> dragPlaneRect;
    engine::Handle<engine::RectTransform> draggingItem;
    bool reachingCancelMeansSuccess = false;
    bool checkIfInsideRectInsteadOfRaycast = false;
    engine::Handle<engine::RectTransform> successFinishZone;
    engine::Handle<engine::RectTransform> cancelDragOnEnter;
    ComebackAnimation SuccessAnimation = ComebackAnimation::Float;
    ComebackAnimation FailAnimation = ComebackAnimation::Float;
    engine::Event<DragItem&, DragItem&> dragSuccessEvent;
    engine::Event<DragItem&, DragItem&> dragFailureEvent;
    engine::Event<> OnDestroyAction;
    bool OnlyManualDrag = false;

    engine::ReactiveProperty<bool>& IsDragging() { return _isDragging; }
    // The latest pointer event of the running drag; null when none runs.
    engine::ReactiveProperty<PointerEvent>& PointerEventData() { return _pointerEventData; }
    // The latest pointer screen position; (−1, −1) when no drag runs.
    engine::ReactiveProperty<engine::Vector2>& MousePos() { return _mousePos; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void ManualBeginDrag(const PointerEvent& eventData);
    void ManualDrag(const PointerEvent& eventData);
    // Without an event the drop test is skipped; the drag still ends.
    void ManualOnEndDrag(const PointerEvent& eventData);
    // Ends any drag and puts the item home at once.
    void ResetItemPosition();
    // The pointer's distance from its press position in screen widths, null while
    // no drag runs; the current value first. Ends with the drag item or when disposed.
    engine::Disposable RelativeDistanceSub(std::function<void(std::optional<float>)> onDistance);
    // The same in screen pixels.
    engine::Disposable DistanceSub(std::function<void(std::optional<float>)> onDistance);
    // Stops the return glide only.
    void Hide();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Disposable SubscribeDistance(std::function<void(std::optional<float>)> onDistance, bool relative);
    void Resolve(bool dragging);
    void LiftIntoDragPlane();
    void SendHome();
    void PutItemHome();
    void PlaceUnderPointer(const engine::PointerEventData& eventData);
    void DropTest(const engine::PointerEventData& eventData);
    void EndDrag();
    bool IsPointerOver(const engine::RectTransform* target, engine::Vector2 screenPosition);
    engine::Canvas* GraphicRaycaster();
    void StopTween();

    engine::ReactiveProperty<bool> _isDragging{false};
    engine::ReactiveProperty<PointerEvent> _pointerEventData;
    engine::ReactiveProperty<engine::Vector2> _mousePos{NO_MOUSE_POS};
    std::optional<RectTransformState> initialRectState;
    engine::Tween tween;
    engine::Handle<engine::Canvas> _graphicRaycaster;
    std::optional<bool> lastDragResult;
    bool initialized = false;
    std::vector<engine::RaycastResult> endDragResult;
    engine::Disposable _draggingSubscription;
    engine::Disposable _restoreOnDisable;
};
