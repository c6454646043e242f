#pragma once
// The current player's teletype: goods other players sell in their stalls,
// renewed by the server on request, free once the timer has run out and for a
// price (or an advert) before that.

#include "User/Market/UserTeletypeAd.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"

#include <cstdint>
#include <vector>

class AdOptions;
class UserData;
struct ServerTeletype;

class UserTeletype {
public:
    virtual ~UserTeletype() = default;

    // Server time from which a refresh is free.
    std::int64_t RefreshTime = 0;
    std::vector<UserTeletypeAd> Ads;

    // Applies a "tt" part; none changes nothing. A part with "ads" replaces them all.
    void Update(const ServerTeletype* record);
    std::int64_t RefreshTimeLeft() const;
    // None when no ad is that player's.
    const UserTeletypeAd* GetAdByUser(const UserData& user) const;
    // Asks the server for new ads and applies its answer. Before the timer has
    // run out and without an advert the refresh is paid: rejected, with nothing
    // sent, when the player cannot pay; the answer brings the new counts.
    // Rejected while another refresh waits for its answer. Tests script the answer by overriding.
    virtual engine::Promise<void> Refresh(const AdOptions* advert);
    bool IsRefreshing() const { return _refreshing; }

private:
    bool _refreshing = false;
    AliveGuard _alive;
};
