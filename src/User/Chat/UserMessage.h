#pragma once
// An entry of the community chat: the base of chat messages, system messages,
// notices, notifications, invitations, requests, wishes and journal entries.

#include <cstdint>
#include <string>

struct ChatMessageServer;

class UserMessage {
public:
    UserMessage() = default;
    explicit UserMessage(const ChatMessageServer* record);
    virtual ~UserMessage() = default;

    virtual std::int32_t Time() const { return _time; }
    virtual void SetTime(std::int32_t value) { _time = value; }
    virtual std::string SenderId() const { return _senderId; }
    virtual void SetSenderId(std::string value) { _senderId = std::move(value); }
    virtual std::string SenderName() const { return SenderId(); }
    virtual std::string Text() const { return text; }

    std::string Participant1Name() const { return GetNameByUid(uid1); }
    std::string Participant2Name() const { return GetNameByUid(uid2); }
    // The name the current player's community knows for the uid, or empty.
    static std::string GetNameByUid(const std::string& uid);

    std::string text;
    std::int32_t type = 0;
    std::string uid1;
    std::string uid2;
    std::int32_t role1 = 0;
    std::int32_t role2 = 0;

private:
    std::int32_t _time = 0;
    std::string _senderId;
};
