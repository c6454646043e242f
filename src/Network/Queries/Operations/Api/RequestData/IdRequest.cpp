/*
 * Maps the single key "id" for commands such as the quest reward, which supply the action and the
 * id through the constructor; an id of 0 is written too.
 */
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value RequestData::IdRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<RequestData::IdRequest> {
    using R = RequestData::IdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::Id));
    });
};

template struct engine::json::RecordCodec<RequestData::IdRequest>;
