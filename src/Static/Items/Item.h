#pragma once
// One catalogue item: currencies, experience, crops, products, tickets, keys,
// boosters, skins, puzzle pieces and racing bonuses. The kinds ItemBuff,
// SkinItem, PuzzleItem and ItemRaceBonus add their own members; code finds the
// items it singles out by the codes below (Items hands out the common ones).

#include "Static/Items/ItemCount.h"
#include "Static/Items/PartyItem.h"
#include "Static/StaticCollectionItemCode.h"
#include "Utils/BoolConverter.h"

#include "engine/core/Reactive.h"
#include "engine/json/Mapper.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Entity;
class EntityCote;
class EntityProduction;
class FarmContract;
class ItemBuff;
class SkinItem;
class PuzzleItem;
class ItemRaceBonus;

class Item : public StaticCollectionItemCode {
public:
    static constexpr std::string_view MONEY1 = "Money1";
    static constexpr std::string_view MONEY2 = "Money2";
    static constexpr std::string_view MONEY3 = "Money3";
    static constexpr std::string_view EXP = "Exp";
    static constexpr std::string_view RACING_EXP = "Racing_exp";
    static constexpr std::string_view LOTTERY_TICKET = "LotteryTicket";
    static constexpr std::string_view LOTTERY_JACKPOT = "LoterryJackpot";
    static constexpr std::string_view AXE = "Axe";
    static constexpr std::string_view SHOVEL = "Shovel";
    static constexpr std::string_view SAW = "Saw";
    static constexpr std::string_view PICKAXE = "Pickaxe";
    static constexpr std::string_view ISLAND_ENERGY = "Energy";
    static constexpr std::string_view ADD_ENERGY = "island_add_energy";
    static constexpr std::string_view REFILL_ENERGY = "island_refill_energy";
    static constexpr std::string_view FP_TOKEN = "FarmerToken";
    static constexpr std::string_view FP_DOUBLE_TOKEN = "FarmerDoubleToken";
    static constexpr std::string_view FP_CAR = "FarmerCarOrder";
    static constexpr std::string_view FP_TRAIN = "FarmerTrain";
    static constexpr std::string_view PRIZE_CHEST = "bonus_tools";
    static constexpr std::string_view EGG = "Egg";
    static constexpr std::string_view WHEAT = "Wheat";
    static constexpr std::string_view CORN = "Corn";
    static constexpr std::string_view NEW_YEAR_TREE_ITEM = "NewYearTreeItem";
    static constexpr std::string_view COLLBOX = "collbox";
    static constexpr std::string_view MUSEUM = "Museum";
    static constexpr std::string_view ROYAL_RACE_ENRG = "RaceEnrg";
    static constexpr std::string_view ROYAL_RACE_REFILL_ENRG = "race_refill_energy";
    static constexpr std::string_view ROYAL_RACE_SCORE = "RaceScore";
    static constexpr std::string_view ISLAND_BOMB = "island_bomb";
    static constexpr std::string_view AVIARY_KEY = "aviary_key";
    static constexpr std::string_view TICKET_TRAIN_ORDER = "ticket_train_order";
    static constexpr std::string_view TICKET_FAIR = "ticket_fair";
    static constexpr std::string_view TRAIN_CHEST = "train_reward_box";
    static constexpr std::string_view MILK = "Milk";
    static constexpr std::string_view TICKET_RACE = "ticket_race";
    static constexpr std::string_view TICKET_SCAR = "ticket_scar";
    static constexpr std::string_view TICKET_CROP = "ticket_crop";
    static constexpr std::string_view CHICKEN_FOOD = "Chicken_Food";
    static constexpr std::string_view COW_FOOD = "Cow_Food";
    static constexpr std::string_view PIG_FOOD = "Pig_Food";
    static constexpr std::string_view SHEEP_FOOD = "Sheep_Food";
    static constexpr std::string_view GOAT_FOOD = "Goat_Food";
    static constexpr std::string_view DUCK_FOOD = "Duck_Food";
    static constexpr std::string_view MONEY2_FRND = "Money2_frnd";
    static constexpr std::string_view EXP_DEF_ITEM = "estate_exp";
    static constexpr std::string_view CURRENCY_DEF_ITEM = "estate_money";
    static constexpr std::string_view ESTATE_TELEGRAM = "estate_telegram";
    static constexpr std::string_view ESTATE_BOX = "box";
    static constexpr std::string_view ESTATE_CUP = "estate_cup";
    static constexpr std::string_view ESTATE_FIRST_PUZZLE = "puzzle_yard_enter_1";
    static constexpr std::string_view TICKET_EXTENSION = "ticket_extension";
    static constexpr std::string_view WATERING_CAN = "tree_watering_can";
    static constexpr std::string_view PARTY_COUPON = "party_coupon";
    static constexpr std::string_view PARTY_BLUE_KEY = "party_blue_key";
    static constexpr std::string_view PARTY_PINK_KEY = "party_pink_key";
    static constexpr std::string_view SILOS_EXTENSION = "ticket_silos";
    static constexpr std::string_view SHED_EXTENSION = "ticket_shed";
    static constexpr std::string_view FISH_STORAGE_EXTENSION = "ticket_fishstorage";
    static constexpr std::string_view AQUA = "Aqua";
    static constexpr std::string_view FARM_PINK_WISHTREE = "frm_island_pinktree";
    static constexpr std::string_view PandaCookie1 = "panda_item_1";
    static constexpr std::string_view PandaCookie2 = "panda_item_2";
    static constexpr std::string_view PandaCookie3 = "panda_item_3";
    static constexpr std::string_view PandaCookie4 = "panda_item_4";
    // NULL is the C library's macro.
    static constexpr std::string_view NULL_ITEM = "Null";
    static constexpr std::string_view NO_ADS = "noads";

    virtual ~Item() = default;

    // "Item {code} [{id}]"
    virtual std::string ToString() const;
    // Run by Items once its map is filled.
    virtual void StaticInitialization() {}
    virtual std::string Icon() const;
    // The localised "item_desc_{id}" with Value as its parameter; empty without that key.
    virtual std::string GetDescription(bool needAdvancedDesc) const;
    // The localised where-to-get text with the time of the first contract that
    // makes the item; empty when the item has none.
    std::string GetDescWhereCanGet() const;
    // The localised need-for text, else the where-to-get text.
    virtual std::string GetDescNeedFor() const;

    bool CanDeliver() const { return _deliveryValue > 0; }
    bool CanSellInMarket() const { return DefaultSellMoney >= 1 && !RssDisable; }
    bool IsMoney() const { return ModelId == MONEY1 || ModelId == MONEY2 || ModelId == MONEY3; }
    bool IsMoney1() const { return ModelId == MONEY1; }
    bool IsMoney2() const { return ModelId == MONEY2; }
    bool IsBase() const { return ModelId == MONEY1 || ModelId == MONEY2 || ModelId == EXP; }
    bool IsPandaCookie() const;
    bool IsCollectionItem() const { return CollectionId > 0; }
    bool IsRaceAnimal() const { return RaceAnimalId > 0; }
    bool IsBuildTicketUpgrade() const { return Type == "storage_ticket"; }
    bool IsProductionBoost() const { return Type == "production_boost"; }
    bool IsEntityItem() const { return Type == "entityitem"; }
    bool IsEntitySlot() const { return Type == "entityslot"; }
    bool IsAnimalSlotTicket() const { return Type == "animal_slot_ticket"; }
    bool IsPartyIngredient() const { return Type == "party_submarine" || Type == "party_forest"; }
    bool IsStoryEnergy() const { return ModelId == ISLAND_ENERGY || Type == ADD_ENERGY || Type == REFILL_ENERGY; }
    bool IsStoryBuyableItem() const { return Type == "storybuyablebackpack"; }
    bool IsStoryItem() const { return IsStoryBuyableItem() || Type == "storybackpack" || Type == "storyitem"; }
    bool isZooAttractionUnlock() const { return _zooAttractionUnlock; }

    // The settings' ITEM_MAX_PRICE_KOEF times DefaultSellMoney (factor 0 before the settings load).
    float MaxSellMoney() const;
    // The item an offer-wall reward converts into; none without one.
    std::shared_ptr<Item> TapJoyConvertToItem() const;
    // The localised "item_{id}".
    std::string Name() const;
    ItemCount CreateItemCount(int count) const { return ItemCount(Id, count); }

    void SetEntityId(int value) { EntityId = value; }
    void SetZooAttractionUnlock(bool value) { _zooAttractionUnlock = value; }
    int getStorageBm() const { return StorageBm; }

    // The player's counts (0 without a player). The current area is the farm
    // while no map is shown.
    int UserAreaAmount() const;
    int UserAmount(int areaId, bool withDrop) const;
    // The player's count on the main farm.
    ItemCount UserItemCount() const;
    // The player's observable count; null without a player.
    std::shared_ptr<engine::ReactiveProperty<int>> UserReactive() const;
    // Area 0 or 1: that count; any other area: the main farm's count, the
    // area's and the party ingredients held in that party's submarine store.
    int UserAmountFromAreaAndMain(int areaId, bool withDrop) const;
    int UserAmountFromAreaAndMain() const;
    // A party ingredient's entry in the submarine store of the party on that
    // area (below 1: the map on screen); none for anything else.
    ItemCount* ExtraItemCount(int areaId) const;
    // That entry's count, or 0.
    int ExtraCount(int areaId) const;

    // The train is open to the player and the reward of one to three completed
    // wagons, plain or the station skin's, holds the item, itself or in the train chest.
    bool CanGetFromTrain() const;
    // The train is open to the player and stops at one of the buildings the item can be taken on.
    bool CanPossiblyGetByTrainNext() const;

    // The building of the first contract that yields the item (and passes
    // `additionalChecker`); none without such a contract.
    std::shared_ptr<EntityProduction> FindWhereCanProduce(
        const std::function<bool(const FarmContract&)>& additionalChecker = {}) const;
    // The building of the first contract that takes the item in.
    std::shared_ptr<EntityProduction> FindWhereCanUse() const;
    // The animal house of the first animal contract that takes the item in.
    std::shared_ptr<EntityCote> FindCoteWhereCanUse() const;

    // A bare item carrying only the entity's code, to show an entity where an item is expected.
    static std::shared_ptr<Item> OfEntity(const Entity& entity);

    std::string Type = "Common";
    int NeedEntitiesCountByDelivery = 0;
    // Shown as the parameter of the description.
    int Value = 0;
    int CollectionId = 0;
    int ResetTime = 0;
    int DropFromCinema = 0;
    int NeedLevel = 0;
    int EntityId = 0;
    int ExpeditionWeight = 0;
    int CommunityRequestMax = 0;
    bool Unsearchable = false;
    bool RssDisable = false;
    bool BuyOnStoryDisable = false;
    int DefaultSellMoney = 0;
    int RaceAnimalId = 0;
    int NeedIslandComplete = -1;
    int StoreMoney1 = 0;
    std::optional<std::vector<ItemCount>> StoreClearPrice;
    // Kept as first read: a merge leaves it alone.
    std::optional<PartyItem> Party;
    std::optional<std::vector<int>> CanTakeOn;
    int CanTakeOnPriority = 0;
    int StorageBm = -1;
    bool IsNeedToDrop = true;
    int SellExpCount = 0;
    std::optional<int> EntityUpgradeId;
    std::string ReplaceIcon;
    // Set by the museum on the zoo attraction's collection box.
    bool IsZooAttractionCollection = false;

private:
    friend struct engine::json::Mapping<Item>;
    friend struct MergeMembers<Item>;

    int _deliveryValue = 0;
    std::string _descWhereCanGet;
    std::string _descNeedFor;
    int _tapjoyItemId = 0;
    bool _zooAttractionUnlock = false;
    // Weak: items may convert into each other.
    mutable std::weak_ptr<Item> _tapJoyItem;
};

template <>
struct engine::json::Mapping<Item> {
    using T = Item;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(
            Field("type", &T::Type),
            Field("scar2", &T::_deliveryValue),
            Field("scar_e_cnt", &T::NeedEntitiesCountByDelivery),
            Field("val", &T::Value),
            Field("coll", &T::CollectionId),
            Field("restime", &T::ResetTime),
            Field("kino_prbblt", &T::DropFromCinema),
            Field("level", &T::NeedLevel),
            Field("entity", &T::EntityId),
            Field("expdtn_weight", &T::ExpeditionWeight),
            Field("cmmnt_request_max", &T::CommunityRequestMax),
            Field("unsearchable", &T::Unsearchable).With(BoolConverter{}),
            Field("rss_disable", &T::RssDisable).With(BoolConverter{}),
            Field("buy_story_disable", &T::BuyOnStoryDisable).With(BoolConverter{}),
            Field("def_money1", &T::DefaultSellMoney),
            Field("race_animal", &T::RaceAnimalId),
            Field("island_end", &T::NeedIslandComplete),
            Field("desc_1", &T::_descWhereCanGet),
            Field("desc_2", &T::_descNeedFor),
            Field("store_money1", &T::StoreMoney1),
            Field("store_clear_price", &T::StoreClearPrice),
            Field("tapjoy", &T::_tapjoyItemId),
            Field("party", &T::Party),
            Field("can_take_on", &T::CanTakeOn),
            Field("can_take_on_priory", &T::CanTakeOnPriority),
            Field("storage_bm", &T::StorageBm),
            Field("dont_drop", &T::IsNeedToDrop).With(BoolConverter{}),
            Field("to_exp", &T::SellExpCount),
            Field("entity_upgrade", &T::EntityUpgradeId),
            Field("icon", &T::ReplaceIcon)));
};
ENGINE_JSON_RECORD(Item);

template <>
struct MergeMembers<Item> {
    using T = Item;
    static constexpr std::string_view Name = "Item";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(
            ParamDecorator("Type", &T::Type, MergeType::REWRITE),
            ParamDecorator("scar2", &T::_deliveryValue, MergeType::REWRITE),
            ParamDecorator("NeedEntitiesCountByDelivery", &T::NeedEntitiesCountByDelivery, MergeType::REWRITE),
            ParamDecorator("Value", &T::Value, MergeType::REWRITE),
            ParamDecorator("CollectionId", &T::CollectionId, MergeType::REWRITE),
            ParamDecorator("ResetTime", &T::ResetTime, MergeType::REWRITE),
            ParamDecorator("DropFromCinema", &T::DropFromCinema, MergeType::REWRITE),
            ParamDecorator("NeedLevel", &T::NeedLevel, MergeType::REWRITE),
            ParamDecorator("EntityId", &T::EntityId, MergeType::REWRITE),
            ParamDecorator("ExpeditionWeight", &T::ExpeditionWeight, MergeType::REWRITE),
            ParamDecorator("CommunityRequestMax", &T::CommunityRequestMax, MergeType::REWRITE),
            ParamDecorator("Unsearchable", &T::Unsearchable, MergeType::REWRITE),
            ParamDecorator("RssDisable", &T::RssDisable, MergeType::REWRITE),
            ParamDecorator("BuyOnStoryDisable", &T::BuyOnStoryDisable, MergeType::REWRITE),
            ParamDecorator("DefaultSellMoney", &T::DefaultSellMoney, MergeType::REWRITE),
            ParamDecorator("RaceAnimalId", &T::RaceAnimalId, MergeType::REWRITE),
            ParamDecorator("NeedIslandComplete", &T::NeedIslandComplete, MergeType::REWRITE),
            ParamDecorator("desc_1", &T::_descWhereCanGet, MergeType::REWRITE),
            ParamDecorator("desc_2", &T::_descNeedFor, MergeType::REWRITE),
            ParamDecorator("StoreMoney1", &T::StoreMoney1, MergeType::REWRITE),
            ParamDecorator("StoreClearPrice", &T::StoreClearPrice, MergeType::REWRITE),
            ParamDecorator("tapjoy", &T::_tapjoyItemId, MergeType::REWRITE),
            ParamDecorator("CanTakeOn", &T::CanTakeOn, MergeType::REWRITE),
            ParamDecorator("CanTakeOnPriority", &T::CanTakeOnPriority, MergeType::REWRITE),
            ParamDecorator("StorageBm", &T::StorageBm, MergeType::REWRITE),
            ParamDecorator("IsNeedToDrop", &T::IsNeedToDrop, MergeType::REWRITE),
            ParamDecorator("SellExpCount", &T::SellExpCount, MergeType::REWRITE),
            ParamDecorator("EntityUpgradeId", &T::EntityUpgradeId, MergeType::REWRITE),
            ParamDecorator("ReplaceIcon", &T::ReplaceIcon, MergeType::REWRITE)));
    using Subclasses = std::tuple<ItemBuff, SkinItem, PuzzleItem, ItemRaceBonus>;
};
