/*
 * Exercises the shop's bookmarks against small JSON catalogues loaded into the global Game::Static
 * and Game::User. The sorting and counting tests hand offers straight to a bookmark, while the
 * listing test fills the player's UserShop first and lets the bookmark read it. Results are
 * compared as id lists, so order counts as much as membership. Bookmarks come from a loaded file
 * and are grouped into client tabs by client_bm, which two tests check by loading files of their
 * own over the fixture's.
 */
#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Shop/ShopItemCount.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Entities = ShopBookmark::Entities;

// A player at level 1 over entities 40 to 45 (field 45 is a series of three
// shop items, 44 the museum) and the shop bookmarks 1 (common) and 2 (decor).
class ShopBookmarksTest : public test::PlayerFixture {
protected:
    ShopBookmarksTest()
    {
        // Entity 42 has a ulevel of 5, above the player's level 1, which makes it the one out of
        // reach. The others carry no level and differ only by id, name or series.
        Load({{"entity.json", R"({"field": {
                "40": {"id": 40, "#id": "a"}, "41": {"id": 41, "#id": "b"},
                "42": {"id": 42, "#id": "c", "ulevel": {"5": 1}}, "43": {"id": 43, "#id": "d"},
                "44": {"id": 44, "#id": "Museum"},
                "45": {"id": 45, "#id": "series", "price": {"n": 3, "data": [501, 502, 503]}}}})"},
            {"bookmarks.json", R"({"1": {"id": 1, "sort_key": 1, "show2": 1, "client_bm": 1},
                "2": {"id": 2, "sort_key": 2, "show2": 1, "decor": 1, "client_bm": 2}})"}});
        Game::User->Shop = std::make_shared<UserShop>();
    }

    // An entity item of the bookmark, priced in `currency`.
    static std::shared_ptr<ShopItemEntity> Offer(int id, int entityId, int bookmarkId, double price,
        int currency = COINS)
    {
        // The offer is filled through Update from a server record, the same way in for all its
        // fields. The currency is looked up in Game::Static->Items, so the items must be loaded
        // before this is called; the constructor above loads only entities and bookmarks.
        ServerShopItem record;
        record.Id = id;
        record.EntityId = entityId;
        record.BookmarkId = bookmarkId;
        record.Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Get(currency), price)};
        auto item = std::make_shared<ShopItemEntity>();
        item->Update(record);
        return item;
    }

    // Keeps the order of the list, so a comparison with the result also checks the sorting.
    static std::vector<int> Ids(const Entities& items)
    {
        std::vector<int> ids;
        for (const auto& item : items) {
            ids.push_back(item->Id);
        }
        return ids;
    }

    static std::shared_ptr<ShopBookmark> Bookmark(int id) { return Game::Static->ShopBookmarks->Get(id); }
};

TEST_F(ShopBookmarksTest, TheKindFlagsGiveTheTypeInTheirOrder)
{
    struct Case {
        int ShopDecor, ShopStore, Decor, Clothes, Type;
    };
    // Where two flags are set the earlier one wins: shop_decor and shop_store both beat decor, and
    // decor beats clothes. The value of clothes matters too, as 1 gives the clothes type and 3 the
    // pack.
    for (const Case& c : {Case{1, 0, 1, 0, ShopBookmark::TYPE_SHOP_DECOR}, Case{0, 1, 1, 0, ShopBookmark::TYPE_SHOP_STORE},
             Case{0, 0, 1, 1, ShopBookmark::TYPE_DECOR}, Case{0, 0, 0, 1, ShopBookmark::TYPE_CLOTHES},
             Case{0, 0, 0, 3, ShopBookmark::TYPE_CLOTHES_PACK}, Case{0, 0, 0, 0, ShopBookmark::TYPE_COMMON}}) {
        ShopBookmark bookmark;
        bookmark.shop_decor = c.ShopDecor;
        bookmark.shop_store = c.ShopStore;
        bookmark.decor = c.Decor;
        bookmark.clothes = c.Clothes;
        EXPECT_EQ(bookmark.Type(), c.Type) << c.ShopDecor << c.ShopStore << c.Decor << c.Clothes;
    }
}

TEST_F(ShopBookmarksTest, TabsTakeIdAndSortFromTheirLowestMemberAndAReloadRebuildsThem)
{
    // Bookmarks 5, 6 and 8 name the same tab 7, but 8 has show2 at 0 and the lowest sort key, so
    // it would show up in the tab's sort if it were let in. Bookmark 9 names a parent that does
    // not exist, which must not stop the load.
    const auto* files = R"({"5": {"id": 5, "sort_key": 5, "show2": 1, "client_bm": 7},
        "6": {"id": 6, "sort_key": 2, "show2": 1, "client_bm": 7, "parent": 5},
        "8": {"id": 8, "sort_key": 1, "show2": 0, "client_bm": 7, "parent": 5},
        "9": {"id": 9, "sort_key": 1, "show2": 1, "parent": 77}})";
    Load({{"bookmarks.json", files}});
    // The second load of the same file would double the tab's members if tabs were added to
    // instead of rebuilt.
    Load({{"bookmarks.json", files}});

    const auto& tab = Game::Static->ShopBookmarks->ClientBookmarks.at(7);
    // Both values come from bookmark 6: its sort key 2 is below the 5 of bookmark 5, although its
    // id is the higher one.
    EXPECT_EQ(tab->Id(), 6);
    EXPECT_EQ(tab->Sort(), 2);
    EXPECT_EQ(tab->ShopBookmarks.size(), 2u);
    // Children are counted whether shown or not: 6 and the hidden 8. A tab without members answers
    // -1 as its id.
    EXPECT_EQ(Bookmark(5)->ChildBookmarks().size(), 2u);
    EXPECT_EQ(ClientBookmark().Id(), -1);
}

TEST_F(ShopBookmarksTest, GetItemsListsTheShopItemsOfTheBookmarkBySort)
{
    UserShop::Section section;
    struct Row {
        int Id, ItemId, EntityId, Sort, BookmarkId;
    };
    // Row 3 belongs to bookmark 2 and drops out. The rest have sorts 3, 1 and 0 for ids 1, 2 and
    // 4, hence the order 4, 2, 1.
    for (const Row& row : {Row{1, 0, 40, 3, 1}, Row{2, EGG, 0, 1, 1}, Row{3, 0, 41, 2, 2}, Row{4, 0, 41, 0, 1}}) {
        ServerShopItem record;
        record.Id = row.Id;
        record.ItemId = row.ItemId;
        record.EntityId = row.EntityId;
        record.Sort = row.Sort;
        record.BookmarkId = row.BookmarkId;
        section.insert_or_assign(row.Id, record);
    }
    Game::User->Shop->Update(&section);

    std::vector<int> ids;
    for (const auto& item : Bookmark(1)->GetItems()) {
        ids.push_back(item->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{4, 2, 1}));
    // Item 2 sells an egg and has no entity, so the entity list skips it and keeps the order of
    // the others.
    EXPECT_EQ(Ids(Bookmark(1)->GetEntityItems()), (std::vector<int>{4, 1}));
    // Entity 41 is sold in bookmark 2 by item 3 and in bookmark 1 by item 4; the lookup has to
    // settle on bookmark 1.
    EXPECT_EQ(Game::Static->ShopBookmarks->GetShopBookmarkByEntityId(Game::Static->Entities->Get(41)), Bookmark(1));
}

TEST_F(ShopBookmarksTest, AFreeEntityComesFirstWhateverItsId)
{
    // The free offer has the higher shop id and the higher entity id, so ordering by either would
    // put it last.
    auto sorted = Bookmark(1)->SortForShop({Offer(1, 40, 1, 100), Offer(9, 41, 1, 0)}, nullptr);
    EXPECT_EQ(Ids(sorted), (std::vector<int>{9, 1}));
}

TEST_F(ShopBookmarksTest, ADecorBookmarkOrdersByPriceACommonOneById)
{
    // In both calls the offers go in opposite to the expected order, so a sort that did nothing
    // would fail. In the common bookmark the offer at 300 still precedes the one at 150, because
    // price is not compared there.
    EXPECT_EQ(Ids(Bookmark(2)->SortForShop({Offer(1, 40, 2, 300), Offer(2, 41, 2, 150)}, nullptr)),
        (std::vector<int>{2, 1}));
    EXPECT_EQ(Ids(Bookmark(1)->SortForShop({Offer(2, 41, 1, 150), Offer(1, 40, 1, 300)}, nullptr)),
        (std::vector<int>{1, 2}));
}

TEST_F(ShopBookmarksTest, CrystalPricesComeAfterCoinPrices)
{
    // The crystal offer has the lower id and the smaller number, 5 against 50, yet the currency
    // decides first.
    EXPECT_EQ(Ids(Bookmark(1)->SortForShop({Offer(1, 40, 1, 5, CRYSTALS), Offer(2, 41, 1, 50)}, nullptr)),
        (std::vector<int>{2, 1}));
}

TEST_F(ShopBookmarksTest, GroupsListLockedAndOutOfReachEntitiesLast)
{
    auto lockedWithCost = Offer(1, 40, 1, 10);
    // A lock with a cost can be paid off, one whose Cost is nullopt cannot; the two rank
    // differently below.
    lockedWithCost->Locker = ShopItemLocker{.LockByIslandId = 3, .Cost = std::vector<ItemCount>{ItemCount(COINS, 5)}};
    auto lockedForGood = Offer(2, 41, 1, 10);
    lockedForGood->Locker = ShopItemLocker{.LockByIslandId = 3, .Cost = std::nullopt};
    auto highLevel = Offer(3, 42, 1, 10);
    auto buildable = Offer(4, 43, 1, 10);
    auto museum = Offer(5, 44, 1, 10);

    auto sorted = Bookmark(1)->SortForShop({lockedWithCost, lockedForGood, highLevel, buildable, museum}, nullptr);

    // The groups run: buildable (4), locked with a cost (1), locked without one (2), level too
    // high (3). The museum offer 5 is not listed at all.
    EXPECT_EQ(Ids(sorted), (std::vector<int>{4, 1, 2, 3}));
}

TEST_F(ShopBookmarksTest, TheNeededEntityHeadsTheListOnlyWhileAvailable)
{
    // By id alone offer 1 would lead; naming entity 43 as needed lifts offer 2 above it.
    auto needed = Game::Static->Entities->Get(43);
    EXPECT_EQ(Ids(Bookmark(1)->SortForShop({Offer(1, 40, 1, 10), Offer(2, 43, 1, 10)}, needed)),
        (std::vector<int>{2, 1}));

    // Entity 42 is beyond the player's level, so being needed does not lift it out of the last
    // group.
    auto tooHigh = Game::Static->Entities->Get(42);
    EXPECT_EQ(Ids(Bookmark(1)->SortForShop({Offer(3, 42, 1, 10), Offer(1, 40, 1, 10)}, tooHigh)),
        (std::vector<int>{1, 3}));
}

TEST_F(ShopBookmarksTest, ASeriesListsOnlyTheShopItemForTheNextCopy)
{
    // Shop ids must match the series' data, where 501 stands first. The offers are passed with 503
    // in front to show that the series' order decides, not the list's.
    auto sorted = Bookmark(1)->SortForShop({Offer(503, 45, 1, 10), Offer(501, 45, 1, 10), Offer(502, 45, 1, 10)},
        nullptr);
    EXPECT_EQ(Ids(sorted), (std::vector<int>{501}));
}

TEST_F(ShopBookmarksTest, AnEntityWithoutAFittingPriceIsLeftOutAndLogged)
{
    LogRecord log;
    auto noPrice = Offer(1, 40, 1, 10);
    noPrice->Prices = std::vector<ItemFCount>{};
    auto twoItems = Offer(2, 41, 1, 10);
    // Egg and shell are both plain items, so neither entry can serve as the price, even though the
    // list is not empty.
    twoItems->Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Get(EGG), 1),
        ItemFCount(Game::Static->Items->Get(SHELL), 1)};

    EXPECT_THROW(noPrice->SelectCorrectPrice(), std::runtime_error);
    EXPECT_EQ(Ids(Bookmark(1)->SortForShop({noPrice, twoItems, Offer(3, 43, 1, 10)}, nullptr)),
        (std::vector<int>{3}));
    bool canBuyAny = true;
    EXPECT_EQ(Bookmark(1)->CountCanBuild({noPrice, Offer(3, 43, 1, 10)}, canBuyAny), 1);
    // The count is exact: two offers dropped by the sort and one by CountCanBuild.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 3u);
}

TEST_F(ShopBookmarksTest, ThePriceAmongSeveralIsTheFirstCurrency)
{
    auto item = Offer(1, 40, 1, 10);
    // The egg is listed first but is no currency, and coins come after crystals, so the answer
    // follows list order among currencies only.
    item->Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Get(EGG), 4),
        ItemFCount(Game::Static->Items->Get(CRYSTALS), 7), ItemFCount(Game::Static->Items->Get(COINS), 9)};
    EXPECT_EQ(item->SelectCorrectPrice().ItemId, CRYSTALS);
    // Having no price list at all is a valid state here: Price() answers nothing instead of
    // throwing.
    item->Prices.reset();
    EXPECT_FALSE(item->Price().has_value());
}

TEST_F(ShopBookmarksTest, TheBuildCountTakesCoinPricesOnlyAndLockPricesWhenLocked)
{
    auto coins = Offer(1, 40, 1, 10);
    auto crystals = Offer(2, 41, 1, 10, CRYSTALS);
    auto lockedForCrystals = Offer(3, 43, 1, 10);
    lockedForCrystals->Locker = ShopItemLocker{.LockByIslandId = 1, .Cost = std::vector<ItemCount>{ItemCount(CRYSTALS, 5)}};
    auto lockedForCoins = Offer(4, 43, 1, 10, CRYSTALS);
    lockedForCoins->Locker = ShopItemLocker{.LockByIslandId = 1, .Cost = std::vector<ItemCount>{ItemCount(COINS, 5)}};

    // Starts as true so that the check below proves CountCanBuild writes it.
    bool canBuyAny = true;
    // Offers 1 and 4 count. For a locked offer the lock's cost replaces the price: offer 3 costs
    // coins but unlocks for crystals and drops out, while offer 4 is the reverse and stays.
    EXPECT_EQ(Bookmark(1)->CountCanBuild({coins, crystals, lockedForCrystals, lockedForCoins}, canBuyAny), 2);
    EXPECT_FALSE(canBuyAny);
}

TEST_F(ShopBookmarksTest, APurchaseCountRoundsFractionalPricesUpAndMultipliesTheReward)
{
    ServerShopItem record;
    record.Id = 7;
    record.ItemId = EGG;
    record.Count = 2;
    record.Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Get(COINS), 2.5)};
    record.AddItems = {ItemCount(EGG, 1), ItemCount(EXP, 4)};
    auto item = std::make_shared<ShopItemItem>();
    item->Update(record);

    ShopItemCount<ShopItemItem> purchase{item, 3};

    // Rounding comes after multiplying: 2.5 × 3 = 7.5 becomes 8, whereas rounding each unit first
    // would give 9.
    EXPECT_EQ(purchase.GetPrice(), (std::vector<ItemCount>{ItemCount(COINS, 8)}));
    // The item sold and the added items are merged by item: 2 × 3 eggs plus 1 × 3 eggs make one
    // entry of 9, and experience is 4 × 3 = 12.
    EXPECT_EQ(purchase.GetReward(), (std::vector<ItemCount>{ItemCount(EGG, 9), ItemCount(EXP, 12)}));
}

TEST_F(ShopBookmarksTest, TheFarmShopOffersCommonTabsAwayFromTheZooAndNoEmptyStore)
{
    Load({{"bookmarks.json", R"({"1": {"id": 1, "sort_key": 1, "show2": 1, "client_bm": 1},
        "2": {"id": 2, "sort_key": 2, "show2": 1, "decor": 1, "client_bm": 2},
        "-1": {"id": -1, "sort_key": 0, "show2": 1, "shop_store": 1, "client_bm": 9},
        "3": {"id": 3, "sort_key": 3, "show2": 1, "shop_decor": 1, "client_bm": 3}})"}});

    std::vector<int> ids;
    for (const auto& tab : Game::Static->ShopBookmarks->GetAllForShop()) {
        ids.push_back(tab->Id());
    }
    // The store bookmark -1 has the lowest sort key and would lead the list, but the player's shop
    // holds no items for it. The decor bookmark 2 is left out as well, while the shop_decor
    // bookmark 3 stays.
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
}

} // namespace
