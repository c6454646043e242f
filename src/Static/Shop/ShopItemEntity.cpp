/*
 * Sells a map entity, looked up by EntityId on each call rather than held. Level, limits,
 * availability and price all derive from that entity and from the player's state in ShopPlayer, so
 * results can change between calls without an Update.
 */
#include "Static/Shop/ShopItemEntity.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopPlayer.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <stdexcept>

namespace {

bool IsPriceCurrency(const std::shared_ptr<Item>& item)
{
    // Money passes at once and null fails; other items must be the very museum or energy item of
    // the catalogue.
    if (item == nullptr || item->IsMoney()) {
        return item != nullptr;
    }
    const auto* items = Game::Static ? Game::Static->Items.get() : nullptr;
    return items != nullptr && (item == items->MuseumItem() || item == items->Energy());
}

} // namespace

std::shared_ptr<ShopItemEntity> ShopItemEntity::FakeShopItem(const std::shared_ptr<::Entity>& entity)
{
    return FakeShopItem(entity ? entity->Id : 0);
}

std::shared_ptr<ShopItemEntity> ShopItemEntity::FakeShopItem(int entityId)
{
    auto item = std::make_shared<ShopItemEntity>();
    // Only the entity is set, so such an item has no Prices and Price returns none. A null entity
    // becomes id 0, for which Entity returns null.
    item->EntityId = entityId;
    return item;
}

std::shared_ptr<::Entity> ShopItemEntity::Entity() const
{
    if (EntityId < 1 || !Game::Static || !Game::Static->Entities) {
        return nullptr;
    }
    return Game::Static->Entities->Get(EntityId);
}

std::string ShopItemEntity::Name() const
{
    auto entity = Entity();
    return entity ? entity->Name() : std::string();
}

std::string ShopItemEntity::Description() const
{
    if (Locker) {
        return Locker->Description();
    }
    auto entity = Entity();
    return entity ? entity->Description() : std::string();
}

int ShopItemEntity::NeedLevel() const
{
    auto entity = Entity();
    return entity ? entity->MinPlayerLevel() : 0;
}

bool ShopItemEntity::IsNew() const
{
    auto entity = Entity();
    return entity && Game::User && Game::User->Settings && Game::User->Settings->HasEntityNotif(*entity);
}

bool ShopItemEntity::IsAvailable() const
{
    if (ShopPlayer::Level() < NeedLevel()) {
        return false;
    }
    auto entity = Entity();
    // Academy buildings ignore the count limit: one on the home map is enough to make them
    // unavailable.
    if (entity && entity->IsAcademyBuilding()) {
        return ShopPlayer::OnHomeMap(*entity) == 0;
    }
    return CanBuildByCount();
}

int ShopItemEntity::CurrentCountOnMap() const
{
    auto entity = Entity();
    return entity ? ShopPlayer::OnHomeMap(*entity) : 0;
}

int ShopItemEntity::MaxCountOnMap() const
{
    auto entity = Entity();
    return entity ? entity->GetCountByUserLevel(ShopPlayer::Level()) : 0;
}

bool ShopItemEntity::CanBuildByCount() const
{
    auto entity = Entity();
    // A stored copy lifts the limit: with 3 of 3 on the map and one in store the answer is true,
    // with none in store false.
    if (entity && ShopPlayer::InStore(*entity) >= 1) {
        return true;
    }
    return CurrentCountOnMap() < MaxCountOnMap();
}

std::optional<ItemFCount> ShopItemEntity::Price() const
{
    if (!Prices) {
        return std::nullopt;
    }
    ItemFCount price = SelectCorrectPrice();
    auto entity = Entity();
    if (entity && entity->IncPrice != 0) {
        // At a base of 100, an IncPrice of 50 and two on the home map, the price is 200.
        ItemFCount raised(price.GetItem(), price.FCount() + CurrentCountOnMap() * entity->IncPrice);
        // Takes the id from the base price directly, so the raised price names the same item even
        // if GetItem found none.
        raised.ItemId = price.ItemId;
        return raised;
    }
    return price;
}

ItemFCount ShopItemEntity::SelectCorrectPrice() const
{
    // A single price is taken whatever its item. Among several the first in an accepted currency
    // wins; an empty list, or one with no such currency, throws, which the shop lists catch to
    // skip the item.
    if (Prices && Prices->size() == 1) {
        return Prices->front();
    }
    if (Prices) {
        for (const auto& price : *Prices) {
            if (IsPriceCurrency(price.GetItem())) {
                return price;
            }
        }
    }
    throw std::runtime_error(std::string(NO_PRICE_ERROR));
}

void ShopItemEntity::Update(const ServerShopItem& record)
{
    ShopItem::Update(record);
    EntityId = record.EntityId;
    Original = record.Original;
}

// Update leaves these two values alone, and the shop order reads them only while Original is set.
void ShopItemEntity::SetOriginalData(int id, int level)
{
    OriginalId = id;
    OriginalLevel = level;
}
