#pragma once
// One farmer pass, a season pass of the offers: tokens earned from the pass
// orders open thresholds on a free and a premium track. Every pass seen is
// kept by offer id for the season history; the one running now is the current
// pass. The offers model makes a pass per "fp" offer and applies its records;
// the pass has no icon in the offer panels.

#include "Static/Items/ItemCount.h"
#include "User/FramerPass/UserOfferFarmerPassThreshold.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BaseApiResponse;
class Entity;
class FarmerPassSeason;
class Item;
class UserBankItem;
struct ServerOfferFarmPass;

class UserOfferFarmerPass : public UserOffer {
public:
    using Threshold = std::shared_ptr<UserOfferFarmerPassThreshold>;

    static constexpr int ORDER_CAR = 1;
    static constexpr int ORDER_TRAIN = 2;
    static constexpr int ORDER_CAR_2 = 3;

    // The current pass; none while there is none.
    static inline std::shared_ptr<UserOfferFarmerPass> CUR_FARMER_PASS;
    // Every pass seen, by offer id, in the order first seen; never shrinks.
    static inline engine::json::OrderedMap<int, std::shared_ptr<UserOfferFarmerPass>> ALL_FARMER_PASS;
    // A season-change animation is pending while above 0.
    static inline int WAS_SEASON = 0;
    // The passes above belong to the player who is playing: a player loaded
    // after them must not find them (their seasons are the old catalogue's).
    static void ForgetPlayersPasses();

    // A new pass has no thresholds and has shown the tokens held now.
    explicit UserOfferFarmerPass(int offerId);

    // The current pass while a player is signed in.
    static std::shared_ptr<UserOfferFarmerPass> getOfferFarmerPass();
    // The pass tokens the player holds on the farm.
    static int TokenCount();
    // A pass ticket was obtained: the car ticket redraws the order board, the
    // train ticket the railway station; nothing without a current pass.
    static void onObtainOrderItem(const Item& item);
    // The pass icon's tap (byUser) or the game's call: opens the season entry
    // window, the pass window or the premium offer, or takes the prizes of a
    // finished or timed-out pass.
    static engine::Promise<void> onIconClick(bool byUser);
    // A current pass whose time is over takes its prizes as if tapped.
    static void checkOnStart();
    // The continue window of a season that can still be played.
    static engine::Promise<void> CheckTimeLeftOffer(int season);
    static void PlaySoundClick();
    static engine::Promise<void> checkContainer() { return engine::Promise<void>::Resolved(); }
    // Takes every prize of the current pass it can and shows them.
    static engine::Promise<void> OpenAndDropAllCurrentThresholds(bool close);

    // Season history, over the season catalogue and the passes seen.
    static std::shared_ptr<UserOfferFarmerPass> getFarmerById(int offerId);
    static bool isSeasonPlayed(int id);
    static int getSeasonLastNeedTokens(int id);
    static int getSeasonLastCollectedTokens(int id);
    static int getSeasonContinueTime(int id);
    static std::optional<ItemCount> getSeasonContinuePrice(int id);
    // Whole percent of the season's tokens collected.
    static int getSeasonContinuePrc(int id);
    static bool isSeasonAvailableToContinue(int id);
    static bool isSeasonNewToPlay(int id);
    static bool isSeasonAvailableToPlay(int id);
    static bool isSeasonFinished(int id);
    static bool isSeasonLastAvailable(int id);
    // -1 when no season can be played.
    static int getLastAvailableSeason();
    static bool isSomeSeasonAvailableToContinue();
    // 0 unless the current pass's time runs.
    static int getActiveSeasonId();
    static int getCurrentSeason();
    static int getWasSeason() { return WAS_SEASON; }
    static bool needChangeAnim() { return WAS_SEASON > 0; }
    static void onChangeAnimComplete() { WAS_SEASON = 0; }

    // Pass orders of the car board (sources 1 and 3) and of the train (2).
    static std::shared_ptr<Item> getOrderItemBySource(int source);
    static int getOrderItemsCount(int source);
    static bool isAlarmNeededTom() { return false; }
    static bool needToGenerate(int source);
    // Turns a ticket of the source into a pass order when one is wanted;
    // resolved with none when nothing is sent.
    static engine::Promise<std::shared_ptr<BaseApiResponse>> tryToGenerateFPOrders(int source);
    static std::string getHintTextForItem(const Item& item);
    static std::string getBtnTextHint();

    // Applies an "fp" record: the base offer's fields, then the pass's own.
    void Update(const nlohmann::ordered_json& data) override;
    // Applies the pass's own fields of an "fp" record.
    void Update(const ServerOfferFarmPass& record);
    std::string ClassName() const override { return "UserOfferFarmerPass"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }

    bool haveMaxTokens() const { return TokenCount() >= maxTokens; }
    // The last threshold below the count and the first at or above it.
    std::array<Threshold, 2> GetThresholdsNear(int count) const;
    // Thresholds with from < need <= to, in stage order.
    std::vector<Threshold> getThresholdsFromCountToCount(int from, int to) const;
    Threshold GetThresholdAtIndex(int index) const;
    bool isFarmerPassFinished() const;
    // The first stage id whose prize is not taken, else the last stage id.
    int getLastThreshold() const;
    bool allFreeThresholdsOpen() const;
    bool haveAnyFreeThresholdToOpen() const;
    bool haveAnyPremiumThresholdToOpen() const;
    Threshold getPassedPremiumThreshold() const;
    bool IsLast() const;
    std::shared_ptr<UserBankItem> getBankItem();
    bool IsPremiumBought() const { return premiumBought; }
    void SetPremiusBought(bool value) { premiumBought = value; }
    bool IsCompleted() const { return completed; }
    void markAsComplete() { completed = true; }
    bool IsInited() const { return inited; }
    bool needShowOpenWindow() const { return !inited; }
    int MaxTokens() const { return maxTokens; }
    const std::optional<ItemCount>& GetContinueItem() const { return InitItem; }
    std::string GetOpenDesc() const;
    std::string GetOpenTitle() const { return "fp: season_number"; }
    std::string Title() const override;
    int getWasLastAnimToken() const { return wasLastAnimTokens; }
    void setWasLastAnimTokens(int count) { wasLastAnimTokens = count; }
    void resetOpenedLastThreshold() { LastOpenedThreshold.reset(); }
    bool isNeedAlarm() const { return needAlarm; }

    // Sets the alarm when a prize waits to be taken, or the pass is done and a later one exists.
    virtual void CheckAlarmThresholds();
    // Whether the order board, respectively the built railway station of the
    // home map, shows the farmer-pass icon.
    virtual bool isAlarmNeededObjectBoard(bool checkPaid) const;
    virtual bool isAlarmNeededObjectRailwayStation(bool checkStart, bool checkPaid) const;
    void setAlarm() { SetNeedAlarm(true); }
    void disableAlarm() { SetNeedAlarm(false); }
    // A flying token has landed.
    void onChangeItems();
    // The home map's order board, respectively railway station, redraws its
    // orders and their pass tickets.
    void onCarOrdersUpdated();
    void onTrainOrderUpdated();
    void onTrainArrived() { onTrainOrderUpdated(); }
    // The character orders of the home map drop their alarms.
    void updateOrderPerses();
    // The board, the station and the character orders redraw without the
    // pass's token marks, as when the pass is completed.
    void resetTokenIcons();

    int getSeasonId() const { return curSeason; }
    bool needReplaceChar() const { return curSeason < 3; }
    int getFreeCarOrdersCount() const { return freeCarOrders; }
    int getFreeTrainOrdersCount() const { return freeTrainOrders; }
    // Never below 0.
    std::int64_t getFreeCarOrdersTimeLeft() const;
    std::int64_t getFreeTrainOrdersTimeLeft() const;

    // Layout values of the pass window by season; the positions are random.
    bool needBack() const;
    float getTopObjectsY() const;
    int getGroundsObjectsY(int objectIndex) const;
    int getGroundsSecondObjectsY() const;
    static int getGroundsObjectsX();
    bool isGroundSecondObject(int objectIndex) const;
    int getTopObjectsDensityDivider() const;
    int getGroundObjectsDensityDivider() const;
    static int getGroundSecondObjectsDensityDivider() { return 1; }
    int getTopContainerDeltaY() const;
    int getThresholdsY() const;
    int getPlayerY() const { return getThresholdsY() + 80; }
    int getScaleDelta() const;

    // Takes one prize: resolved with its items and entities, none for each the
    // answer lacks.
    using Claimed = std::pair<std::optional<std::vector<ItemCount>>, std::optional<std::vector<std::shared_ptr<Entity>>>>;
    engine::Promise<Claimed> openThreshold(Threshold threshold);
    struct ClaimedAll {
        std::optional<std::vector<ItemCount>> Items;
        std::optional<std::vector<std::shared_ptr<Entity>>> Entities;
        std::vector<Threshold> Thresholds;
    };
    // Takes every prize that can be taken now in one command; `close` ends the pass.
    engine::Promise<ClaimedAll> openAllThresholds(bool close);
    // Queues the pass's start step.
    void tutorStep() const;

    int TopObjCount = 0;
    int GroundObjCount = 0;
    Threshold LastOpenedThreshold;
    // By stage id, ascending.
    std::map<int, Threshold> thresholds;
    std::shared_ptr<FarmerPassSeason> Season;
    std::shared_ptr<Item> item;
    // Once set it stays set.
    bool completed = false;
    int premiumPosId = 0;
    std::shared_ptr<UserBankItem> premiumPos;
    bool premiumBought = false;
    int wasLastAnimTokens = 0;
    bool inited = false;
    bool needAlarm = false;
    int freeCarOrders = 0;
    int freeTrainOrders = 0;
    std::int64_t freeCarOrdersTm = 0;
    std::int64_t freeTrainOrdersTm = 0;
    int curSeason = 1;
    int maxTokens = 0;
    int Ttl = 0;
    int Res_need = 0;
    int Res_last = 0;
    int Init_tm = 0;
    std::optional<ItemCount> InitItem;

private:
    std::shared_ptr<UserOfferFarmerPass> Shared() { return std::static_pointer_cast<UserOfferFarmerPass>(shared_from_this()); }
    void ApplyFields(const ServerOfferFarmPass& record);
    void ApplyStages(const ServerOfferFarmPass& record);
    void ApplyFreeOrders(const ServerOfferFarmPass& record);
    void BecomeCurrentOrNot();
    void SetNeedAlarm(bool value);
    // The count reached maxTokens of a pass that knows its thresholds.
    bool ReachedMaxTokens(int count) const { return !thresholds.empty() && count >= maxTokens; }
    std::vector<Threshold> ThresholdsToTake() const;
};
