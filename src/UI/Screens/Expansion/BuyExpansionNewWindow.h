#pragma once
// Sells the next land expansion (for a ticket or the catalogue's price) or
// the next fish slot (for its price) with one layout: a row per price item
// that follows the player's stock and can buy the missing part for crystals,
// and a buy button that pays what is still missing and then buys. For an
// expansion a side panel may sell tickets for real money, and a native
// advert may show beside the main panel.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class MapHomeExpansion;
class NativeAdView;
class StorageUpgradeWindowItem;
class UserOfferFreeExpansion;
class WindowsController;

class BuyExpansionNewWindow : public AbstractWindow {
public:
    static constexpr const char* OFFER_ICON_PATH = "img/offers/content/buy_expansion/icon";
    static constexpr float PANEL_TWEEN_DURATION = 0.5f;
    static constexpr float PANEL_GAP = 10;
    static constexpr float OFFER_PANEL_SHOWN_X = -140;
    static constexpr float NATIVE_AD_X = -440;
    static constexpr float NATIVE_AD_SHOWN_X = -823;

    // What the player's next expansion costs: one ticket while one is held
    // (TicketCount counts them), else the catalogue's price.
    struct NextPrice {
        std::vector<ItemCount> Price;
        int TicketCount = 0;
    };
    static NextPrice PriceOfNextExpansion();

    // Over the open windows, none closed, the top one minimised; null when refused.
    static BuyExpansionNewWindow* Of(WindowsController& windows, MapHomeExpansion& expansion);
    static BuyExpansionNewWindow* OfFishSlot(
        WindowsController& windows, const std::vector<ItemCount>& priceItems, std::function<bool()> onBuy);

    std::string ClassName() const override { return "BuyExpansionNewWindow"; }
    std::optional<ServerLogsParams> LogParams() const override;
    void Close() override;

    void Init(MapHomeExpansion& expansion);
    void InitFishSlot(const std::vector<ItemCount>& priceItems, std::function<bool()> onBuy);
    bool NeedShowOffer() const;

    const std::vector<ItemCount>& Price() const { return _price; }
    const std::vector<StorageUpgradeWindowItem*>& Items() const { return _items; }
    int TotalPrice() const { return _totalPrice; }
    bool NeedGoToBankMoney() const { return _needGoToBankMoney; }
    ButtonTextIcon* ButtonBuy() const { return _btnBuy.Get(); }

    engine::Handle<MapHomeExpansion> Expansion;

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _desc;
    engine::Handle<ButtonTextIcon> _btnBuy;
    engine::GameObject* _itemsContainer = nullptr;
    std::optional<engine::Template> _itemPrefab;
    engine::Handle<engine::RectTransform> _mainPanel;
    engine::Handle<BasicButton> _helpButton;
    engine::Handle<engine::RectTransform> _rightPanel;
    engine::Handle<engine::Text> _rightTitle;
    engine::Handle<engine::Text> _rightDesc;
    engine::GameObject* _bonusContainer = nullptr;
    engine::Handle<engine::Text> _bonusText;
    engine::Handle<engine::Image> _storageImage;
    engine::Handle<ButtonTextIcon> _rightBuyButton;
    engine::Handle<NativeAdView> _nativeAd;

    ~BuyExpansionNewWindow() override;

protected:
    void OnAwake() override;
    void OnScaleComplete() override;
    void OnShowPlaySound() override;

private:
    void BindLayout();
    void UpdateBuyBtnText(std::function<void()> onClick);
    void InitItems(bool needSearch);
    void SetSubscription(std::function<void()> onClick);
    void SetItemsSubscription(bool subscribed);
    void ShowHelpButton(bool shown);
    // Coins-only shortage goes to the coin bank, a crystal shortage to the check; then the rows buy what is missing.
    bool PayMissing(const std::function<void()>& onClick);
    void OnExpansionBuy();
    void OnFishSlotBuy();
    void DrawRightPanel();
    void UpdateNativeAd();
    void AnimatePanels();

    std::vector<ItemCount> _price;
    std::vector<StorageUpgradeWindowItem*> _items;
    int _userTicketCount = 0;
    bool _needGoToBankMoney = false;
    int _totalPrice = 0;
    std::shared_ptr<UserOfferFreeExpansion> _buyOffer;
    engine::CompositeDisposable _sub;
    std::function<bool()> _onFishSlotBuy;
    engine::Disposable _buyClick;
    engine::Disposable _helpClick;
    engine::Sequence _panelsTween;
    bool _nativeAdShown = false;
    AliveGuard _alive;
};
