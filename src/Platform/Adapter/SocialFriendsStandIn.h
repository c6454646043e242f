#pragma once
// The social network's side of the friends on a machine without a network
// SDK: whether the player starts signed in, and the in-app friends, answered
// with the scripted profiles at once unless a test holds the answer to give it
// later, or refused when scripted to fail. Every request is counted.

#include "Platform/Adapter/SocialProfile.h"

#include "engine/core/Promise.h"

#include <optional>
#include <vector>

class SocialFriendsStandIn {
public:
    using Profiles = std::vector<SocialProfile>;

    static engine::Promise<Profiles> GetAppFriends();
    // Gives the held answer; false when none is held.
    static bool Answer();

    static inline bool LoggedInAtStart = true;
    static inline Profiles AppFriends;
    static inline bool Fail = false;
    static inline bool HoldAnswer = false;
    static inline int Requests = 0;

    static void Reset();

private:
    static void Settle(engine::Promise<Profiles>& answer);

    static inline std::optional<engine::Promise<Profiles>> _held;
};
