#pragma once
// One card of the missing-resources alerts: in the tools mode a shop pack of
// the missing item with its price, bought on a confirmed double tap, or an
// advert pack bought by watching an advert; in the offer window one position
// of the timed offer, bought through its window, with a countdown while it is
// sold out. An info button opens the where-to-get panel, and the best-value
// look marks the most profitable pack.

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "UI/Screens/ResourcesAlertWindow/ResourceItem.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine
class BasicButton;
class ButtonText;
class ButtonTextIcon;
class ItemCountPriceView;
class ResourcesAlertOfferWindow;
class ShopItemItem;

class ResourceToolWithButton : public engine::Component {
public:
    static constexpr const char* IconBankPath = "img/Bank/";
    // Seconds between the checks of whether the card's advert is ready.
    static constexpr float ADVERT_POLL_PERIOD = 1.0f;
    static constexpr float SOLD_OUT_PERIOD = 0.5f;

    // `onBuy` learns whether the purchase came from an advert; `onFail` runs when the advert was not completed.
    void Init(std::shared_ptr<ShopItemItem> shopItem, std::function<void(bool)> onBuy, std::function<void()> onFail,
        ResourceItem::OpenInfo onOpenInfo);

    // The offer window's card: the position `positionData` of its offer, bought through `win`.
    void InitByOffer(ResourcesAlertOfferWindow& win, const std::optional<OfferBuyTimePositionData>& positionData,
        ResourceItem::OpenInfo onOpenInfo);
    // Floats "already_bought" over the target.
    void ShowWasBoughtHint(engine::Transform& target) const;

    const std::shared_ptr<ShopItemItem>& ShopItem() const { return _shopItem; }
    const std::optional<OfferBuyTimePositionData>& PositionData() const { return _positionData; }
    void SetShopItem(std::shared_ptr<ShopItemItem> value);
    bool IsBestValue() const { return _isBestValue; }
    void SetIsBestValue(bool value);
    // The advert's availability was reported to the behaviour log.
    bool WasAdvert() const { return _wasAdvert; }

    engine::Handle<ItemCountPriceView> _itemCountPriceViev;
    engine::Handle<BasicButton> InfoButton;
    engine::Handle<ButtonTextIcon> BuyButton;
    engine::Handle<engine::GameObject> bestPrice;
    engine::Handle<engine::Text> bestPriseText;
    engine::Handle<engine::GameObject> shine;
    engine::Handle<ButtonTextIcon> adBtn;
    engine::Handle<engine::GameObject> adBack;
    engine::Handle<ButtonText> _timerButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void Redraw();
    void DrawBestValue();
    void DrawPackPrice(const ItemCount& price);
    void SetBuyTextAlignment(engine::TextAnchor alignment);
    void WireButtons();
    void PollAdvert();
    void BuyForPrice();
    void BuyForAdvert();
    void OnInfoClick();
    bool CanShowInfo() const;
    std::shared_ptr<::Item> ShownItem() const;
    void ResetOfferButtons();
    void DrawSoldOut();
    void DrawRealPosition();
    void DrawAdvertPosition();
    void DrawPricedPosition();
    void DrawFreePosition();
    void OnAdvertStatus(const GameEvents::UserAdsWatchStatusUpdate& event);
    void StopAdvertStatus();
    void BuyOfferPosition(BasicButton& button);

    std::shared_ptr<ShopItemItem> _shopItem;
    std::function<void(bool)> _onBuy;
    std::function<void()> _onFail;
    ResourceItem::OpenInfo _onOpenInfo;
    bool _isBestValue = false;
    bool _wasAdvert = false;
    engine::Disposable timer;
    // The sold-out countdown.
    engine::Disposable _timerButtonSubscribe;
    engine::Handle<ResourcesAlertOfferWindow> _offerWindow;
    std::optional<OfferBuyTimePositionData> _positionData;
    std::optional<EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>> _adListener;
    std::optional<bool> _advertAvailable;
    bool _bound = false;
};
