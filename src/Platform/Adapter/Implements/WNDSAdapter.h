#pragma once
// The adapter of the desktop store edition: the store login's token is kept
// in a stored setting, and one login state is shared by every instance. The
// store login itself is not there, so Login always fails.

#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Mobile/Notifications/NotificationsManager/IDesktopStoreNotifications.h"

#include <cstdint>
#include <string_view>

class WNDSAdapter : public AbstractSocialAdapter, public IDesktopStoreNotifications {
public:
    static constexpr std::string_view WNDS_LOGIN_TOKEN = "wnds_login_token";
    // Logged in exactly while a non-empty token is stored.
    static inline engine::ReactiveProperty<bool> IS_LOGGED{false};

    explicit WNDSAdapter(std::shared_ptr<SocialAdapterParams> params);

    std::string TAG() const override { return "[WNDSAdapter] "; }
    std::optional<std::string> AccessToken() const override { return _accessToken; }
    engine::ReactiveProperty<bool>& IsLoggedIn() override { return IS_LOGGED; }
    // Rejected at once, without an error.
    engine::Promise<void> Login() override;
    // Forgets the token, here and in the stored setting.
    void Logout() override;
    engine::Promise<SocialProfile> GetProfile() override;
    void Free() override {}

    // The desktop edition shows no local notifications.
    void CancelAllLocalNotifications() override {}
    void SendLocalNotification([[maybe_unused]] const std::string& message, [[maybe_unused]] std::int64_t timestamp,
        [[maybe_unused]] std::int32_t id) override
    {
    }

private:
    void CreateAdapter();

    std::optional<std::string> _accessToken;
    std::optional<SocialProfile> _profile;
};
