/*
 * Builds the "frndtrainhelp" request from a box id, the friend's uid and a ticket flag. The
 * constructor fills and attaches the record, and Write serializes it through the Mapping.
 */
#include "Network/Queries/Operations/Api/Friends/FriendHelpTrainOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value FriendHelpTrainRequest::Write() const { return engine::json::ToJson(*this); }

FriendHelpTrainOperation::FriendHelpTrainOperation(std::int32_t id, std::string friendId, bool byTicket)
{
    auto request = std::make_shared<Request>();
    request->BoxId = id;
    request->FriendId = std::move(friendId);
    // The flag travels as a number: true becomes 1, false becomes 0, and without OmitDefault the 0
    // is written too.
    request->Ticket = byTicket ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<FriendHelpTrainRequest> {
    using R = FriendHelpTrainRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::BoxId), Field("fid", &R::FriendId), Field("ticket", &R::Ticket));
    });
};

template struct engine::json::RecordCodec<FriendHelpTrainRequest>;
