/*
 * Maps an offer's HUD settings to JSON; the members are plain values, so a missing key cannot be
 * told from false or 0.
 */
#include "Network/Queries/ServerObjects/Offers/GroupOfferData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<GroupOfferData> {
    using T = GroupOfferData;
    static constexpr auto Fields = std::make_tuple(
        Field("hide_icon", &T::HideFromPanel),
        Field("grouping", &T::IsGrouping),
        Field("sort", &T::SortId));
};

template struct engine::json::RecordCodec<GroupOfferData>;
