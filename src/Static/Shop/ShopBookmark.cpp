/*
 * Turns the player's shop items into the lists and counts the shop shows. GetItems picks the items
 * that name this bookmark, GetEntityItems keeps those that sell an entity, and both SortForShop
 * and CountCanBuild work on that result. SortForShop drops what cannot be listed, puts the rest
 * into groups A to G, and orders the groups by a key computed once per item. Both paths share the
 * series limit, the academy rules and the price lookup that skips a failing item. The store
 * bookmark bypasses all this and lists the player's stored entities.
 */
#include "Static/Shop/ShopBookmark.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Shop/ShopPlayer.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>

namespace {

constexpr std::string_view MUSEUM_MODEL = "Museum";
constexpr std::string_view FRUIT_TREES = "fruittrees";

// The shop's groups, in the order they are listed.
enum Group : std::size_t { A, B, C, D, E, F, G, GroupCount };

// Everything the shop order compares, worked out once per entity. The order is
// total: a lower key comes first, whatever the other entities in the list.
struct OrderKey {
    int NotFree = 0;
    // The stock negated: three in store give -3 and come before one in store at -1, which comes
    // before none at 0.
    int FewerInStore = 0;
    int UnreachableLevel = 0;
    int LockRank = 0;
    int InMoney2 = 0;
    int PriceItem = 0;
    double PriceCount = 0;
    int OrderId = 0;
    int UnreachablePlainLevel = 0;
    int Id = 0;

    // The tuple compares from left to right, so a field matters only when all fields before it are
    // equal. Id stands last to separate items that tie on the rest, since std::sort does not keep
    // the order of equal elements.
    auto Tie() const
    {
        return std::tie(NotFree, FewerInStore, UnreachableLevel, LockRank, InMoney2, PriceItem, PriceCount, OrderId,
            UnreachablePlainLevel, Id);
    }
    bool operator<(const OrderKey& other) const { return Tie() < other.Tie(); }
};

// Keeps the finished key beside its item, so the sort compares plain values instead of looking up
// entity, stock and price at each comparison.
struct Ranked {
    OrderKey Key;
    std::shared_ptr<ShopItemEntity> Item;
};

// Levels the player has reached compare equal; of the others the lower comes first.
int Unreachable(int level, int playerLevel)
{
    // At player level 10, levels 8 and 10 both give 0, while 12 and 15 keep their value and follow
    // in that order.
    return level > playerLevel ? level : 0;
}

// An academy building ranks by its academy level if it has one. Otherwise an item marked Original
// ranks by the level stored through SetOriginalData, and the rest by the entity's own level.
int OrderLevel(const ShopItemEntity& item, const Entity* entity)
{
    if (entity != nullptr && entity->IsAcademyBuilding()) {
        if (auto academyLevel = ShopPlayer::AcademyNeedLevel(*entity)) {
            return *academyLevel;
        }
    }
    return item.Original ? item.OriginalLevel : item.NeedLevel();
}

OrderKey KeyOf(const ShopItemEntity& item, const std::optional<ItemFCount>& price, bool sortByPrice)
{
    auto entity = item.Entity();
    const int playerLevel = ShopPlayer::Level();
    const int level = OrderLevel(item, entity.get());
    auto priceItem = price ? price->GetItem() : nullptr;
    OrderKey key;
    // Zero, the better value, needs both a reached level and no cost; a missing price counts as no
    // cost.
    key.NotFree = playerLevel >= level && (!price || price->Count == 0) ? 0 : 1;
    key.FewerInStore = entity ? -ShopPlayer::InStore(*entity) : 0;
    key.UnreachableLevel = Unreachable(level, playerLevel);
    key.LockRank = item.Locker ? item.Locker->SortParam() : 0;
    key.InMoney2 = priceItem && priceItem->IsMoney2() ? 1 : 0;
    // In other bookmarks both fields stay 0 for all items, so the price amount has no say in the
    // order there.
    if (sortByPrice && price) {
        key.PriceItem = price->ItemId;
        key.PriceCount = price->FCount();
    }
    key.OrderId = item.Original ? item.OriginalId : item.Id;
    key.UnreachablePlainLevel = Unreachable(item.NeedLevel(), playerLevel);
    key.Id = item.Id;
    return key;
}

// One item without a fitting price must not take its whole tab down.
std::optional<std::optional<ItemFCount>> PriceOrSkip(const ShopItemEntity& item, int bookmarkId)
{
    try {
        // The outer optional says whether to keep the item, the inner one whether it has a price.
        // An item without Prices gives a filled outer and an empty inner, so it stays listed.
        return item.Price();
    } catch (const std::runtime_error&) {
        engine::Log::Write(engine::LogLevel::Warning,
            "[Shop] Shop item " + std::to_string(item.Id) + " of bookmark " + std::to_string(bookmarkId)
                + " has no fitting price and is left out");
        return std::nullopt;
    }
}

// A series entity is sold one shop item per copy: the one whose place is the number already on the map.
bool PassesSeriesLimit(const ShopItemEntity& item, const Entity& entity)
{
    if (!entity.EntityPrices) {
        return true;
    }
    const auto& ids = entity.EntityPrices->ShopsIds;
    auto found = std::find(ids.begin(), ids.end(), item.Id);
    // With ids 40, 41, 42 and one copy on the current map, only item 41 passes; with three copies
    // none does. An item missing from the list fails too.
    return found != ids.end() && found - ids.begin() == ShopPlayer::OnCurrentMap(entity);
}

bool Holds(const std::shared_ptr<Item>& item)
{
    return item != nullptr && item->UserAmount(Areas::FARM, false) > 0;
}

bool AcademyReady(const ShopItemEntity& item, const Entity& entity)
{
    auto needLevel = ShopPlayer::AcademyNeedLevel(entity);
    return item.IsAvailable() && needLevel && ShopPlayer::Level() >= *needLevel;
}

// A ready academy building goes to A when its build item is held and to F when not. One that is
// not ready goes to G if it already stands on the home map, else to F.
Group AcademyGroup(const ShopItemEntity& item, const Entity& entity)
{
    if (AcademyReady(item, entity)) {
        return Holds(entity.EntityBuildItem) ? A : F;
    }
    return ShopPlayer::OnHomeMap(entity) > 0 ? G : F;
}

// None: the entity is not listed.
std::optional<Group> GroupOf(const ShopItemEntity& item, const Entity* entity)
{
    if (entity != nullptr && entity->ModelId == MUSEUM_MODEL) {
        return std::nullopt;
    }
    if (entity != nullptr && entity->IsAcademyBuilding()) {
        return AcademyGroup(item, *entity);
    }
    // The tests run from strongest to weakest: a new item lands in A even if it is locked or above
    // the player's level, and a level not reached outranks a lock.
    if (item.IsNew()) {
        return A;
    }
    if (ShopPlayer::Level() < item.NeedLevel()) {
        return E;
    }
    if (item.Locked()) {
        return item.Locker->CanUnlock() ? C : D;
    }
    if (item.CanBuildByCount() || (entity != nullptr && entity->Type == FRUIT_TREES)) {
        return B;
    }
    return G;
}

bool IsNeedEntity(const ShopItemEntity& item, const Entity* entity, const std::shared_ptr<Entity>& needEntity)
{
    return needEntity != nullptr && entity != nullptr && entity->ModelId == needEntity->ModelId && item.IsAvailable();
}

// Enough for the need once, without offering the bank.
bool HasEnough(const ItemCount& need)
{
    return Game::Checks != nullptr && Game::Checks->EnoughItems(&need, 1, 0, false);
}

int CountAcademy(const ShopItemEntity& item, const Entity& entity)
{
    return Holds(entity.EntityBuildItem) && AcademyReady(item, entity) ? 1 : 0;
}

} // namespace

int ShopBookmark::Type() const
{
    // The first match wins: shop_decor 1 with clothes 2 is still shop decor. Clothes 1 is single
    // clothes, 2 or more a pack, and 0 with no other flag is common.
    if (shop_decor >= 1) {
        return TYPE_SHOP_DECOR;
    }
    if (shop_store >= 1) {
        return TYPE_SHOP_STORE;
    }
    if (decor >= 1) {
        return TYPE_DECOR;
    }
    if (clothes == 1) {
        return TYPE_CLOTHES;
    }
    return clothes >= 2 ? TYPE_CLOTHES_PACK : TYPE_COMMON;
}

std::shared_ptr<ShopBookmark> ShopBookmark::Parent() const
{
    if (!Game::Static || !Game::Static->ShopBookmarks) {
        return nullptr;
    }
    return Game::Static->ShopBookmarks->Get(parent);
}

std::string ShopBookmark::Name() const
{
    return Game::Localize("bookmark_" + std::to_string(Id));
}

ShopBookmark::Items ShopBookmark::GetItems() const
{
    Items items;
    if (!Game::User || !Game::User->Shop) {
        return items;
    }
    for (const auto& [id, item] : *Game::User->Shop->All) {
        if (item != nullptr && item->BookmarkId == Id) {
            items.push_back(item);
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->Sort < b->Sort; });
    return items;
}

ShopBookmark::Entities ShopBookmark::GetEntityItems() const
{
    Entities entities;
    for (const auto& item : GetItems()) {
        // The cast gives null for items that do not sell an entity; they drop out and the others
        // keep their Sort order.
        if (auto entity = std::dynamic_pointer_cast<ShopItemEntity>(item)) {
            entities.push_back(std::move(entity));
        }
    }
    return entities;
}

ShopBookmark::Entities ShopBookmark::StoreItemsForShop()
{
    Entities fakes;
    for (const auto& entity : ShopPlayer::StoreEntities()) {
        fakes.push_back(ShopItemEntity::FakeShopItem(entity));
    }
    return fakes;
}

ShopBookmark::Entities ShopBookmark::GetItemsForShop() const
{
    return Id == STORE_ID ? StoreItemsForShop() : GetEntityItems();
}

ShopBookmark::Entities ShopBookmark::GetSortedItemsForShop(const std::shared_ptr<Entity>& needEntity) const
{
    // Stored entities keep the store's order and pass through neither the series limit nor the
    // grouping.
    if (Id == STORE_ID) {
        return GetItemsForShop();
    }
    return SortForShop(GetEntityItems(), needEntity);
}

ShopBookmark::Entities ShopBookmark::SortForShop(const Entities& items, const std::shared_ptr<Entity>& needEntity) const
{
    std::shared_ptr<ShopItemEntity> head;
    std::array<std::vector<Ranked>, GroupCount> groups;
    for (const auto& item : items) {
        auto entity = item->Entity();
        if (entity != nullptr && !PassesSeriesLimit(*item, *entity)) {
            continue;
        }
        auto price = PriceOrSkip(*item, Id);
        if (!price) {
            continue;
        }
        // Only the first match becomes the head; a later item for the same model is grouped like
        // the others. The test stands after the series and price checks, so the head has passed
        // both.
        if (head == nullptr && IsNeedEntity(*item, entity.get(), needEntity)) {
            head = item;
            continue;
        }
        if (auto group = GroupOf(*item, entity.get())) {
            groups[*group].push_back({KeyOf(*item, *price, NeedSortPrice()), item});
        }
    }
    Entities sorted;
    if (head != nullptr) {
        sorted.push_back(head);
    }
    for (std::size_t group = 0; group < GroupCount; ++group) {
        auto& members = groups[group];
        // Group C keeps the bookmark's own order.
        if (group != C) {
            std::sort(members.begin(), members.end(), [](const Ranked& a, const Ranked& b) { return a.Key < b.Key; });
        }
        for (auto& member : members) {
            sorted.push_back(std::move(member.Item));
        }
    }
    return sorted;
}

int ShopBookmark::GetCanBuildCount(bool& canBuyAny) const
{
    canBuyAny = false;
    if (Id == STORE_ID) {
        return 0;
    }
    return CountCanBuild(GetEntityItems(), canBuyAny);
}

// Counts items whose need is in Money1, whether or not the player can pay, while canBuyAny looks
// at needs in any item. With 100 Money1, items at 50 and 200 give a count of 2 and canBuyAny true.
int ShopBookmark::CountCanBuild(const Entities& items, bool& canBuyAny) const
{
    canBuyAny = false;
    int count = 0;
    for (const auto& item : items) {
        auto entity = item->Entity();
        if (entity != nullptr && (!PassesSeriesLimit(*item, *entity) || entity->ModelId == MUSEUM_MODEL)) {
            continue;
        }
        if (entity != nullptr && entity->IsAcademyBuilding()) {
            // Academy buildings add to the count but leave canBuyAny untouched, as the build item
            // is checked in place of a price.
            count += CountAcademy(*item, *entity);
            continue;
        }
        if (!item->CanBuildByCount() || (item->Locked() && !item->Locker->CanUnlock())) {
            continue;
        }
        std::optional<ItemCount> need;
        // A locked item that gets this far can be unlocked, so the cost that matters is the
        // locker's price, not the item's own.
        if (item->Locked()) {
            need = item->Locker->Price();
        } else if (auto price = PriceOrSkip(*item, Id)) {
            // An item without Prices leaves need empty here and is passed over below.
            need = *price;
        }
        if (!need) {
            continue;
        }
        auto needItem = need->GetItem();
        count += needItem && needItem->IsMoney1() ? 1 : 0;
        canBuyAny = canBuyAny || HasEnough(*need);
    }
    return count;
}

// The JSON keys differ from several member names, such as show2 for show and client_bm for
// ClientBookmark. Renaming a member leaves the data format alone; changing a key does not.
template <>
struct engine::json::Mapping<ShopBookmark> {
    using T = ShopBookmark;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        std::make_tuple(
            Field("sort_key", &T::Sort),
            Field("show2", &T::show),
            Field("parent", &T::parent),
            Field("shop_decor", &T::shop_decor),
            Field("shop_store", &T::shop_store),
            Field("decor", &T::decor),
            Field("clothes", &T::clothes),
            Field("hide_informer", &T::hideInformer).With(BoolConverter{}),
            Field("client_bm", &T::ClientBookmark)));
};

// Must follow the Mapping above, since a specialization has to be declared before anything
// instantiates it.
template struct engine::json::RecordCodec<ShopBookmark>;
