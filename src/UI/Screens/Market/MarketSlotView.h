#pragma once
// One slot of a market page: empty, goods on offer with their price, or sold.
// A tap goes to the screen's click callback with this view.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class UserMarketSlot;

class MarketSlotView : public engine::Component {
public:
    using ClickAction = std::function<void(MarketSlotView&)>;

    std::shared_ptr<::UserMarketSlot> UserMarketSlot;
    engine::Handle<BasicButton> slotButton;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Text> price;

    // None hides the view.
    void Init(std::shared_ptr<::UserMarketSlot> slot, ClickAction onClick);
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ClickAction _onClick;
    engine::Disposable _click;
};
