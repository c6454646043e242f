/*
 * Maps the swap options to their keys. RefreshPrice needs both "id" and "cnt": 12 and 3 give three
 * of item 12, while 12 alone gives none.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferTaskRefreshData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferTaskRefreshData> {
    using T = ServerOfferTaskRefreshData;
    static constexpr auto Fields = std::make_tuple(
        Field("advert_id", &T::RefreshAdvertId),
        Field("id", &T::RefreshItem),
        Field("cnt", &T::RefreshItemCount));
};

template struct engine::json::RecordCodec<ServerOfferTaskRefreshData>;
