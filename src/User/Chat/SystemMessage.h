#pragma once
// A message of the community itself: someone came in, left, changed rank, was
// invited or adopted. Its text is a localisation key filled with the two
// players' names.

#include "User/Chat/UserMessage.h"

class SystemMessage : public UserMessage {
public:
    SystemMessage() = default;
    explicit SystemMessage(const ChatMessageServer* record);

    std::string SenderName() const override;
    std::string Text() const override;

    // The key for a message of this type and roles, or empty.
    static std::string KeyFor(int type, int role1, int role2);
};
