#pragma once
// The base of the player's shop items (Game.User.Shop): what is sold in which
// bookmark, for what, and how it is paid. ShopItemEntity sells a map entity,
// ShopItemItem an item.

#include "Static/Items/ItemCount.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Shop/ShopItemLocker.h"
#include "Static/StaticCollectionItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ShopBookmark;
class UserBankItem;
struct ServerShopItem;

class ShopItem : public StaticCollectionItem {
public:
    virtual ~ShopItem() = default;

    virtual std::optional<ItemFCount> Price() const = 0;
    virtual std::string Name() const = 0;
    virtual bool IsNew() const = 0;
    virtual int NeedLevel() const = 0;
    virtual bool IsAvailable() const { return true; }
    virtual void Update(const ServerShopItem& record);

    // None while the catalogue lacks the bookmark.
    std::shared_ptr<ShopBookmark> Bookmark() const;
    // The player's bank position that sells it for real money; none for other items.
    std::shared_ptr<UserBankItem> BankItem() const;
    bool IsReal() const { return _bankItemId != 0; }
    int BankItemId() const { return _bankItemId; }
    bool Locked() const { return Locker.has_value(); }
    bool IsAd() const { return AdvertId > 0; }
    // Drops the lock when that island's completion lifts it.
    void UnlockByIsland(int islandId);

    int Count = 0;
    int Sort = 0;
    std::string Icon;
    std::vector<ItemCount> AddItems;
    std::optional<ShopItemLocker> Locker;
    int BookmarkId = 0;
    int AdvertId = 0;
    std::optional<std::vector<ItemFCount>> Prices;

private:
    int _bankItemId = 0;
};
