#pragma once
// Closes its panel when the player presses anywhere outside the panel's rectangle.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class UiPanelBase;

namespace engine {
class RectTransform;
} // namespace engine

class UiPanelCloserWhenOutsideClickComponent : public engine::Component {
public:
    // Found on creation when the template leaves them unset.
    engine::Handle<engine::RectTransform> transformClick;
    engine::Handle<UiPanelBase> panel;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Disposable sub;
};
