#pragma once
// Task kind 13: an entity of some types built; its help opens the build shop
// on the first offered entry of the earliest type named.

#include "User/Quests/UserTaskOnHud.h"

#include <memory>
#include <string>
#include <vector>

class UserTaskBuildEntityType : public UserTaskOnHud {
public:
    // Some entry of the player's shop sells an entity of the types.
    bool CanGetHelp() const override;
    void GetHelp() override { OpenShopAt(GetShopItem(), "UserTaskBuildEntityType"); }
    // None while no types are known.
    std::shared_ptr<ShopItemEntity> GetShopItem() const;
    // The entries of the types in the shop's tabs, by the types' order, then by their Sort.
    std::shared_ptr<ShopItemEntity> GetFromShopBookmark() const;

    // The entity type names, as sent.
    const std::optional<std::vector<std::string>>& EntityTypes() const { return Data; }

private:
    // The position of the entry's entity type among the types; none when it is none of them.
    std::optional<std::size_t> TypeRank(const ShopItemEntity& entry) const;
};
