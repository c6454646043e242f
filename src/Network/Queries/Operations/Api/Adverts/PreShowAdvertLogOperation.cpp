/*
 * Sends the point id as "advert_start_show" and reads back just the common answer.
 */
#include "Network/Queries/Operations/Api/Adverts/PreShowAdvertLogOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

PreShowAdvertLogOperation::PreShowAdvertLogOperation(std::int32_t pointId)
{
    SetRequestObject(std::make_shared<Request>("advert_start_show", pointId));
}

template <>
struct engine::json::Mapping<PreShowAdvertLogResponse> {
    // The answer is its own type, so it needs a mapping even without added keys.
    static constexpr auto Fields = Mapping<BaseApiResponse>::Fields;
};

template struct engine::json::RecordCodec<PreShowAdvertLogResponse>;
