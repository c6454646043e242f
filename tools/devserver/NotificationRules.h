#pragma once
// The game server's rule for the player's notification settings ("setnotif"):
// "notif" lists switched kinds as "id:1|id:0", "notif_tm" the hours as
// "first:last". Each named kind of the record's "notif" takes its switch ("en"),
// a kind the record lacks is passed over, and the hours become the record's
// "notif_tm" ("sh", "eh"). Hours must be
// whole numbers with 0 <= first < last <= 24; an entry that is not two whole
// numbers, a switch other than 0 or 1, or hours out of range refuse the whole
// command, which then changes nothing. The answer carries "notif" and
// "notif_tm" whole.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class NotificationRules {
public:
    Json Save(Json& record, const Json& request) const;
};

} // namespace devserver
