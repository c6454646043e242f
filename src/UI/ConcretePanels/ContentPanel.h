#pragma once
// Carries one extra picture of a map object and fades with the object.

#include "UI/ConcretePanels/ConcreteUiPanel.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace engine {
class CanvasGroup;
} // namespace engine

class ContentPanel : public ConcreteUiPanel {
public:
    // Deletes the current content and makes the template under the panel instead.
    void SetContent(const engine::Template& source);
    void DeleteContent();
    engine::GameObject* CurrentContent() const { return currentContent.Get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::GameObject> currentContent;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Disposable _alphaChanged;
};
