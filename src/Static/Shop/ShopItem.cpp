/*
 * Copies server records into shop items and resolves the ids they hold on request, so a lookup
 * follows the data loaded at that moment.
 */
#include "Static/Shop/ShopItem.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Bank/UserBank.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/StaticData.h"
#include "User/UserData.h"

// Overwrites the lock too: a record without one unlocks the item, and a record with one restores a
// lock that UnlockByIsland had dropped.
void ShopItem::Update(const ServerShopItem& record)
{
    Id = record.Id;
    Count = record.Count;
    Sort = record.Sort;
    Icon = record.Icon;
    Prices = record.Prices;
    AddItems = record.AddItems;
    Locker = record.Locker;
    BookmarkId = record.BookmarkId;
    AdvertId = record.AdvertId;
    _bankItemId = record.BankItemId;
}

std::shared_ptr<ShopBookmark> ShopItem::Bookmark() const
{
    if (!Game::Static || !Game::Static->ShopBookmarks) {
        return nullptr;
    }
    return Game::Static->ShopBookmarks->Get(BookmarkId);
}

std::shared_ptr<UserBankItem> ShopItem::BankItem() const
{
    // Zero marks an item that is not sold through the bank.
    if (_bankItemId == 0 || !Game::User || !Game::User->Bank) {
        return nullptr;
    }
    return Game::User->Bank->GetById(_bankItemId);
}

void ShopItem::UnlockByIsland(int islandId)
{
    if (Locker && Locker->LockByIslandId == islandId) {
        Locker.reset();
    }
}
