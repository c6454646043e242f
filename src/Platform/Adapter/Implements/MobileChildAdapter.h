#pragma once
// The shape every phone login kind shares: it reports its sign-in state to the
// mobile adapter that owns it, runs its own start-up step before the base's
// ready report, and can be restored as signed in without asking its service.

#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/Implements/IMultiAdapter.h"
#include "Platform/Mobile/Social/MobileSignInService.h"

#include <functional>
#include <optional>

#include <memory>
#include <string>
#include <utility>

class MobileChildAdapter : public AbstractSocialAdapter {
public:
    MobileChildAdapter(std::string sn, std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter);

    // Constructs the kind and runs its Init; once that resolves, the base's
    // ready report follows a frame later.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter, Args&&... args)
    {
        auto child = std::make_shared<T>(std::move(params), multiAdapter, std::forward<Args>(args)...);
        static_cast<MobileChildAdapter&>(*child).StartInit();
        return child;
    }
    // Constructed and marked signed in from the stored login kind.
    template <class T>
    static std::shared_ptr<T> OfSaved(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter)
    {
        auto child = Make<T>(std::move(params), multiAdapter);
        child->ForceConnect();
        return child;
    }

    // Signed in without asking the service.
    void ForceConnect();
    // The owner is going: nothing is reported to it any more.
    void Free() override { _multiAdapter = nullptr; }

protected:
    using SignInResult = MobileSignInService::Result;

    virtual engine::Promise<void> Init() { return engine::Promise<void>::Resolved(); }
    // The sign-in's success: logs the service's user id, then as SetLoggedIn(true).
    void SignedIn(const std::string& userId);
    // Sets the own flag and reports a login (true) or a logout (false) to the owner.
    void SetLoggedIn(bool loggedIn);
    void ReportLogin();
    void ReportLogout();
    // Signs in through `service`: `isSuccess` logs the answer and judges it. A
    // success keeps the account and reports the login; a failure rejects
    // without an error object, clearing the own flag when `clearOnFailure`.
    // Answers after the login has settled are ignored.
    engine::Promise<void> SignInThrough(
        MobileSignInService& service, std::function<bool(const SignInResult&)> isSuccess, bool clearOnFailure);

    // Sharing the kind does not offer: logged "Start share", then rejected as the base rejects.
    engine::Promise<void> ShareNotOffered();
    // A profile of the kept account (uid, first name, avatar, e-mail); empty fields without one.
    SocialProfile AccountProfile() const;

    // The account of the last sign-in in this process; none after a restore.
    std::optional<MobileSignInService::Account> _account;

private:
    void StartInit();

    IMultiAdapter* _multiAdapter;
};
