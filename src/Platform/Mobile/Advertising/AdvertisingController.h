#pragma once
// The advert controller: which advert partners serve which advert points. This
// build has no advert partners, so the table stays empty and no advert shows.

#include "Core/Ads/AdOptions.h"
#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

#include "engine/core/Promise.h"

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <memory>
#include <string>

class AdmobAdvertising;

class AdvertisingController {
public:
    // The advert point of a tree cleared for an advert.
    static constexpr int AD_REWARD_TREE = 9;
    // The advert points of the train: the doubled send-off reward and a help request.
    static constexpr int AD_REWARD_TRAIN = 20;
    static constexpr int AD_REWARD_TRAIN_ASK = 45;
    // The advert points of the station: bringing the train in and loading a box.
    static constexpr int AD_REWARD_TRAIN_NEXT_TRAIN = 46;
    static constexpr int AD_REWARD_TRAIN_VAGON_LOAD = 47;
    // The advert point of a flights offer of the helicopter orders.
    static constexpr int AD_REWARD_HELICOPTER_ITEM = 28;
    // The advert point of the cinema's rewarded videos.
    static constexpr int AD_CINEMA = 3;
    // The advert point of the daily marathon's doubled reward.
    static constexpr int AD_REWARD_MARATHON = 18;
    // The advert points of the car-order board: an order's speed-up, a
    // time-limited order's speed-up, and the board's native banner.
    static constexpr int AD_REWARD_CAR = 14;
    static constexpr int AD_REWARD_CAR_TIME_LIMIT = 63;
    static constexpr int AD_NATIVE_BANNER_ORDERS_BOARD = 106;

    virtual ~AdvertisingController() = default;

    // A rewarded advert can be shown for the advert point now: a player is
    // loaded, the player's point allows a reward (saying why not when
    // `needLog`) and one of its partners has a rewarded advert loaded.
    bool IsRewardAvailable(int point, bool needLog = true) const;
    bool IsTreeAdvPossible() const { return IsRewardAvailable(AD_REWARD_TREE, false); }
    bool IsTrainAdvPossible() const { return IsRewardAvailable(AD_REWARD_TRAIN, false); }
    bool IsTrainAskAdvPossible() const { return IsRewardAvailable(AD_REWARD_TRAIN_ASK, false); }
    bool IsBankPackAdvAvailable(int point) const { return IsRewardAvailable(point, false); }
    bool IsCinemaAvailable() const { return IsRewardAvailable(AD_CINEMA, false); }
    bool IsMarathonAdvPossible() const { return IsRewardAvailable(AD_REWARD_MARATHON, false); }
    bool IsOrderBoardAvailable() const { return IsRewardAvailable(AD_REWARD_CAR, false); }
    bool IsOrderBoardTimeLimitAvailable() const { return IsRewardAvailable(AD_REWARD_CAR_TIME_LIMIT, false); }
    // The player has the advert point and one of its partners can show a
    // native banner now. No native-advert network is built in, so none can.
    bool IsNativeBannerAvailable(int point) const;
    // Seconds until the tree's advert point is available again; 0 without the
    // point, which is logged when `throwError`.
    std::int64_t GetAdvTreeTimeLeftAvailable(bool throwError) const;
    // Shows the rewarded advert of the point: resolved with the view's record
    // when it completes, rejected without an exception when it closes early or
    // cannot show. Without an advert network nothing can show.
    virtual engine::Promise<AdOptions> ShowAdPromise(int advertId);
    // Hands the server's settings to the partner of that name; this build has
    // no partner classes, so a name without a partner is passed over.
    void UpdatePartner(const std::string& name, const AbstractMobileAdvertising::PartnerSettings& settings);
    // Tells the server of a watched advert, input locked, applies its answer,
    // then calls `callback` (when given).
    virtual void GetStandardReward(int pointId, std::function<void()> callback, bool isReward,
        std::optional<BaseApiRequest::AdvertParamsMap> extraData,
        std::optional<BaseApiRequest::AdvertParamsMap> advertParams);

    // The partner registered as "admob" when it is the native-advert kind; none otherwise.
    AdmobAdvertising* GetAdMob() const;

    // The game time at which the current advert view started.
    std::int64_t StartAdvTime = 0;
    // The advert networks by the partner names the server uses.
    std::map<std::string, std::shared_ptr<AbstractMobileAdvertising>> Partners;
};
