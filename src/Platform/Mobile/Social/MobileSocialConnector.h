#pragma once
// The social logins of the mobile build. This build has no social login, so no
// adapter is ever signed in and the profile never needs reloading.

class MobileSocialConnector {
public:
    MobileSocialConnector() = delete;

    // Reloads the player's social profile while an adapter is signed in.
    static void ReloadUserInfo() {}
};
