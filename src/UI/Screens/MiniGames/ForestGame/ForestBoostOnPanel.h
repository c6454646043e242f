#pragma once
// One of the three boost buttons under the forest board: it shows how many of
// its boost the player holds, sells one when none is left, and starts the
// boost once a press on it has been dragged more than 50 units to the right.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <optional>

class BasicButton;
class ForestGame;
class HintDisplayMouseDown;
class Item;

namespace engine {
class Image;
class Text;
} // namespace engine

class ForestBoostOnPanel : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler,
                           public engine::IPointerClickHandler {
public:
    static constexpr float DELTA_X_TO_STAGE = 50;

    // Set with the layout.
    engine::Image* image = nullptr;
    engine::Text* countText = nullptr;
    BasicButton* btnBuy = nullptr;

    void Init(int index, std::shared_ptr<Item> boostItem, ::ForestGame* game);
    void OnUpdate();
    bool CanUse() const;
    void SetLock(bool value) { _isLocked = value; }
    bool IsLocked() const { return _isLocked; }
    void OnStartUse(engine::PointerEventData& eventData);
    void OnBoostCancelUse();
    void OnBuy();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Free();
    bool IsDragging() const { return _isDragging; }
    const std::shared_ptr<Item>& BoostItem() const { return _item; }

protected:
    void OnDestroy() override;

private:
    std::optional<engine::Vector2> startPoint;
    int _index = 0;
    std::shared_ptr<Item> _item;
    ::ForestGame* _game = nullptr;
    bool _isDragging = false;
    bool _isLocked = false;
    engine::Handle<HintDisplayMouseDown> _hint;
    engine::CompositeDisposable _subscriptions;

    bool CanPlay() const;
    void SetupHint();
    void EnableHint(bool enabled);
    void Click();
};
