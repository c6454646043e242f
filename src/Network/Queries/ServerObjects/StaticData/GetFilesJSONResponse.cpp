/*
 * Adds "files" to the base answer's JSON fields and compiles the codec; the type itself adds no
 * caching step.
 */
#include "Network/Queries/ServerObjects/StaticData/GetFilesJSONResponse.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<GetFilesJSONResponse> {
    static constexpr auto Fields =
        std::tuple_cat(Mapping<BaseApiResponse>::Fields, std::make_tuple(Field("files", &GetFilesJSONResponse::Files)));
};

template struct engine::json::RecordCodec<GetFilesJSONResponse>;
