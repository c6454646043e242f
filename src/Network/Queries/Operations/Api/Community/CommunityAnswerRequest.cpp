/*
 * Turns the answer record into JSON; the command name comes from whoever constructs it, through
 * the inherited constructors.
 */
#include "Network/Queries/Operations/Api/Community/CommunityAnswerRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value CommunityAnswerRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<CommunityAnswerRequest> {
    using R = CommunityAnswerRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // "ruid" carries the other player's uid, not the sender's.
        return std::make_tuple(Field("r", &R::Answer), Field("ruid", &R::RequesterUid));
    });
};

template struct engine::json::RecordCodec<CommunityAnswerRequest>;
