#pragma once
// The platform's run-time permissions. A desktop has no run-time permissions:
// everything the game asks for is granted, and there is nothing to request.

#include <string_view>

class Permission {
public:
    Permission() = delete;

    static constexpr std::string_view PostNotifications = "android.permission.POST_NOTIFICATIONS";

    static bool HasUserAuthorizedPermission(std::string_view) { return true; }
    static void RequestUserPermission(std::string_view) {}
};
