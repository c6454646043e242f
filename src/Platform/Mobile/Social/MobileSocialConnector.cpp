/*
 * Runs a link as one promise chain built in Connect: each step starts when the one before
 * resolves, and a rejection skips the remaining steps and lands in OnConnectFailed. Connect sets
 * _needSn, _oldUid and _isLocal first, and the later steps read them instead of passing them
 * along. Disconnect and ReloadUserInfo run shorter chains of their own. Connect and Disconnect
 * keep the connector alive through shared_from_this, so it must already be owned by a shared_ptr.
 * The helpers at the top turn an absent game service into null or a resolved promise.
 */
#include "Platform/Mobile/Social/MobileSocialConnector.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameReloader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"
#include "Network/Queries/Operations/Api/Session/ChangeUidOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/Analytics/MobileAnalytics.h"
#include "Tutors/TutorController.h"
#include "UI/MapLoaderView.h"
#include "UI/Screens/ChooseFarmWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>
#include <utility>

namespace {

std::shared_ptr<AbstractSocialAdapter> LinkedAdapter()
{
    return Game::Social != nullptr ? Game::Social->Adapter : nullptr;
}

QueryManager* LinkQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

std::exception_ptr LinkFailure(const char* text) { return std::make_exception_ptr(std::runtime_error(text)); }

void UnlockConnectorUpdates()
{
    if (::GameReloader* reloader = Game::GameReloader()) {
        reloader->UpdateUnlockAll(MobileSocialConnector::SOCIAL_CONNECTOR_LOCK);
    }
}

void HideMapLoader()
{
    if (::MapLoaderView* view = Game::MapLoaderView()) {
        // The empty Catch swallows a failed hide, since nothing waits for the view to go.
        view->Hide().Catch([](const std::exception_ptr&) {});
    }
}

engine::Promise<void> ShowMapLoader()
{
    ::MapLoaderView* view = Game::MapLoaderView();
    // Without a view the promise is already resolved, so the chains that begin with it still run.
    return view != nullptr ? view->Show(0) : engine::Promise<void>::Resolved();
}

// The window layer above the map-loading view (true) or back at its place.
void RaiseWindowLayer(bool top)
{
    if (WindowsController* windows = Game::Windows()) {
        windows->RaiseHolder(top);
    }
}

engine::Promise<void> CloseScreens(std::string_view tag, bool force)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->CloseAllScreensPromise(tag, force) : engine::Promise<void>::Resolved();
}

} // namespace

// False before the first link or refresh, and again once the last one has resolved or failed.
bool MobileSocialConnector::IsLoading() { return UserLoadingPromise && UserLoadingPromise->IsPending(); }

void MobileSocialConnector::Connect(std::string needSn)
{
    _needSn = std::move(needSn);
    // Read now, because TakeOver may register another uid before ConnectStep names the old one to
    // the server. Without a user it is empty and matches no account, as CheckSocialUser rejects an
    // empty uid before comparing.
    _oldUid = Game::User != nullptr ? Game::User->Uid() : std::string();
    _isLocal = _needSn == SocialNetwork::ODNOKLASSNIKI || _needSn == SocialNetwork::MOJMIR;
    ServerLogs::SocialConnect(_needSn);
    std::shared_ptr<MobileSocialConnector> self = shared_from_this();
    engine::Promise<void> chain =
        ShowMapLoader()
            .Then([] {
                if (::GameReloader* reloader = Game::GameReloader()) {
                    reloader->OnApplicationFocus(true);
                    reloader->UpdateLockOnce(SOCIAL_CONNECTOR_LOCK);
                }
                std::shared_ptr<AbstractSocialAdapter> adapter = LinkedAdapter();
                return adapter != nullptr ? adapter->Login() : engine::Promise<void>::Rejected(LinkFailure("no adapter"));
            })
            .Then([] {
                // Skipped when the login rejects; OnConnectFailed then releases the lock instead.
                UnlockConnectorUpdates();
                return CloseScreens("MobileSocialConnector.Connect", true);
            })
            .Then([self] { return self->GetUserFromSocialNetwork(); })
            .Then([self](const SNUser& socialUser) { return self->CheckSocialUser(socialUser); })
            .Then([self] { return self->LoadUserInfoFromSocialNetwork(); })
            .Then([](const Profile& profile) { return SaveNameAndAvatarBeforeReload(profile); })
            .Then([self] { return ::GameReloader::Reload(self->_isLocal, false); })
            .Then([self] { self->_isLocal = false; }, [self](const std::exception_ptr&) { self->OnConnectFailed(); });
    // Stored so that IsLoading covers the whole link, failure handling included, and
    // ReloadUserInfo keeps away until it settles.
    UserLoadingPromise = chain;
}

// Can be reached from any step of the chain, so it releases the update lock whether or not the
// step after the login has already done so. Resetting _isLocal keeps a failed code login from
// marking a later Disconnect's reload as local.
void MobileSocialConnector::OnConnectFailed()
{
    HideMapLoader();
    if (std::shared_ptr<AbstractSocialAdapter> adapter = LinkedAdapter()) {
        adapter->Logout();
    }
    UnlockConnectorUpdates();
    _isLocal = false;
}

engine::Promise<MobileSocialConnector::SNUser> MobileSocialConnector::GetUserFromSocialNetwork()
{
    if (_isLocal) {
        // The null user does no harm further on: CheckSocialUser tests _isLocal before it looks at
        // the user.
        return engine::Promise<SNUser>::Resolved(SNUser());
    }
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(SOCIAL_CONNECTOR_LOCK);
    }
    std::shared_ptr<MobileSocialConnector> self = shared_from_this();
    // A failed id request is turned into an empty id ahead of the Then. The lookup goes on without
    // the id, and the input lock taken above is released on both outcomes.
    return MobileAnalytics::GetAdvertisingId()
        .Catch([](const std::exception_ptr&) { return std::optional<std::string>(); })
        .Then([self](const std::optional<std::string>& advertisingId) {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(SOCIAL_CONNECTOR_LOCK);
            }
            std::shared_ptr<AbstractSocialAdapter> adapter = LinkedAdapter();
            QueryManager* queries = LinkQueries();
            if (adapter == nullptr || queries == nullptr) {
                return engine::Promise<SNUser>::Rejected(LinkFailure("no adapter or server to look the account up"));
            }
            auto lookup = std::make_shared<GetSNUserInfoOperation>(
                adapter->AccessToken().value_or(""), self->_needSn, advertisingId);
            return queries->RequestPromise(lookup, true);
        });
}

// Decides which farm the link goes on with. Take _oldUid "55": an account with uid "55" is linked
// at once, while uid "77" is taken over without asking during the main tutorial and is otherwise
// put to the player. A missing user or empty uid rejects, which ends the link in OnConnectFailed.
engine::Promise<void> MobileSocialConnector::CheckSocialUser(const SNUser& socialUser)
{
    if (_isLocal) {
        return engine::Promise<void>::Resolved();
    }
    if (socialUser == nullptr || socialUser->uid.empty()) {
        return engine::Promise<void>::Rejected();
    }
    if (socialUser->uid == _oldUid) {
        return ConnectStep();
    }
    TutorController* tutor = Game::Tutor();
    if (tutor != nullptr && tutor->IsMainTutor()) {
        return TakeOver(*socialUser);
    }
    RaiseWindowLayer(true);
    // The handlers below hold copies of this promise, and Connect's chain stands still until one
    // of them settles it. The last two reject it without an error, which signs the account out
    // again through OnConnectFailed.
    engine::Promise<void> choice;
    std::shared_ptr<MobileSocialConnector> self = shared_from_this();
    ChooseFarmWindow::Of(
        *socialUser,
        [self, choice, socialUser]() mutable {
            self->TakeOver(*socialUser).Done([choice]() mutable { Utils::ResolveOnce(choice); },
                [choice](const std::exception_ptr& error) mutable { Utils::RejectOnce(choice, error); });
        },
        [choice]() mutable {
            RaiseWindowLayer(false);
            Utils::RejectOnce(choice);
        },
        [choice]() mutable { Utils::RejectOnce(choice); });
    return choice;
}

engine::Promise<void> MobileSocialConnector::TakeOver(const GetSNUserInfoResponse& socialUser)
{
    // The queue is forced out before Register puts the account's uid and akey in place, so
    // requests gathered for the old farm go ahead of the switch.
    if (QueryManager* queries = LinkQueries()) {
        queries->ForceSendMultiRequest();
    }
    RaiseWindowLayer(false);
    if (Game::User != nullptr && Game::User->RegisterData != nullptr) {
        Game::User->RegisterData->Register(socialUser.uid, socialUser.akey);
    }
    return ConnectStep();
}

engine::Promise<void> MobileSocialConnector::ConnectStep()
{
    Game::SessionKey.reset();
    QueryManager* queries = LinkQueries();
    if (queries == nullptr) {
        return engine::Promise<void>::Rejected(LinkFailure("no server to link the account with"));
    }
    // The response's content is dropped because the chain needs only its arrival; a rejected
    // request still travels on to OnConnectFailed.
    return queries->RequestPromise(std::make_shared<ChangeUidOperation>(_oldUid, _needSn), true).Then([](const auto&) {});
}

engine::Promise<MobileSocialConnector::Profile> MobileSocialConnector::LoadUserInfoFromSocialNetwork()
{
    std::shared_ptr<AbstractSocialAdapter> adapter = LinkedAdapter();
    // An empty profile is not a failure: the save steps see it and resolve without sending
    // anything, so a code login goes on to the reload.
    if (_isLocal || adapter == nullptr) {
        return engine::Promise<Profile>::Resolved(Profile());
    }
    return adapter->GetProfile().Then([](const SocialProfile& profile) { return Profile(profile); });
}

engine::Promise<void> MobileSocialConnector::SaveNameAndAvatarBeforeReload(const Profile& profile)
{
    if (!profile || Game::User == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    UserData& user = *Game::User;
    // The account's name replaces only a default one, sent together with the avatar. A player who
    // already has a name of their own keeps it and gets just the avatar.
    if (user.IsDefaultName()) {
        user.SetFirstName(profile->FirstName);
        user.LastName = profile->LastName;
        user.AvatarURL = profile->Avatar;
        return user.SaveUserNameAndAvatarRequest(false);
    }
    user.AvatarURL = profile->Avatar;
    return user.SaveUserAvatarRequest();
}

engine::Promise<void> MobileSocialConnector::SaveAvatar(const Profile& profile)
{
    // Apple and code logins have no picture: saving "" would wipe the stored one.
    if (!profile || profile->Avatar.empty() || Game::User == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    Game::User->AvatarURL = profile->Avatar;
    return Game::User->SaveUserAvatarRequest();
}

void MobileSocialConnector::Disconnect()
{
    std::shared_ptr<AbstractSocialAdapter> adapter = LinkedAdapter();
    if (adapter != nullptr && adapter->SN() == SocialNetwork::OKMM) {
        UserRegisterData::RemoveCodeUser();
    }
    std::shared_ptr<MobileSocialConnector> self = shared_from_this();
    ShowMapLoader()
        .Then([] {
            if (::GameReloader* reloader = Game::GameReloader()) {
                reloader->OnApplicationFocus(true);
                reloader->UpdateLockOnce(SOCIAL_CONNECTOR_LOCK);
            }
            if (std::shared_ptr<AbstractSocialAdapter> current = LinkedAdapter()) {
                current->Logout();
            }
            UnlockConnectorUpdates();
            return CloseScreens("MobileSocialConnector.Disconnect", false);
        })
        .Then([self] { return ::GameReloader::Reload(self->_isLocal, false); })
        .Done([self] { self->_isLocal = false; },
            [self](const std::exception_ptr&) {
                // The failure may come before or after the first step's own unlock, so the lock is
                // released here as well; a sign-out already made is not undone.
                HideMapLoader();
                UnlockConnectorUpdates();
                self->_isLocal = false;
            });
}

void MobileSocialConnector::ReloadUserInfo()
{
    std::shared_ptr<AbstractSocialAdapter> adapter = LinkedAdapter();
    if (adapter == nullptr || !adapter->IsLoggedIn().Value() || IsLoading()) {
        return;
    }
    // A fresh connector has _isLocal false, so the profile really is asked for even while another
    // connector handles a code login. It need not outlive this call: the load reads its members
    // before returning, and the continuations capture nothing of it.
    auto connector = std::make_shared<MobileSocialConnector>();
    // The wait belongs to the stored promise: if the save ends at second 2, calls are turned away
    // until second 12. A failed load or save skips the wait, so the next call may try again at
    // once.
    UserLoadingPromise = connector->LoadUserInfoFromSocialNetwork()
                             .Then([](const Profile& profile) { return SaveAvatar(profile); })
                             .Then([] { return Utils::Wait(UserReloadDelaySeconds); });
}
