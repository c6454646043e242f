#pragma once
// The Firebase analytics partner: waits for the Firebase gate, then collects
// analytics, takes the player's uid, the server's "fb_event" events and the
// advert impressions of the IronSource mediation.

#include "Platform/Mobile/Analytics/IAnalyticsPartner.h"
#include "Platform/Mobile/Analytics/ISetUserId.h"

#include <optional>
#include <string>

struct AnalyticsServerEvent;
struct ImpressionData;

class FirebaseAnalyticsPartner : public IAnalyticsPartner, public ISetUserId {
public:
    static constexpr const char* TAG = "[FirebaseAnalytics] ";

    void Init() override;
    void StarApp() override {}
    void HandleServerEvent(const engine::json::Value& token) override;
    void EndApp() override {}
    void SetUserId(const std::string& uid) override;

    void HandleEvent(const AnalyticsServerEvent& ev);
    void ResetAnalyticsData();
    void LogIronSourceImpressionData(const std::optional<ImpressionData>& impressionData);
};
