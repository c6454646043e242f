#include "Network/Queries/Operations/Api/Session/ChangeUidOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value ChangeUidRequest::Write() const { return engine::json::ToJson(*this); }

ChangeUidOperation::ChangeUidOperation(std::string oldUid, std::string network)
{
    auto request = std::make_shared<Request>();
    request->old_uid = std::move(oldUid);
    request->nsn = std::move(network);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ChangeUidRequest> {
    using R = ChangeUidRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>(
        [] { return std::make_tuple(Field("old_uid", &R::old_uid), Field("nsn", &R::nsn)); });
};

template struct engine::json::RecordCodec<ChangeUidRequest>;
