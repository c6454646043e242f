/*
 * Creates the mobile services, starts them in Init and builds the store's addresses. Construction
 * makes the service objects and hooks server events to the analytics; Init then starts them once
 * and hands over an install referrer that came early. PassInstallRef is static and works before a
 * platform exists: the referrer goes to the running platform or into a slot that Init empties.
 */
#include "Platform/Mobile/PlatformMobile.h"

#include "BuildSettings/GameConsts.h"
#include "Game.h"
#include "Network/Queries/Operations/ServerEventsHandler.h"
#include "Platform/Mobile/Analytics/MobileAnalytics.h"
#include "Platform/Mobile/InstallRef/MobileAndroidInstallRef.h"
#include "Platform/Mobile/Notifications/MobileNotifications.h"
#include "Platform/Mobile/Purchases/StoreIAP.h"
#include "Platform/Mobile/Share/AndroidIosShare.h"
#include "Platform/SystemBrowser.h"
#include "Utils/Utils.h"

#include <utility>
#include <vector>

namespace {

constexpr const char* STORE_ADDRESS = "market://details?id=";
constexpr const char* STORE_WEB_PAGE = "https://play.google.com/store/apps/details";

// The server's analytics events reach the analytics of the running platform.
void ForwardServerEvents(const ServerEventsHandler::Events& events)
{
    // Looked up for each batch of events rather than captured, so events that come while there is
    // no platform are dropped.
    if (Game::Mobile != nullptr && Game::Mobile->Analytics != nullptr) {
        Game::Mobile->Analytics->HandleServerEvents(events);
    }
}

// A server's referrer that came before the platform started.
std::optional<std::string>& EarlyInstallRef()
{
    // Lives for the whole process, outside any PlatformMobile, so it can be filled before one
    // exists.
    static std::optional<std::string> ref;
    return ref;
}

} // namespace

PlatformMobile::PlatformMobile()
{
    LoadPurchases();
    LoadAnalytics();
    LoadNotifications();
    LoadShare();
    LoadInstallRef();
}

PlatformMobile::~PlatformMobile()
{
    // Past the quit the process is ending: the device keeps the set the quit registered.
    if (!Game::Alive) {
        return;
    }
    if (Notifications != nullptr) {
        Notifications->Free();
    }
    if (Share != nullptr) {
        Share->RemoveListeners();
    }
}

void PlatformMobile::LoadPurchases() { Purchases = std::make_shared<StoreIAP>(); }

void PlatformMobile::LoadAnalytics()
{
    Analytics = std::make_shared<MobileAnalytics>();
    // The hook is static and is not cleared when this platform goes, so the forwarder has to check
    // Game::Mobile itself.
    ServerEventsHandler::HandleServerEvents = ForwardServerEvents;
}

void PlatformMobile::LoadNotifications() { Notifications = std::make_shared<MobileNotifications>(); }

void PlatformMobile::LoadShare() { Share = std::make_shared<AndroidIosShare>(); }

void PlatformMobile::LoadInstallRef() { InstallRef = std::make_shared<MobileAndroidInstallRef>(); }

void PlatformMobile::Init()
{
    if (_isInited) {
        if (Notifications != nullptr) {
            Notifications->ResendFirebaseToken();
        }
        return;
    }
    // Purchases is not started here, unlike the other four services.
    if (Notifications != nullptr) {
        Notifications->Init();
    }
    if (Analytics != nullptr) {
        Analytics->Init();
    }
    if (Share != nullptr) {
        Share->AddListeners();
    }
    if (InstallRef != nullptr) {
        InstallRef->Init();
        // The exchange empties the slot, so an early referrer is applied once; the service's Init
        // comes first so that it is started before it gets the value.
        if (std::optional<std::string> early = std::exchange(EarlyInstallRef(), std::nullopt)) {
            InstallRef->UpdateRef(early);
        }
    }
    _isInited = true;
}

void PlatformMobile::PassInstallRef(const std::string& ref)
{
    if (Game::Mobile != nullptr && Game::Mobile->_isInited && Game::Mobile->InstallRef != nullptr) {
        Game::Mobile->InstallRef->UpdateRef(ref);
    } else {
        // A later early referrer replaces the one kept before.
        EarlyInstallRef() = ref;
    }
}

std::string PlatformMobile::GetPackageName() { return GameConsts::GetAppId(); }

void PlatformMobile::GoToStore(const std::optional<std::string>& packageName)
{
    SystemBrowser::OpenURL(STORE_ADDRESS + packageName.value_or(GetPackageName()));
}

std::string PlatformMobile::ShareUrl(const std::optional<std::string>& packageName)
{
    const std::vector<std::pair<std::string, std::string>> query{{"id", packageName.value_or(GetPackageName())}};
    return Utils::GetURL(STORE_WEB_PAGE, query);
}
