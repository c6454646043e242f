#pragma once
// The current player's social circle: the friends (the built-in fake friend,
// the custom friends the server names and the social network's friends who
// play), the neighbours and subscribers with the neighbour slots and their
// price, the friend-info request made before another player's map is shown
// with that friend's push channels, and the invitation of new friends by a
// shared link. The lists follow the player's record ("nghbrs", "snghbrs",
// "frnd_slots", "custom_friends"); the cached players in them get their data
// from the answers of "nghbrs", "frnd" and "frndinfo".

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Network/Sockets/AliveGuard.h"
#include "Platform/Adapter/SocialProfile.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UserData;
struct BaseApiResponse;
struct ServerUser;

class UserFriends {
public:
    using Users = std::vector<std::shared_ptr<UserData>>;
    using Profiles = std::vector<SocialProfile>;

    // Where an invitation was asked for, sent with the share link and in the success log.
    static constexpr int INVITE_NORMAL = 1;
    static constexpr int INVITE_RATING = 2;
    static constexpr int INVITE_OFFER = 3;
    static constexpr int INVITE_OFFER_BANK = 4;
    static constexpr int INVITE_OFFER_SERVER = 5;
    static constexpr std::string_view FAKE_UID = "fake";

    UserFriends();
    virtual ~UserFriends();
    UserFriends(const UserFriends&) = delete;
    UserFriends& operator=(const UserFriends&) = delete;

    // The start-up's friends step: follows the social login, each change
    // starting the friend list afresh. Resolved at once.
    virtual engine::Promise<void> InitFriends();
    // Forgets the social network's friends and the full load; the friends are
    // only the fake friend again. Raises nothing.
    void RefreshSNConnection();
    // The current player's neighbour and subscriber changes, slot count and
    // custom friend uids; raises Updated when any came.
    void Update(const ServerUser& record);
    // Loads the custom friends not yet loaded, then, once per social login, the
    // neighbours, the subscribers, the social network's friends and the
    // friends' data in that order. A failed full load is tried again by the
    // next call; the promise is settled only by a successful one.
    virtual engine::Promise<void> Load(bool silent);
    // Loads the missing custom friends and appends the new ones to Friends;
    // yields whether any was appended.
    engine::Promise<bool> CheckCustomFriends(const std::vector<std::string>& uids, bool silent);
    // Asks "nghbrs" for the custom friends of `uids` not yet loaded; always
    // resolves. A call while one runs waits for it and then runs again.
    engine::Promise<void> GetCustomFriendsFromServer(const std::vector<std::string>& uids, bool silent);
    // Each refreshes one list from the server and is rejected when the request fails.
    engine::Promise<void> LoadNeighboursFromServer(bool silent);
    engine::Promise<void> LoadSubscribersFromServer(bool silent);
    engine::Promise<void> LoadFriendsFromServer(bool silent);
    // The social network's in-app friends, fetched once per social login;
    // resolves also when the network does not answer them.
    engine::Promise<void> LoadFriendsFromSN();
    // Asks for another player's whole record ("frndinfo") before that player's
    // map is shown, then opens that player's push channels.
    virtual engine::Promise<void> LoadFriendInfo(const UserData& user);
    // Empties the train orders and train wishes of the players in the answer,
    // so that the answer fills them anew instead of merging into old data.
    static void ClearPreviousTrainData(const BaseApiResponse& answer);
    // Subscribes the friend's push channels while the game shows friends' actions.
    void SubscribeFriendsInfo(const UserData& user);
    // Leaves every channel SubscribeFriendsInfo opened.
    virtual void UnsubscribeFriendsInfo();

    // Slots bought so far, from the slot count, rounded half to even.
    int GetAddNeighbourK() const;
    // The crystal price of one more slot.
    int GetAddNeighbourSlotMoney2() const;
    // Rejected, with the bank opened, when the crystals fall short; otherwise
    // queues "nghbrbuyslot", counts the slot at once and raises Updated.
    engine::Promise<void> AddNeighbourSlot();
    // Without a free slot, offers one for sale and adds the player once it is
    // bought; otherwise moves the player from the subscribers to the neighbours
    // and queues "nghbradd".
    void AddNeighbour(UserData& user);
    // False, sending nothing, when the player is no neighbour; else queues "nghbrdel".
    bool RemoveNeighbour(const UserData& user);

    // Shares an invitation link through the platform's share sheet, by the
    // landing page when the settings name one, else by the store page.
    virtual void Invite(int location);
    void InviteByOneLink(int location);
    void InviteOld(int location);
    // Where the last invitation was asked for.
    std::optional<int> LastInviteLocation;

    std::shared_ptr<UserData> GetNeighbourByUid(const std::string& uid) const;
    std::shared_ptr<UserData> GetSubscriberByUid(const std::string& uid) const;
    std::shared_ptr<UserData> GetCustomFriendByUid(const std::string& uid) const;
    // By level, lowest first.
    static void SortUsers(Users& users);
    // The players whose markets the market screen offers: the current player
    // first while the market is open to it, then the friends and then the
    // neighbours, each highest level first.
    Users AllForMarket() const;
    // The friends without the fake friend and made-up players.
    Users GetReal() const;

    Users Friends;
    Users Neighbours;
    Users Subscribers;
    Users CustomFriends;
    // None until fetched for the current social login.
    std::optional<Profiles> FriendsFromSN;
    std::vector<ServerChannel> FriendsChannelsWithSubscribe;
    int NeighboursSlots = 0;
    // Any list or the slot count changed.
    engine::Event<> Updated;

private:
    // Each uid of the changes with a value above 0 joins the list, the others leave it.
    template <class Changes>
    static void ApplyChanges(Users& users, const Changes& changes);
    engine::Promise<void> RunFullLoad(const engine::Promise<void>& customFriends, bool silent);
    engine::Promise<void> RequestCustomFriends(std::vector<std::string> uids, bool silent);
    // Sends "nghbrs" for the players of a list and applies the answer.
    engine::Promise<void> LoadUsersFromServer(const Users& users, bool silent);
    void AddFriendsFromAnswer(const BaseApiResponse* answer);
    // Opens the share sheet; the loader stays up until the sheet answers or did not open.
    void Share(const std::string& title, const std::string& text, int location);

    std::vector<std::string> _customFriendsUids;
    engine::Promise<void> _getCustomFriendsInProcess = engine::Promise<void>::Resolved();
    std::optional<engine::Promise<void>> _onLoadAll;
    engine::Disposable _loginSubscription;
    AliveGuard _alive;
};
