#include "Platform/Adapter/Implements/GPGMobileAdapter.h"

#include "Platform/Adapter/SocialNetwork.h"

#include <utility>

namespace {

MobileSignInService& PlayGames() { return MobileSignInService::Of(SocialNetwork::GOOGLE_PLAY_GAMES); }

const char* PlayGamesStatusName(MobileSignInService::Outcome outcome)
{
    switch (outcome) {
    case MobileSignInService::Outcome::Success:
        return "Success";
    case MobileSignInService::Outcome::Cancel:
        return "Canceled";
    default:
        return "InternalError";
    }
}

} // namespace

GPGMobileAdapter::GPGMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter)
    : MobileChildAdapter(std::string(SocialNetwork::GOOGLE_PLAY_GAMES), std::move(params), multiAdapter)
{
}

std::optional<std::string> GPGMobileAdapter::AccessToken() const
{
    std::optional<MobileSignInService::Account> player = PlayGames().Current();
    return player ? std::optional(player->Id) : std::nullopt;
}

engine::Promise<void> GPGMobileAdapter::Login()
{
    std::weak_ptr<GPGMobileAdapter> weak = WeakSelf<GPGMobileAdapter>();
    return SignInThrough(
        PlayGames(),
        [weak](const SignInResult& result) {
            if (std::shared_ptr<GPGMobileAdapter> self = weak.lock()) {
                self->Log(std::string("Status: ") + PlayGamesStatusName(result.Status));
            }
            return result.Status == MobileSignInService::Outcome::Success;
        },
        true);
}

engine::Promise<SocialProfile> GPGMobileAdapter::GetProfile()
{
    SocialProfile profile;
    if (std::optional<MobileSignInService::Account> player = PlayGames().Current()) {
        profile.Uid = player->Id;
        profile.FirstName = player->FirstName;
        profile.Avatar = player->Avatar;
    }
    return engine::Promise<SocialProfile>::Resolved(std::move(profile));
}

bool GPGMobileAdapter::LoadAllFriends(MobileSignInService& service)
{
    using Status = MobileSignInService::FriendsStatus;
    Status status = service.LoadFriends(FRIENDS_LOAD_SIZE, true);
    while (status == Status::ResolutionRequired) {
        if (!service.AskForLoadFriendsResolution()) {
            return false;
        }
        status = service.LoadFriends(FRIENDS_LOAD_SIZE, true);
    }
    while (status == Status::MoreToLoad) {
        status = service.LoadMoreFriends(FRIENDS_LOAD_SIZE);
    }
    return status == Status::Completed;
}

engine::Promise<AbstractSocialAdapter::Profiles> GPGMobileAdapter::GetAppFriends()
{
    MobileSignInService& service = PlayGames();
    if (!LoadAllFriends(service)) {
        return engine::Promise<Profiles>::Rejected(Failure("The Play Games friends could not be loaded"));
    }
    Profiles profiles;
    for (const MobileSignInService::Friend& friendOf : service.Friends) {
        SocialProfile profile;
        profile.Uid = friendOf.Id;
        profile.FirstName = friendOf.Name;
        profiles.push_back(std::move(profile));
    }
    return engine::Promise<Profiles>::Resolved(std::move(profiles));
}
