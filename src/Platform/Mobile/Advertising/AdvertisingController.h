#pragma once
// The game-side advert service. It creates the advert partners from the
// server's partner settings and keeps them by name, answers whether a
// rewarded advert can show at an advert point, runs one for a feature and
// hands it the record of the watched advert (AdOptions), and claims the
// server's standard reward for adverts that carry no feature command.

#include "Core/Ads/AdOptions.h"
#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"
#include "Platform/Mobile/Advertising/UserAdType.h"

#include "engine/core/Promise.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

class AdmobAdvertising;
struct ShowAdResponse;
class IronSourceAdvertising;
class UserPartnersPoint;

class AdvertisingController {
public:
    using OnComplete = std::function<void(const AdOptions&)>;
    using OnClosed = std::function<void()>;

    virtual ~AdvertisingController() = default;

    // Registers or refreshes the partner of that name: a known name keeps its
    // object; a new one gets a partner by name (a test player's first name the
    // test partner), which then takes the settings.
    void UpdatePartner(const std::string& name, const AbstractMobileAdvertising::PartnerSettings& settings);
    AdmobAdvertising* GetAdMob() const;
    IronSourceAdvertising* GetIronSource() const;
    // A partner shows a full-screen advert now.
    bool IsAdShowing() const;
    // The host object's partner of kind T, or none.
    template <class T>
    static T* GetMobileAdvertising()
    {
        engine::GameObject* host = Host();
        return host != nullptr ? host->GetComponent<T>() : nullptr;
    }
    void SetViewTime();

    // A player is loaded and the point has a partner with a rewarded advert
    // ready; with `needLog` the player's advert state says why not.
    bool IsRewardAvailable(int point, bool needLog = true) const;
    bool IsRewardAvailable(UserAdType::Id point, bool needLog = true) const
    {
        return IsRewardAvailable(static_cast<int>(point), needLog);
    }
    // Shows the point's rewarded advert: onComplete 3 frames after the reward,
    // onClosed 3 frames after every close. Without an advert the floating
    // "no reward" text shows and onClosed runs.
    void ShowAdvertising(int pointType, OnComplete onComplete, OnClosed onClosed);
    void ShowAdvertising(UserAdType::Id pointType, OnComplete onComplete, OnClosed onClosed)
    {
        ShowAdvertising(static_cast<int>(pointType), std::move(onComplete), std::move(onClosed));
    }
    // The same with the given partner entry; without an advert only the text shows.
    void ShowAdvertising(const UserPartnersPoint* availablePartner, OnComplete onComplete, OnClosed onClosed);
    // Resolved with the watched advert's record; rejected without an exception
    // when it closes without reward or cannot show.
    virtual engine::Promise<AdOptions> ShowAdPromise(int point);
    engine::Promise<AdOptions> ShowAdPromise(UserAdType::Id point) { return ShowAdPromise(static_cast<int>(point)); }
    engine::Promise<AdOptions> ShowAdPromise(const UserPartnersPoint& availablePartner);
    // Claims the server's reward of the point, input locked, and applies the
    // answer; with `isReward` an "ad" error opens the empty-video window in
    // place of the reward window and `callback`.
    virtual void GetStandardReward(int pointType, std::function<void()> callback, bool isReward,
        std::optional<BaseApiRequest::AdvertParamsMap> extraData,
        std::optional<BaseApiRequest::AdvertParamsMap> advertParams);
    // The answer of the standard reward applied: the empty-video window for a
    // reward the server had no advert for, else the reward window and `callback`.
    void OnStandardReward(const ShowAdResponse* answer, const std::function<void()>& callback, bool isReward);
    // The floating "no reward" text over the HUD.
    void DropText();
    // The information window telling that no advert could be shown.
    void OnEmptyVideo();

    bool IsCinemaAvailable() const { return IsRewardAvailable(UserAdType::AD_REWARD_CINEMA); }
    bool IsTreeAdvPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_TREE); }
    bool IsAirShipAdvPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_AIRSHIP); }
    bool IsMarketRemovePossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_MARKET_REMOVE); }
    bool IsMarketTeletypePossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_MARKET_FORCE); }
    bool IsTeletypePossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_TELETYPE); }
    bool IsOrderBoardAvailable() const { return IsRewardAvailable(UserAdType::AD_REWARD_CAR); }
    bool IsMarathonAdvPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_MARATHON); }
    bool IsTrainAdvPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_TRAIN); }
    bool IsSubmarineDoubleFuelPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_SUBMARINE_DOUBLE_FUEL); }
    bool IsForestDoubleKeysPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_FOREST_DOUBLE_KEYS); }
    bool IsHelicopterItemAdvAvailable() const { return IsRewardAvailable(UserAdType::AD_REWARD_HELICOPTER_ITEM); }
    bool IsEstateLevelUpAdvAvailable() const { return IsRewardAvailable(UserAdType::AD_REWARD_ESTATE_LEVEL_UP); }
    bool IsTrainAskAdvPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_TRAIN_ASK); }
    bool IsTrainNextAdvPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_TRAIN_NEXT_TRAIN); }
    bool IsTrainLoadVagonAdvPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_TRAIN_VAGON_LOAD); }
    bool IsTrainDoubleVagonAdvPossible() const { return IsRewardAvailable(UserAdType::AD_REWARD_TRAIN_VAGON_DOUBLE); }
    bool IsOrderBoardTimeLimitAvailable() const { return IsRewardAvailable(UserAdType::AD_REWARD_CAR_TIME_LIMIT); }
    bool IsChatRewardAdvAvailable() const;
    bool IsBankPackAdvAvailable(int advertId) const { return IsRewardAvailable(advertId); }
    bool IsHelicopterAdvAvailable(int advertId) const { return IsRewardAvailable(advertId); }
    // The player has the advert point and one of its partners can show a native banner now.
    bool IsNativeBannerAvailable(int point) const;

    // Seconds until the cinema point is available again; 0 without the point.
    std::int64_t CinemaTimeLeft() const;
    // Views left at the cinema point; 0 without one.
    int CinemaCountLeft() const;
    // Seconds until the tree's point is available again; 0 without the point, logged when `throwError`.
    std::int64_t GetAdvTreeTimeLeftAvailable(bool throwError) const;

    // Game-clock seconds when the last advert shown through the social network began.
    std::int64_t StartAdvTime = 0;
    // The partners by the names the server uses.
    std::map<std::string, engine::Handle<AbstractMobileAdvertising>> Partners;

private:
    // The object that carries the Game; none before it exists.
    static engine::GameObject* Host();
    // A new partner for the name on the host object; none for a name without a
    // partner kind or a kind the host already carries.
    static AbstractMobileAdvertising* CreatePartner(const std::string& name);
    template <class T>
    static AbstractMobileAdvertising* AddOnce(engine::GameObject& host);
    void Show(const UserPartnersPoint& partner, int pointType, OnComplete onComplete, OnClosed onClosed);
};
