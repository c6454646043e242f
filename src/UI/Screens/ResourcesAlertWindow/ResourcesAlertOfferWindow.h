#pragma once
// The missing-resources alert of a player short of one item that the
// animal-food offer sells: the offer's positions as cards, bought with items,
// real money or a watched advert, and refreshed from the server while a slot
// is empty or sold out. OnBuy runs after each purchase (once, and after the
// window has gone, for an advert with needClose); a close without any
// purchase runs OnCancel once.

#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "Static/Items/ItemCount.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindowBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine
class Item;
class ResourcesInfoWindow;
class ResourceToolWithButton;
class UserOfferBuyAnimalFood;
class WindowsController;

class ResourcesAlertOfferWindow : public ResourcesAlertWindowBase, public IOfferWindow {
public:
    static constexpr float BUY_AFTER_CLOSE_DELAY = 0.7f;
    static constexpr float REFRESH_PERIOD = 0.5f;
    static constexpr const char* LOCK_KEY = "ResourcesAlertOfferWindow";

    static ResourcesAlertOfferWindow* Of(std::shared_ptr<UserOfferBuyAnimalFood> offerBuyItems, ItemCount needItems,
        Callback onBuy, Callback onCancel, bool closeAllOther, bool needCloseWindow);
    static ResourcesAlertOfferWindow* Of(WindowsController* windows, std::shared_ptr<UserOfferBuyAnimalFood> offerBuyItems,
        ItemCount needItems, Callback onBuy, Callback onCancel, bool closeAllOther, bool needCloseWindow);

    void Init(std::shared_ptr<UserOfferBuyAnimalFood> offerBuyItems, ItemCount needItems, Callback onBuy,
        Callback onCancel, bool needCloseWindow);

    UserOffer* Offer() const override;
    const std::shared_ptr<UserOfferBuyAnimalFood>& OfferBuyItems() const { return _offerBuyItems; }
    std::string ClassName() const override;
    bool WasBuyClick() const { return _wasBuyClick; }
    bool BuyInProgress() const { return _buyInProgress; }

    void SetAsBuyOffer();
    // Gives card posIndex - 1 the position the offer shows for slot posIndex.
    void ReinitOfferPos(int posIndex);
    void BuyPos(const OfferBuyTimePositionData& position, engine::Transform& buttonTransform);
    void OnBuyComplete(bool fromAd, const std::optional<ItemCount>& itemCount);
    void OnTimer();

protected:
    void OnAwake() override;
    void BeforeClose() override;

private:
    void BuyReal(const OfferBuyTimePositionData& position);
    void BuyForItems(const OfferBuyTimePositionData& position, engine::Transform& buttonTransform);
    void BuyForAdvert(const OfferBuyTimePositionData& position, engine::Transform& buttonTransform);
    void SetBusy(bool busy);
    void RedrawCardOf(const OfferBuyTimePositionData& position);

    ItemCount _needItems;
    bool _buyInProgress = false;
    bool _refreshInProgress = false;
    engine::CompositeDisposable _timerSub;
    std::shared_ptr<UserOfferBuyAnimalFood> _offerBuyItems;
};
