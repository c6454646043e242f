#pragma once
// The base of answers that carry data rather than changes of the player's state.

#include "Network/Queries/BaseApiResponse.h"

#include "engine/json/Mapper.h"

struct DataResponse : BaseApiResponse {};

template <>
struct engine::json::Mapping<DataResponse> {
    static constexpr auto Fields = Mapping<BaseApiResponse>::Fields;
};
ENGINE_JSON_RECORD(DataResponse);
