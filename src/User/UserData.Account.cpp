// The commands a player sends about itself: name and avatar, deleting the
// account, and another player's market stall.

#include "User/UserData.h"

#include "Game.h"
#include "GameReloader.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Account/DeleteProfileOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketGetInfoOperation.h"
#include "Network/Queries/Operations/Api/Session/UserNameOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Static/Settings.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserChannels.h"
#include "User/Sockets/UserSockets.h"
#include "User/Market/UserMarket.h"
#include "User/UserRegisterData.h"
#include "Utils/Utf8.h"

#include "engine/io/Settings.h"

#include <cstddef>
#include <locale>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

QueryManager* Manager() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

// For the commands whose caller waits for the answer: without a request manager the call is wrong.
QueryManager& RequireManager()
{
    if (QueryManager* manager = Manager()) {
        return *manager;
    }
    throw std::logic_error("[UserData] There is no request manager to send the command");
}

void ApplyAnswer(const std::shared_ptr<BaseApiResponse>& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

UserNameRequest NameAndAvatar(const UserData& user)
{
    UserNameRequest request;
    request.fn = user.FirstName();
    request.ln = user.LastName;
    request.avatar = user.AvatarURL;
    request.lang = GameLocalization::Locale;
    request.tz = UserNameOperation::LocalTimeZone();
    return request;
}

engine::Promise<void> SendUserNameAlone(const UserNameRequest& request, bool applyAnswer)
{
    return RequireManager()
        .RequestPromise(std::make_shared<UserNameOperation>(request), true)
        .Then([applyAnswer](const std::shared_ptr<BaseApiResponse>& answer) {
            if (applyAnswer) {
                ApplyAnswer(answer);
            }
        });
}

// --- Letter case of UTF-8 text, in every script (the confirmation word may be Cyrillic)

struct CodePoint {
    char32_t Value = 0;
    // 0 where the bytes are not UTF-8.
    std::size_t Length = 0;
};

CodePoint DecodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6               ? 2
        : (lead >> 4) == 0xE               ? 3
        : (lead >> 3) == 0x1E              ? 4
                                           : 0;
    if (length == 0 || length > text.size()) {
        return {};
    }
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        value = (value << 6) | (next & 0x3F);
    }
    return {value, length};
}

// The C library's Unicode tables; a system without them lowers Latin letters only.
std::locale UnicodeLocale()
{
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

// Bytes that are not UTF-8 are kept as they are.
std::string ToLower(std::string_view text)
{
    static const std::locale unicode = UnicodeLocale();
    const auto& letterCase = std::use_facet<std::ctype<wchar_t>>(unicode);
    std::string lowered;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint point = DecodeUtf8(text.substr(at));
        if (point.Length == 0) {
            lowered += text[at++];
            continue;
        }
        Utf8::Append(lowered, static_cast<char32_t>(letterCase.tolower(static_cast<wchar_t>(point.Value))));
        at += point.Length;
    }
    return lowered;
}

// --- Deleting the account

std::optional<std::string> AdvertisingIdOf(const UserData& user)
{
    if (user.RegisterData == nullptr || user.RegisterData->AdvertisingId().empty()) {
        return std::nullopt;
    }
    return user.RegisterData->AdvertisingId();
}

// Looked up again: the request manager may be gone by the time the answer comes.
// The commands held meanwhile leave now rather than with the next one.
void ReopenRequestsQueue()
{
    if (QueryManager* manager = Manager()) {
        manager->UnlockNewRequestsQueue();
        manager->CheckMultiQuery();
    }
}

// The code login goes with the ordinary one: left behind, it would sign back
// into the deleted account at the next start.
void ForgetAccount()
{
    engine::Settings& store = engine::Settings::Instance();
    store.DeleteKey(UserRegisterData::UID_KEY);
    store.DeleteKey(UserRegisterData::AUTH_KEY_KEY);
    UserRegisterData::RemoveCodeUser();
    store.Save();
    // A social network still signed in would offer the deleted account again.
    if (Game::Social != nullptr && Game::Social->Adapter != nullptr) {
        Game::Social->Adapter->Logout();
    }
    GameReloader::Reload(true, true).Done();
}

// --- Market channels

UserSockets* AccountSockets() { return Game::User != nullptr ? Game::User->Sockets.get() : nullptr; }

const ServerChannel* MarketChannelOf(const UserData& user)
{
    return user.Channels != nullptr ? user.Channels->MarketChannel() : nullptr;
}

} // namespace

void UserData::SaveUserNameAndAvatar()
{
    if (QueryManager* manager = Manager()) {
        // A reset of the request manager drops it with its batch, as any command of that batch.
        manager->MultiRequest(std::make_shared<UserNameOperation>(NameAndAvatar(*this)))
            .Catch([](const std::exception_ptr&) {});
    }
}

engine::Promise<void> UserData::SaveUserAvatarRequest()
{
    UserNameRequest request;
    request.avatar = AvatarURL;
    return SendUserNameAlone(request, true);
}

engine::Promise<void> UserData::SaveUserNameAndAvatarRequest(bool needUpdateFromResponse)
{
    return SendUserNameAlone(NameAndAvatar(*this), needUpdateFromResponse);
}

bool UserData::ValidateConfirmString(const std::string& text)
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr && text == ToLower(settings->GetDeleteConfirmStringForLang(GameLocalization::Locale));
}

void UserData::RemoveProfile(const std::string& confirmString)
{
    QueryManager* manager = Manager();
    if (!ValidateConfirmString(confirmString) || manager == nullptr) {
        return;
    }
    auto operation
        = std::make_shared<DeleteProfileOperation>(confirmString, GameLocalization::Locale, AdvertisingIdOf(*this));
    auto answer = manager->RequestPromise(operation, true);
    if (answer.IsRejected()) {
        // The queue was already closed (a reload): nothing went out, and it stays closed.
        return;
    }
    // No other command may go out for an account that is being deleted.
    manager->LockNewRequestsQueue();
    answer.Done(
        [](const std::shared_ptr<DeleteProfileResponse>& response) {
            if (response != nullptr && response->success) {
                ForgetAccount();
            } else {
                ReopenRequestsQueue();
            }
        },
        // Dropped before its answer: the account is still there, so the other commands may go again.
        [](const std::exception_ptr&) { ReopenRequestsQueue(); });
}

engine::Promise<void> UserData::LoadMarket()
{
    if (IsCurrent()) {
        return engine::Promise<void>::Resolved();
    }
    std::weak_ptr<UserData> owner = weak_from_this();
    return RequireManager()
        .RequestPromise(std::make_shared<MarketGetInfoOperation>(Uid()), true)
        .Then([owner](const std::shared_ptr<BaseApiResponse>& answer) {
            ApplyAnswer(answer);
            const std::shared_ptr<UserData> user = owner.lock();
            UserSockets* sockets = AccountSockets();
            const ServerChannel* channel = user != nullptr ? MarketChannelOf(*user) : nullptr;
            if (sockets != nullptr && channel != nullptr) {
                sockets->Subscribe(*channel);
            }
        });
}

void UserData::UnloadMarket()
{
    UserSockets* sockets = AccountSockets();
    const ServerChannel* channel = MarketChannelOf(*this);
    if (IsCurrent()) {
        return;
    }
    if (sockets != nullptr && channel != nullptr) {
        sockets->Unsubscribe(*channel);
    }
    // The next visit asks for the stall again and rebuilds it.
    Market.reset();
}
