#pragma once
// One analytics event as the server sends it: "ev_name" and, optionally,
// "ev_data" with text values.

#include "engine/json/Value.h"

#include <map>
#include <string>

struct AnalyticsServerEvent {
    std::string EventName;
    std::map<std::string, std::string> EventData;

    // Throws std::invalid_argument for a value of another shape; numbers and
    // flags in "ev_data" are taken as their text.
    static AnalyticsServerEvent Read(const engine::json::Value& value);
    // The elements of a partner's value; throws std::invalid_argument when it is not a list.
    static const engine::json::Value& List(const engine::json::Value& token);
};
