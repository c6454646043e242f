/*
 * Forwards uid, events and advert impressions to the process-wide Firebase recording. Init,
 * SetUserId and the impression report hand their work to WhenFirebaseReady, so they may be called
 * before the gate has settled. The event methods read the gate's flag directly and do not wait on
 * its promise.
 */
#include "Platform/Mobile/Analytics/Partners/FirebaseAnalyticsPartner.h"

#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Analytics/Partners/AnalyticsServerEvent.h"
#include "Platform/Mobile/Analytics/Partners/FirebaseAnalyticsStandIn.h"
#include "Platform/Mobile/Analytics/Partners/ImpressionData.h"
#include "Platform/Mobile/GameFirebase.h"

#include <exception>
#include <string>

namespace {

constexpr int SESSION_TIMEOUT_MINUTES = 30;

std::string FirebaseTagged(const std::string& text) { return FirebaseAnalyticsPartner::TAG + text; }

// Copies the event's pairs in the order EventData yields them, as the service takes a list of
// pairs and not the event's own container.
FirebaseAnalyticsStandIn::Parameters TextParameters(const AnalyticsServerEvent& ev)
{
    FirebaseAnalyticsStandIn::Parameters parameters;
    for (const auto& [key, value] : ev.EventData) {
        parameters.emplace_back(key, value);
    }
    return parameters;
}

// A rejected gate leaves the partner unused; the rejection is handled here.
template <typename F>
void WhenFirebaseReady(F action)
{
    GameFirebase::Instance().Init().Done(std::move(action), [](const std::exception_ptr&) {});
}

} // namespace

void FirebaseAnalyticsPartner::Init()
{
    GameLogger::info(FirebaseTagged("Firebase ShowInfo"));
    WhenFirebaseReady([] {
        FirebaseAnalyticsStandIn::CollectionEnabled = true;
        FirebaseAnalyticsStandIn::SessionTimeoutMinutes = SESSION_TIMEOUT_MINUTES;
        GameLogger::info(FirebaseTagged("Firebase Analytics Initialized"));
    });
}

void FirebaseAnalyticsPartner::HandleServerEvent(const engine::json::Value& token)
{
    if (!GameFirebase::Instance().IsInitialized) {
        GameLogger::info(FirebaseTagged("Error HandleServerEvent not firebaseInitialized"));
    }
    // The try block surrounds the whole loop, so an exception ends the batch. If reading the
    // second of three events throws, the first is already logged and the third is not sent.
    try {
        for (const auto& element : AnalyticsServerEvent::List(token)) {
            const AnalyticsServerEvent ev = AnalyticsServerEvent::Read(element);
            GameLogger::info(FirebaseTagged("HandleServerEvent " + ev.EventName));
            FirebaseAnalyticsStandIn::LogEvent(ev.EventName, TextParameters(ev));
        }
    } catch (const std::exception& error) {
        GameLogger::warning(FirebaseTagged(std::string("Error HandleServerEvent ") + error.what()));
    }
}

void FirebaseAnalyticsPartner::HandleEvent(const AnalyticsServerEvent& ev)
{
    if (!GameFirebase::Instance().IsInitialized) {
        GameLogger::info(FirebaseTagged("Error HandleEvent not firebaseInitialized"));
        return;
    }
    try {
        GameLogger::info(FirebaseTagged("HandleEvent " + ev.EventName));
        FirebaseAnalyticsStandIn::LogEvent(ev.EventName, TextParameters(ev));
    } catch (const std::exception& error) {
        GameLogger::warning(FirebaseTagged(std::string("Error HandleEvent ") + error.what()));
    }
}

// Only raises a counter: the recorded events and user id stay, and the gate is not consulted.
void FirebaseAnalyticsPartner::ResetAnalyticsData()
{
    GameLogger::info(FirebaseTagged("Reset analytics data."));
    ++FirebaseAnalyticsStandIn::Resets;
}

void FirebaseAnalyticsPartner::SetUserId(const std::string& uid)
{
    // The uid is captured by value, because the action may run long after the caller's string is
    // gone.
    WhenFirebaseReady([uid] { FirebaseAnalyticsStandIn::UserId = uid; });
}

void FirebaseAnalyticsPartner::LogIronSourceImpressionData(const std::optional<ImpressionData>& impressionData)
{
    WhenFirebaseReady([impressionData] {
        if (!impressionData) {
            return;
        }
        // A missing revenue is reported as 0.0, so the impression itself still counts.
        const double revenue = impressionData->Revenue.value_or(0.0);
        // The server gets the revenue as a number, while the Firebase event below carries text
        // only. There std::to_string writes six decimals, so 0.0125 becomes "0.012500" and
        // anything that rounds below 0.000001 becomes "0.000000".
        ServerLogs::SendLog("fb_ad_impression", ServerLogs::Params{{"ad_platform", "ironSource"},
            {"ad_source", impressionData->AdNetwork}, {"ad_unit_name", impressionData->InstanceName},
            {"ad_format", impressionData->AdUnit}, {"currency", "USD"}, {"value", revenue}});
        FirebaseAnalyticsStandIn::LogEvent("ad_impression", {{"ad_platform", "ironSource"},
            {"ad_source", impressionData->AdNetwork}, {"ad_unit_name", impressionData->InstanceName},
            {"ad_format", impressionData->AdUnit}, {"currency", "USD"}, {"value", std::to_string(revenue)}});
    });
}
