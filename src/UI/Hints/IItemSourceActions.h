#pragma once
// What the where-to-get and shop hints ask of the fast search, the train and
// the shop: which building makes an item, and how to show it.

#include <memory>

class Entity;
class Item;

class IItemSourceActions {
public:
    virtual ~IItemSourceActions() = default;

    // The building the fast search finds for the item; none when none makes it.
    virtual std::shared_ptr<Entity> FindProducer(const Item& item) = 0;
    // The item can be got from the current train or may come by the next one.
    virtual bool CanGetByTrain(const Item& item) = 0;
    // The catalogue's railway station; none when it has none.
    virtual std::shared_ptr<Entity> RailwayStation() = 0;
    // The fast search's click: shows the building that makes the item.
    virtual void ShowProducer(const Item& item, bool shopCheck) = 0;
    // Shows the railway station on the map and leads the player to the item there.
    virtual void ShowRailwayStation(const Item& item) = 0;
    // Opens the shop on an entry made for the entity.
    virtual void OpenShop(const Entity& entity) = 0;
};
