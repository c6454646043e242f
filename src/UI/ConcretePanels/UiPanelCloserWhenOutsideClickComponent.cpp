/*
 * Listens for clicks outside a rectangle while the component is enabled, and closes the panel on
 * one. Awake fills in references the template left unset, and OnEnable needs both to subscribe.
 */
#include "UI/ConcretePanels/UiPanelCloserWhenOutsideClickComponent.h"

#include "UI/Panels/UiPanelBase.h"
#include "UI/Utils/ObservableUtils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void UiPanelCloserWhenOutsideClickComponent::Awake()
{
    if (!transformClick) {
        transformClick = GetComponentInChildren<engine::RectTransform>(true);
    }
    if (!panel) {
        UiPanelBase* found = GetComponentInChildren<UiPanelBase>(true);
        // Children are searched first, then ancestors.
        panel = found != nullptr ? found : GetComponentInParent<UiPanelBase>(true);
    }
}

void UiPanelCloserWhenOutsideClickComponent::OnEnable()
{
    sub.Dispose();
    if (!transformClick || !panel) {
        return;
    }
    // The callback holds a handle, so a panel destroyed in the meantime is skipped.
    engine::Handle<UiPanelBase> target = panel;
    sub = ObservableUtils::DoWhenClickedOutside(transformClick.Get(), engine::Camera::Main(), [target] {
        if (UiPanelBase* shown = target.Get()) {
            shown->Close();
        }
    });
}

void UiPanelCloserWhenOutsideClickComponent::OnDisable() { sub.Dispose(); }

void UiPanelCloserWhenOutsideClickComponent::OnDestroy() { sub.Dispose(); }
