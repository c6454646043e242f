#pragma once
// The build bubble of the fish storage and the railway station: green while
// the object can be upgraded without buying, white otherwise.

#include "UI/ConcretePanels/ConcreteUiPanel.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class BasicButton;

namespace engine {
class Image;
} // namespace engine

class BubbleBuildPanel : public ConcreteUiPanel {
public:
    static constexpr float UPDATE_ANIMATION_TIME = 0.2f;

    // Set on the template.
    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::Image> _hummerImage;
    engine::Handle<BasicButton> Button;

    using ConcreteUiPanel::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void UpdateContent();
    bool IsActiveBubble() const { return _isActive; }
    void SetIsActiveBubble(bool active);
    void Close() override;

protected:
    void OnDestroy() override;

private:
    bool _isActive = false;
    bool _isDestroyed = false;
    engine::Disposable _itemsChanged;
};
