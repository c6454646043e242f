#pragma once
// A visiting character's order: the wanted item with the player's stock, the
// rewards, and the three answers: hand the items over (buying what is
// missing first), send the character away, or wait.

#include "UI/Panels/UiPanelBase.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <optional>

class BasicButtonLongClickDisable;
class ButtonText;
class ItemCountView;
class MapObjectPersOrder;

namespace engine {
class Text;
} // namespace engine

class PersOrderPanel : public UiPanelBase {
public:
    static constexpr float HINT_APPEAR_DELAY_CONST = 0.5f;

    // Set on the template.
    engine::Handle<ItemCountView> left;
    engine::Handle<BasicButtonLongClickDisable> leftItemButton;
    engine::Handle<ItemCountView> right1;
    engine::Handle<ItemCountView> right2;
    engine::Handle<ItemCountView> userAmount;
    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textAmountDesc;
    engine::Handle<ButtonText> sell;
    engine::Handle<ButtonText> cantSell;
    engine::Handle<ButtonText> cancel;

    MapObjectPersOrder* Order() const { return _order.Get(); }
    const std::optional<ItemCount>& Need() const { return need; }

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void MoveToObject() override;
    std::optional<ServerLogsParams> LogParams() const override;

    void OnSell();
    void OnCantSell();
    void OnCancel();
    static void PlaySoundClick();
    static void PlaySoundSell();

protected:
    void OnDestroy() override;

private:
    void SetLabels();
    void ShowRewards();
    void ShowAmount();
    void Listen();
    // The reward window over the handed-over order.
    static void OpenRewardWindow(engine::Handle<MapObjectPersOrder> character);

    engine::Handle<MapObjectPersOrder> _order;
    std::optional<ItemCount> need;
    engine::CompositeDisposable _clicks;
};
