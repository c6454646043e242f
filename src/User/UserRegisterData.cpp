#include "User/UserRegisterData.h"

#include "engine/io/Settings.h"

namespace {

std::optional<std::string> Stored(std::string_view key)
{
    const auto& store = engine::Settings::Instance();
    return store.HasKey(key) ? std::optional(store.GetString(key)) : std::nullopt;
}

} // namespace

void UserRegisterData::InitCurrent()
{
    Uid = Stored(UID_KEY);
    AuthKey = Stored(AUTH_KEY_KEY);
}

void UserRegisterData::Register(std::string uid, std::string authKey)
{
    Uid = std::move(uid);
    AuthKey = std::move(authKey);
    SetIsGDPRConfirmed(false);
    auto& store = engine::Settings::Instance();
    store.SetString(UID_KEY, *Uid);
    store.SetString(AUTH_KEY_KEY, *AuthKey);
    // Written now: a login lost to a crash would register a second guest on the next start.
    store.Save();
}

bool UserRegisterData::IsGDPRConfirmed() { return engine::Settings::Instance().GetInt(GdprKey) > 0; }

void UserRegisterData::SetIsGDPRConfirmed(bool confirmed) { engine::Settings::Instance().SetInt(GdprKey, confirmed ? 1 : 0); }

void UserRegisterData::SaveLocale(std::string_view locale) { engine::Settings::Instance().SetString(LocaleKey, locale); }

std::optional<std::string> UserRegisterData::GetLocale() { return Stored(LocaleKey); }
