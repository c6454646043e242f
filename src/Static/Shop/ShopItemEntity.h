#pragma once
// A map entity for sale in the shop. Its price grows with each copy already
// on the home farm; the copies allowed and those in the entity store decide
// whether it can be built now.

#include "Static/Shop/ShopItem.h"

#include <memory>
#include <optional>
#include <string>

class Entity;

class ShopItemEntity : public ShopItem {
public:
    static constexpr std::string_view NO_PRICE_ERROR = "The ShopItemEntity model has no fitting price, though it must have one.";

    // A bare item that only names the entity, for the store tab.
    static std::shared_ptr<ShopItemEntity> FakeShopItem(const std::shared_ptr<::Entity>& entity);
    static std::shared_ptr<ShopItemEntity> FakeShopItem(int entityId);

    // None below id 1 or while the catalogue lacks it.
    std::shared_ptr<::Entity> Entity() const;
    std::string Name() const override;
    // The lock's description when locked, else the entity's; empty without entity.
    std::string Description() const;
    // The entity's minimum player level; 0 without entity.
    int NeedLevel() const override;
    // The player's settings mark the entity as new.
    bool IsNew() const override;
    bool IsAvailable() const override;
    int CurrentCountOnMap() const;
    // The copies allowed at the player's level.
    int MaxCountOnMap() const;
    bool CanBuildByCount() const;
    // None without prices; else the chosen price raised by IncPrice for each copy on the home farm.
    std::optional<ItemFCount> Price() const override;
    // The only price, else the first in a currency, museum or energy item.
    // Throws std::runtime_error with NO_PRICE_ERROR when none fits (also with no prices).
    ItemFCount SelectCorrectPrice() const;
    void Update(const ServerShopItem& record) override;
    // The id and need level of the shop item that Original names.
    void SetOriginalData(int id, int level);

    int EntityId = 0;
    std::optional<int> Original;
    int OriginalId = 0;
    int OriginalLevel = 0;
};
