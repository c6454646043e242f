/*
 * Keeps the sign of a panel's horizontal scale in step with whether its map object is rotated.
 * Awake and Reinit settle on a panel and go through Bind, which subscribes to the object's
 * position event at once or waits for the object to arrive. Later position events run Apply, which
 * flips the scale when its sign is wrong.
 */
#include "UI/ConcretePanels/UiPanelRotatorWithObject.h"

#include "Map/MapObject.h"
#include "UI/Panels/UiPanelBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void UiPanelRotatorWithObject::Reinit(UiPanelBase* p)
{
    // Both subscriptions go first, so that events of the previously bound panel no longer reach
    // this rotator.
    _positionChanged.Dispose();
    _mapObjectInit.Dispose();
    if (p != nullptr) {
        panel = p;
    } else if (!panel) {
        FindPanel();
    }
    Bind();
}

void UiPanelRotatorWithObject::Awake()
{
    if (!panel) {
        FindPanel();
    }
    Bind();
}

void UiPanelRotatorWithObject::OnDestroy()
{
    _positionChanged.Dispose();
    _mapObjectInit.Dispose();
}

void UiPanelRotatorWithObject::FindPanel()
{
    UiPanelBase* found = GetComponentInChildren<UiPanelBase>(true);
    panel = found != nullptr ? found : GetComponentInParent<UiPanelBase>(true);
}

// A panel not bound yet is watched until its object arrives.
void UiPanelRotatorWithObject::Bind()
{
    UiPanelBase* target = panel.Get();
    if (target == nullptr) {
        return;
    }
    if (target->MapObject() != nullptr) {
        RecordAndSubscribe();
    } else {
        _mapObjectInit = target->mapObjectInit.Subscribe([this] {
            _mapObjectInit.Dispose();
            RecordAndSubscribe();
            Apply();
        });
    }
    Apply();
}

void UiPanelRotatorWithObject::RecordAndSubscribe()
{
    UiPanelBase* target = panel.Get();
    if (target == nullptr || target->MapObject() == nullptr) {
        return;
    }
    scaleMinusDefault = target->GetTransform().LocalScale().x < 0.0f;
    _positionChanged.Dispose();
    _positionChanged = target->MapObject()->OnChangePositionEvent.Subscribe([this] { Apply(); });
}

void UiPanelRotatorWithObject::Apply()
{
    UiPanelBase* target = panel.Get();
    ::MapObject* obj = target != nullptr ? target->MapObject() : nullptr;
    if (obj == nullptr) {
        return;
    }
    // The two flags combine as an exclusive or. A template at x = -1 whose object is rotated wants
    // a positive scale, so -1 becomes 1; with an upright object it stays at -1, and repeated
    // events change nothing.
    const bool wantNegative = scaleMinusDefault != obj->IsRotated();
    engine::Vector3 scale = target->GetTransform().LocalScale();
    if ((scale.x < 0.0f) != wantNegative) {
        scale.x = -scale.x;
        target->GetTransform().SetLocalScale(scale);
    }
}
