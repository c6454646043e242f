/*
 * Answers questions about a catalogue item by joining its own fields with the global state under
 * Game: its texts and icon path, how many the player holds, and where it can be got or used. The
 * counts go through UserAmount to the player's UserItems, with party ingredients added from the
 * submarine store. The building lookups ask the contract catalogue for a matching contract and
 * return its building. Counts fall back to 0 and building lookups to null while the player or the
 * catalogues are absent.
 */
#include "Static/Items/Item.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/MapBase.h"
#include "Static/Areas/Areas.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityCote.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"

#include <algorithm>

namespace {

constexpr std::string_view IconFolder = "img/icons/";

// The area of the map on screen, whose own items (an island's tools) count there.
int CurrentAreaId()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : Areas::FARM;
}

constexpr std::string_view ItemRailwayStationCode = "RailwayStation";

const Contracts* ItemContractCatalogue()
{
    return Game::Static ? Game::Static->Contracts.get() : nullptr;
}

// Accepts a null contract, so callers can pass a lookup's result straight in.
std::shared_ptr<EntityProduction> ItemContractBuilding(const std::shared_ptr<FarmContract>& contract)
{
    return contract ? contract->ProductionEntity() : nullptr;
}

const UserItems* PlayerItems()
{
    return Game::User ? Game::User->Items.get() : nullptr;
}

} // namespace

std::string Item::ToString() const
{
    return "Item " + ModelId + " [" + std::to_string(Id) + "]";
}

std::string Item::Icon() const
{
    // An item outside a collection takes ReplaceIcon or else its code: "Wheat" gives
    // "img/icons/Wheat". A collection item ignores ReplaceIcon: code "vase" in collection 12 gives
    // "img/museum/coll_12/items/vase". The zoo flag matters only for an item with a collection.
    if (CollectionId < 1) {
        return std::string(IconFolder) + (ReplaceIcon.empty() ? ModelId : ReplaceIcon);
    }
    if (IsZooAttractionCollection) {
        return "img/zoo/za_collbox";
    }
    return "img/museum/coll_" + std::to_string(CollectionId) + "/items/" + ModelId;
}

// The flag is ignored here: the text is the same for both values.
std::string Item::GetDescription(bool) const
{
    std::string key = "item_desc_" + std::to_string(Id);
    if (!Game::Localization || !Game::Localization->ContainsKey(key)) {
        return {};
    }
    return Game::Localize(key, {std::to_string(Value)});
}

std::string Item::GetDescWhereCanGet() const
{
    if (_descWhereCanGet.empty()) {
        return {};
    }
    const auto* contracts = ItemContractCatalogue();
    const auto contract = contracts != nullptr ? contracts->GetFirstByResultItem(this) : nullptr;
    // When no contract makes the item, the text is still shown, with a time of 0.
    const int time = contract ? contract->GetTime(true, nullptr) : 0;
    return Game::Localize(_descWhereCanGet, {TextFormatting::GetCharNumericTime(time, false, -1, false, true)});
}

std::string Item::GetDescNeedFor() const
{
    return _descNeedFor.empty() ? GetDescWhereCanGet() : Game::Localize(_descNeedFor);
}

bool Item::IsPandaCookie() const
{
    return ModelId == PandaCookie1 || ModelId == PandaCookie2 || ModelId == PandaCookie3 || ModelId == PandaCookie4;
}

float Item::MaxSellMoney() const
{
    const auto* settings = Game::Static ? Game::Static->Settings.get() : nullptr;
    float factor = settings ? settings->ITEM_MAX_PRICE_KOEF : 0.0f;
    // With a factor of 2.5, an item with a DefaultSellMoney of 40 gives 100.
    return factor * static_cast<float>(DefaultSellMoney);
}

std::shared_ptr<Item> Item::TapJoyConvertToItem() const
{
    // Id 0 means that the item converts into nothing.
    if (_tapjoyItemId == 0) {
        return nullptr;
    }
    if (auto cached = _tapJoyItem.lock()) {
        return cached;
    }
    auto found = Game::Static && Game::Static->Items ? Game::Static->Items->Get(_tapjoyItemId) : nullptr;
    // Only a weak reference is kept, so the lookup runs again once the item is gone. A failed
    // lookup is not remembered either: a call made before the items are loaded does not spoil
    // later ones.
    _tapJoyItem = found;
    return found;
}

std::string Item::Name() const
{
    return Game::Localize("item_" + std::to_string(Id));
}

int Item::UserAreaAmount() const
{
    return UserAmount(CurrentAreaId(), false);
}

int Item::UserAmount(int areaId, bool withDrop) const
{
    const auto* items = PlayerItems();
    return items ? items->GetCount(Id, withDrop, areaId) : 0;
}

// Fixed to the main farm whatever map is on screen, unlike UserAreaAmount.
ItemCount Item::UserItemCount() const
{
    return ItemCount(Id, UserAmount(Areas::FARM, false));
}

std::shared_ptr<engine::ReactiveProperty<int>> Item::UserReactive() const
{
    auto* items = Game::User ? Game::User->Items.get() : nullptr;
    return items ? items->GetReactiveProperty(*this) : nullptr;
}

int Item::UserAmountFromAreaAndMain(int areaId, bool withDrop) const
{
    // Returns early for the farm, as the sum below would count its stock twice.
    if (areaId == Areas::TEST || areaId == Areas::FARM) {
        return UserAmount(areaId, withDrop);
    }
    // With 3 on the farm, 2 in the area and 1 in the submarine store the result is 6. withDrop
    // reaches only the area's share; the farm's is taken without it.
    return UserAmount(Areas::FARM, false) + UserAmount(areaId, withDrop) + ExtraCount(areaId);
}

ItemCount* Item::ExtraItemCount(int areaId) const
{
    // Other items leave here, so ExtraCount adds 0 for them.
    if (!IsPartyIngredient() || Game::User == nullptr || Game::User->UserStories == nullptr) {
        return nullptr;
    }
    const int area = areaId < 1 ? CurrentAreaId() : areaId;
    // Kept in a local because the iterator found below points into it and is used after the
    // search.
    const std::map<int, UserStory*> stories = Game::User->UserStories->All();
    const auto story = stories.find(area);
    // An offer of another kind fails the cast and ends as null, like an area without a story.
    const auto party = story != stories.end() && story->second != nullptr
        ? std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(story->second->UserOffer())
        : nullptr;
    if (party == nullptr || party->Submarine == nullptr) {
        return nullptr;
    }
    // Taken by reference: the result points into the live store, so writing through it changes
    // what the party holds. The pointer must not be kept across a change to the list, which may
    // move or remove its entries.
    std::vector<ItemCount>& store = party->Submarine->Store.StoreItems;
    const auto entry = std::find_if(store.begin(), store.end(), [this](const ItemCount& held) { return held.ItemId == Id; });
    return entry != store.end() ? &*entry : nullptr;
}

int Item::ExtraCount(int areaId) const
{
    const ItemCount* entry = ExtraItemCount(areaId);
    return entry != nullptr ? entry->Count : 0;
}

int Item::UserAmountFromAreaAndMain() const
{
    return UserAmountFromAreaAndMain(CurrentAreaId(), false);
}

bool Item::CanGetFromTrain() const
{
    const UserTrainOrders* train = Game::User ? Game::User->TrainOrders.get() : nullptr;
    if (!Game::Checks || !Game::Checks->IsTrainAvailable(false) || train == nullptr) {
        return false;
    }
    // Runs only when a reward names the train chest; a chest reward that is not set counts as not
    // holding the item.
    const auto inChest = [train, this] {
        const auto& chest = train->TrainChestReward;
        return chest && std::any_of(chest->begin(), chest->end(), [this](const ItemCount& entry) { return entry.ItemId == Id; });
    };
    // Tries up to six rewards, plain and skin for each of 1, 2 and 3 groups, and stops at the
    // first hit. A combination without a reward is skipped.
    for (int groups = 1; groups <= 3; ++groups) {
        for (bool forSkin : {false, true}) {
            const auto reward = train->GetRewardForCompleteGroups(groups, forSkin);
            if (!reward) {
                continue;
            }
            for (const ItemCount& entry : *reward) {
                const auto item = entry.GetItem();
                // The id is compared first, so an entry whose item is not in the catalogue can
                // still match; the null check protects only the chest test.
                if (entry.ItemId == Id || (item != nullptr && item->ModelId == Item::TRAIN_CHEST && inChest())) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool Item::CanPossiblyGetByTrainNext() const
{
    if (!Game::Checks || !Game::Checks->IsTrainAvailable(false) || !CanTakeOn || !Game::Static || !Game::Static->Entities) {
        return false;
    }
    const auto& entities = *Game::Static->Entities;
    // One station among the ids is enough; ids without an entity are passed over.
    return std::any_of(CanTakeOn->begin(), CanTakeOn->end(), [&entities](int id) {
        const auto entity = entities.Get(id);
        return entity && entity->ModelId == ItemRailwayStationCode;
    });
}

std::shared_ptr<EntityProduction> Item::FindWhereCanProduce(
    const std::function<bool(const FarmContract&)>& additionalChecker) const
{
    const auto* contracts = ItemContractCatalogue();
    return contracts ? ItemContractBuilding(contracts->GetFirstByResultItem(this, additionalChecker)) : nullptr;
}

std::shared_ptr<EntityProduction> Item::FindWhereCanUse() const
{
    const auto* contracts = ItemContractCatalogue();
    return contracts ? ItemContractBuilding(contracts->GetFirstByInItem(this)) : nullptr;
}

std::shared_ptr<EntityCote> Item::FindCoteWhereCanUse() const
{
    const auto* contracts = ItemContractCatalogue();
    const auto cotes = contracts ? contracts->GetCoteContractsByInItem(this) : std::nullopt;
    if (!cotes || cotes->empty()) {
        return nullptr;
    }
    // Only the first animal contract is looked at. If its building is not an EntityCote, the
    // result is null.
    return std::dynamic_pointer_cast<EntityCote>(ItemContractBuilding(cotes->front()));
}

std::shared_ptr<Item> Item::OfEntity(const Entity& entity)
{
    // Only the code is set, so Icon gives "img/icons/" and the entity's code. Texts and counts,
    // which go by Id, do not describe the entity.
    auto item = std::make_shared<Item>();
    item->ModelId = entity.ModelId;
    return item;
}

// Instantiates the codec from the mapping in Item.h.
template struct engine::json::RecordCodec<Item>;
