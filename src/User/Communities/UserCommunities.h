#pragma once
// Which community a player belongs to and since when, the latest community
// search, and the community commands. Every player model owns one; the answers
// come back through the answer dispatcher into Update and UpdateUserCommunity.

#include "User/Communities/CommunityBySearch.h"
#include "User/Communities/CommunityParticipantRole.h"
#include "User/Communities/UserCommunity.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class CommunityParticipant;
class UserChat;
class UserData;
struct ChatMessageNoticeServer;
struct ServerCommunity;
struct ServerUserCommunity;

namespace engine::json {
template <class Key, class Mapped>
class OrderedMap;
}

class UserCommunities {
public:
    using SearchRecord = engine::json::OrderedMap<std::string, nlohmann::ordered_json>;

    // `isCurrent` for the current player's model, whose chat runs the item-request timer.
    explicit UserCommunities(UserData* user = nullptr, bool isCurrent = false);
    virtual ~UserCommunities();

    // Every community made by GetCommunityById, shared by all player models.
    static std::vector<std::shared_ptr<UserCommunity>>& All();
    static std::shared_ptr<UserCommunity> GetCommunityById(const std::string& id);

    std::shared_ptr<UserChat> Chat;
    std::vector<std::shared_ptr<::CommunityBySearch>> CommunityBySearch;
    std::int64_t EnterTime = 0;
    std::int64_t RacingTime = 0;
    UserData* User = nullptr;

    engine::Event<> Updated;
    engine::Event<const ServerCommunity&> OnUpdatedDifferentCommunity;

    // The community the player belongs to, or none.
    virtual std::shared_ptr<UserCommunity> Community() const { return _community; }
    virtual bool UserCanJoinToRacing() const;

    void Dispose();
    void UpdateUserCommunity(const ServerUserCommunity* record);
    void UpdateChat(const std::vector<ChatMessageNoticeServer>* notices);
    // A malformed emblem or league statistics throws std::invalid_argument.
    void Update(const ServerCommunity* record);
    void UpdateSearch(const SearchRecord* results);

    // --- Commands; each applies its answer before it settles.

    engine::Promise<void> SetParticipantRole(const CommunityParticipant& participant, CommunityParticipantRole role);
    engine::Promise<void> UpdateCommunity(const UserCommunity& community);
    engine::Promise<void> EnterCommunity(const UserCommunity& community);
    engine::Promise<void> ExitCommunity(const UserCommunity& community);
    engine::Promise<void> InitCommunity(const UserCommunity& community);
    engine::Promise<void> GetCommunitiesList(const std::string& str);
    // A community of its own, not put into All; the caller frees it.
    engine::Promise<std::shared_ptr<UserCommunity>> GetCommunityInfo(const std::string& id);
    static engine::Promise<bool> RequestAnswer(int action, const std::string& uid);
    static engine::Promise<void> Request(const std::string& id);
    // The answer's community record, whose error code tells a refusal; none without one.
    virtual engine::Promise<std::shared_ptr<ServerCommunity>> Invite(const std::string& uid);
    static engine::Promise<void> InviteAnswer(const std::string& ruid, int r);

private:
    bool IsCurrentPlayer() const;

    std::shared_ptr<UserCommunity> _community;
};
