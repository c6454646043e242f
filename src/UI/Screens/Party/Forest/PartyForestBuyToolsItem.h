#pragma once
// A tool pack sold for items (the party flower, or premium currency): the
// button shows the price, and a premium price wants a second tap.

#include "UI/Screens/Party/Forest/PartyForestToolsItem.h"

#include "Static/Items/ItemCount.h"

#include <optional>

class PartyForestBuyToolsItem : public PartyForestToolsItem {
public:
    void Draw() override;
    void OnBuyClick() override;
    void AddListeners() override;
    void RemoveListeners() override;
    // Enabled while the price is held, and always for a premium price.
    void UpdateButtonState();

private:
    std::optional<ItemCount> _price;
    engine::Disposable _itemsListener;

    bool IsPremiumPrice() const;
};
