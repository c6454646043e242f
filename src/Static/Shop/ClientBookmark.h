#pragma once
// One tab of the shop window: the shop bookmarks it shows, in ascending Sort.
// It takes its id and place from its first member.

#include "Static/Shop/ShopBookmark.h"

#include <limits>
#include <memory>
#include <vector>

class Entity;

class ClientBookmark {
public:
    // -1 while the tab has no member.
    int Id() const;
    // The largest int while the tab has no member.
    int Sort() const;
    // Keeps the members in ascending Sort; equal sorts keep their order.
    void Add(const std::shared_ptr<ShopBookmark>& bookmark);

    bool IsType(int type) const;
    bool IsAnyType(int type) const;
    ShopBookmark::Entities GetItemsForShop() const;
    ShopBookmark::Entities GetSortedItemsForShop(const std::shared_ptr<Entity>& needEntity) const;
    // Over the members that show the build count.
    int GetCanBuildCount(bool& canBuyAny) const;

    std::vector<std::shared_ptr<ShopBookmark>> ShopBookmarks;
};
