/*
 * Adds the translation table to the data answer mapping and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Data/LocalizationResponse.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<LocalizationResponse> {
    // Through DataResponse this also takes in the keys of BaseApiResponse.
    static constexpr auto Fields =
        std::tuple_cat(Mapping<DataResponse>::Fields, std::make_tuple(Field("lang", &LocalizationResponse::All)));
};

template struct engine::json::RecordCodec<LocalizationResponse>;
