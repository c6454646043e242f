#pragma once
// Reads the wish alarms, whose member names are wish types written as their
// number or their name. A name that is no wish type is reported and its entry
// skipped. Writes the names.

#include "Network/Queries/ServerObjects/Wishes/ServerUserWishAlarm.h"
#include "Network/Queries/ServerObjects/Wishes/UserWishType.h"

#include "engine/json/Mapper.h"

struct UserWishTypeMapConverter {
    using Alarms = engine::json::OrderedMap<UserWishType, ServerUserWishAlarm>;

    bool Read(const engine::json::Node& node, Alarms& out, engine::json::ReadContext& context) const;
    void Write(const Alarms& alarms, engine::json::Value& out) const;
};
