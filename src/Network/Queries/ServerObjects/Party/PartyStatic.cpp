/*
 * Describes the party catalogue's JSON to the codec and answers questions about premium items and
 * storage types. Both sections wrap their entries in a "data" object, hence the wrapper types with
 * their own key tables. Lookups by task type go through Entry, which copes with a missing section,
 * and the owned-item check then asks the user's stock through ItemCount.
 */
#include "Network/Queries/ServerObjects/Party/PartyStatic.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyStatic::PremiumRewardData> {
    using T = PartyStatic::PremiumRewardData;
    static constexpr auto Fields = std::make_tuple(Field("item", &T::ItemId), Field("val", &T::Count));
};

template <>
struct engine::json::Mapping<PartyStatic::PremiumItems> {
    static constexpr auto Fields = std::make_tuple(Field("data", &PartyStatic::PremiumItems::Data));
};

template <>
struct engine::json::Mapping<PartyStatic::StoreItemTypesData> {
    static constexpr auto Fields = std::make_tuple(Field("val", &PartyStatic::StoreItemTypesData::ItemType));
};

template <>
struct engine::json::Mapping<PartyStatic::StoreItemTypes> {
    static constexpr auto Fields = std::make_tuple(Field("data", &PartyStatic::StoreItemTypes::Data));
};

template <>
struct engine::json::Mapping<PartyStatic> {
    static constexpr auto Fields = std::make_tuple(
        Field("premium_items", &PartyStatic::PremiumData), Field("store_item_types", &PartyStatic::StoreTypesData));
};

template struct engine::json::RecordCodec<PartyStatic::PremiumRewardData>;
template struct engine::json::RecordCodec<PartyStatic::PremiumItems>;
template struct engine::json::RecordCodec<PartyStatic::StoreItemTypesData>;
template struct engine::json::RecordCodec<PartyStatic::StoreItemTypes>;
template struct engine::json::RecordCodec<PartyStatic>;

// Builds a temporary ItemCount on each call to resolve the id; nothing is cached.
std::shared_ptr<Item> PartyStatic::PremiumRewardData::Item() const { return ItemCount(ItemId, Count).GetItem(); }

bool PartyStatic::PremiumRewardData::HaveItem() const
{
    // An item that does not resolve counts as not owned, and the stock is then not asked at all.
    return Item() != nullptr && ItemCount(ItemId, Count).EnoughInUser();
}

const PartyStatic::PremiumRewardData* PartyStatic::Entry(int taskType) const
{
    // The section and its "data" can each be absent, so both are tested before the map is touched.
    if (!PremiumData || !PremiumData->Data) {
        return nullptr;
    }
    const auto found = PremiumData->Data->find(taskType);
    // The pointer leads into the map held by this object, so it must not be kept once PremiumData
    // is replaced.
    return found != PremiumData->Data->end() ? &found->second : nullptr;
}

bool PartyStatic::IsHavePremium(int type) const
{
    const PremiumRewardData* entry = Entry(type);
    // A task type without an entry gives false, the same answer as an item the user has too few
    // of.
    return entry != nullptr && entry->HaveItem();
}

std::shared_ptr<Item> PartyStatic::GetItemByTaskType(int taskType) const
{
    const PremiumRewardData* entry = Entry(taskType);
    // Null has two causes here: no entry for the task type, or an entry whose item does not
    // resolve.
    return entry != nullptr ? entry->Item() : nullptr;
}

std::vector<std::string> PartyStatic::GetStorageItemTypes() const
{
    std::vector<std::string> types;
    if (StoreTypesData && StoreTypesData->Data) {
        // The keys are dropped and the types follow the map's order, repeats included; a missing
        // section gives an empty list.
        for (const auto& [key, entry] : *StoreTypesData->Data) {
            types.push_back(entry.ItemType);
        }
    }
    return types;
}
