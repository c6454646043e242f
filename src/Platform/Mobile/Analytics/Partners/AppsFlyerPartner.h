#pragma once
// The AppsFlyer attribution partner: starts the service once per process,
// gives it the player's uid, forwards the server's "af_event" events and
// reports the service's attribution callbacks to the server.

#include "Platform/Mobile/Analytics/IAnalyticsPartner.h"
#include "Platform/Mobile/Analytics/ISetUserId.h"
#include "Platform/Mobile/Analytics/Partners/AppsFlyerServiceStandIn.h"

#include <string>

struct AnalyticsServerEvent;

class AppsFlyerPartner : public IAnalyticsPartner, public ISetUserId {
public:
    void Init() override;
    void StarApp() override;
    void HandleServerEvent(const engine::json::Value& token) override;
    void EndApp() override {}
    void SetUserId(const std::string& uid) override;

    void HandleEvent(const AnalyticsServerEvent& ev);
    std::string AppsFlyerId() const;
    void LogAdRevenue(AppsFlyerServiceStandIn::Revenue revenue);

    // The service's callbacks.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void OnDeepLinkReceived(const AppsFlyerServiceStandIn::DeepLinkEvent& event);
    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);
    void onOpenStoreLinkGenerated(const std::string& link);

    // The service starts once per process (tests reset it).
    static inline bool _wasInited = false;
};
