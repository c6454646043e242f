#pragma once
// The fixed start-up data of a developer's local login, standing in for what a
// hosting page would give.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

class LocalSocialSettings {
public:
    static constexpr std::string_view SOCIAL_NETWORK = "vk";
    static constexpr std::string_view LocalUid = "23";
    static constexpr std::string_view Locale = "ru";
    // Replaces the developer's auth key (32 lowercase hexadecimal digits).
    static constexpr const char* AUTH_KEY_VARIABLE = "FARM_LOCAL_AUTH_KEY";

    static std::string LocalAuthKey();
    // "sn", "viewer_id", "auth_key", "locale", "isLocal" and "server", in this order.
    static nlohmann::ordered_json GetFakeInitData();
};
