#pragma once
// Task kind 32: an entity placed from the storage; its help opens the build
// shop on an entry of that entity, which offers it from the storage.

#include "User/Quests/UserTaskOnHud.h"

#include <memory>

class Entity;

class UserTaskPutEntityFromStore : public UserTaskOnHud {
public:
    static constexpr int TYPE = 32;

    UserTaskBase& Update(const ServerTask& record) override;
    // The storage holds the entity.
    bool CanGetHelp() const override;
    void GetHelp() override { OpenShopAt(GetShopItem(), "UserTaskPutEntityFromStore"); }
    std::shared_ptr<ShopItemEntity> GetShopItem() const;
    // None for an id the catalogue lacks.
    std::shared_ptr<::Entity> Entity() const;

    int EntityId = 0;
};
