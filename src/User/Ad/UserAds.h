#pragma once
// The player's adverts: the advert points by id, and the level from which
// adverts are open to the player. Without an advert network the server's
// queue of adverts to show is never filled.

#include "engine/core/Promise.h"

#include <map>
#include <memory>

class UserAdPoint;

class UserAds {
public:
    // The server's universal point, available whenever adverts are open.
    static constexpr int AD_UNIVERSAL_SERVER_POINT = 16;

    virtual ~UserAds() = default;

    // Shows the adverts the server queued, one after another; resolved once the queue is empty.
    virtual engine::Promise<void> CheckInterstitial() { return engine::Promise<void>::Resolved(); }

    // None for an id the player has no point of.
    std::shared_ptr<UserAdPoint> GetUserAdPoint(int id) const;

    // The signed-in player's advertising level when the server set one (1 or
    // more), else the settings' LEVEL_NEED_CINEMA (0 without settings).
    static int CinemaLevel();
    // The signed-in player's level has reached CinemaLevel; false without a player or level.
    static bool IsAdAvailable();
    static bool IsServerUniversalPoint(int id) { return id == AD_UNIVERSAL_SERVER_POINT; }
    // The signed-in player's point allows a rewarded advert now; with `needLog`
    // the reason it does not goes to the debug log.
    static bool IsRewardAdAvailable(int id, bool needLog);

    // Points are never removed.
    std::map<int, std::shared_ptr<UserAdPoint>> All;
    // 0 until the server sends one.
    int AdvertisingLevel = 0;
};
