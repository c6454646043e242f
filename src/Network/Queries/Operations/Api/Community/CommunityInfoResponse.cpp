/*
 * Reads the community out of the response's global data and gives the response its JSON mapping.
 */
#include "Network/Queries/Operations/Api/Community/CommunityInfoResponse.h"

#include "engine/json/RecordCodec.h"

#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"

const ServerCommunity* CommunityInfoResponse::Community() const
{
    if (Global == nullptr || !Global->Community) {
        return nullptr;
    }
    // Points into Global, so the result must not outlive that data.
    return &*Global->Community;
}

template <>
struct engine::json::Mapping<CommunityInfoResponse> {
    // The response adds no keys to those of BaseApiResponse.
    static constexpr auto Fields = Mapping<BaseApiResponse>::Fields;
};

template struct engine::json::RecordCodec<CommunityInfoResponse>;
