#pragma once
// The player's friends, neighbours and subscribers. The social subsystem is not
// built yet: nothing fills the lists and there is no visit channel to leave.

#include "engine/core/Promise.h"

#include <memory>
#include <vector>

class UserData;

class UserFriends {
public:
    virtual ~UserFriends() = default;

    // The start-up's friends step.
    virtual engine::Promise<void> InitFriends() { return engine::Promise<void>::Resolved(); }
    // Loads the friends list.
    virtual engine::Promise<void> Load(bool) { return engine::Promise<void>::Resolved(); }
    // Asks the server for another player's info; resolved when it has arrived.
    virtual engine::Promise<void> LoadFriendInfo(const UserData&) { return engine::Promise<void>::Resolved(); }
    // Leaves the friend channels subscribed for visits.
    virtual void UnsubscribeFriendsInfo() {}

    std::vector<std::shared_ptr<UserData>> Friends;
    std::vector<std::shared_ptr<UserData>> Neighbours;
    std::vector<std::shared_ptr<UserData>> Subscribers;
};
