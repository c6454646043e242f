/*
 * Gathers the newspaper's sections into one record, each of them optional, so that any part can be
 * absent on its own.
 */
#pragma once
// The newspaper (global "newspaper").

#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperAuction.h"
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperCommunityLeader.h"
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperNew.h"
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperUserLeader.h"

#include "engine/json/Mapper.h"

#include <optional>

// std::optional stores its value in place, so the section types must be complete here and a
// forward declaration would not do. Test a section before dereferencing it.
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

ENGINE_JSON_RECORD(ServerNewspaper);
