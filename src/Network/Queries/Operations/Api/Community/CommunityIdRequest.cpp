/*
 * Writes the record shared by the enter, exit and info commands, which differ in the name passed
 * to its constructor.
 */
#include "Network/Queries/Operations/Api/Community/CommunityIdRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value CommunityIdRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<CommunityIdRequest> {
    using R = CommunityIdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Changing this key affects every command built on the record.
        return std::make_tuple(Field("id", &R::CommunityId));
    });
};

template struct engine::json::RecordCodec<CommunityIdRequest>;
