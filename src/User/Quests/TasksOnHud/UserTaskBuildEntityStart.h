#pragma once
// Task kind 1: an entity built; its help opens the build shop on the entity's first entry.

#include "User/Quests/UserTaskOnHud.h"

#include <memory>

class Entity;

class UserTaskBuildEntityStart : public UserTaskOnHud {
public:
    static constexpr int TYPE = 1;

    UserTaskBase& Update(const ServerTask& record) override;
    bool CanGetHelp() const override { return GetShopItem() != nullptr; }
    void GetHelp() override { OpenShopAt(GetShopItem(), "UserTaskBuildEntityStart"); }
    // The player's first shop entry that sells Entity; none without one.
    std::shared_ptr<ShopItemEntity> GetShopItem() const;
    // None for an id the catalogue lacks.
    std::shared_ptr<::Entity> Entity() const;

    int EntityId = 0;
};
