/*
 * Maps the JSON keys of an advert guest and its tiles to their fields and instantiates the codecs
 * for both.
 */
#include "Static/GuestOrders/AdvertGuestsData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<AdvertGuestsData::Vector2Int> {
    using T = AdvertGuestsData::Vector2Int;
    static constexpr auto Fields = std::make_tuple(Field("x", &T::x), Field("y", &T::y));
};

template <>
struct engine::json::Mapping<AdvertGuestsData> {
    using T = AdvertGuestsData;
    // "coords" is a list of tiles, while "in_pos" and "out_pos" hold one optional tile each, in
    // the same x and y form.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("ad_id", &T::AdvertId), Field("pers_id", &T::PersOrderId),
            Field("coords", &T::AvailablePositions), Field("in_pos", &T::InPosition),
            Field("out_pos", &T::OutPosition)));
};

// Both instantiations must follow the mappings above.
template struct engine::json::RecordCodec<AdvertGuestsData::Vector2Int>;
template struct engine::json::RecordCodec<AdvertGuestsData>;
