/*
 * Fills a "buffputstore" request with a buff id and a place, then maps both to their JSON keys.
 */
#include "Network/Queries/Operations/Api/Buffs/BuffReplaceOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value BuffReplaceRequest::Write() const { return engine::json::ToJson(*this); }

BuffReplaceOperation::BuffReplaceOperation(std::int32_t buffId, std::int32_t index)
{
    auto request = std::make_shared<Request>();
    request->BuffId = buffId;
    // Callers count from 0 and the command from 1, so index 0 is sent as n = 1 and index 2 as n =
    // 3.
    request->Place = index + 1;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<BuffReplaceRequest> {
    using R = BuffReplaceRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::BuffId), Field("n", &R::Place));
    });
};

template struct engine::json::RecordCodec<BuffReplaceRequest>;
