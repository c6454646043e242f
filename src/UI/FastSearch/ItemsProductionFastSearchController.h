#pragma once
// The search that leads the player to where an item is made or sold. Finding
// the building and the shop entry is not modelled yet: a search is logged,
// finds no entity and leads nowhere. Other maps' searches derive from it and
// fall back on it when their own map offers nothing.

#include <memory>

class Entity;
class Item;

class ItemsProductionFastSearchController {
public:
    explicit ItemsProductionFastSearchController(std::shared_ptr<Item> item) : _item(std::move(item)) {}
    virtual ~ItemsProductionFastSearchController() = default;

    // With `checkShopIfCanBuy` the shop is looked at first.
    virtual void OnClickItem(bool checkShopIfCanBuy);
    // Sets the found entity, without showing anything.
    virtual void CalculateEntity();

    // What the last calculation found; none before one or when nothing was found.
    const std::shared_ptr<::Entity>& FoundEntity() const { return _entity; }

protected:
    std::shared_ptr<Item> _item;
    std::shared_ptr<::Entity> _entity;
};
