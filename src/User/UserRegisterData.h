#pragma once
// The player's credentials as the server knows them. The current player's are
// kept in the device's key-value store (a file only this user can read); other
// players' records never touch the store.

#include <optional>
#include <string>
#include <string_view>

class UserRegisterData {
public:
    static constexpr std::string_view UID_KEY = "uid";
    static constexpr std::string_view AUTH_KEY_KEY = "auth_key";
    static constexpr std::string_view LocaleKey = "locale";
    static constexpr std::string_view GdprKey = "gdpr";

    std::optional<std::string> Uid;
    std::optional<std::string> AuthKey;

    // Reads the current player's stored login (none where absent).
    void InitCurrent();
    // A new login for the current player: kept at once, and the consent is asked
    // again for it.
    void Register(std::string uid, std::string authKey);

    // The player confirmed the data-protection consent.
    static bool IsGDPRConfirmed();
    static void SetIsGDPRConfirmed(bool confirmed);

    static void SaveLocale(std::string_view locale);
    static std::optional<std::string> GetLocale();
};
