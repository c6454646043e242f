/*
 * Holds at most one instantiated content object and copies the map object's alpha to its own
 * canvas group. OnStart finds the object and subscribes to its alpha changes; OnDestroy ends that.
 */
#include "UI/ConcretePanels/ContentPanel.h"

#include "Map/MapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void ContentPanel::SetContent(const engine::Template& source)
{
    DeleteContent();
    currentContent = &source.Instantiate(&GetGameObject());
}

void ContentPanel::DeleteContent()
{
    if (engine::GameObject* content = currentContent.Get()) {
        engine::Object::Destroy(content);
    }
    currentContent = {};
}

void ContentPanel::OnStart()
{
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) {
        return;
    }
    ::MapObject* obj = MapObject();
    // A panel placed in the hierarchy without SetParent finds its object among its ancestors. The
    // UiPanelBase version records it without moving the panel, as the ConcreteUiPanel one would.
    if (obj == nullptr && GetGameObject().Parent() != nullptr) {
        obj = GetGameObject().Parent()->GetComponentInParent<::MapObject>(true);
        if (obj != nullptr) {
            UiPanelBase::SetParent(obj);
        }
    }
    if (obj != nullptr) {
        _alphaChanged = obj->OnAlphaChangedEvent.Subscribe([this](float alpha) {
            if (canvasGroup) {
                canvasGroup->SetAlpha(alpha);
            }
        });
    }
}

// Removed whatever else is gone by now, so the object never calls into a dead panel.
void ContentPanel::OnDestroy()
{
    _alphaChanged.Dispose();
    ConcreteUiPanel::OnDestroy();
}
