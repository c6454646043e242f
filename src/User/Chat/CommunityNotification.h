/*
 * Holds the item id and the two string lists of a notification, and names the type numbers that
 * IsHelpTask splits into help and the rest.
 */
#pragma once
// A notification of the community: race tasks taken or done, and help asked or given.

#include "User/Chat/UserCommonMessage.h"

#include <cstdint>
#include <string>
#include <vector>

struct ChatMessageNotificationServer;

class CommunityNotification : public UserCommonMessage {
public:
    static constexpr int TYPE_TASK_NORMAL = 1;
    static constexpr int TYPE_TASK_MYSTERY = 2;
    static constexpr int TYPE_TASK_FLOWER = 3;
    static constexpr int TYPE_TASK_FIRST_COMPLETE = 4;
    static constexpr int TYPE_TASK_COMPLETE = 5;
    static constexpr int TYPE_TREE_HELP = 6;
    static constexpr int TYPE_TRAIN_HELP = 7;
    static constexpr int TYPE_ITEM = 8;

    explicit CommunityNotification(const ChatMessageNotificationServer& record);

    std::int32_t ItemId = 0;
    std::vector<std::string> Data;
    std::vector<std::string> Friends;

    // Relies on the help types being consecutive, 6 to 8: type 5 is no help, type 7 is. A new type
    // numbered inside that range would count as help.
    static bool IsHelpTask(int taskType) { return taskType >= TYPE_TREE_HELP && taskType <= TYPE_ITEM; }
};
