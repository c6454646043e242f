/*
 * Works out the server address, platform ids and language the game runs with. An address set
 * through SetServerEntryPoint wins over the one chosen by server type, and the ids come from the
 * environment when their text passes a check. The address is worked out at each call, so a change
 * of override or server type shows in the next one.
 */
#include "BuildSettings/GameConsts.h"

#include "BuildSettings/BuildOverride.h"
#include "BuildSettings/BuildSettings.h"
#include "Utils/Utils.h"

#include "engine/io/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

constexpr std::string_view DEFAULT_APP_ID = "com.example.farm";
constexpr std::string_view DEFAULT_GOOGLE_CLIENT_ID = "farm-dev-client.apps.example.com";
// 22 letters and digits, the form of the attribution service's keys.
constexpr std::string_view DEFAULT_AF_DEV_KEY = "FarmDevAttributionKey0";
constexpr std::size_t AF_DEV_KEY_LENGTH = 22;

bool IsAfDevKey(std::string_view value) { return BuildOverride::IsAlnum(value, AF_DEV_KEY_LENGTH); }

bool IsHttpUrl(std::string_view url)
{
    bool hasScheme = url.starts_with("http://") || url.starts_with("https://");
    bool hasHost = url.size() > url.find("//") + 2;
    return hasScheme && hasHost && BuildOverride::IsPrintableWord(url);
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view code)
{
    return std::find(list.begin(), list.end(), code) != list.end();
}

} // namespace

// AppId is declared before AppsFlyerSettings and so is initialised first; swapping the two members
// would copy a string that is not yet constructed.
GameConsts::GameConsts() : AppId(GetAppId()), AppsFlyerSettings{AfDevKey(), AppId, GetAfStore()} {}

std::string GameConsts::ServerEntryPoint()
{
    return _entryPointOverride ? *_entryPointOverride : BuildEntryPoint();
}

void GameConsts::SetServerEntryPoint(std::optional<std::string> url)
{
    // The check comes before the assignment, so a refused address leaves the earlier override in
    // place.
    if (url && !IsHttpUrl(*url)) {
        throw std::invalid_argument("[GameConsts] Not an http or https server address: " + *url);
    }
    if (url && !url->ends_with('/')) {
        url->push_back('/');
    }
    _entryPointOverride = std::move(url);
}

bool GameConsts::HasFallbackServer() { return !_entryPointOverride.has_value(); }

std::string GameConsts::BuildEntryPoint()
{
    switch (BuildSettings::ServerType()) {
    case ServerTypeEnum::Test:
        return std::string(DEV_HOST) + "/farm3/";
    case ServerTypeEnum::Predproduction:
        return std::string(DEV_HOST) + "/farm4/";
    case ServerTypeEnum::Release:
        return ENTRY_POINT;
    }
    // Reached only when the value matches none of the enumerators, such as a number cast to the
    // enum.
    return std::string(OTHER_ENTRY_POINT);
}

std::string GameConsts::GoogleSignInClientId()
{
    return BuildOverride::Read(GOOGLE_CLIENT_ID_VARIABLE, DEFAULT_GOOGLE_CLIENT_ID, BuildOverride::IsPrintableWord);
}

std::string GameConsts::GetLocaleByCapabilities(std::optional<std::string> code)
{
    std::string language = code ? *code : DeviceLanguage();
    // This list is tested first: "uk" gives "ru", "de" passes on to the next list and stays "de",
    // and "ko" is in neither and gives "en". The comparison is case-sensitive and a given code is
    // not lowered, so "DE" also ends as "en".
    if (Contains(RU_LANG_AVAILABLE, language)) {
        return "ru";
    }
    if (Contains(LANG_AVAILABLE, language)) {
        return language;
    }
    return "en";
}

std::string GameConsts::DeviceLanguage()
{
    std::string code = Utils::To2LetterISOCode(static_cast<int>(engine::DeviceInfo::Language()));
    // The lambda takes unsigned char because std::tolower is undefined for negative values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

std::string GameConsts::GetAppId()
{
    return BuildOverride::Read(APP_ID_VARIABLE, DEFAULT_APP_ID, BuildOverride::IsPrintableWord);
}

std::optional<std::string> GameConsts::GetAfStore() { return std::nullopt; }

std::string GameConsts::AfDevKey()
{
    return BuildOverride::Read(AF_DEV_KEY_VARIABLE, DEFAULT_AF_DEV_KEY, IsAfDevKey);
}
