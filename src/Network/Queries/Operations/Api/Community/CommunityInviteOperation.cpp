/*
 * Sends one player id as an invitation: the constructor moves it into the request, and the mapping
 * gives it the key fuid.
 */
#include "Network/Queries/Operations/Api/Community/CommunityInviteOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value CommunityInviteRequest::Write() const { return engine::json::ToJson(*this); }

CommunityInviteOperation::CommunityInviteOperation(std::string uid)
{
    auto request = std::make_shared<Request>();
    request->InvitedUid = std::move(uid);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CommunityInviteRequest> {
    using R = CommunityInviteRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("fuid", &R::InvitedUid));
    });
};

// Stays below the mapping, whose specialization must be declared before anything instantiates it.
template struct engine::json::RecordCodec<CommunityInviteRequest>;
