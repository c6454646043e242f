#pragma once
// The current player's shop offers (Game::User->Shop), by offer id in the order
// the ids were first added: item offers and entity offers, built from the
// "shop" and "upgrade_shop" sections. Every "first" lookup goes in that order.

#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Shop/ShopItem.h"
#include "Static/StaticCollection.h"

#include "engine/core/Event.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <vector>

class Entity;
class Item;
class ShopItemEntity;
class ShopItemItem;

class UserShop : public StaticCollection<::ShopItem> {
public:
    using Section = engine::json::OrderedMap<int, ServerShopItem>;

    UserShop() = default;

    // "shop": the offers it lists replace all others. False for none.
    bool Update(const Section* section);
    // "upgrade_shop": the offers it lists are updated or added, the others kept. False for none.
    bool UpdatePartially(const Section* section);
    // Applies every record, links entity offers to the offers they stand in for
    // and raises Updated. False for none.
    bool Parse(const Section* section);
    // An item record turns an entity offer of that id into a new item offer;
    // otherwise the offer there takes the record, or a new one is added.
    void UpdateShopItem(int id, const ServerShopItem& record);

    // The first item offer of the item (by id), advert offers passed over with `excludeAd`.
    std::shared_ptr<ShopItemItem> ShopItem(const Item& item, bool excludeAd) const;
    // The first entity offer of that very entity.
    std::shared_ptr<ShopItemEntity> ShopItem(const Entity& entity) const;
    std::shared_ptr<ShopItemEntity> ShopItem(int entityId) const;
    std::shared_ptr<ShopItemEntity> GetFirstEntityItem(const Entity& entity) const;
    std::vector<std::shared_ptr<ShopItemItem>> GetAllByItem(const Item& item) const;
    std::vector<std::shared_ptr<ShopItemItem>> GetAllByItem(const std::vector<std::shared_ptr<Item>>& items) const;
    // The item offers that sell coins.
    std::vector<std::shared_ptr<ShopItemItem>> GetBankShopItems() const;
    // The entity offer of the entity drops its lock when the lock names that story island.
    void UnlockByIsland(int entityId, int islandId);

    engine::Event<> Updated;

private:
    template <class Kind, class Match>
    std::vector<std::shared_ptr<Kind>> Select(Match match) const;
    template <class Kind, class Match>
    std::shared_ptr<Kind> First(Match match) const;
    void LinkOriginals(const std::vector<std::pair<int, int>>& originals);
};
