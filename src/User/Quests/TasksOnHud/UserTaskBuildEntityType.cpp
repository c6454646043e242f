/*
 * Matches shop entries against the task's ordered list of entity type names. Both the check for
 * help and the choice of entry rest on TypeRank; the check reads the player's shop, while the
 * choice reads the catalogue's shop tabs.
 */
#include "User/Quests/TasksOnHud/UserTaskBuildEntityType.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Shop/ClientBookmark.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

#include <algorithm>

std::optional<std::size_t> UserTaskBuildEntityType::TypeRank(const ShopItemEntity& entry) const
{
    const std::shared_ptr<::Entity> entity = entry.Entity();
    if (!Data || entity == nullptr) {
        return std::nullopt;
    }
    // With the types {"A", "B"}, an entity of type "B" has rank 1. Rank 0 is a valid match, so
    // callers must test whether the optional holds a value, not the number in it.
    const auto found = std::find(Data->begin(), Data->end(), entity->Type);
    return found != Data->end() ? std::optional<std::size_t>(static_cast<std::size_t>(found - Data->begin())) : std::nullopt;
}

bool UserTaskBuildEntityType::CanGetHelp() const
{
    const auto shop = Game::User != nullptr ? Game::User->Shop : nullptr;
    if (!Data || shop == nullptr || shop->All == nullptr) {
        return false;
    }
    for (const auto& [id, entry] : *shop->All) {
        // The shop also holds other kinds of entry; the cast skips those and null ones.
        const auto* entityEntry = dynamic_cast<const ShopItemEntity*>(entry.get());
        if (entityEntry != nullptr && TypeRank(*entityEntry)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<ShopItemEntity> UserTaskBuildEntityType::GetShopItem() const { return Data ? GetFromShopBookmark() : nullptr; }

std::shared_ptr<ShopItemEntity> UserTaskBuildEntityType::GetFromShopBookmark() const
{
    if (Game::Static == nullptr || Game::Static->ShopBookmarks == nullptr) {
        return nullptr;
    }
    std::vector<std::pair<std::size_t, std::shared_ptr<ShopItemEntity>>> offered;
    for (const auto& tab : Game::Static->ShopBookmarks->GetAllForShop()) {
        for (const auto& entry : tab != nullptr ? tab->GetSortedItemsForShop(nullptr) : ShopBookmark::Entities{}) {
            if (const auto rank = entry != nullptr ? TypeRank(*entry) : std::nullopt) {
                offered.emplace_back(*rank, entry);
            }
        }
    }
    // Rank outweighs Sort: of (rank 1, Sort 2), (rank 0, Sort 9) and (rank 0, Sort 3) the last
    // wins. The stable sort leaves full ties in tab order.
    std::stable_sort(offered.begin(), offered.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->Sort < b.second->Sort;
    });
    return offered.empty() ? nullptr : offered.front().second;
}
