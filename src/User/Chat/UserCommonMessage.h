#pragma once
// A chat message that a player sent.

#include "User/Chat/UserMessage.h"

#include <memory>

class CommunityParticipant;

class UserCommonMessage : public UserMessage {
public:
    using UserMessage::UserMessage;

    bool IsCurrent() const;
    // The sending member of the current player's community, or none.
    std::shared_ptr<CommunityParticipant> Sender() const;
    std::string SenderName() const override;
};
