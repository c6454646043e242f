/*
 * Runs the start-up and sign-in that phone login kinds have in common. Make constructs a child and
 * starts its Init, whose success leads to the ready report. Sign-ins pass through SignInThrough,
 * which keeps the account, sets the own flag and tells the owner before it settles the login
 * promise. Once Free has cleared the owner pointer, the flag still changes but the reports stop.
 */
#include "Platform/Adapter/Implements/MobileChildAdapter.h"

#include <exception>

MobileChildAdapter::MobileChildAdapter(
    std::string sn, std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter)
    : AbstractSocialAdapter(std::move(sn), std::move(params)), _multiAdapter(multiAdapter)
{
}

// Cannot move into the constructor: weak_from_this needs a shared owner, and the virtual Init
// needs the finished kind.
void MobileChildAdapter::StartInit()
{
    Log("Create");
    std::weak_ptr<AbstractSocialAdapter> weak = weak_from_this();
    Init().Done(
        [weak] {
            if (std::shared_ptr<AbstractSocialAdapter> self = weak.lock()) {
                self->AfterInit();
            }
        },
        [](const std::exception_ptr&) {});
}

void MobileChildAdapter::ForceConnect() { SetLoggedIn(true); }

void MobileChildAdapter::SignedIn(const std::string& userId)
{
    Log("UserId: " + userId);
    SetLoggedIn(true);
}

void MobileChildAdapter::SetLoggedIn(bool loggedIn)
{
    // The own flag changes before the report, so the owner's handler already sees the new state.
    _isLoggedIn.SetValue(loggedIn);
    if (loggedIn) {
        ReportLogin();
    } else {
        ReportLogout();
    }
}

void MobileChildAdapter::ReportLogin()
{
    if (_multiAdapter != nullptr) {
        _multiAdapter->OnLogin(*this);
    }
}

void MobileChildAdapter::ReportLogout()
{
    if (_multiAdapter != nullptr) {
        _multiAdapter->OnLogout(*this);
    }
}

engine::Promise<void> MobileChildAdapter::SignInThrough(
    MobileSignInService& service, std::function<bool(const SignInResult&)> isSuccess, bool clearOnFailure)
{
    engine::Promise<void> login;
    std::weak_ptr<MobileChildAdapter> weak = WeakSelf<MobileChildAdapter>();
    service.SignIn([weak, login, isSuccess = std::move(isSuccess), clearOnFailure](const SignInResult& result) mutable {
        std::shared_ptr<MobileChildAdapter> self = weak.lock();
        // The check of the promise comes first among the effects: a second answer touches neither
        // the account nor the flag.
        if (!login.IsPending() || self == nullptr) {
            return;
        }
        if (!isSuccess(result)) {
            if (clearOnFailure) {
                // Sets the flag directly instead of through SetLoggedIn, so the owner gets no
                // logout and keeps its stored kind.
                self->_isLoggedIn.SetValue(false);
            }
            login.Reject();
            return;
        }
        // Account, then flag and report, then Resolve: whoever waits on the login can read a
        // filled AccountProfile at once.
        self->_account = result.User;
        self->SignedIn(result.User.Id);
        login.Resolve();
    });
    return login;
}

engine::Promise<void> MobileChildAdapter::ShareNotOffered()
{
    Log("Start share");
    return engine::Promise<void>::Rejected(Failure("Share is not offered on " + SN()));
}

SocialProfile MobileChildAdapter::AccountProfile() const
{
    SocialProfile profile;
    if (_account) {
        profile.Uid = _account->Id;
        profile.FirstName = _account->FirstName;
        profile.Avatar = _account->Avatar;
        profile.Email = _account->Email;
    }
    return profile;
}
