#pragma once
// One slot of a market page in one of its looks: empty (own stall), on sale,
// sold to a buyer (own stall), or sold and greyed out (another's stall). A
// redraw only draws a change of look; Init draws everything. A long press
// shows the goods' hint instead of tapping.

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButtonLongClickDisable;
class UserMarketSlot;
class UserView;
class WhereNeedPanel;

class MarketSlotView : public engine::Component {
public:
    using ClickAction = std::function<void(MarketSlotView&)>;
    enum class SlotState { None = 0, Sold = 1, Selling = 2, Empty = 3 };

    static constexpr float HINT_APPEAR_DELAY_CONST = 0.5f;

    engine::Handle<BasicButtonLongClickDisable> slotButton;
    engine::Handle<engine::GameObject> emptyPanel;
    engine::Handle<engine::Text> emptyText;
    engine::Handle<engine::GameObject> soldPanel;
    engine::Handle<engine::Text> goldCountSold;
    engine::Handle<engine::Image> teletypeIconSold;
    engine::Handle<UserView> userView;
    engine::Handle<engine::GameObject> soldOtherPanel;
    engine::Handle<engine::Text> soldText;
    engine::Handle<engine::Image> soldOtherItem;
    engine::Handle<engine::GameObject> sellingPanel;
    engine::Handle<engine::Image> teletypeIcon;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::Text> itemCount;
    engine::Handle<engine::Text> goldCount;
    engine::Handle<engine::Text> levelNeed;
    engine::Handle<WhereNeedPanel> whereNeed;

    // None hides the view.
    void Init(std::shared_ptr<UserMarketSlot> slot, ClickAction onClick);
    void Refresh();
    void OnSelectAnimation();
    // True when `state` is the state last drawn; else it becomes it.
    bool SetState(SlotState state);
    void SoundClickBasedOnState() const;
    void LocalizeText();

    const std::shared_ptr<UserMarketSlot>& Slot() const { return _UserMarketSlot; }
    bool IsCurrent() const { return _isCurrent; }
    bool IsEnoughLevel() const;
    float HintAppearDelay() const;
    SlotState LastState() const { return lastState; }
    bool WasDisabled() const { return _wasDisabled; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSlot(std::shared_ptr<UserMarketSlot> slot);
    void InitOnce();
    void AttachHint(float delay);
    void DrawSold();
    void DrawSelling();

    std::shared_ptr<UserMarketSlot> _UserMarketSlot;
    bool _isCurrent = false;
    SlotState lastState = SlotState::None;
    int _lastItemId = -1;
    int _lastItemCount = -1;
    int _lastSoldItemId = -1;
    bool _wasDisabled = false;
    bool initOnce = false;
    engine::Sequence selectTween;
    engine::Vector3 baseScale{1, 1, 1};
    ClickAction _onClick;
    engine::Disposable _click;
    engine::Disposable _locale;
};
