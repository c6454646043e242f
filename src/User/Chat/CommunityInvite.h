#pragma once
// An invitation into a community that the player received.

#include "User/Chat/UserCommonMessage.h"
#include "User/Communities/CommunityBySearch.h"

#include <cstdint>
#include <optional>
#include <string>

struct ChatMessageInviteServer;

class CommunityInvite : public UserCommonMessage {
public:
    explicit CommunityInvite(const ChatMessageInviteServer& record);

    std::string CommunityId;
    std::int32_t InviteTTL = 0;
    // The invited community's search record, attached before the invitation shows.
    std::optional<::CommunityBySearch> CommunityBySearch;

    void Update(const ChatMessageInviteServer& record);
    void SetCommunityBySearch(::CommunityBySearch community) { CommunityBySearch = std::move(community); }
    std::string Text() const override;
};
