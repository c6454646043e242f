#pragma once
// Where the analytics events of answers go. The mobile analytics layer sets the
// handler; where there is none (desktop builds) the events are ignored.

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <functional>
#include <string>

class BaseApiResponse;

class ServerEventsHandler {
public:
    using Events = engine::json::OrderedMap<std::string, engine::json::Value>;

    // MobileAnalytics.HandleServerEvents of the running platform, or empty.
    static inline std::function<void(const Events&)> HandleServerEvents;

    // The answer's own events when it has any, then each inner answer's non-empty events.
    static void HandOver(const BaseApiResponse& response);
};
