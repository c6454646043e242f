#pragma once
// One community: its description, emblem, members and their roles, league
// trophies and race fields, as the community records give them. Two players of
// the same community share one object (UserCommunities::GetCommunityById).

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "User/Communities/CommunitiesEmblem.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/LeagueTrophies.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UserChat;
class UserData;
struct ServerCommunity;

inline constexpr int COMMUNITY_TYPE_EVERYONE = 1;
inline constexpr int COMMUNITY_TYPE_REQUEST = 2;
inline constexpr int COMMUNITY_TYPE_INVITE = 3;
inline constexpr int COMMUNITY_PROTOCOL_NO = 0;
inline constexpr int COMMUNITY_PROTOCOL_YES = 1;

class UserCommunity {
public:
    // A value with the localisation key that names it.
    struct IdValue {
        int Value = 0;
        std::string_view Key;
    };
    static const std::array<IdValue, 3> COMMUNITY_TYPES;
    static const std::array<IdValue, 2> PROTOCOL_STATE;

    explicit UserCommunity(std::string id = {});

    std::vector<std::shared_ptr<CommunityParticipant>> Participants;
    std::map<std::string, std::int32_t> UserTTLs;
    std::map<std::string, std::shared_ptr<UserData>> Users;
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Lang;
    std::int32_t Type = 0;
    std::int32_t MinLevel = 0;
    std::int32_t Count = 0;
    std::int32_t Protocol = 0;
    std::string LeagueId = "1";
    std::string RacingId;
    std::int32_t RacingTime = 0;
    std::string AdventureId;
    std::string RoyalRaceId;
    std::vector<LeagueTrophies> Trophies;
    std::optional<ServerChannel> Channel;
    CommunitiesEmblem Emblem;

    // Applies a community record; absent fields keep their values. Throws
    // std::invalid_argument for a malformed emblem or league statistics.
    void Update(const ServerCommunity& record);

    bool IsProtocol() const { return Protocol > 0; }
    std::string TypeName() const;
    std::string ProtocolName() const;
    std::string LanguageName() const;
    // The current player's chat, whichever community is asked.
    static UserChat* Chat();
    bool IsCurrentUserCommunity() const;
    bool HaveSlotsToEnter() const;
    bool CanJoinToRacing() const;

    std::shared_ptr<UserData> GetUserData(const std::string& uid) const;
    std::shared_ptr<CommunityParticipant> GetParticipantByUid(const std::string& uid) const;
    std::shared_ptr<CommunityParticipant> GetMe() const;
    std::int32_t GetTtlForUid(const std::string& uid) const;
    // Releases the member models.
    void Free(bool forceCurrent);

    // The template of a new community.
    static std::shared_ptr<UserCommunity> GetRandom();

private:
    void UpdateTrophies(const ServerCommunity& record);
    void UpdateUsers(const ServerCommunity& record);
    void UpdateParticipants(const ServerCommunity& record);
};
