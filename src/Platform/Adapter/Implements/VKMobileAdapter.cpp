#include "Platform/Adapter/Implements/VKMobileAdapter.h"

#include "Game.h"
#include "GameLogger.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/Social/MobileSignInService.h"

#include "engine/json/Parser.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace {

MobileSignInService& VkService() { return MobileSignInService::Of(SocialNetwork::VKONTAKTE); }

// The "response" list of a VK answer; none, with the reason logged, otherwise.
std::optional<engine::json::Value> VkResponseList(
    const AbstractSocialAdapter& adapter, const std::string& text, const char* noResponse, const char* noUsers)
{
    std::optional<engine::json::Value> answer = engine::json::Parse(text);
    const engine::json::Value* response =
        answer && answer->is_object() ? PageValue::Find(*answer, "response") : nullptr;
    if (response == nullptr) {
        adapter.Log(noResponse);
        return std::nullopt;
    }
    if (!response->is_array()) {
        adapter.Log(noUsers);
        return std::nullopt;
    }
    return *response;
}

} // namespace

VKMobileAdapter::VKMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter)
    : MobileChildAdapter(std::string(SocialNetwork::VKONTAKTE), std::move(params), multiAdapter)
{
}

engine::Handle<engine::GameObject>& VKMobileAdapter::HostHandle()
{
    static engine::Handle<engine::GameObject> host;
    return host;
}

engine::GameObject* VKMobileAdapter::Host() { return HostHandle().Get(); }

engine::Promise<void> VKMobileAdapter::Init()
{
    SocialNetwork* holder = _params->SocialNetwork;
    if (!HostHandle() && holder != nullptr && holder->VkApiObjectTemplate) {
        Game* game = Game::Instance();
        engine::GameObject& host = holder->VkApiObjectTemplate->Instantiate(game != nullptr ? &game->GetGameObject() : nullptr);
        host.SetName(std::string(VK_HOST_NAME));
        HostHandle() = &host;
    }
    _isLoggedIn.SetValue(VkService().SignedIn);
    if (_isLoggedIn.Value()) {
        ReportLogin();
    }
    return engine::Promise<void>::Resolved();
}

std::optional<std::string> VKMobileAdapter::AccessToken() const
{
    std::optional<MobileSignInService::Account> account = VkService().Current();
    return account ? std::optional(account->Token) : std::nullopt;
}

engine::Promise<void> VKMobileAdapter::Login()
{
    engine::Promise<void> login;
    if (VkService().SignedIn) {
        OnSignedIn(login);
        return login;
    }
    std::weak_ptr<VKMobileAdapter> weak = WeakSelf<VKMobileAdapter>();
    VkService().SignIn([weak, login](const MobileSignInService::Result& result) mutable {
        std::shared_ptr<VKMobileAdapter> self = weak.lock();
        if (!login.IsPending()) {
            return;
        }
        if (self == nullptr || result.Status != MobileSignInService::Outcome::Success) {
            login.Reject();
            return;
        }
        self->OnSignedIn(login);
    });
    return login;
}

void VKMobileAdapter::OnSignedIn(engine::Promise<void> login)
{
    MobileSignInService& service = VkService();
    Log("UserId: " + service.TestAccount.Id);
    _isLoggedIn.SetValue(service.SignedIn);
    if (service.SignedIn) {
        ReportLogin();
    }
    login.Resolve();
}

void VKMobileAdapter::Logout()
{
    MobileSignInService& service = VkService();
    if (service.SignedIn) {
        service.SignOut();
    }
    _isLoggedIn.SetValue(service.SignedIn);
    ReportLogout();
}

std::optional<SocialProfile> VKMobileAdapter::CreateProfile(const Value& user) const
{
    if (!user.is_object()) {
        return std::nullopt;
    }
    SocialProfile profile;
    if (const Value* id = PageValue::Find(user, "id")) {
        profile.Uid = PageValue::ToText(*id);
    }
    const std::pair<const char*, std::string SocialProfile::*> texts[] = {
        {"first_name", &SocialProfile::FirstName}, {"last_name", &SocialProfile::LastName}, {"photo_100", &SocialProfile::Avatar}};
    for (const auto& [key, member] : texts) {
        if (const Value* text = PageValue::Find(user, key)) {
            profile.*member = PageValue::ToText(*text);
        }
    }
    return profile;
}

engine::Promise<AbstractSocialAdapter::Profiles> VKMobileAdapter::CallForUsers(
    const std::string& method, const std::string& logHead)
{
    MobileSignInService::CallResult answer = VkService().CallMethod(method);
    if (!answer.Ok) {
        GameLogger::error(TAG() + answer.Text);
        return engine::Promise<Profiles>::Rejected(Failure(answer.Text));
    }
    Log(logHead + answer.Text);
    std::optional<Value> users = VkResponseList(*this, answer.Text, "OnGetUserInfo() no response", "OnGetUserInfo() no users");
    if (!users) {
        return engine::Promise<Profiles>::Resolved(Profiles{});
    }
    return ProfilesFrom(WeakSelf<VKMobileAdapter>(), *users, "OnGetUserInfo() no users");
}

engine::Promise<AbstractSocialAdapter::Profiles> VKMobileAdapter::GetFriends(std::int32_t curPage)
{
    const std::int32_t offset = FRIENDS_PAGE_SIZE * std::max(curPage, 0);
    return CallForUsers("apps.getFriendsList?extended=1&count=" + std::to_string(FRIENDS_PAGE_SIZE) + "&offset="
            + std::to_string(offset) + "&type=invite&fields=" + std::string(_fields),
        "OnGetFriendsInfo => ");
}

engine::Promise<AbstractSocialAdapter::Profiles> VKMobileAdapter::GetAppFriends()
{
    const std::string method = "friends.getAppUsers?";
    Log("GetAppFriends + " + method);
    MobileSignInService::CallResult answer = VkService().CallMethod(method);
    if (!answer.Ok) {
        GameLogger::error(TAG() + answer.Text);
        return engine::Promise<Profiles>::Rejected(Failure(answer.Text));
    }
    std::optional<Value> uids = VkResponseList(*this, answer.Text, "afterGetUids() no response", "afterGetUids() no users");
    if (!uids) {
        return engine::Promise<Profiles>::Rejected(Failure("no app friends"));
    }
    // Asked for no ids, VK answers with the signed-in player, who is no friend of his own.
    if (uids->empty()) {
        return engine::Promise<Profiles>::Resolved(Profiles{});
    }
    std::string joined;
    for (const Value& uid : *uids) {
        joined += (joined.empty() ? "" : ",") + PageValue::ToText(uid);
    }
    return CallForUsers("users.get?user_ids=" + joined + "&fields=" + std::string(_fields), "OnGetAppFriendsInfo => ");
}

engine::Promise<SocialProfile> VKMobileAdapter::GetProfile()
{
    std::optional<MobileSignInService::Account> account = VkService().Current();
    const std::string userId = account ? account->Id : std::string();
    return CallForUsers("users.get?user_ids=" + userId + "&fields=" + std::string(_fields), "GetProfile => ")
        .Then([](const Profiles& profiles) {
            if (profiles.empty()) {
                return engine::Promise<SocialProfile>::Rejected(Failure("no VK profile"));
            }
            return engine::Promise<SocialProfile>::Resolved(profiles.front());
        });
}
