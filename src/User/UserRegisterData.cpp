/*
 * Loads, replaces and saves the current player's login in the device's key-value store, and
 * reports changed device ids to the server. A login reaches memory through InitCurrent or
 * Register, and both set Uid and AuthKey before announcing the uid on the shared UidReactive. The
 * id setters go through Change, which lets only a different value on to Queue and the next batch.
 * The code login functions touch the store alone, so a record takes up a saved code login only
 * when InitCurrent runs.
 */
#include "User/UserRegisterData.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Session/LogOperation.h"
#include "Network/Queries/Operations/Api/Session/UserNameOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"

#include "engine/io/Settings.h"

#include <memory>

namespace {

// An absent key gives nullopt, which stays distinct from a key stored with an empty string.
std::optional<std::string> Stored(std::string_view key)
{
    const auto& store = engine::Settings::Instance();
    return store.HasKey(key) ? std::optional(store.GetString(key)) : std::nullopt;
}

// The login kind, not the holder's store network: on the phone the network
// stays the store's while the code kind signs in.
bool IsCodeLogin()
{
    return Game::Social != nullptr && Game::Social->Adapter != nullptr
        && Game::Social->Adapter->SN() == UserRegisterData::MOBILE_CODE_NETWORK;
}

// Queued in the next batch; nothing is sent without a request manager.
void Queue(std::shared_ptr<IOperation> operation)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // A reset of the request manager drops the report with its batch; the next change sends it again.
    Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
}

// "uname" with one device id set, the language and the time zone.
void QueueUserName(std::optional<std::string> UserNameRequest::*member, const std::string& value)
{
    // The member pointer picks which id goes out, so one function serves the advertising id, the
    // messaging token and the install reference.
    UserNameRequest request;
    request.*member = value;
    request.lang = GameLocalization::Locale;
    request.tz = UserNameOperation::LocalTimeZone();
    Queue(std::make_shared<UserNameOperation>(request));
}

} // namespace

UserRegisterData::UserRegisterData(UserData* user, std::optional<std::string> uid) : Uid(std::move(uid)), User(user)
{
    // Reads the member, since the parameter has been moved from; a record without a uid announces
    // an empty string.
    UidReactive.SetValue(Uid.value_or(""));
}

void UserRegisterData::InitCurrent()
{
    Uid = Stored(UID_KEY);
    AuthKey = Stored(AUTH_KEY_KEY);
    if (IsCodeLogin()) {
        std::optional<std::string> codeUid = Stored(CodeUidKey);
        std::optional<std::string> codeAuthKey = Stored(CodeAuthKey);
        // Both halves must be present: with code_uid stored but code_auth_key absent, the pair
        // read above stays, so one login's uid is not mixed with the other's key.
        if (codeUid && codeAuthKey) {
            Uid = std::move(codeUid);
            AuthKey = std::move(codeAuthKey);
        }
    }
    UidReactive.SetValue(Uid.value_or(""));
}

void UserRegisterData::Register(std::string uid, std::string authKey)
{
    Uid = std::move(uid);
    AuthKey = std::move(authKey);
    // Comes before the Save below so that the cleared consent is written along with the new login.
    SetIsGDPRConfirmed(false);
    auto& store = engine::Settings::Instance();
    store.SetString(UID_KEY, *Uid);
    store.SetString(AUTH_KEY_KEY, *AuthKey);
    // Written now: a login lost to a crash would register a second guest on the next start.
    store.Save();
    // Last, so listeners that read the record find the new uid and key already in place.
    UidReactive.SetValue(*Uid);
}

bool UserRegisterData::IsGDPRConfirmed() { return engine::Settings::Instance().GetInt(GdprKey) > 0; }

void UserRegisterData::SetIsGDPRConfirmed(bool confirmed) { engine::Settings::Instance().SetInt(GdprKey, confirmed ? 1 : 0); }

void UserRegisterData::SaveLocale(std::string_view locale) { engine::Settings::Instance().SetString(LocaleKey, locale); }

std::optional<std::string> UserRegisterData::GetLocale() { return Stored(LocaleKey); }

void UserRegisterData::SaveCodeUser(std::string_view codeUid, std::string_view codeAuthKey)
{
    auto& store = engine::Settings::Instance();
    store.SetString(CodeUidKey, codeUid);
    store.SetString(CodeAuthKey, codeAuthKey);
}

void UserRegisterData::RemoveCodeUser()
{
    auto& store = engine::Settings::Instance();
    store.DeleteKey(CodeUidKey);
    store.DeleteKey(CodeAuthKey);
}

void UserRegisterData::SetAppsFlyerId(std::string value)
{
    // Change has moved the argument away, so the report reads the field.
    if (Change(_appsFlyerId, std::move(value))) {
        Queue(std::make_shared<LogOperation>("af", LogRequest::DataMap{{"uid", engine::json::Value(_appsFlyerId)}}));
    }
}

void UserRegisterData::SetAdvertisingId(std::string value)
{
    if (Change(_advertisingId, std::move(value))) {
        QueueUserName(&UserNameRequest::advert_id, _advertisingId);
    }
}

void UserRegisterData::SetFirebaseCloudMessagingToken(std::string value)
{
    if (Change(_firebaseCloudMessagingToken, std::move(value))) {
        QueueUserName(&UserNameRequest::fcm_token, _firebaseCloudMessagingToken);
    }
}

void UserRegisterData::SetInstallRef(std::string value)
{
    if (Change(_installRef, std::move(value))) {
        QueueUserName(&UserNameRequest::ref, _installRef);
    }
}

// The fields start empty, so setting an empty value first reports nothing. Setting "a", "a", "b"
// returns true, false, true, which makes two reports.
bool UserRegisterData::Change(std::string& field, std::string value)
{
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}
