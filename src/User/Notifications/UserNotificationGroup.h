#pragma once
// A heading of the notification settings: the settings window builds its title
// from the id.

class UserNotificationGroup {
public:
    int id = 0;
    // Kept as the server sends it.
    int av = 0;
    // Kept as the server sends it.
    int order = 0;
};
