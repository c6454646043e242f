#pragma once
// A whole community (guild): its members, chat, journal, requests and race.

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageInviteServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageLogServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNoticeServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNotificationServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageRequestServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"
#include "Network/Queries/ServerObjects/Community/CommunityParticipantServerData.h"
#include "Network/Queries/ServerObjects/Racing/ServerCommunityActiveTasks.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerCommunity {
    ENGINE_DECLARE_SPECIAL_MEMBERS(ServerCommunity);

    // League id.
    std::string Lid;
    // Members' records by uid.
    std::optional<engine::json::OrderedMap<std::string, ServerUser>> ServerUsers;
    // Role and join request by uid.
    std::optional<engine::json::OrderedMap<std::string, CommunityParticipantServerData>> UsersRoles;
    std::optional<ChatMessageServer> NewMessage;
    std::optional<ChatMessageNoticeServer> NewNotice;
    std::optional<std::vector<ChatMessageNotificationServer>> Notifications;
    std::optional<std::vector<ChatMessageNotificationServer>> NewNotifications;
    std::optional<std::vector<ChatMessageInviteServer>> Invites;
    // Chat history.
    std::optional<std::vector<ChatMessageServer>> Chat;
    std::optional<ChatMessageServer> PinnedMessage;
    // Race journal.
    std::optional<std::vector<ChatMessageLogServer>> Log;
    std::optional<ChatMessageLogServer> NewLog;
    // Item requests: uid -> (request id -> request).
    std::optional<engine::json::OrderedMap<std::string, engine::json::OrderedMap<std::string, ChatMessageRequestServer>>> Requests;
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Lang;
    // Emblem in its text form.
    std::string Img;
    std::optional<int> Type;
    // Lowest player level that may join.
    std::optional<int> MinLevel;
    // Number of members.
    std::optional<int> Count;
    std::optional<int> Protocol;
    // Id of the race the community runs in.
    std::string RacingId;
    std::optional<int> RacingTime;
    std::string AdventureId;
    std::string RoyalRaceId;
    std::optional<ServerChannel> Channel;
    // The race tasks in play.
    std::optional<ServerCommunityActiveTasks> ActiveTasks;
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, int>>> LeaguesStatistic;
    // Error code of a community request.
    std::optional<int> Error;
};

ENGINE_JSON_RECORD(ServerCommunity);
