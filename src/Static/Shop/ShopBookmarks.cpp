/*
 * Derives the shop's structure from the merged bookmark records and answers queries on it.
 * AfterMerge first links children to parents, then groups the shown bookmarks into
 * ClientBookmarks, which GetAllForShop reads; until it has run, the tabs do not reflect the
 * records. The clothes and entity lookups go through the records directly and need no tabs.
 */
#include "Static/Shop/ShopBookmarks.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Areas.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace {

bool IsAtZoo()
{
    const MapBase* map = Game::Map();
    // Without a map or area data the answer is false, so common tabs stay in the shop.
    if (map == nullptr || !Game::Static || !Game::Static->Areas) {
        return false;
    }
    auto zoo = Game::Static->Areas->ZooArea();
    return zoo != nullptr && map->Id() == zoo->Id;
}

} // namespace

void ShopBookmarks::AfterMerge()
{
    LinkChildren();
    BuildClientBookmarks();
}

// Built anew on each merge, so a reload never lists a child twice.
void ShopBookmarks::LinkChildren()
{
    for (const auto& [id, bookmark] : *All) {
        bookmark->ClearChildBookmarks();
    }
    // A second pass is needed: a parent may come after its child in All, and clearing it in the
    // same loop would lose the link just made.
    for (const auto& [id, bookmark] : *All) {
        if (bookmark->parent <= 0) {
            continue;
        }
        if (auto parent = Get(bookmark->parent)) {
            parent->AddChildBookmark(bookmark);
        } else {
            engine::Log::Write(engine::LogLevel::Warning, "[ShopBookmarks] Bookmark " + std::to_string(id)
                    + " names the missing parent " + std::to_string(bookmark->parent));
        }
    }
}

void ShopBookmarks::BuildClientBookmarks()
{
    ClientBookmarks.clear();
    for (const auto& [id, bookmark] : *All) {
        if (!bookmark->Show() || bookmark->ClientBookmark == ShopBookmark::NO_CLIENT_BOOKMARK) {
            continue;
        }
        // The lookup creates an empty slot for a new tab id, which is filled below. Bookmarks 4
        // and 9 with Sort 20 and 10 and the same tab id end in one tab, whose Id is then 9.
        auto& tab = ClientBookmarks[bookmark->ClientBookmark];
        if (tab == nullptr) {
            tab = std::make_shared<ClientBookmark>();
        }
        tab->Add(bookmark);
    }
}

ShopBookmarks::Tabs ShopBookmarks::GetAllForShop() const
{
    std::shared_ptr<ClientBookmark> store;
    for (const auto& [id, tab] : ClientBookmarks) {
        // Id here is that of the tab's front member, not the map key, so the store bookmark must
        // lead its tab to be found.
        if (tab->Id() == ShopBookmark::STORE_ID) {
            store = tab;
            break;
        }
    }
    const bool atZoo = IsAtZoo();
    Tabs tabs;
    for (const auto& [id, tab] : ClientBookmarks) {
        if ((!atZoo && tab->IsAnyType(ShopBookmark::TYPE_COMMON)) || tab->IsAnyType(ShopBookmark::TYPE_SHOP_DECOR)
            || tab == store) {
            tabs.push_back(tab);
        }
    }
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a->Sort() < b->Sort(); });
    // Asked last, and only of the store tab; other tabs stay even when they have nothing to list.
    if (store != nullptr && store->GetItemsForShop().empty()) {
        std::erase(tabs, store);
    }
    return tabs;
}

std::vector<std::shared_ptr<ShopBookmark>> ShopBookmarks::GetAllForClothesShop() const
{
    return TopLevelOfType(ShopBookmark::TYPE_CLOTHES);
}

std::vector<std::shared_ptr<ShopBookmark>> ShopBookmarks::GetAllPacksClothesShop() const
{
    return TopLevelOfType(ShopBookmark::TYPE_CLOTHES_PACK);
}

std::shared_ptr<ShopBookmark> ShopBookmarks::GetShopBookmarkByEntityId(const std::shared_ptr<Entity>& entity) const
{
    if (entity == nullptr) {
        return nullptr;
    }
    for (const auto& [id, bookmark] : *All) {
        if (!bookmark->Show()) {
            continue;
        }
        auto items = bookmark->GetEntityItems();
        // Compares pointers, so the entity must be the catalogue's own instance; a copy with the
        // same id finds nothing.
        if (std::any_of(items.begin(), items.end(), [&](const auto& item) { return item->Entity() == entity; })) {
            return bookmark;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<ShopBookmark>> ShopBookmarks::TopLevelOfType(int type) const
{
    std::vector<std::shared_ptr<ShopBookmark>> bookmarks;
    for (const auto& [id, bookmark] : *All) {
        if (bookmark->parent == 0 && bookmark->Type() == type) {
            bookmarks.push_back(bookmark);
        }
    }
    // Equal Sort values keep the order of All.
    std::stable_sort(
        bookmarks.begin(), bookmarks.end(), [](const auto& a, const auto& b) { return a->Sort < b->Sort; });
    return bookmarks;
}

template ShopBookmarks& MergeUtil::Merge(ShopBookmarks&, const ShopBookmarks&);
