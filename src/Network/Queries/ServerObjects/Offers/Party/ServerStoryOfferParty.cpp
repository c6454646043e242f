#include "Network/Queries/ServerObjects/Offers/Party/ServerStoryOfferParty.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferParty> {
    using T = ServerStoryOfferParty;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(Field("task", &T::Tasks), Field("ctm", &T::PartyEndExtraTime), Field("battlepass", &T::Pass),
            Field("progress", &T::Progress), Field("prm", &T::IsPremuimBuyed), Field("prm_pos", &T::BankPremuimPosition),
            Field("store_level", &T::StorageLevel), Field("room_progress", &T::LeaderboardSavedProgressByUserId)));
};

template struct engine::json::RecordCodec<ServerStoryOfferParty>;
