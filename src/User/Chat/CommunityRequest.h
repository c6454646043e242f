#pragma once
// A player asking to enter the current player's community.

#include "User/Chat/UserCommonMessage.h"

#include <cstdint>
#include <string>

class CommunityRequest : public UserCommonMessage {
public:
    CommunityRequest(std::string uid, std::int32_t time, const ChatMessageServer* record = nullptr);

    std::string Uid;

    std::string SenderId() const override { return Uid; }
    std::string SenderName() const override;
    std::string Text() const override;
};
