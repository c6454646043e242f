#pragma once
// The phone's VK login: signs in through the VK service and reads the
// player's profile and friends with VK method calls.

#include "Platform/Adapter/Implements/MobileChildAdapter.h"

#include "engine/scene/Handle.h"

#include <string_view>

namespace engine {
class GameObject;
}

class VKMobileAdapter : public MobileChildAdapter {
public:
    // The user fields asked for in every VK request.
    static constexpr std::string_view _fields = "first_name,last_name,sex,photo_medium_rec,photo_rec,photo_big,bdate";
    static constexpr std::int32_t FRIENDS_PAGE_SIZE = 500;
    // The name the VK service looks its host object up by.
    static constexpr std::string_view VK_HOST_NAME = "VKSdk";

    VKMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter);

    std::string TAG() const override { return "[VKMobileAdapter] "; }
    // Only while the service reports a signed-in user.
    std::optional<std::string> AccessToken() const override;
    std::int32_t MaxCountFriendsFromNetwork() const override { return FRIENDS_PAGE_SIZE; }
    engine::Promise<void> Login() override;
    void Logout() override;
    // `curPage` counts from 0, as the base's paging does.
    engine::Promise<Profiles> GetFriends(std::int32_t curPage) override;
    engine::Promise<Profiles> GetAppFriends() override;
    engine::Promise<SocialProfile> GetProfile() override;

    // The VK service's host object, made once per process.
    static engine::GameObject* Host();
    // A VK user record as a profile; none for a record that is no object.
    std::optional<SocialProfile> CreateProfile(const Value& user) const;

protected:
    engine::Promise<void> Init() override;

private:
    // The profiles of a method's answer; rejected when the call failed.
    engine::Promise<Profiles> CallForUsers(const std::string& method, const std::string& logHead);
    void OnSignedIn(engine::Promise<void> login);

    static engine::Handle<engine::GameObject>& HostHandle();
};
