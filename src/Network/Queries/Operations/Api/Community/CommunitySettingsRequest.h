#pragma once
// The settings that creating and changing a community both send, copied from
// the community model; each command puts its own keys around them.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/Api/Community/CommunityData.h"

#include <cstdint>
#include <string>
#include <tuple>

struct CommunitySettingsRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;

    void CopySettings(const CommunityData& community);

    Nullable<std::string> Name;
    Nullable<std::string> Description;
    std::int32_t Type = 0;
    std::int32_t MinLevel = 0;
    Nullable<std::string> Emblem;
    Nullable<std::string> Lang;
    std::int32_t Protocol = 0;
};

// The settings' keys, in the order both commands send them.
inline constexpr auto CommunitySettingsFields = [] {
    using R = CommunitySettingsRequest;
    using engine::json::Field;
    return std::make_tuple(Field("name", &R::Name), Field("desc", &R::Description), Field("type", &R::Type),
        Field("level", &R::MinLevel), Field("img", &R::Emblem), Field("lang", &R::Lang), Field("prt", &R::Protocol));
}();
