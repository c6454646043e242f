/*
 * Builds the "frndtraininfo" command for one friend and defines its JSON form; the friend's id
 * moves from the parameter into the request and is written as "fid".
 */
#include "Network/Queries/Operations/Api/Train/TrainInfoFriendOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value TrainInfoFriendRequest::Write() const { return engine::json::ToJson(*this); }

TrainInfoFriendOperation::TrainInfoFriendOperation(std::string friendUid)
{
    auto request = std::make_shared<Request>();
    request->FriendUid = std::move(friendUid);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<TrainInfoFriendRequest> {
    using R = TrainInfoFriendRequest;
    // No OmitDefault here, unlike many numeric fields of the other commands.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("fid", &R::FriendUid));
    });
};

template struct engine::json::RecordCodec<TrainInfoFriendRequest>;
