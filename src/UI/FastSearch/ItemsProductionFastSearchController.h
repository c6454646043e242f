#pragma once
// The search that leads the player to where an item is made or sold. Finding
// the building and the shop entry is not modelled yet: a search is logged and
// leads nowhere.

#include <memory>

class Item;

class ItemsProductionFastSearchController {
public:
    explicit ItemsProductionFastSearchController(std::shared_ptr<Item> item) : _item(std::move(item)) {}

    // With `checkShopIfCanBuy` the shop is looked at first.
    void OnClickItem(bool checkShopIfCanBuy);

private:
    std::shared_ptr<Item> _item;
};
