#pragma once
// A selectable count bubble of the story jungle: the active one grows, shows
// its crossed-out count and draws over its neighbours. It tells its owner when
// it is clicked and when it closes.

#include "UI/ConcretePanels/ConcreteUiPanel.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <optional>

class BasicButton;
class ItemCountView;
struct ItemCount;

namespace engine {
class CanvasGroup;
} // namespace engine

class BubbleItemCount : public ConcreteUiPanel {
public:
    static constexpr float UPDATE_ANIMATION_TIME = 0.2f;
    static constexpr float ACTIVE_SCALE = 0.95f;
    static constexpr float INACTIVE_SCALE = 0.8f;
    static constexpr float INACTIVE_ALPHA = 0.6f;
    static constexpr int ACTIVE_SORTING_ORDER = 151;
    static constexpr int INACTIVE_SORTING_ORDER = 150;

    // Set on the template.
    engine::Handle<ItemCountView> itemCount;
    engine::Handle<ItemCountView> crossedItemCount;
    engine::Handle<BasicButton> clickImage;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    engine::Event<BubbleItemCount*> OnClickBubble;
    engine::Event<BubbleItemCount*> OnCloseBubble;

    using ConcreteUiPanel::Init;
    // Starts transparent at scale zero, then grows into its state.
    engine::GameObject& Init(::MapObject* obj) override;
    void SetItemCount(const std::optional<ItemCount>& value);
    void SetCrossedCount(const std::optional<ItemCount>& realItem);
    bool IsActiveBubble() const { return _isActive; }
    void SetIsActiveBubble(bool active);
    void Close() override;

protected:
    void OnDestroy() override;

private:
    void UpdateContent();
    void StopTweens();

    bool _isActive = false;
    bool _isDestroyed = false;
    engine::Tween _alphaScale;
    engine::Tween _sizeScale;
    engine::Disposable _click;
};
