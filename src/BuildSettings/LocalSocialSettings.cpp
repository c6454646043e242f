/*
 * Builds the local login's start-up record from fixed values, the checked auth key and the server
 * address in force at the time of the call, so a server override has to be set beforehand to
 * appear in it.
 */
#include "BuildSettings/LocalSocialSettings.h"

#include "BuildSettings/BuildOverride.h"
#include "BuildSettings/GameConsts.h"

namespace {

constexpr std::string_view DEFAULT_AUTH_KEY = "0123456789abcdef0123456789abcdef";
constexpr std::size_t AUTH_KEY_LENGTH = 32;

bool IsAuthKey(std::string_view value) { return BuildOverride::IsLowerHex(value, AUTH_KEY_LENGTH); }

} // namespace

std::string LocalSocialSettings::LocalAuthKey()
{
    return BuildOverride::Read(AUTH_KEY_VARIABLE, DEFAULT_AUTH_KEY, IsAuthKey);
}

nlohmann::ordered_json LocalSocialSettings::GetFakeInitData()
{
    // An ordered_json keeps insertion order, so the assignments below fix the order of the fields.
    nlohmann::ordered_json data;
    data["sn"] = SOCIAL_NETWORK;
    data["viewer_id"] = LocalUid;
    data["auth_key"] = LocalAuthKey();
    data["locale"] = Locale;
    data["isLocal"] = true;
    data["server"] = GameConsts::ServerEntryPoint();
    return data;
}
