#pragma once
// The item catalogue (Game.Static.Items), built from "items.json". It also
// hands out the items that code needs by name, looking each code up once and
// keeping the record once found.

#include "Static/Items/Item.h"
#include "Static/Items/ItemsByTypeData.h"
#include "Static/Items/PuzzleItem.h"
#include "Static/StaticCollectionCode.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class Items : public StaticCollectionCode<Item> {
public:
    Items() = default;
    // The sections in the order buffs, skins, items, puzzles, race_bonus: a later
    // section's record replaces an earlier one of the same id. Then every record's
    // StaticInitialization runs.
    explicit Items(ItemsByTypeData data);
    // The farm editor's flat form: records by id, each of the kind its own JSON
    // names. A record that does not read stops the reading ("Items parse error "
    // in the error log); the records read so far stay.
    explicit Items(const engine::json::Value* tree);
    explicit Items(const engine::json::OrderedMap<int, engine::json::Value>& records);

    std::shared_ptr<Item> Energy() const;
    std::shared_ptr<Item> Money1() const;
    std::shared_ptr<Item> Money2() const;
    std::shared_ptr<Item> Money3() const;
    std::shared_ptr<Item> Exp() const;
    std::shared_ptr<Item> EstateCurrency() const;
    std::shared_ptr<Item> EstateExp() const;
    std::shared_ptr<Item> EstateTelegram() const;
    std::shared_ptr<Item> EstateCup() const;
    // Only when that record is a puzzle piece.
    std::shared_ptr<PuzzleItem> EstateFirstPuzzle() const;
    std::shared_ptr<Item> PartyCoupon() const;
    std::shared_ptr<Item> FPToken() const;
    std::shared_ptr<Item> FPDoubleToken() const;
    std::shared_ptr<Item> FPCar() const;
    std::shared_ptr<Item> FPTrainItem() const;
    std::shared_ptr<Item> MuseumItem() const;
    std::shared_ptr<Item> IslandBomb() const;
    std::shared_ptr<Item> TrainTicketOrder() const;
    std::shared_ptr<Item> TicketFair() const;
    std::shared_ptr<Item> TrainChest() const;
    std::shared_ptr<Item> TicketCrop() const;
    std::shared_ptr<Item> AviaryKey() const;
    std::shared_ptr<Item> TicketRace() const;
    std::shared_ptr<Item> TicketExtension() const;
    std::shared_ptr<Item> Aqua() const;
    std::shared_ptr<Item> PandaCookie1() const;
    std::shared_ptr<Item> NoAds() const;
    // Looked up on every call.
    std::shared_ptr<Item> Null() const { return Get(Item::NULL_ITEM); }
    // "panda_item_1" to "panda_item_4"; empty places for missing codes. Built once.
    const std::array<std::shared_ptr<Item>, 4>& PandaCookies() const;

    std::vector<std::shared_ptr<Item>> AllItems() const;
    std::vector<std::shared_ptr<Item>> GetAllByType(std::string_view type) const;
    // Of that type, sellable on the market stall.
    std::vector<std::shared_ptr<Item>> GetCanSellByType(std::string_view type) const;
    std::vector<std::shared_ptr<Item>> GetCanDeliverByType(std::string_view type) const;
    // Cinema drops the player's level allows, currencies left out.
    std::vector<std::shared_ptr<Item>> GetAllDropFromCinema(int userLevel) const;
    // The first "collbox" of the collection.
    std::shared_ptr<Item> GetCollBoxForCollection(int collId) const;
    // The items that the entity can take on, highest priority first, then by id.
    std::vector<std::shared_ptr<Item>> CanGetOnEntity(int entityId) const;

    // False for no item. The farmer-pass items are the very records of
    // Game.Static.Items (the double token is not one of them).
    static bool IsFPItem(const Item* item);
    static bool IsFPOrderItem(const Item* item);
    static bool IsSubmarineTicket(const Item* item);
    static bool IsSubmarineRewardBox(const Item* item);
    static bool IsForestKey(const Item* item);
    static bool IsForestBoost(const Item* item);
    static bool IsForestScore(const Item* item);
    static bool IsFlowersItem(const Item* item);
    static bool IsMetaItem(const Item* item);
    static bool isEventItem(const Item* item);
    // An event's items are drawn only while the offers panel shows that event
    // (the farmer pass, the submarine, the forest); every other item always is.
    static bool NeedToDrawItem(const Item* item);
    // The counts, in order, whose item is drawn; empty for none.
    static std::vector<ItemCount> FilterEventItems(const std::optional<std::vector<ItemCount>>& itemCounts);

private:
    enum class Known : std::size_t;
    static constexpr std::size_t KnownCount = 27;

    std::shared_ptr<Item> Cached(Known known) const;
    template <class Keep>
    std::vector<std::shared_ptr<Item>> Select(Keep keep) const;
    void Initialize();

    mutable std::array<std::shared_ptr<Item>, KnownCount> _known;
    mutable std::array<std::shared_ptr<Item>, 4> _pandaCookies;
    mutable bool _pandaCookiesBuilt = false;
};

template <>
struct MergeMembers<Items> {
    static constexpr std::string_view Name = "Items";
    static constexpr auto Members = MergeMembers<StaticCollection<Item>>::Members;
};
