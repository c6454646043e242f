/*
 * Keeps the shop's offers by id and answers searches over them. Server sections come in through
 * Update, which replaces all offers, or UpdatePartially, which keeps those the section does not
 * name; both go through Parse, which updates the offers, links entity offers to their originals
 * and then raises Updated. The searches share two templates, Select for all matches and First for
 * one, which also filter by kind of offer. Offers are shared objects, so an update reaches those
 * who already hold one.
 */
#include "User/Shop/UserShop.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"

#include <algorithm>
#include <utility>

namespace {

std::shared_ptr<ShopItem> MakeOffer(const ServerShopItem& record)
{
    // The record decides the kind here; its values are filled in later by the caller through
    // Update.
    if (record.IsShopItemItem()) {
        return std::make_shared<ShopItemItem>();
    }
    return std::make_shared<ShopItemEntity>();
}

} // namespace

template <class Kind, class Match>
std::vector<std::shared_ptr<Kind>> UserShop::Select(Match match) const
{
    std::vector<std::shared_ptr<Kind>> selected;
    for (const auto& [id, offer] : *All) {
        // The cast yields null for offers of the other kind, so the match function only sees
        // offers of the kind asked for.
        if (auto kind = std::dynamic_pointer_cast<Kind>(offer); kind != nullptr && match(*kind)) {
            selected.push_back(std::move(kind));
        }
    }
    return selected;
}

template <class Kind, class Match>
std::shared_ptr<Kind> UserShop::First(Match match) const
{
    // Stops at the first match in the container's order, so when several offers fit, that order
    // decides which one is returned.
    for (const auto& [id, offer] : *All) {
        if (auto kind = std::dynamic_pointer_cast<Kind>(offer); kind != nullptr && match(*kind)) {
            return kind;
        }
    }
    return nullptr;
}

bool UserShop::Update(const Section* section)
{
    // A missing section must return before the clear; otherwise an answer without shop data would
    // empty the shop.
    if (section == nullptr) {
        return false;
    }
    All->clear();
    return Parse(section);
}

bool UserShop::UpdatePartially(const Section* section)
{
    return Parse(section);
}

bool UserShop::Parse(const Section* section)
{
    if (section == nullptr) {
        return false;
    }
    // Links are collected and resolved after the loop, because an original may come later in the
    // section than the offer that names it. If offer 7 names 9, both have been updated by the time
    // 7 takes its level from 9.
    std::vector<std::pair<int, int>> originals;
    for (const auto& [id, record] : *section) {
        UpdateShopItem(id, record);
        if (record.Original) {
            originals.emplace_back(id, *record.Original);
        }
    }
    LinkOriginals(originals);
    // Raised once for the whole section, after the links, so handlers find the offers complete.
    Updated.Invoke();
    return true;
}

void UserShop::UpdateShopItem(int id, const ServerShopItem& record)
{
    // The leading colons are needed: inside the class, ShopItem names the search methods and hides
    // the type.
    std::shared_ptr<::ShopItem> offer = Get(id);
    // An existing offer is updated in place, so holders of it see the change. It is replaced only
    // when the id is new or an entity offer has become an item offer; holders of the replaced
    // object then keep the old one, which gets no more updates.
    if (offer == nullptr || (record.IsShopItemItem() && std::dynamic_pointer_cast<ShopItemEntity>(offer) != nullptr)) {
        offer = MakeOffer(record);
        All->insert_or_assign(id, offer);
    }
    offer->Update(record);
}

// An entity offer that takes another's place in the shop's order takes that offer's level too.
void UserShop::LinkOriginals(const std::vector<std::pair<int, int>>& originals)
{
    for (const auto& [id, originalId] : originals) {
        auto offer = std::dynamic_pointer_cast<ShopItemEntity>(Get(id));
        auto original = std::dynamic_pointer_cast<ShopItemEntity>(Get(originalId));
        // Both must be entity offers that are present in the shop. A link to an unknown id or to
        // an item offer is skipped, and the offer keeps its own data.
        if (offer != nullptr && original != nullptr) {
            offer->SetOriginalData(originalId, original->NeedLevel());
        }
    }
}

std::shared_ptr<ShopItemItem> UserShop::ShopItem(const Item& item, bool excludeAd) const
{
    return First<ShopItemItem>(
        [&](const ShopItemItem& offer) { return offer.ItemId() == item.Id && !(excludeAd && offer.IsAd()); });
}

std::shared_ptr<ShopItemEntity> UserShop::ShopItem(const Entity& entity) const
{
    // Compares addresses, so the argument must be the very object the offer refers to; a copy with
    // the same id does not match. The overload below compares ids instead.
    return First<ShopItemEntity>([&](const ShopItemEntity& offer) { return offer.Entity().get() == &entity; });
}

std::shared_ptr<ShopItemEntity> UserShop::ShopItem(int entityId) const
{
    return First<ShopItemEntity>([&](const ShopItemEntity& offer) {
        std::shared_ptr<Entity> entity = offer.Entity();
        return entity != nullptr && entity->Id == entityId;
    });
}

std::shared_ptr<ShopItemEntity> UserShop::GetFirstEntityItem(const Entity& entity) const
{
    return ShopItem(entity);
}

std::vector<std::shared_ptr<ShopItemItem>> UserShop::GetAllByItem(const Item& item) const
{
    return Select<ShopItemItem>([&](const ShopItemItem& offer) { return offer.ItemId() == item.Id; });
}

std::vector<std::shared_ptr<ShopItemItem>> UserShop::GetAllByItem(const std::vector<std::shared_ptr<Item>>& items) const
{
    return Select<ShopItemItem>([&](const ShopItemItem& offer) {
        // Null entries in the list are skipped. An offer is selected once even when several
        // entries carry its item id, because the loop runs over offers and not over items.
        return std::any_of(items.begin(), items.end(),
            [&](const std::shared_ptr<Item>& item) { return item != nullptr && item->Id == offer.ItemId(); });
    });
}

std::vector<std::shared_ptr<ShopItemItem>> UserShop::GetBankShopItems() const
{
    std::shared_ptr<Item> coins = Game::Static != nullptr && Game::Static->Items != nullptr
        ? Game::Static->Items->Money1()
        : nullptr;
    if (coins == nullptr) {
        // Without static data there is no coin item to compare with, so the list is empty.
        return {};
    }
    return GetAllByItem(*coins);
}

// The entity may also be sold, open, from the stock shop: the offer locked to the island is the one to open.
void UserShop::UnlockByIsland(int entityId, int islandId)
{
    // Entity and island must both match: for entity 4 and island 2, an offer of entity 4 without a
    // lock, or locked to island 3, is passed over. The lock is tested for presence before its
    // island is read.
    const std::shared_ptr<ShopItemEntity> offer = First<ShopItemEntity>([&](const ShopItemEntity& candidate) {
        std::shared_ptr<Entity> entity = candidate.Entity();
        return entity != nullptr && entity->Id == entityId && candidate.Locker
            && candidate.Locker->LockByIslandId == islandId;
    });
    if (offer != nullptr) {
        offer->UnlockByIsland(islandId);
    }
}
