/*
 * Creates the analytics partners, starts them and passes them the player's uid and the server's
 * events. The constructor fills the Partners map, and the other methods loop over it or look
 * partners up in it, so a type without an entry receives nothing. The advertising id takes a
 * separate path chosen by platform. On iOS a static promise links the request to the callback of
 * the tracking prompt.
 */
#include "Platform/Mobile/Analytics/MobileAnalytics.h"

#include "Game.h"
#include "GameLogger.h"
#include "Platform/Mobile/Analytics/ISetUserId.h"
#include "Platform/Mobile/Analytics/Partners/AppsFlyerPartner.h"
#include "Platform/Mobile/Analytics/Partners/DisabledPartner.h"
#include "Platform/Mobile/Analytics/Partners/FirebaseAnalyticsPartner.h"
#include "User/UserData.h"

#include "engine/io/Settings.h"

#include <exception>
#include <string>

namespace {

constexpr int IOS_CONVERSION_VALUE = 3;

using Status = AdvertisingIdStandIn::TrackingStatus;

std::string StatusName(Status status)
{
    switch (status) {
    case Status::NOT_DETERMINED: return "NOT_DETERMINED";
    case Status::RESTRICTED: return "RESTRICTED";
    case Status::DENIED: return "DENIED";
    case Status::AUTHORIZED: return "AUTHORIZED";
    }
    return "UNKNOWN";
}

} // namespace

// Note that "fb_event" leads to Firebase, while Facebook has the longer "facebook_event". The
// codes are matched exactly.
const std::map<std::string, AnalyticsPartnerType, std::less<>> MobileAnalytics::ServerPartnerCodes{
    {"af_event", AnalyticsPartnerType::AppsFlayer},
    {"fb_event", AnalyticsPartnerType::Firebase},
    {"facebook_event", AnalyticsPartnerType::Facebook},
    {"adjust_event", AnalyticsPartnerType::Adjust},
    {"dovrexa_event", AnalyticsPartnerType::China},
};

MobileAnalytics::MobileAnalytics()
{
    Partners[AnalyticsPartnerType::AppsFlayer] = std::make_shared<AppsFlyerPartner>();
    // With no user loaded there is no switch to read, and Firebase counts as enabled.
    if (Game::User == nullptr || Game::User->FirebaseEnabled) {
        Partners[AnalyticsPartnerType::Firebase] = std::make_shared<FirebaseAnalyticsPartner>();
    }
    if (AdvertisingIdStandIn::Platform == AdvertisingIdStandIn::DevicePlatform::IOS) {
        AdvertisingIdStandIn::AdNetworkRegistered = true;
        AdvertisingIdStandIn::ConversionValue = IOS_CONVERSION_VALUE;
    }
}

// Runs two passes, so every partner has finished Init before the first StarApp.
void MobileAnalytics::Init()
{
    for (const auto& [type, partner] : Partners) {
        partner->Init();
    }
    for (const auto& [type, partner] : Partners) {
        partner->StarApp();
    }
    if (Game::User != nullptr && !Game::User->Uid().empty()) {
        SetUserId(Game::User->Uid());
    }
    GetAdvertisingId().Done([](const std::optional<std::string>& id) {
        // The user and its registration data are checked when the id arrives, not when it is asked
        // for, since a promise may resolve later.
        if (id && !id->empty() && Game::User != nullptr && Game::User->RegisterData != nullptr) {
            Game::User->RegisterData->SetAdvertisingId(*id);
        }
    });
}

void MobileAnalytics::SetUserId(const std::string& uid)
{
    for (const auto& [type, partner] : Partners) {
        // Receiving the uid is optional for a partner: those that do not also implement ISetUserId
        // give null here and are skipped.
        auto* receiver = dynamic_cast<ISetUserId*>(partner.get());
        if (receiver == nullptr) {
            continue;
        }
        // The try block sits inside the loop, so a partner that throws does not keep the uid from
        // the ones after it.
        try {
            receiver->SetUserId(uid);
        } catch (const std::exception& error) {
            GameLogger::error(std::string("[MobileAnalytics] SetUserId Error: ") + error.what());
        }
    }
}

// Each event is looked up twice, from code to type and from type to partner. With Firebase
// switched off, "fb_event" still finds its type but no partner, so an error is logged and the loop
// goes on. An exception likewise costs only the event that raised it.
void MobileAnalytics::HandleServerEvents(const ServerEventsHandler::Events& events)
{
    for (const auto& [code, value] : events) {
        try {
            const auto found = ServerPartnerCodes.find(code);
            if (found == ServerPartnerCodes.end()) {
                GameLogger::warning("[MobileAnalytics] Unknown ServerCode " + code);
                continue;
            }
            const auto partner = Partners.find(found->second);
            if (partner == Partners.end()) {
                GameLogger::error("[MobileAnalytics] Not found Partner " + std::string(AnalyticsPartnerTypeName(found->second)));
                continue;
            }
            partner->second->HandleServerEvent(value);
        } catch (const std::exception& error) {
            GameLogger::error(std::string("[MobileAnalytics] Error HandleServerEvents\n") + error.what());
        }
    }
}

// Overwrites any partner held under this type. The entry stays in the map, so events for it are
// still delivered, now to the disabled partner, instead of being logged as not found.
void MobileAnalytics::AddDisabledPartner(AnalyticsPartnerType type)
{
    GameLogger::info("[MobileAnalytics] Disable Partner " + std::string(AnalyticsPartnerTypeName(type)));
    Partners[type] = std::make_shared<DisabledPartner>();
}

// Gives null both when the entry is absent and when it holds an object of another class, so
// callers must check the result.
std::shared_ptr<AppsFlyerPartner> MobileAnalytics::AppsFlyer() const
{
    const auto found = Partners.find(AnalyticsPartnerType::AppsFlayer);
    return found != Partners.end() ? std::dynamic_pointer_cast<::AppsFlyerPartner>(found->second) : nullptr;
}

std::shared_ptr<FirebaseAnalyticsPartner> MobileAnalytics::Firebase() const
{
    const auto found = Partners.find(AnalyticsPartnerType::Firebase);
    return found != Partners.end() ? std::dynamic_pointer_cast<FirebaseAnalyticsPartner>(found->second) : nullptr;
}

// A failing Android client is turned into a resolved promise without a value, so callers need no
// failure callback for it. Other platforms resolve without a value too.
engine::Promise<std::optional<std::string>> MobileAnalytics::GetAdvertisingId()
{
    using Answer = engine::Promise<std::optional<std::string>>;
    GameLogger::info("Try get advertising id");
    switch (AdvertisingIdStandIn::Platform) {
    case AdvertisingIdStandIn::DevicePlatform::Android:
        try {
            return Answer::Resolved(std::optional<std::string>(AdvertisingIdStandIn::GetAndroidAdvertisingId()));
        } catch (const std::exception&) {
            GameLogger::warning("Can't get advert id on Android");
            return Answer::Resolved(std::nullopt);
        }
    case AdvertisingIdStandIn::DevicePlatform::IOS: return GetIosAdvertisingId();
    case AdvertisingIdStandIn::DevicePlatform::Other: break;
    }
    return Answer::Resolved(std::nullopt);
}

engine::Promise<std::optional<std::string>> MobileAnalytics::GetIosAdvertisingId()
{
    _iosIDFAPromise = engine::Promise<std::optional<std::string>>();
    // This copy shares its state with the stored promise, so the caller gets the answer even if
    // the prompt replies before this method returns.
    const engine::Promise<std::optional<std::string>> pending = *_iosIDFAPromise;
    GameLogger::info("Current authorization status: " + StatusName(AdvertisingIdStandIn::Status));
    // The prompt appears only while the key is unset and no identifier is known. After a denial
    // the key is set, so the next call resolves at once with the empty identifier.
    if (engine::Settings::Instance().HasKey(IDFA_VIEW_KEY) || !AdvertisingIdStandIn::Identifier.empty()) {
        _iosIDFAPromise->Resolve(AdvertisingIdStandIn::Identifier);
    } else {
        AdvertisingIdStandIn::RequestTracking(OnAuthorizationRequestDone);
    }
    return pending;
}

void MobileAnalytics::OnAuthorizationRequestDone(Status status)
{
    // Stored whatever the player answered, so a refusal also counts as having been asked.
    engine::Settings::Instance().SetInt(IDFA_VIEW_KEY, 1);
    GameLogger::info("AuthorizationStatus: " + StatusName(status));
    GameLogger::info("IDFA: " + AdvertisingIdStandIn::Identifier);
    // Guards against a callback with no request behind it and against resolving the same promise
    // twice.
    if (_iosIDFAPromise && _iosIDFAPromise->IsPending()) {
        _iosIDFAPromise->Resolve(AdvertisingIdStandIn::Identifier);
    }
}
