/*
 * Links the build task to the shop: the id from the record gives the catalogue entity, and that
 * entity gives the player's shop entry.
 */
#include "User/Quests/TasksOnHud/UserTaskBuildEntityStart.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

UserTaskBase& UserTaskBuildEntityStart::Update(const ServerTask& record)
{
    UserTaskOnHud::Update(record);
    // Without a data number the earlier id stays.
    if (const auto id = FirstDataNumber()) {
        EntityId = *id;
    }
    return *this;
}

std::shared_ptr<::Entity> UserTaskBuildEntityStart::Entity() const
{
    return CatalogueEntity(EntityId);
}

std::shared_ptr<ShopItemEntity> UserTaskBuildEntityStart::GetShopItem() const
{
    const std::shared_ptr<::Entity> entity = Entity();
    const auto shop = Game::User != nullptr ? Game::User->Shop : nullptr;
    // A missing user, shop or entity ends in null, which CanGetHelp reads as no help.
    return entity != nullptr && shop != nullptr ? shop->GetFirstEntityItem(*entity) : nullptr;
}
