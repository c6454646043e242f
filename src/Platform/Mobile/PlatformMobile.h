#pragma once
// The mobile platform services the loading chain starts: store purchases and
// local notifications, and the store page of the game.

#include "Platform/Mobile/Notifications/MobileNotifications.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"

#include <memory>
#include <optional>
#include <string>

class PlatformMobile {
public:
    PlatformMobile();
    virtual ~PlatformMobile() = default;

    // Opens the store's page of the package (the game's own without one);
    // a desktop has no store app, so the page is only logged.
    virtual void GoToStore(const std::optional<std::string>& packageName = std::nullopt);

    // The store adapter; a StoreIAP over the purchasing service of the device.
    std::shared_ptr<AbstractStorePurchases> Purchases;
    std::shared_ptr<MobileNotifications> Notifications = std::make_shared<MobileNotifications>();
};
