#pragma once
// Fuel sold by a shop offer for an in-game price. A premium price is never
// locked and wants a second tap; any other price locks the button while it is
// not held.

#include "UI/Screens/Party/Submarine/PartySubmarineFuelItem.h"

#include <memory>

class ShopItemItem;
class UserPartySubmarine;

class PartySubmarineBuyFuelItem : public PartySubmarineFuelItem {
public:
    using PartySubmarineFuelItem::Init;
    // Without an offer the item hides itself.
    void Init(UserPartySubmarine& submarine, std::shared_ptr<ShopItemItem> shopItem);
    void Draw() override;
    void OnItemsChange();
    void OnBuyClick();
    bool IsPremiumPrice() const;
    bool IsLocked() const;
    const std::shared_ptr<ShopItemItem>& ShopItem() const { return _shopItem; }

    UserPartySubmarine* Submarine = nullptr;

private:
    bool HasPrice() const;

    std::shared_ptr<ShopItemItem> _shopItem;
};
