/*
 * Builds the "frnd" request from a list of uids. The constructor moves the list into the record,
 * and Write serializes it through the Mapping.
 */
#include "Network/Queries/Operations/Api/Friends/GetFriendsOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value GetFriendsRequest::Write() const { return engine::json::ToJson(*this); }

GetFriendsOperation::GetFriendsOperation(std::vector<std::string> nghbrs)
{
    auto request = std::make_shared<Request>();
    // Assigned even when the list is empty, so the field never stays unset here.
    request->nghbrs = std::move(nghbrs);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<GetFriendsRequest> {
    using R = GetFriendsRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("fids", &R::nghbrs));
    });
};

template struct engine::json::RecordCodec<GetFriendsRequest>;
