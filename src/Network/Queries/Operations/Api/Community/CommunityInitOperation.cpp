/*
 * Builds the community creation command: the constructor copies the shared settings and picks the
 * price, and the mapping adds the price key after the settings' keys.
 */
#include "Network/Queries/Operations/Api/Community/CommunityInitOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value CommunityInitRequest::Write() const { return engine::json::ToJson(*this); }

CommunityInitOperation::CommunityInitOperation(const CommunityData& community, bool secondPrice)
{
    auto request = std::make_shared<Request>();
    request->CopySettings(community);
    // True gives 2; false gives 0, the field's default, which OmitDefault in the mapping keeps out
    // of the JSON.
    request->Price = secondPrice ? 2 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CommunityInitRequest> {
    using R = CommunityInitRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::tuple_cat(CommunitySettingsFields, std::make_tuple(Field("price", &R::Price).OmitDefault()));
    });
};

template struct engine::json::RecordCodec<CommunityInitRequest>;
