/*
 * Builds the "trainorderhelp" request from a box id and advert options. Write serializes it
 * through the Mapping, which lists just the box id beside the base request's fields.
 */
#include "Network/Queries/Operations/Api/Friends/FriendAskHelpTrainOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value FriendAskHelpTrainRequest::Write() const { return engine::json::ToJson(*this); }

FriendAskHelpTrainOperation::FriendAskHelpTrainOperation(std::int32_t id, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    // The advert data goes through the base request, so this Mapping needs no key for it.
    request->UpdateByAdOptions(adOptions);
    request->BoxId = id;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<FriendAskHelpTrainRequest> {
    using R = FriendAskHelpTrainRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::BoxId));
    });
};

template struct engine::json::RecordCodec<FriendAskHelpTrainRequest>;
