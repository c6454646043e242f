/*
 * Keeps the entity id from the record, allows help only while the player's storage counts at least
 * one of that entity, and builds the shop entry to open from the id alone.
 */
#include "User/Quests/TasksOnHud/UserTaskPutEntityFromStore.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/MapStore/UserMapStore.h"
#include "User/UserData.h"

UserTaskBase& UserTaskPutEntityFromStore::Update(const ServerTask& record)
{
    UserTaskOnHud::Update(record);
    // Without a data number the earlier id stays.
    if (const auto id = FirstDataNumber()) {
        EntityId = *id;
    }
    return *this;
}

std::shared_ptr<::Entity> UserTaskPutEntityFromStore::Entity() const
{
    return CatalogueEntity(EntityId);
}

bool UserTaskPutEntityFromStore::CanGetHelp() const
{
    const std::shared_ptr<::Entity> entity = Entity();
    const auto store = Game::User != nullptr ? Game::User->Store : nullptr;
    return entity != nullptr && store != nullptr && store->GetEntityCount(*entity) > 0;
}

// The entry is made from the id, not searched for in the player's shop.
std::shared_ptr<ShopItemEntity> UserTaskPutEntityFromStore::GetShopItem() const { return ShopItemEntity::FakeShopItem(EntityId); }
