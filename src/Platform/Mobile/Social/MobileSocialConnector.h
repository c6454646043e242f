#pragma once
// The social logins of the mobile build. This build has no social login, so no
// adapter is ever signed in, the profile never needs reloading and the login
// and logout chains have nothing to run.

#include <string_view>

class MobileSocialConnector {
public:
    // Reloads the player's social profile while an adapter is signed in.
    static void ReloadUserInfo() {}

    // Runs the login chain of the network of the code.
    void Connect(std::string_view /*needSn*/) {}
    // Runs the current adapter's logout chain.
    void Disconnect() {}
};
