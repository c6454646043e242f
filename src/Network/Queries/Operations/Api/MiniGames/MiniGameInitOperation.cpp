/*
 * Builds a request whose action is the game type plus "_init" and whose one field is the id of the
 * scheduled time, mapped to JSON.
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameInitOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MiniGameInitRequest::Write() const { return engine::json::ToJson(*this); }

MiniGameInitOperation::MiniGameInitOperation(const std::string& mainGameType, std::int32_t tid)
{
    auto request = std::make_shared<Request>(mainGameType + "_init");
    request->TimeId = tid;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MiniGameInitRequest> {
    using R = MiniGameInitRequest;
    // The id is sent as "tid" even when it is 0.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("tid", &R::TimeId));
    });
};

template struct engine::json::RecordCodec<MiniGameInitRequest>;
