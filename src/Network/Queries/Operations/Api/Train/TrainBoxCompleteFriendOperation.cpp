/*
 * Builds the "frndtrainhelp" command from a box id, a friend's id and a ticket flag, and defines
 * its JSON form.
 */
#include "Network/Queries/Operations/Api/Train/TrainBoxCompleteFriendOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value TrainBoxCompleteFriendRequest::Write() const { return engine::json::ToJson(*this); }

TrainBoxCompleteFriendOperation::TrainBoxCompleteFriendOperation(std::int32_t id, std::string friendId, bool byTicket)
{
    auto request = std::make_shared<Request>();
    request->BoxId = id;
    // The string was taken by value, so it can be moved into the request without another copy.
    request->FriendUid = std::move(friendId);
    request->Ticket = byTicket ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<TrainBoxCompleteFriendRequest> {
    using R = TrainBoxCompleteFriendRequest;
    // "ticket" appears only as 1, when a ticket is used; a box id of 0 is still written.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::BoxId), Field("fid", &R::FriendUid),
            Field("ticket", &R::Ticket).OmitDefault());
    });
};

template struct engine::json::RecordCodec<TrainBoxCompleteFriendRequest>;
