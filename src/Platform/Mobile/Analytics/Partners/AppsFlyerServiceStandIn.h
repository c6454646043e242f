#pragma once
// The AppsFlyer attribution service of a machine without it: it keeps what
// the game hands it (start-up values, events, the customer user id, advert
// revenue) for tests to read, and answers with a fixed AppsFlyer id.

#include "engine/json/Value.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AppsFlyerServiceStandIn {
public:
    using EventData = std::map<std::string, std::string>;

    static constexpr const char* DEFAULT_APPSFLYER_ID = "1700000000000-1234567890123456789";

    struct Revenue {
        std::map<std::string, std::string> AdRevenueData;
        std::map<std::string, std::string> AdditionalParameters;
    };

    // What the service reports of a deep link the app was opened by.
    struct DeepLink {
        std::string Status;
        std::string Error;
        engine::json::Value Data;
    };
    struct DeepLinkEvent {
        std::string Description;
        std::optional<DeepLink> Link;
    };

    static void InitSdk(const std::string& devKey, const std::string& appId);
    static void StartSdk() { ++Starts; }
    static void SendEvent(const std::string& name, const EventData& data) { Events.emplace_back(name, data); }
    static void LogAdRevenue(Revenue revenue) { Revenues.push_back(std::move(revenue)); }

    static inline std::string AppsFlyerId = DEFAULT_APPSFLYER_ID;
    static inline std::string DevKey;
    static inline std::string AppId;
    static inline std::string OneLinkId;
    static inline std::string OutOfStore;
    static inline std::string CustomerUserId;
    static inline bool DebugLog = false;
    static inline bool DeepLinkSubscribed = false;
    static inline int Inits = 0;
    static inline int Starts = 0;
    static inline std::vector<std::pair<std::string, EventData>> Events;
    static inline std::vector<Revenue> Revenues;

    // Back to the fixed id and nothing recorded (tests).
    static void Reset();
};
