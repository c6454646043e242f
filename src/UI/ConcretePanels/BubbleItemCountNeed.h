#pragma once
// A bubble with an item need: the find sign shows while the player is short of
// it, and a click runs one of two actions by whether the need is met.

#include "UI/ConcretePanels/ConcreteUiPanel.h"

#include "Static/Items/ItemCount.h"
#include "UI/General/ItemAmountSubscription.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>

class BasicButton;
class ItemCountNeedView;

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

class BubbleItemCountNeed : public ConcreteUiPanel {
public:
    // Set on the template.
    engine::Handle<ItemCountNeedView> itemCountNeed;
    engine::Handle<BasicButton> btn;
    engine::Handle<engine::Image> btnFind;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    using ConcreteUiPanel::Init;
    // The button runs the action set afterwards.
    engine::GameObject& Init(::MapObject* obj) override;
    // Shows the need and follows the player's count of its item for the panel's life.
    void SetItemCountNeed(const std::optional<ItemCount>& need);
    void SetEnoughNotEnoughActions(std::function<void()> enough, std::function<void()> notEnough);
    bool IsEnough() const;

protected:
    void OnDestroy() override;

private:
    void Refresh();

    ItemAmountSubscription _needChanged;
    engine::Disposable _click;
};
