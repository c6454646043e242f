#pragma once
// The current player's friends, neighbours and subscribers, the neighbour
// slots and their price, and the friend-info request made before another
// player's map is shown. The lists follow the player's record ("nghbrs",
// "snghbrs", "frnd_slots"); the cached players in them get their data from
// the answers of "nghbrs" and "frndinfo". Custom friends, the social
// network's friends, the friends' push channels and sharing an invitation
// come with the full social model.

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserData;
struct ServerUser;

class UserFriends {
public:
    using Users = std::vector<std::shared_ptr<UserData>>;

    // The invitation's place, sent with the share link.
    static constexpr int INVITE_NORMAL = 1;

    virtual ~UserFriends() = default;

    // The start-up's friends step.
    virtual engine::Promise<void> InitFriends() { return engine::Promise<void>::Resolved(); }
    // The current player's neighbour and subscriber changes and slot count; raises Updated when any came.
    void Update(const ServerUser& record);
    // Asks for the neighbours' and subscribers' data ("nghbrs"), once per load;
    // a later call reuses the first unless it failed.
    virtual engine::Promise<void> Load(bool silent);
    // Asks for another player's whole record ("frndinfo") before that player's map is shown.
    virtual engine::Promise<void> LoadFriendInfo(const UserData& user);
    // Leaves the friend channels subscribed for visits.
    virtual void UnsubscribeFriendsInfo() {}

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
    // Invites new friends; sharing a link waits for the platform's share, so this form logs the call.
    virtual void Invite(bool byUser);
    // The invite window's invitation, with the code of where it was asked for
    // (3: by the player, 4: by the player from the bank, 5: by the game). This
    // build has no invite page to open, so the code is only kept and logged.
    void Invite(int location);
    std::optional<int> LastInviteLocation;

    std::shared_ptr<UserData> GetNeighbourByUid(const std::string& uid) const;
    std::shared_ptr<UserData> GetSubscriberByUid(const std::string& uid) const;
    // By level, lowest first.
    static void SortUsers(Users& users);
    // The players whose markets the market screen offers: the current player
    // first while the market is open to it, then the friends and then the
    // neighbours, each highest level first.
    Users AllForMarket() const;

    Users Friends;
    Users Neighbours;
    Users Subscribers;
    int NeighboursSlots = 0;
    // Any list or the slot count changed.
    engine::Event<> Updated;

private:
    // Each uid of the changes with a value above 0 joins the list, the others leave it.
    template <class Changes>
    static void ApplyChanges(Users& users, const Changes& changes);
    static std::vector<std::string> UidsOf(const Users& users);
    engine::Promise<void> LoadUsersFromServer(const Users& users, bool silent);

    std::optional<engine::Promise<void>> _onLoadAll;
    AliveGuard _alive;
};
