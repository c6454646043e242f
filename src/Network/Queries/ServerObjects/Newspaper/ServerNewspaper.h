#pragma once
// The newspaper (global "newspaper").

#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperAuction.h"
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperCommunityLeader.h"
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperNew.h"
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperUserLeader.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerNewspaper {
    std::optional<ServerNewspaperNew> New;
    std::optional<ServerNewspaperCommunityLeader> CommuityLeader;
    std::optional<ServerNewspaperUserLeader> UserLeader;
    // Earlier leading communities by period.
    std::optional<engine::json::OrderedMap<int, ServerNewspaperCommunityLeader>> CommuityLeaders;
    // Earlier leading players by period.
    std::optional<engine::json::OrderedMap<int, ServerNewspaperUserLeader>> UserLeaders;
    std::optional<ServerNewspaperAuction> Auction;
};

template <>
struct engine::json::Mapping<ServerNewspaper> {
    using T = ServerNewspaper;
    static constexpr auto Fields = std::make_tuple(
        Field("new", &T::New),
        Field("community_leader", &T::CommuityLeader),
        Field("user_leader", &T::UserLeader),
        Field("community_old_leaders", &T::CommuityLeaders),
        Field("user_old_leaders", &T::UserLeaders),
        Field("auction", &T::Auction));
};
