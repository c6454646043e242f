/*
 * Turns the server's JSON into analytics events, throwing with the offending JSON in the message
 * when the shape is wrong.
 */
#include "Platform/Mobile/Analytics/Partners/AnalyticsServerEvent.h"

#include <stdexcept>

namespace {

// Strings are taken directly because dump would add quotes; 5 becomes "5" and true becomes "true".
// A null, list or object throws, which rejects the whole event.
std::string EventText(const engine::json::Value& value)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    throw std::invalid_argument("ev_data holds a value that is not text: " + value.dump());
}

} // namespace

AnalyticsServerEvent AnalyticsServerEvent::Read(const engine::json::Value& value)
{
    if (!value.is_object() || !value.contains("ev_name") || !value["ev_name"].is_string()) {
        throw std::invalid_argument("not a server event: " + value.dump());
    }
    AnalyticsServerEvent event{value["ev_name"].get<std::string>(), {}};
    const auto data = value.find("ev_data");
    // An absent "ev_data" and a null one mean the same: an event with no data.
    if (data == value.end() || data->is_null()) {
        return event;
    }
    if (!data->is_object()) {
        throw std::invalid_argument("ev_data is not an object: " + data->dump());
    }
    for (const auto& [key, text] : data->items()) {
        event.EventData[key] = EventText(text);
    }
    return event;
}

// Returns the argument itself, not a copy, so the result is valid only as long as the token lives.
const engine::json::Value& AnalyticsServerEvent::List(const engine::json::Value& token)
{
    if (!token.is_array()) {
        throw std::invalid_argument("the events are not a list: " + token.dump());
    }
    return token;
}
