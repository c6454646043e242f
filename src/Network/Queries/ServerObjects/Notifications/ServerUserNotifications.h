#pragma once
// The notification settings of the player: groups ("notif_grp"), kinds
// ("notif") and quiet hours ("notif_tm").

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserNotifications {
    // A notification group, keyed by group id.
    struct ServerUserNotifGrp {
        std::optional<int> av;
        std::optional<int> order;
    };

    // A notification kind, keyed by kind.
    struct ServerUserNotif {
        // Player level required.
        std::optional<int> lvl;
        std::optional<int> av;
        // 1: enabled.
        std::optional<int> en;
        std::optional<int> order;
        // Its group.
        std::optional<int> grp;
    };

    // The window of the day in which notifications may fire.
    struct ServerUserNotifTm {
        // Start of the window.
        std::optional<int> sh;
        // End of the window.
        std::optional<int> eh;
    };
};

ENGINE_JSON_RECORD(ServerUserNotifications::ServerUserNotifGrp);

ENGINE_JSON_RECORD(ServerUserNotifications::ServerUserNotif);

ENGINE_JSON_RECORD(ServerUserNotifications::ServerUserNotifTm);
