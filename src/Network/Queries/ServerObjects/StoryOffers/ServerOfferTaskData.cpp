/*
 * Maps a flower day's task to its keys and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferTaskData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferTaskData> {
    using T = ServerOfferTaskData;
    // T::ItemCount here is the member, not the item type of the same name, which the header
    // reaches as ::ItemCount.
    static constexpr auto Fields = std::make_tuple(
        Field("type", &T::Type),
        Field("item", &T::ItemCount),
        Field("island", &T::IslandId),
        Field("island_task", &T::IslandTaskId),
        Field("contr", &T::ContrArray),
        Field("dyn_contract", &T::DynContractId),
        Field("eid", &T::Entity),
        Field("refresh", &T::RefreshData));
};

template struct engine::json::RecordCodec<ServerOfferTaskData>;
