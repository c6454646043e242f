#pragma once
// An item count view with a price text in one of four styles.

#include "Static/Items/ItemCountPrice.h"
#include "UI/General/ItemCountView.h"

enum class ItemPriceStyle { COMMON = 0, COMMON_HIDE_ZERO = 1, X = 2, PLUS = 3 };

class ItemCountPriceView : public ItemCountView {
public:
    engine::Handle<engine::Text> price;
    ItemPriceStyle PriceStyle = ItemPriceStyle::COMMON;

    // As the base, with the price set to 0.
    IconPromise SetItemCount(
        const std::optional<ItemCount>& value, std::optional<std::string> replaceIconPath = std::nullopt) override;
    virtual void SetPrice(int p);
    virtual void SetItemCountPrice(
        const std::optional<ItemCountPrice>& value, std::optional<std::string> replaceIconPath = std::nullopt);

    int Price() const { return _price; }
    ItemCountPrice GetItemCountPrice() const;

protected:
    int _price = 0;
    bool setPriceAtLeastOnce = false;

private:
    void WritePrice(int p);
    void ShowEmptyWithPrice();
};
