#pragma once
// The shop bookmarks by id ("bookmarks.json", Game.Static.ShopBookmarks) and
// the tabs of the shop window they form, rebuilt after every merge.

#include "Static/Shop/ClientBookmark.h"
#include "Static/Shop/ShopBookmark.h"
#include "Static/StaticCollection.h"

#include "engine/json/OrderedMap.h"

#include <memory>
#include <vector>

class Entity;

class ShopBookmarks : public StaticCollection<ShopBookmark> {
public:
    using StaticCollection<ShopBookmark>::StaticCollection;
    using Tabs = std::vector<std::shared_ptr<ClientBookmark>>;

    // Links children to their parents and groups the shown bookmarks into tabs.
    void AfterMerge();
    // The farm shop's tabs in ascending Sort: common ones away from the zoo, shop
    // decor ones, and the store tab while the store holds something.
    Tabs GetAllForShop() const;
    std::vector<std::shared_ptr<ShopBookmark>> GetAllForClothesShop() const;
    std::vector<std::shared_ptr<ShopBookmark>> GetAllPacksClothesShop() const;
    // The first shown bookmark that sells that very entity; none otherwise.
    std::shared_ptr<ShopBookmark> GetShopBookmarkByEntityId(const std::shared_ptr<Entity>& entity) const;

    // Tab id -> tab, in the order the tabs were made.
    engine::json::OrderedMap<int, std::shared_ptr<ClientBookmark>> ClientBookmarks;

private:
    void LinkChildren();
    void BuildClientBookmarks();
    std::vector<std::shared_ptr<ShopBookmark>> TopLevelOfType(int type) const;
};

template <>
struct MergeMembers<ShopBookmarks> {
    static constexpr std::string_view Name = "ShopBookmarks";
    static constexpr auto Members = MergeMembers<StaticCollection<ShopBookmark>>::Members;
};
