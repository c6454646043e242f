/*
 * Connects the game to AppsFlyer through a static service that holds the SDK's state. Init
 * configures and starts the SDK, after which StarApp stores the id it gave for the player's
 * registration. Events go out through the service, while conversion, attribution and deep link
 * callbacks are forwarded to the server logs together with that id. Callbacks for generated links
 * build a landing address and open it in the browser.
 */
#include "Platform/Mobile/Analytics/Partners/AppsFlyerPartner.h"

#include "BuildSettings/GameConsts.h"
#include "Game.h"
#include "GameLogger.h"
#include "Localization/GameLocalization.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Analytics/Partners/AnalyticsServerEvent.h"
#include "Platform/SystemBrowser.h"
#include "Static/Settings.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include <exception>
#include <utility>
#include <vector>

namespace {

// The fallback is static because a reference to one of its members is returned and must outlive
// the call.
const AppsFlyerSettings& BuildValues()
{
    static const GameConsts fallback;
    return Game::Consts != nullptr ? Game::Consts->AppsFlyerSettings : fallback.AppsFlyerSettings;
}

// Takes a pointer to the wanted member, so one null check serves every text setting. Without
// settings the result is empty, which Init reads as no OneLink id.
std::string SettingText(std::string Settings::*field)
{
    const Settings* settings = Game::Settings();
    return settings != nullptr ? settings->*field : std::string();
}

// "a/b/xyz" gives "xyz", a text without a slash comes back whole, and one that ends in a slash
// gives an empty string.
std::string AfterLastSlash(const std::string& link)
{
    const auto slash = link.rfind('/');
    return slash == std::string::npos ? link : link.substr(slash + 1);
}

} // namespace

void AppsFlyerPartner::Init()
{
    if (_wasInited) {
        return;
    }
    GameLogger::info("[AppsFlyerPartner] Start initializing");
    const AppsFlyerSettings& values = BuildValues();
    const std::string oneLinkId = SettingText(&Settings::ONE_LINK_ID);
    // An empty setting leaves the service's OneLink id untouched. A filled one is set before the
    // SDK is initialised and started.
    if (!oneLinkId.empty()) {
        GameLogger::info("[AppsFlyerPartner]  set OneLink id: " + oneLinkId);
        AppsFlyerServiceStandIn::OneLinkId = oneLinkId;
    }
    AppsFlyerServiceStandIn::DebugLog = true;
    AppsFlyerServiceStandIn::InitSdk(values.DevKey, values.AppId);
    AppsFlyerServiceStandIn::StartSdk();
    if (values.AfStore && !values.AfStore->empty()) {
        AppsFlyerServiceStandIn::OutOfStore = *values.AfStore;
    }
    AppsFlyerServiceStandIn::DeepLinkSubscribed = true;
    // Set last, so an Init interrupted by an exception does not count as done and can run again.
    _wasInited = true;
}

void AppsFlyerPartner::StarApp()
{
    const std::string id = AppsFlyerId();
    // An empty id is not stored, so it cannot overwrite one already in the registration data.
    if (id.empty()) {
        return;
    }
    GameLogger::info("[AppsFlyerPartner] appsFlyerUid = " + id);
    if (Game::User != nullptr && Game::User->RegisterData != nullptr) {
        Game::User->RegisterData->SetAppsFlyerId(id);
    }
}

void AppsFlyerPartner::SetUserId(const std::string& uid) { AppsFlyerServiceStandIn::CustomerUserId = uid; }

void AppsFlyerPartner::HandleServerEvent(const engine::json::Value& token)
{
    // The try block surrounds the whole loop. If the second of three elements has no "ev_name",
    // the first has already been sent, the third is not, and the caller sees no exception.
    try {
        for (const auto& element : AnalyticsServerEvent::List(token)) {
            const AnalyticsServerEvent ev = AnalyticsServerEvent::Read(element);
            GameLogger::info("[AppsFlyerPartner] HandleServerEvent " + ev.EventName);
            AppsFlyerServiceStandIn::SendEvent(ev.EventName, ev.EventData);
        }
    } catch (const std::exception& error) {
        GameLogger::warning(std::string("[AppsFlyerPartner] Error HandleServerEvent ") + error.what());
    }
}

// Sends one event that is already in its final form, so no JSON is read here. Exceptions end as a
// warning and do not reach the calling code.
void AppsFlyerPartner::HandleEvent(const AnalyticsServerEvent& ev)
{
    try {
        GameLogger::info("[AppsFlyerPartner] sendEvent " + ev.EventName);
        AppsFlyerServiceStandIn::SendEvent(ev.EventName, ev.EventData);
    } catch (const std::exception& error) {
        GameLogger::warning(std::string("[AppsFlyerPartner] Error HandleEvent ") + error.what());
    }
}

std::string AppsFlyerPartner::AppsFlyerId() const { return AppsFlyerServiceStandIn::AppsFlyerId; }

void AppsFlyerPartner::LogAdRevenue(AppsFlyerServiceStandIn::Revenue revenue)
{
    AppsFlyerServiceStandIn::LogAdRevenue(std::move(revenue));
}

void AppsFlyerPartner::onConversionDataSuccess(const std::string& conversionData)
{
    GameLogger::info("[AppsFlyerPartner] onConversionDataSuccess " + conversionData);
    // The data is wrapped as one JSON string and is not parsed, so the server logs receive the
    // SDK's text unchanged.
    ServerLogs::SendAppsFlyerConversionData(engine::json::Value(conversionData), AppsFlyerId());
}

void AppsFlyerPartner::onConversionDataFail(const std::string& error)
{
    GameLogger::info("[AppsFlyerPartner] onConversionDataFail " + error);
}

void AppsFlyerPartner::onAppOpenAttribution(const std::string& attributionData)
{
    GameLogger::info("[AppsFlyerPartner] onAppOpenAttribution " + attributionData);
    ServerLogs::SendAppsFlyerAttributionData(engine::json::Value(attributionData), AppsFlyerId());
}

void AppsFlyerPartner::onAppOpenAttributionFailure(const std::string& error)
{
    GameLogger::info("[AppsFlyerPartner] onAppOpenAttributionFailure " + error);
}

void AppsFlyerPartner::OnDeepLinkReceived(const AppsFlyerServiceStandIn::DeepLinkEvent& event)
{
    GameLogger::info("[AppsFlyerPartner] AppsFlyerOnOnDeepLinkReceived " + event.Description);
    // An event without a link is only logged, as there is no status or data to read from it.
    if (!event.Link) {
        return;
    }
    GameLogger::info("[AppsFlyerPartner] AppsFlyerOnOnDeepLinkReceived status: " + event.Link->Status);
    // An ERROR status adds a log entry but does not end the method, so the link's data is still
    // sent below.
    if (event.Link->Status == "ERROR") {
        GameLogger::info("[AppsFlyerPartner] AppsFlyerOnOnDeepLinkReceived error: " + event.Link->Error);
    }
    ServerLogs::SendAppsFlyerConversionData(event.Link->Data, AppsFlyerId());
}

// Only the last part of the generated link is used. A link ending in "/abc" with locale "en" opens
// the landing address followed by "?shortlink=abc&lang=en", so the landing setting must not carry
// a query of its own.
void AppsFlyerPartner::onInviteLinkGenerated(const std::string& link)
{
    GameLogger::info("[AppsFlyerPartner] onInviteLinkGenerated: " + link);
    const std::string address = SettingText(&Settings::ONE_LINK_LANDING) + "?shortlink=" + AfterLastSlash(link) +
                                "&lang=" + GameLocalization::Locale;
    GameLogger::info("[AppsFlyerPartner] Try open link: " + address);
    SystemBrowser::OpenURL(address);
}

void AppsFlyerPartner::onInviteLinkGeneratedFailure(const std::string& error)
{
    GameLogger::info("[AppsFlyerPartner] onInviteLinkGeneratedFailure: " + error);
}

// Uses the same landing setting and the same two parameters as the invite link, but leaves joining
// them to Utils::GetURL.
void AppsFlyerPartner::onOpenStoreLinkGenerated(const std::string& link)
{
    GameLogger::info("[AppsFlyerPartner] onOpenStoreLinkGenerated: " + link);
    const std::vector<std::pair<std::string, std::string>> query{
        {"shortlink", AfterLastSlash(link)}, {"lang", GameLocalization::Locale}};
    const std::string address = Utils::GetURL(SettingText(&Settings::ONE_LINK_LANDING), query);
    GameLogger::info("[AppsFlyerPartner] Try open link: " + address);
    SystemBrowser::OpenURL(address);
}
