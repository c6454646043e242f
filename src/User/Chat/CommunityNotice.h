#pragma once
// A notice about the player from a community: excluded, request denied, invited.

#include "User/Chat/UserCommonMessage.h"
#include "User/Communities/CommunityBySearch.h"

#include <cstdint>
#include <memory>
#include <optional>

class UserData;
struct ChatMessageNoticeServer;

enum class ChatNoticeType : std::int32_t { Exclude = 1, Deny = 2, Invite = 3 };

class CommunityNotice : public UserCommonMessage {
public:
    explicit CommunityNotice(const ChatMessageNoticeServer& record);

    std::optional<::CommunityBySearch> Community;
    std::shared_ptr<UserData> User;
    ChatNoticeType Type = ChatNoticeType::Exclude;

    // The name of the player the notice is about; the sender's uid without one.
    std::string SenderName() const override;
    std::string Text() const override;
};
