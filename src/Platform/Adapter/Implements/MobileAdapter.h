#pragma once
// The adapter of the phone builds' store networks. It owns one login kind (VK,
// Apple, code, Google Play Games, Google Sign-In or Huawei), forwards the
// adapter's operations to it, and remembers the kind that signed in last in
// the stored setting "adapter", from which the next start chooses its child.

#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/Implements/IMultiAdapter.h"

#include <string_view>

class MobileAdapter : public AbstractSocialAdapter, public IMultiAdapter {
public:
    // The stored network key of the kind that reported the last login.
    static constexpr std::string_view ADAPTER_KEY = "adapter";

    // Chooses the child from the stored kind; VK without one or for one it does not know.
    explicit MobileAdapter(std::shared_ptr<SocialAdapterParams> params);
    ~MobileAdapter() override;

    // Shared by the whole process, so it survives a change of child and a reload.
    static engine::ReactiveProperty<bool>& LoggedIn();

    std::string TAG() const override { return "[MobileAdapter] "; }
    std::optional<std::string> AccessToken() const override { return _childAdapter->AccessToken(); }
    std::string SN() const override { return _childAdapter->SN(); }
    engine::ReactiveProperty<bool>& IsLoggedIn() override { return LoggedIn(); }
    engine::Promise<void> Login() override { return _childAdapter->Login(); }
    void Logout() override { _childAdapter->Logout(); }
    engine::Promise<Profiles> GetFriends(std::int32_t curPage) override { return _childAdapter->GetFriends(curPage); }
    engine::Promise<Profiles> GetAppFriends() override { return _childAdapter->GetAppFriends(); }
    engine::Promise<SocialProfile> GetProfile() override { return _childAdapter->GetProfile(); }
    // Resolved with the child serving `sn`: at once when the child already is
    // of that kind (or `sn` names no kind), else with a new child once it is
    // ready. "ok" and "mm" both ask for the code kind.
    engine::Promise<std::shared_ptr<AbstractSocialAdapter>> ChangeAdapter(std::string_view sn) override;
    engine::Promise<void> Share(const std::string& link) override { return _childAdapter->Share(link); }
    void Free() override;

    void OnLogin(AbstractSocialAdapter& adapter) override;
    void OnLogout(AbstractSocialAdapter& adapter) override;

    // Never null.
    const std::shared_ptr<AbstractSocialAdapter>& ChildAdapter() const { return _childAdapter; }

protected:
    // The child reports ready, with itself.
    bool ReportsOwnReady() const override { return false; }

private:
    void FreeChild();

    std::shared_ptr<AbstractSocialAdapter> _childAdapter;
};
