#include "Network/Queries/ServerObjects/Offers/Party/ServerStoryOfferPartyTask.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferPartyTask> {
    using T = ServerStoryOfferPartyTask;
    static constexpr auto Fields = std::make_tuple(Field("island", &T::Island), Field("data", &T::Data));
};

template struct engine::json::RecordCodec<ServerStoryOfferPartyTask>;
