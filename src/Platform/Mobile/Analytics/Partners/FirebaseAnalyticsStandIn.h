#pragma once
// Firebase analytics of a machine without it: it keeps the events, the user
// id and the collection settings the game hands it, for tests to read.

#include <map>
#include <string>
#include <utility>
#include <vector>

class FirebaseAnalyticsStandIn {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static void LogEvent(const std::string& name, Parameters parameters) { Events.emplace_back(name, std::move(parameters)); }

    static inline std::vector<std::pair<std::string, Parameters>> Events;
    static inline std::string UserId;
    static inline bool CollectionEnabled = false;
    static inline int SessionTimeoutMinutes = 0;
    static inline int Resets = 0;

    // Nothing recorded (tests).
    static void Reset();
};
