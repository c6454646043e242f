#pragma once
// A row of a super offer window: the variant the offer sells at one position,
// its reward, its bonus and a buy button that matches how it is paid (store
// price, item price, advert or free), or a sold-out state. The row never buys
// by itself: it hands its variant to the window.

#include "Events/GameEvents.h"
#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BuyButton;
class BuySuperItemAbstractWindow;

class BuySuperEnergyItem : public engine::Component {
public:
    static constexpr const char* IconBankPath = "img/Bank/";

    // The row on the node, its fields found below it by name.
    static BuySuperEnergyItem* On(engine::GameObject* node);
    // "##,0" for money, plain digits otherwise.
    static std::string CountText(const ItemCount& item);

    // A missing variant shows an empty, locked row.
    void Init(BuySuperItemAbstractWindow* wnd, std::shared_ptr<OfferBuyTimePositionData> it);
    const std::shared_ptr<OfferBuyTimePositionData>& PositionData() const { return _positionData; }
    BuyButton* Button() const { return _buyButton.Get(); }

    engine::Handle<engine::Image> _background;
    engine::Handle<engine::GameObject> _blueBG;
    engine::Handle<engine::GameObject> _bonusContainer;
    engine::Handle<engine::Text> _bonusText;
    engine::Handle<engine::Image> _itemIcon;
    engine::Handle<engine::Text> _itemCount;
    engine::Handle<BuyButton> _buyButton;
    engine::Handle<engine::GameObject> _informer;

protected:
    void OnDestroy() override;
    virtual void Bind(engine::GameObject& node);
    virtual void ShowReward(const OfferBuyTimePositionData& it);
    virtual void ShowEmpty();

private:
    void RemoveAdsListener();
    void ShowHighlight(bool shown);
    void ShowSoldOut();
    void ShowPayment(const OfferBuyTimePositionData& it);
    void OnClick(std::function<void()> action);
    void Buy();
    void OnAdsUpdate(const GameEvents::UserAdsWatchStatusUpdate& event);
    void AdvertUpdate();

    std::shared_ptr<OfferBuyTimePositionData> _positionData;
    BuySuperItemAbstractWindow* _wnd = nullptr;
    bool _wasAdvert = false;
};
