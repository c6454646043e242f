#pragma once
// Links the phone game with a social or store account and unlinks it again.
// A link signs in through the mobile adapter's current login kind, asks the
// game server which farm belongs to the account, lets the player choose when
// that is another farm, tells the server about the link, copies the account's
// name and avatar and reloads the game. The code logins "ok" and "mm" skip the
// lookup, the choice and the profile. On each return to the foreground the
// player's avatar is refreshed from the signed-in account.

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AbstractSocialAdapter;
class SocialProfile;
struct GetSNUserInfoResponse;

class MobileSocialConnector : public std::enable_shared_from_this<MobileSocialConnector> {
public:
    // The input lock and the reloader's update lock of a link.
    static constexpr std::string_view SOCIAL_CONNECTOR_LOCK = "MobileSocialConnector";
    static constexpr float UserReloadDelaySeconds = 10;

    // The last link chain or avatar refresh.
    static inline std::optional<engine::Promise<void>> UserLoadingPromise;
    static bool IsLoading();

    // Refreshes the avatar from the signed-in account, unless nobody is signed
    // in or a link or refresh is still under way (a refresh counts for 10 s after its save).
    static void ReloadUserInfo();

    // Links the account of the mobile adapter's current kind; `needSn` is its key.
    void Connect(std::string needSn);
    // Signs out and reloads.
    void Disconnect();

private:
    using SNUser = std::shared_ptr<GetSNUserInfoResponse>;
    using Profile = std::optional<SocialProfile>;

    engine::Promise<SNUser> GetUserFromSocialNetwork();
    engine::Promise<void> CheckSocialUser(const SNUser& socialUser);
    engine::Promise<Profile> LoadUserInfoFromSocialNetwork();
    static engine::Promise<void> SaveNameAndAvatarBeforeReload(const Profile& profile);
    static engine::Promise<void> SaveAvatar(const Profile& profile);
    // The account's farm replaces the device's, then the connect step.
    engine::Promise<void> TakeOver(const GetSNUserInfoResponse& socialUser);
    // "changeuid" for the link, sent after the session key is cleared.
    engine::Promise<void> ConnectStep();
    // Map-loading view hidden, the adapter signed out, the locks gone.
    void OnConnectFailed();

    std::string _needSn;
    std::string _oldUid;
    bool _isLocal = false;
};
