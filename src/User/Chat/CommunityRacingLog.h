#pragma once
// An entry of the community's racing journal: a race task a member took, did or dropped.

#include "User/Chat/UserMessage.h"

#include <cstdint>
#include <memory>
#include <string>

class Item;
class RacingTask;
struct ChatMessageLogServer;

class CommunityRacingLog : public UserMessage {
public:
    explicit CommunityRacingLog(const ChatMessageLogServer& record);

    std::int32_t Type = 0;
    std::string Uid;
    std::int32_t Slot = 0;
    std::shared_ptr<::Item> Item;
    std::int32_t Count = 0;
    std::int32_t TimeTask = 0;
    std::int32_t Score = 0;
    std::int32_t LogTime = 0;
    // The entry's task as the journal views show it.
    std::shared_ptr<::RacingTask> RacingTask;
};
