#pragma once
// The current player's adverts: the advert points by id, the level from which
// adverts are open to the player, the partners' settings, and the adverts the
// server asks to show, shown one at a time in arrival order.

#include "User/Ad/UserServerAdvert.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

class UserAdPoint;
struct ServerAd;

class UserAds {
public:
    using PointsSection = engine::json::OrderedMap<int, ServerAd>;
    using PartnersSection = engine::json::OrderedMap<std::string, engine::json::OrderedMap<std::string, std::string>>;

    // The server's universal point, available whenever adverts are open.
    static constexpr int AD_UNIVERSAL_SERVER_POINT = 16;

    virtual ~UserAds() = default;

    // "adverts": a point keeps the class and kind of its first record. None changes nothing.
    void Update(const PointsSection* adverts);
    // "adv_partners": handed to the advertising layer partner by partner.
    void UpdateSettings(const PartnersSection* partners);

    // Queues a server advert; once the game has loaded it is shown.
    void OnServerAd(const std::optional<UserServerAdvert>& advert);
    // Shows the queued adverts one after another; resolved once the queue is
    // empty. While a pass runs, a call joins it instead of starting another.
    virtual engine::Promise<void> CheckInterstitial();

    // None for an id the player has no point of.
    std::shared_ptr<UserAdPoint> GetUserAdPoint(int id) const;

    // The signed-in player's advertising level when the server set one (1 or
    // more), else the settings' LEVEL_NEED_CINEMA (0 without settings).
    static int CinemaLevel();
    // The signed-in player's level has reached CinemaLevel; false without a player or level.
    static bool IsAdAvailable();
    static bool IsServerUniversalPoint(int id) { return id == AD_UNIVERSAL_SERVER_POINT; }
    static bool IsInterstitialAdAvailable(int) { return true; }
    // The signed-in player's point allows a rewarded advert now; with `needLog`
    // the reason it does not goes to the debug log.
    static bool IsRewardAdAvailable(int id, bool needLog);

    // Points are never removed.
    std::map<int, std::shared_ptr<UserAdPoint>> All;
    // 0 until the server sends one.
    int AdvertisingLevel = 0;
    PartnersSection PartnersSettings;

private:
    // Outlives the model while an advert shows; the pass ends with the model.
    struct Adverts {
        std::deque<UserServerAdvert> Queue;
        // The running pass; settled once the queue is empty.
        std::optional<engine::Promise<void>> Pass;
    };

    static std::shared_ptr<UserAdPoint> MakePoint(int id, const ServerAd& record);
    static void ShowNext(const std::shared_ptr<Adverts>& adverts);

    std::shared_ptr<Adverts> _adverts = std::make_shared<Adverts>();
};
