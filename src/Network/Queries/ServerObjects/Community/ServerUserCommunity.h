#pragma once
// The player's own community membership ("cmmnt" of the player record).

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageInviteServer.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerUserCommunity {
    // The community the player belongs to.
    std::optional<std::string> Id;
    // Membership time stamp.
    std::optional<std::int64_t> Time;
    // Race time stamp.
    std::optional<std::int64_t> RacingTime;
    // Invitations to the player.
    std::optional<std::vector<ChatMessageInviteServer>> Invites;
    // Push channel of the membership.
    std::optional<ServerChannel> Channel;
};

ENGINE_JSON_RECORD(ServerUserCommunity);
