#pragma once
// One kind in the notification service's list: how to build it and how often
// to repeat it.

#include <functional>
#include <memory>

class MobileNotificationDataBase;

struct MobileNotification {
    int Id = 0;
    // Builds the kind anew, so that it reads the player's state of the moment.
    std::function<std::shared_ptr<MobileNotificationDataBase>(int id)> DataConstructor;
    int RepeatCount = 0;
    int RepeatInterval = 86400;
};
