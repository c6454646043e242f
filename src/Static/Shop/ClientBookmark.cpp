/*
 * Merges several shop bookmarks into one tab by asking each member in turn and joining the
 * answers. Add keeps ShopBookmarks sorted, and Id and Sort read the front, so the member with the
 * lowest Sort speaks for the whole tab. The two list methods test that id first: a tab led by the
 * store bookmark, or one with no member, lists the entity store.
 */
#include "Static/Shop/ClientBookmark.h"

#include "Static/Shop/ShopItemEntity.h"

#include <algorithm>

int ClientBookmark::Id() const
{
    return ShopBookmarks.empty() ? ShopBookmark::STORE_ID : ShopBookmarks.front()->Id;
}

int ClientBookmark::Sort() const
{
    return ShopBookmarks.empty() ? std::numeric_limits<int>::max() : ShopBookmarks.front()->Sort;
}

void ClientBookmark::Add(const std::shared_ptr<ShopBookmark>& bookmark)
{
    ShopBookmarks.push_back(bookmark);
    std::stable_sort(ShopBookmarks.begin(), ShopBookmarks.end(),
        [](const auto& a, const auto& b) { return a->Sort < b->Sort; });
}

// True for an empty tab as well, where IsAnyType gives false.
bool ClientBookmark::IsType(int type) const
{
    return std::all_of(ShopBookmarks.begin(), ShopBookmarks.end(), [type](const auto& b) { return b->Type() == type; });
}

bool ClientBookmark::IsAnyType(int type) const
{
    return std::any_of(ShopBookmarks.begin(), ShopBookmarks.end(), [type](const auto& b) { return b->Type() == type; });
}

ShopBookmark::Entities ClientBookmark::GetItemsForShop() const
{
    if (Id() == ShopBookmark::STORE_ID) {
        return ShopBookmark::StoreItemsForShop();
    }
    ShopBookmark::Entities items;
    for (const auto& bookmark : ShopBookmarks) {
        auto members = bookmark->GetItemsForShop();
        items.insert(items.end(), members.begin(), members.end());
    }
    return items;
}

ShopBookmark::Entities ClientBookmark::GetSortedItemsForShop(const std::shared_ptr<Entity>& needEntity) const
{
    if (Id() == ShopBookmark::STORE_ID) {
        return ShopBookmark::StoreItemsForShop();
    }
    ShopBookmark::Entities items;
    for (const auto& bookmark : ShopBookmarks) {
        // Each member sorts alone, so a needed entity leads its own member's run, not the whole
        // tab.
        auto members = bookmark->GetSortedItemsForShop(needEntity);
        items.insert(items.end(), members.begin(), members.end());
    }
    return items;
}

int ClientBookmark::GetCanBuildCount(bool& canBuyAny) const
{
    canBuyAny = false;
    int count = 0;
    for (const auto& bookmark : ShopBookmarks) {
        if (bookmark->NeedHideInformer()) {
            continue;
        }
        // A separate flag is needed because the member's call resets its argument to false.
        bool memberCanBuy = false;
        count += bookmark->GetCanBuildCount(memberCanBuy);
        canBuyAny = canBuyAny || memberCanBuy;
    }
    return count;
}
