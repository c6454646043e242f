#include "Static/Entities/EntityStory.h"

#include "engine/json/RecordCodec.h"

std::optional<ItemCount> EntityStory::SlotPrice(int slotId) const
{
    const auto found = SlotPrices.find(slotId);
    if (found == SlotPrices.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second.front();
}

template <>
struct engine::json::Mapping<EntityStory> {
    static constexpr auto Fields = std::tuple_cat(Mapping<Entity>::Fields,
        std::make_tuple(Field("contract_slots", &EntityStory::ContractSlots), Field("slot_price", &EntityStory::SlotPrices)));
};

template struct engine::json::RecordCodec<EntityStory>;
