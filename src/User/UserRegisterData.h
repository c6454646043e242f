#pragma once
// The player's credentials as the server knows them, and the device's ids that
// the server is told about. The current player's login is kept in the device's
// key-value store (a file only this user can read); other players' records
// never touch the store.

#include "engine/core/Reactive.h"

#include <optional>
#include <string>
#include <string_view>

class UserData;

class UserRegisterData {
public:
    static constexpr std::string_view UID_KEY = "uid";
    static constexpr std::string_view AUTH_KEY_KEY = "auth_key";
    static constexpr std::string_view LocaleKey = "locale";
    static constexpr std::string_view CodeUidKey = "code_uid";
    static constexpr std::string_view CodeAuthKey = "code_auth_key";
    static constexpr std::string_view GdprKey = "gdpr";
    // The social network code of the login by code.
    static constexpr std::string_view MOBILE_CODE_NETWORK = "mscode";

    // Announces each uid as records are built and as the login changes;
    // listeners read the current player's uid themselves.
    static inline engine::ReactiveProperty<std::string> UidReactive;

    // Nothing is read from or written to the store here.
    explicit UserRegisterData(UserData* user = nullptr, std::optional<std::string> uid = std::nullopt);

    std::optional<std::string> Uid;
    std::optional<std::string> AuthKey;
    // The player this record belongs to; null when made without one.
    UserData* User = nullptr;

    // Reads the current player's stored login (none where absent); with the
    // login by code, a complete stored code login takes its place.
    void InitCurrent();
    // A new login for the current player: kept at once, and the consent is asked
    // again for it.
    void Register(std::string uid, std::string authKey);

    // The player confirmed the data-protection consent.
    static bool IsGDPRConfirmed();
    static void SetIsGDPRConfirmed(bool confirmed);

    static void SaveLocale(std::string_view locale);
    static std::optional<std::string> GetLocale();

    // The login of an account linked by code: both keys stored, or both deleted.
    static void SaveCodeUser(std::string_view codeUid, std::string_view codeAuthKey);
    static void RemoveCodeUser();

    // The device's ids. Setting a new value tells the server in the next batch;
    // setting the value already held does nothing.
    const std::string& AppsFlyerId() const { return _appsFlyerId; }
    const std::string& AdvertisingId() const { return _advertisingId; }
    const std::string& FirebaseCloudMessagingToken() const { return _firebaseCloudMessagingToken; }
    const std::string& InstallRef() const { return _installRef; }
    void SetAppsFlyerId(std::string value);
    void SetAdvertisingId(std::string value);
    void SetFirebaseCloudMessagingToken(std::string value);
    void SetInstallRef(std::string value);

private:
    // Writes `value` into `field` and reports whether it changed.
    static bool Change(std::string& field, std::string value);

    std::string _appsFlyerId;
    std::string _advertisingId;
    std::string _firebaseCloudMessagingToken;
    std::string _installRef;
};
