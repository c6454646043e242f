#include "User/UserData.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Session/OnlineOperation.h"
#include "User/Ad/UserAds.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Chat/UserChat.h"
#include "User/Friends/UserFriends.h"
#include "User/Gifts/UserGifts.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Map/UserMaps.h"
#include "User/Rating/UsersRating.h"
#include "User/Sockets/UserSockets.h"
#include "User/Story/UserStories.h"
#include "User/Support/UserSupport.h"
#include "Utils/Utils.h"

namespace {

constexpr float ONLINE_PERIOD = 60.0f;

} // namespace

std::string UserData::Uid() const
{
    return RegisterData != nullptr ? RegisterData->Uid.value_or("") : std::string();
}

bool UserData::IsCurrent() const { return Game::User != nullptr && Uid() == Game::User->Uid(); }

void UserData::Init(engine::NetworkPoller& poller)
{
    Friends = std::make_shared<UserFriends>();
    Ads = std::make_shared<UserAds>();
    Rating = std::make_shared<UsersRating>();
    GlobalRacing = std::make_shared<UserGlobalRacing>();
    UserGifts = std::make_shared<::UserGifts>();
    Buffs = std::make_shared<UserBuffs>();
    Support = std::make_shared<UserSupport>();
    Chat = std::make_shared<UserChat>();
    Sockets = std::make_shared<UserSockets>(poller);
    Maps = std::make_shared<UserMaps>(Uid());
    UserStories = std::make_shared<::UserStories>();
}

void UserData::OnLoad()
{
    _onlineTimer.Clear();
    _onlineTimer.Add(Utils::ForEachTime(ONLINE_PERIOD, [this] { SendOnline(true); }));
}

void UserData::OnUndload() { _onlineTimer.Clear(); }

bool UserData::IsOnlineAvailable(bool checkActive) const
{
    if (Game::IsSskError()) {
        return false;
    }
    return Game::IsLoaded.Value() && (!checkActive || Game::Active());
}

void UserData::SendOnline(bool checkActive)
{
    if (!IsOnlineAvailable(checkActive) || Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // A reset of the request manager drops the mark with its batch; the next beat sends another.
    Game::Network->QueryManager->MultiRequest(std::make_shared<OnlineOperation>()).Catch([](const std::exception_ptr&) {});
}

void UserData::Dispose()
{
    _onlineTimer.Clear();
    if (Sockets != nullptr) {
        Sockets->Dispose();
    }
}
