/*
 * Copies a notification record, turning an absent item into 0 and absent lists into empty ones.
 */
#include "User/Chat/CommunityNotification.h"

#include "Network/Queries/ServerObjects/Community/ChatMessageNotificationServer.h"

CommunityNotification::CommunityNotification(const ChatMessageNotificationServer& record)
    : UserCommonMessage(&record), ItemId(record.Item.value_or(0)), Data(record.Data.value_or(std::vector<std::string>{})),
      Friends(record.Friends.value_or(std::vector<std::string>{}))
{
}
