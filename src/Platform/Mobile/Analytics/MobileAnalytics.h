#pragma once
// The analytics partners of the phone game: AppsFlyer always, Firebase unless
// the server switched it off for the player. Starts them, gives them the
// player's uid and the device's advertising id, and routes the server's
// analytics events to the partner each event code names.

#include "Network/Queries/Operations/ServerEventsHandler.h"
#include "Platform/Mobile/Analytics/AdvertisingIdStandIn.h"
#include "Platform/Mobile/Analytics/AnalyticsPartnerType.h"
#include "Platform/Mobile/Analytics/IAnalyticsPartner.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AppsFlyerPartner;
class FirebaseAnalyticsPartner;

class MobileAnalytics {
public:
    static constexpr std::string_view IDFA_VIEW_KEY = "idfa_view";
    static const std::map<std::string, AnalyticsPartnerType, std::less<>> ServerPartnerCodes;

    MobileAnalytics();

    // Starts every partner, then gives them the uid and stores the advertising id.
    void Init();
    void SetUserId(const std::string& uid);
    void HandleServerEvents(const ServerEventsHandler::Events& events);
    void AddDisabledPartner(AnalyticsPartnerType type);

    template <typename T>
    void SafePartnerAction(const std::function<void(T&)>& partnerAction)
    {
        for (const auto& [type, partner] : Partners) {
            if (auto* typed = dynamic_cast<T*>(partner.get())) {
                partnerAction(*typed);
            }
        }
    }

    std::shared_ptr<::AppsFlyerPartner> AppsFlyer() const;
    std::shared_ptr<FirebaseAnalyticsPartner> Firebase() const;

    // The device's advertising id; empty or none where there is none.
    static engine::Promise<std::optional<std::string>> GetAdvertisingId();

    engine::json::OrderedMap<AnalyticsPartnerType, std::shared_ptr<IAnalyticsPartner>> Partners;

private:
    static engine::Promise<std::optional<std::string>> GetIosAdvertisingId();
    static void OnAuthorizationRequestDone(AdvertisingIdStandIn::TrackingStatus status);

    static inline std::optional<engine::Promise<std::optional<std::string>>> _iosIDFAPromise;
};
