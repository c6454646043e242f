#pragma once
// The mobile platform services the loading chain starts: store purchases,
// analytics, local notifications, native share and the install referrer, and
// the store pages of applications.

#include <memory>
#include <optional>
#include <string>

class AbstractShare;
class AbstractStorePurchases;
class MobileAnalytics;
class MobileInstallRef;
class MobileNotifications;

class PlatformMobile {
public:
    // Creates the five services in this order.
    PlatformMobile();
    // Frees the notifications and the share's listeners while the game runs.
    virtual ~PlatformMobile();
    PlatformMobile(const PlatformMobile&) = delete;
    PlatformMobile& operator=(const PlatformMobile&) = delete;

    // The first call starts the services; a later one only sends the push token again.
    void Init();
    // A referrer the server hands over: to the running platform's install
    // referrer, or, pushed while the game still loads, kept for it until Init.
    static void PassInstallRef(const std::string& ref);

    // The application's own package name.
    static std::string GetPackageName();
    // Opens the store's page of the package (the game's own without one).
    virtual void GoToStore(const std::optional<std::string>& packageName = std::nullopt);
    // The package's public page on the store (the game's own without one).
    static std::string ShareUrl(const std::optional<std::string>& packageName = std::nullopt);

    // The store adapter; a StoreIAP over the purchasing service of the device.
    std::shared_ptr<AbstractStorePurchases> Purchases;
    std::shared_ptr<MobileAnalytics> Analytics;
    std::shared_ptr<MobileNotifications> Notifications;
    std::shared_ptr<AbstractShare> Share;
    std::shared_ptr<MobileInstallRef> InstallRef;

private:
    void LoadPurchases();
    void LoadAnalytics();
    void LoadNotifications();
    void LoadShare();
    void LoadInstallRef();

    bool _isInited = false;
};
