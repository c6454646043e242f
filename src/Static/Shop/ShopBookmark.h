#pragma once
// One shop bookmark of "bookmarks.json": a tab or sub-tab of the shop, its
// kind, its place among the others and the window tab that shows it. It lists
// the player's shop items that name it and orders its entities for the shop:
// what the player can take now first, then what waits for a level or a lock.

#include "Static/StaticCollectionItem.h"
#include "Utils/BoolConverter.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <string>
#include <vector>

class Entity;
class ShopItem;
class ShopItemEntity;

class ShopBookmark : public StaticCollectionItem {
public:
    static constexpr int TYPE_SHOP_STORE = -1;
    static constexpr int TYPE_COMMON = 1;
    static constexpr int TYPE_DECOR = 2;
    static constexpr int TYPE_SHOP_DECOR = 3;
    static constexpr int TYPE_CLOTHES = 4;
    static constexpr int TYPE_CLOTHES_PACK = 5;
    // The bookmark that lists the entity store instead of shop items.
    static constexpr int STORE_ID = -1;
    static constexpr int NO_CLIENT_BOOKMARK = -1;

    using Items = std::vector<std::shared_ptr<ShopItem>>;
    using Entities = std::vector<std::shared_ptr<ShopItemEntity>>;

    // From the kind flags, the first that is set in the order shop decor, store, decor, clothes.
    int Type() const;
    bool Show() const { return show > 0; }
    bool NeedHideInformer() const { return hideInformer; }
    bool NeedSortPrice() const { return Type() == TYPE_DECOR || Type() == TYPE_SHOP_DECOR; }
    std::shared_ptr<ShopBookmark> Parent() const;
    std::string Name() const;
    const std::vector<std::weak_ptr<ShopBookmark>>& ChildBookmarks() const { return _childBookmarks; }
    void AddChildBookmark(const std::shared_ptr<ShopBookmark>& bookmark) { _childBookmarks.push_back(bookmark); }
    void ClearChildBookmarks() { _childBookmarks.clear(); }

    // The player's shop items of this bookmark in ascending Sort.
    Items GetItems() const;
    Entities GetEntityItems() const;
    // A bare shop item for each entity in the player's entity store.
    static Entities StoreItemsForShop();
    // The store's entities for the store bookmark, else the entity items.
    Entities GetItemsForShop() const;
    // The entities in shop order; `needEntity`'s available item, when given, first.
    Entities GetSortedItemsForShop(const std::shared_ptr<Entity>& needEntity) const;
    // The same order over a given list of this bookmark's entities.
    Entities SortForShop(const Entities& items, const std::shared_ptr<Entity>& needEntity) const;
    // How many entities the player can build now for coins; `canBuyAny` tells whether
    // the player has enough for any of them.
    int GetCanBuildCount(bool& canBuyAny) const;
    int CountCanBuild(const Entities& items, bool& canBuyAny) const;

    int Sort = 0;
    int show = 0;
    int parent = 0;
    int shop_decor = 0;
    int shop_store = 0;
    int decor = 0;
    int clothes = 0;
    bool hideInformer = false;
    int ClientBookmark = NO_CLIENT_BOOKMARK;

private:
    std::vector<std::weak_ptr<ShopBookmark>> _childBookmarks;
};

ENGINE_JSON_RECORD(ShopBookmark);

template <>
struct MergeMembers<ShopBookmark> {
    using T = ShopBookmark;
    static constexpr std::string_view Name = "ShopBookmark";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItem>::Members,
        std::make_tuple(
            ParamDecorator("Sort", &T::Sort, MergeType::REWRITE),
            ParamDecorator("show", &T::show, MergeType::REWRITE),
            ParamDecorator("parent", &T::parent, MergeType::REWRITE),
            ParamDecorator("shop_decor", &T::shop_decor, MergeType::REWRITE),
            ParamDecorator("shop_store", &T::shop_store, MergeType::REWRITE),
            ParamDecorator("decor", &T::decor, MergeType::REWRITE),
            ParamDecorator("clothes", &T::clothes, MergeType::REWRITE),
            ParamDecorator("hideInformer", &T::hideInformer, MergeType::REWRITE),
            ParamDecorator("ClientBookmark", &T::ClientBookmark, MergeType::REWRITE)));
};
