#pragma once
// The flower event: a long timed offer played in weeks of day tasks. The
// server starts each week when it is due (the client asks for it), the player
// takes each day's reward and, once every week is done or the time is over, the
// final prize. It stays available after its time until the server removes it,
// and its icon stands in the left panels. The later editions derive from it and
// change its look, its lookups and a few steps.

#include "User/Offers/Flowers/UserOfferFlowersWeek.h"
#include "User/Offers/UserOfferDynamicContent.h"

#include "engine/core/Disposable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AbstractWindow;
class AdOptions;
class BaseApiResponse;
class FlowerPers;
struct FlowersWindowKind;
class MapBase;
class UserMap;
class UserMapObject;

class UserOfferFlowers : public UserOfferDynamicContent {
public:
    using Answer = std::shared_ptr<BaseApiResponse>;

    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconFlowers";

    explicit UserOfferFlowers(int id);
    ~UserOfferFlowers() override;

    // A start, speed-up or reward request of this event is under way.
    bool queryInProcess = false;
    // Weeks the server has started; 0 before the event starts.
    int CurStep = 0;
    // The first week not completed or not started (the last when all are done).
    UserOfferFlowersWeek* CurWeek = nullptr;
    // The latest week whose time has come.
    UserOfferFlowersWeek* CurWeekByTime = nullptr;
    // Sorted by id.
    std::vector<std::unique_ptr<UserOfferFlowersWeek>> Weeks;
    // Settles when the pending start request has been answered.
    std::optional<engine::Promise<void>> SendStepPromise;

    bool IsQueryInProgress() const { return queryInProcess; }
    // Unlike other offers, the time left does not count: the server removes the event.
    bool IsAvailable() const override { return !Removed(); }
    bool IsActive() const { return TimeLeft() >= 1 && !Removed(); }
    bool NeedInit() const { return CurStep < 1; }
    // True without weeks.
    bool IsAllComplete() const;
    std::string GetWeekTimeLeft() const;
    bool WasTutor() const;
    bool IsNeedTutor() const { return CurStep < 1 && !WasTutor(); }
    // Over the started weeks: days taken or reached.
    int GetCountCompletedOrCanGetRewardDays() const;
    // Over the started weeks: days reached and not yet taken.
    int GetCountRewardToTake() const;
    bool HaveAnyRewardToTake() const { return GetCountRewardToTake() > 0; }
    bool ContainIsland(int islandId) const;
    int CompletedWeeksCount() const;
    const UserOfferFlowersWeek* GetWeek(int weekId) const;
    const UserOfferFlowersWeek* GetWeekById(int weekId) const { return GetWeek(weekId); }

    // The event character's portrait.
    virtual std::string PersIcon() const { return "cvetochnica_norm"; }
    // The localised "<type>_title".
    virtual std::string WindowsName() const;
    // The event's character, added to the map at cell (1, 1).
    virtual FlowerPers* CreatePers(MapBase& map) const;
    virtual int WEEKS() const { return 4; }
    virtual int DAYS() const { return 5; }
    // The player's current offer of this kind; requests act on it.
    virtual std::shared_ptr<UserOfferFlowers> offer() const;
    virtual std::string TutorKey() const { return "fw_tut"; }
    virtual void OnMapLoaded(const UserMap& userMap);
    virtual engine::Promise<void> TryToShowWindow(bool queue);
    virtual engine::Promise<Answer> SendStep();
    virtual engine::Promise<Answer> SpeedUp();
    // The character's end animation under an input lock, then the final prize;
    // a failed animation frees the input and asks for no prize.
    virtual engine::Promise<void> PlayEnd(FlowerPers& character);

    void OnMapObjectNew(const UserMapObject& userMapObject);
    // Starts the current week when it is due; waits for a start already asked.
    engine::Promise<void> CheckWeekStep();
    // A day's reward, or the final prize with `close`; week and day are sent only above 0.
    engine::Promise<Answer> GetReward(int week, int day, bool close, const AdOptions* adOptions);
    // The final prize, shown in the items window; resolved when it closes.
    engine::Promise<void> EndOffer();
    // Resolved with the watched advert's record; rejected without an exception when closed first.
    static engine::Promise<AdOptions> ShowAd(int advertId);
    bool IsNeedDialog(int week, bool isEnd) const;
    void SaveDialog(int week, bool isEnd) const;

    engine::Promise<OfferIcon*> GetIcon() override;
    // The HUD icon's tap: the edition's window over the others.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    void Update(const nlohmann::ordered_json& data) override;
    void OnAdd() override;
    void OnRemove() override;
    std::string ClassName() const override { return "UserOfferFlowers"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    std::vector<OffersPanelType> PanelTypes() const override { return {MainPanelType(), OffersPanelType::StoryLeft}; }

protected:
    // The start request ("actionstep"): with `pay` the week's price is paid;
    // `afterApply` runs once the answer is applied, before the flag clears.
    engine::Promise<Answer> SendStepRequest(bool pay, bool trackStepPromise, std::function<void()> afterApply);
    // The current week's early-start price is held; a shortage is reported (the bank may open).
    bool CanPaySpeedUp() const;
    // The offer of that type while it is not removed.
    static std::shared_ptr<UserOfferFlowers> AvailableOfType(const std::string& type);
    // The player's first listed offer that `isKind` accepts.
    static std::shared_ptr<UserOfferFlowers> FirstOf(const std::function<bool(const UserOffer&)>& isKind);
    // Adds the character to the map.
    static FlowerPers* Place(MapBase& map, FlowerPers& character);
    // The later editions' end: the player's character stays where it is.
    engine::Promise<void> PlayEndInPlace(FlowerPers& character);
    // The variants' window flow: the final prize once all is done or the time
    // is over, else the start when needed and then the window.
    engine::Promise<void> TryToShowVariantWindow(const FlowersWindowKind& window, bool queue);
    // The start when needed, then the window over the others.
    engine::Promise<AbstractWindow*> OpenVariantWindow(const FlowersWindowKind& window);

private:
    void AddListeners();
    void RemoveListeners();
    void OnTimer();
    void ComputeCurWeeks();
    bool CanStartCurWeek() const;

    engine::Disposable _timer;
    engine::Disposable _mapLoaded;
    bool _listensStartBuild = false;
};
