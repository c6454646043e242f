#pragma once
// The root of a player's state. For now it holds the registration record the
// request envelope and the log uploads read, and the server's switches of the
// behaviour log.

#include "User/UserRegisterData.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <string>

namespace engine {
class NetworkPoller;
}

class GameLevel;
class UserAds;
class UserBuffs;
class UserChat;
class UserFriends;
class UserGifts;
class UserGlobalRacing;
class UserItems;
class UserMaps;
class UserSettings;
class UserSockets;
class UserStories;
class UserSupport;
class UsersRating;

class UserData {
public:
    std::shared_ptr<UserRegisterData> RegisterData;
    // The inventory; null for a player whose items are not known.
    std::shared_ptr<UserItems> Items;
    // The player's switches and choices; null until the player's data has loaded.
    std::shared_ptr<UserSettings> Settings;
    // The player's current level; null until the player's data has loaded.
    std::shared_ptr<GameLevel> Level;
    // The server registered the player in this run.
    bool WasRegisterFromServer = false;
    // Missing content and missing translations go to the behaviour log.
    bool NoContentLogEnabled = false;
    bool NoLocalizeLogEnabled = false;

    // The sub-models that the start-up, the reloads and the heartbeat reach; null
    // until Init made them.
    std::shared_ptr<UserFriends> Friends;
    std::shared_ptr<UserAds> Ads;
    std::shared_ptr<UsersRating> Rating;
    std::shared_ptr<UserGlobalRacing> GlobalRacing;
    std::shared_ptr<::UserGifts> UserGifts;
    std::shared_ptr<UserBuffs> Buffs;
    std::shared_ptr<UserSupport> Support;
    std::shared_ptr<UserChat> Chat;
    std::shared_ptr<UserSockets> Sockets;
    std::shared_ptr<UserMaps> Maps;
    std::shared_ptr<::UserStories> UserStories;

    // The player's uid; empty without a registration record or uid.
    std::string Uid() const;
    // The player is the signed-in one.
    bool IsCurrent() const;

    // Makes the sub-models; the push channels run on `poller`, which must outlive them.
    void Init(engine::NetworkPoller& poller);
    // (Re)starts the heartbeat: every 60 seconds the online mark, while the app
    // is in the foreground.
    void OnLoad();
    // Stops the heartbeat.
    void OnUndload();
    // The online mark may go out: no session failure, the game loaded, and with
    // `checkActive` the app in the foreground.
    bool IsOnlineAvailable(bool checkActive) const;
    // Queues the online mark in the next batch when it may go out.
    void SendOnline(bool checkActive);
    // Stops the heartbeat and closes the push channels.
    void Dispose();

private:
    // Ends with the player, so no beat reaches a dropped player.
    engine::CompositeDisposable _onlineTimer;
};
