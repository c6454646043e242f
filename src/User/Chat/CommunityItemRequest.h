#pragma once
// A member's request for a count of one item, which other members fill one
// item at a time and the asking player collects. Token 0 is the free request.

#include "Static/Items/ItemCount.h"
#include "User/Chat/UserCommonMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ChatMessageRequestServer;

class CommunityItemRequest : public UserCommonMessage {
public:
    CommunityItemRequest(std::string uid, std::int32_t tokenRequestId, const ChatMessageRequestServer& record);

    std::string Uid;
    std::int32_t TokenRequestId = 0;
    std::int32_t StartTime = 0;
    std::int32_t EndTime = 0;
    std::int32_t TakeTime = 0;
    std::optional<::ItemCount> ItemCount;
    std::int32_t CollectedCount = 0;

    void Update(const ChatMessageRequestServer& record);

    std::int32_t Time() const override { return StartTime; }
    std::string SenderId() const override { return Uid; }
    std::string Text() const override;

    bool IsCurrentUser() const;
    bool IsTaken() const { return TakeTime > 0; }
    bool HaveEndTime() const { return EndTime > 0; }
    std::int64_t TimeLeftToEnd() const;
    bool IsActive() const { return EndTime < 1 || TimeLeftToEnd() > 0; }
    bool NeedToDelete() const { return EndTime >= 1 && TimeLeftToEnd() == 0 && CollectedCount == 0; }
    bool IsFull() const { return ItemCount.has_value() && CollectedCount >= ItemCount->Count; }

    // The gifts "uid:count|uid:count": the sum of the counts; a part without a
    // count, or with one that is not a number, adds nothing.
    static std::int32_t SumOfGifts(std::string_view data);
};
