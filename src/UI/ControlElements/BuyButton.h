#pragma once
// The price button of shop positions: decides how a position is paid for (an
// advert, real money or an item price), shows the matching look and label,
// and on a tap runs the purchase and lets the bought items fly to their
// counters. Callers may force a look and wire the click themselves.

#include "UI/ControlElements/BasicButton.h"

#include "Static/Items/ItemCount.h"
#include "Static/Shop/ShopItemCount.h"
#include "Static/Shop/ShopItemItem.h"

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

enum class BuyStates { Advert = 0, Real = 1, Default = 2, ForceBank = 3, ForceAdvert = 4, ForceFree = 5 };

class BuyButton : public BasicButton {
public:
    using ShopItems = std::vector<ShopItemCount<ShopItemItem>>;
    using Result = std::pair<std::vector<ItemCount>, std::vector<ItemCount>>;

    engine::Handle<engine::RectTransform> advertBack;
    engine::Handle<engine::RectTransform> moneyBack;
    engine::Handle<engine::Image> advertIcon;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::Text> text;
    std::string advertText = "cinema_watch";
    // Its one parameter is the price; empty shows the bare price.
    std::string moneyText = "buy_for";
    std::string freeText = "free_btn";

    // After a successful purchase.
    engine::Event<> OnBuyComplete;

    void InitWithShopItem(const std::shared_ptr<ShopItemItem>& shopItem);
    void InitWithShopItem(const ShopItemCount<ShopItemItem>& shopItem);
    // Kept shared with the caller.
    void InitWithShopItem(std::shared_ptr<ShopItems> shopItems);

    // Forced looks: no click listener; the caller sets label, icon and click.
    void PrepareAsIconTextButton();
    void PrepareAsAdvertButton();
    void PrepareAsFreeButton();

    void UpdateState();
    BuyStates StateCalculate() const;
    void UpdateAsAdvert();
    void UpdateAsReal();
    void UpdateAsItemCount();
    void UpdateAsForceAdvert();
    void UpdateAsFree();

    void BuyNoDrop();
    void BuyWithDrop();
    void Drop(const Result& result);
    void Drop(const std::vector<ItemCount>& dropItems);

    BuyStates State() const { return _state; }
    engine::Text* Text() const { return text.Get(); }
    engine::Image* ItemIcon() const { return itemIcon.Get(); }
    // The first entry, the first paid by an advert, the first sold for real money; none when absent.
    const ShopItemCount<ShopItemItem>* FirstShopItem() const;
    const ShopItemCount<ShopItemItem>* AdvertShopItem() const;
    const ShopItemCount<ShopItemItem>* RealShopItem() const;

private:
    void SetLabel(const std::string& label);
    void OnTap(void (BuyButton::*buy)());
    bool AnyPricedInPremium() const;
    const ShopItemCount<ShopItemItem>* FirstWhere(const std::function<bool(const ShopItemItem&)>& paidSo) const;

    std::shared_ptr<ShopItems> _shopItems;
    BuyStates _state = BuyStates::Advert;
    std::optional<BuyStates> _forceState;
};
