#pragma once
// One kind of device notification as the player has set it on the server; its
// id is also the id of the local notification it governs.

class UserNotification {
public:
    int id = 0;
    // The player level from which the player may switch it.
    int reqLevel = 0;
    // Its place in its group's list.
    int order = 0;
    // The number of the group it is listed in.
    int group = 0;
    // Kept as the server sends it.
    int av = 0;
    bool enabled = false;
};
