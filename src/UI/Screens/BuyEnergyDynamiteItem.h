#pragma once
// One tile of the energy, dynamite and forest boost shop: the entry's picture,
// its count and its buy button. An advert tile shows only while its advert
// can be watched.

#include "Events/GameEvents.h"

#include "engine/scene/Component.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class BuyButton;
class BuyEnergyDynamiteWindow;
class IForestGameData;
class ItemCountView;
class ShopItemItem;

class BuyEnergyDynamiteItem : public engine::Component {
public:
    static constexpr const char* ENERGY_PICTURE = "img/expedition/energetics/new_buy_for_";
    static constexpr const char* ENERGY_AD_PICTURE = "img/expedition/energetics/new_buy_for_ad";
    static constexpr const char* ENERGY_AD_BACK = "img/expedition/energetics/ad_back";
    static constexpr const char* DYNAMITE_PICTURE = "img/expedition/bombs/buy_for_";
    // The forest event's picture folder; the forest game itself is not part of this client yet.
    static constexpr const char* FOREST_IMAGE_PATH = "img/forest/";

    static BuyEnergyDynamiteItem* On(engine::GameObject* node);

    void InitEnergy(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry);
    void InitDynamite(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry);
    void InitForestBoost(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry,
        IForestGameData* forest, std::function<void()> onBuyCallback);
    const std::shared_ptr<ShopItemItem>& Entry() const { return _item; }

    engine::Handle<ItemCountView> gain;
    engine::Handle<engine::Image> showImg;
    engine::Handle<engine::Image> adBack;
    engine::Handle<BuyButton> buyButton;

protected:
    void OnDestroy() override;

private:
    void InitPlain(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry);
    void InitAdvert(BuyEnergyDynamiteWindow& window, const std::shared_ptr<ShopItemItem>& entry);
    void ShowPicture(const std::string& path, const ShopItemItem& entry);
    void StopAdvertWatch();
    void OnAdsWatchUpdate(const GameEvents::UserAdsWatchStatusUpdate& event);
    void OnAdUpdate();

    std::shared_ptr<ShopItemItem> _item;
    BuyEnergyDynamiteWindow* _wnd = nullptr;
    bool _wasAdvert = false;
    engine::Disposable _onBuy;
};
