#pragma once
// The constants that follow from the build's server type: the server entry point,
// the platform ids and the languages the game offers.

#include "BuildSettings/AppsFlyerSettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class GameConsts {
public:
    // The release server.
    static inline std::string ENTRY_POINT = "https://farm.example.com/farm/";
    // The request manager's fallback when the release server cannot be reached.
    static constexpr std::string_view RU_ENTRY_POINT = "https://farm-ru.example.com/farm/";
    // The development server, which runs on this machine; `--server` replaces it.
    static constexpr std::string_view DEV_HOST = "http://127.0.0.1:8080";
    // For a server type the build does not know.
    static constexpr std::string_view OTHER_ENTRY_POINT = "https://farm-other.example.com/farm/";

    static constexpr std::array<std::string_view, 11> LANG_AVAILABLE{
        "ru", "en", "de", "es", "fr", "pl", "pt", "nl", "ja", "it", "zh"};
    static constexpr std::array<std::string_view, 14> RU_LANG_AVAILABLE{
        "ru", "be", "tg", "ua", "uk", "ka", "kk", "ky", "tk", "uz", "tt", "ba", "hy", "az"};

    // Environment variables that replace the build's platform ids.
    static constexpr const char* APP_ID_VARIABLE = "FARM_APP_ID";
    static constexpr const char* GOOGLE_CLIENT_ID_VARIABLE = "FARM_GOOGLE_SIGNIN_CLIENT_ID";
    static constexpr const char* AF_DEV_KEY_VARIABLE = "FARM_APPSFLYER_DEV_KEY";

    GameConsts();

    std::string IAP_Prefix = "ga_";
    std::string AppId;
    ::AppsFlyerSettings AppsFlyerSettings;

    // The server base URL for the build's server type, ending in "/", unless the
    // executable replaced it.
    static std::string ServerEntryPoint();
    // The executable's `--server URL`: an http or https address, given a closing "/"
    // when it has none; none goes back to the build's entry point. A URL of another
    // form is refused with std::invalid_argument.
    static void SetServerEntryPoint(std::optional<std::string> url);
    // Only the build's own servers fall back to RU_ENTRY_POINT: a server chosen
    // with `--server` is the one to use, reachable or not.
    static bool HasFallbackServer();

    static std::string GoogleSignInClientId();
    // The game's language for a language code, or for the device's language when none is given.
    static std::string GetLocaleByCapabilities(std::optional<std::string> code);
    static std::string GetAppId();
    static std::optional<std::string> GetAfStore();

private:
    static std::string BuildEntryPoint();
    // The device's system language as a two-letter code in lower case.
    static std::string DeviceLanguage();
    static std::string AfDevKey();

    static inline std::optional<std::string> _entryPointOverride;
};
