#pragma once
// The count and price of a stack about to go up for sale, and its newspaper
// promotion. The count runs from 1 to the smaller of the sale limit and the
// held amount and starts at half the held amount; the price stays within the
// catalogue's bounds for that count, starts in the middle and keeps the unit
// price when the count changes; a held price button moves faster and faster.
// The promotion switch can only be on while a promotion is free.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class Item;
class ItemCountView;
class LongPressButton;
class MarketAddScreen;
class UserMarket;

class SellingSetupPanel : public engine::Component {
public:
    static constexpr int TIMES_STEP_MS = 10;
    static constexpr float STEP_MULTIPLIER = 1.34f;

    engine::Handle<engine::Text> textItemName;
    engine::Handle<ItemCountView> itemsAmount;
    engine::Handle<ItemCountView> goldAmount;
    engine::Handle<BasicButton> itemsAmountInc;
    engine::Handle<BasicButton> itemsAmountDec;
    engine::Handle<BasicButton> goldAmountInc;
    engine::Handle<BasicButton> goldAmountDec;
    engine::Handle<LongPressButton> itemsAmountIncLong;
    engine::Handle<LongPressButton> itemsAmountDecLong;
    engine::Handle<LongPressButton> goldAmountIncLong;
    engine::Handle<LongPressButton> goldAmountDecLong;
    engine::Handle<BasicButton> adToggleButton;
    engine::Handle<engine::Image> adIsOnSign;
    engine::Handle<engine::Text> adWaitText;
    engine::Handle<engine::Text> adUseText;
    engine::Handle<engine::Text> adTimer;
    engine::Handle<ButtonText> speedUpAdButton;
    engine::Handle<ButtonText> speedUpAdForWathingAddButton;
    engine::Handle<ButtonText> sellButton;

    engine::ReactiveProperty<int> ItemsAmount{0};
    engine::ReactiveProperty<int> GoldAmount{0};
    engine::ReactiveProperty<bool> NeedAd{false};
    std::shared_ptr<Item> SellingItem;

    void Init(MarketAddScreen& screen);
    // None hides the panel.
    void SetSellItem(const std::shared_ptr<Item>& item);
    void ChangeItemAmount(int countNew);
    void ChangeGoldAmount(int priceNew);
    void ToggleNeedAd();
    void RefreshAd();
    void PlaySoundClick();
    void PlaySoundMoneyUp();
    void PlaySoundMoneyDown();

    MarketAddScreen* GetMarketAddScreen() const { return _screen.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitOnce();
    void WireAmountButtons();
    void WireAdButtons();
    UserMarket* HostMarket() const;
    int PriceBound(float factor, int count) const;
    int HeldAmount() const;
    bool WasRecentlyChangedGold() const;

    engine::Handle<MarketAddScreen> _screen;
    float _lastGoldStep = 1;
    // When the price last changed, in scaled seconds; a change within
    // TIMES_STEP_MS of it counts as part of the same hold.
    double _lastGoldChange = -1;
    bool _initOnce = false;
    std::int64_t _lastTimerTime = -1;
    bool _wasAdvert = false;
    engine::CompositeDisposable _subscriptions;
};
