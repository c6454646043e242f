#pragma once
// The HUD entry of a mini-game event: not an offer of the offer list but the
// event state's own icon data (left panel, a countdown, grouping by game type)
// and the event's click flow: enter the event, open its main window or collect
// its end rewards. The two kinds route the event's steps to its controller.

#include "User/Offers/IOfferIconTimerData.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>

class CurrentMiniGame;
class EventMiniGameSchedule;
class GlobalMiniGame;
class MiniGameEventSteps;
class MiniGameIcon;

class UserOfferMiniGame : public IOfferIconTimerData, public std::enable_shared_from_this<UserOfferMiniGame> {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/MiniGameIcon";
    // The tab the event's main window opens on.
    static constexpr int MAIN_TAB = 1;

    explicit UserOfferMiniGame(const std::shared_ptr<GlobalMiniGame>& globalMiniGame);
    ~UserOfferMiniGame() override;

    int SortIndex() const override { return _sortIndex; }
    // Set once the HUD made the icon; it may be gone since.
    engine::Handle<MiniGameIcon> OfferIcon;

    std::shared_ptr<::CurrentMiniGame> CurrentMiniGame() const;
    std::shared_ptr<EventMiniGameSchedule> FirstSchedule() const;
    std::shared_ptr<EventMiniGameSchedule> NextSchedule() const;
    // The room's, else the running schedule's, else the next one's; "submarine" without any.
    std::string GameType() const;
    bool IsLockedByLevel() const;

    std::string TimeLeftString() const override;
    std::int64_t TimeLeft() const override;
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    std::vector<OffersPanelType> PanelTypes() const override { return {OffersPanelType::Left}; }
    bool IsAvailable() const override;
    bool NeedShowIcon() const override;
    void OnAdd() override;
    void OnRemove() override;
    // Taps go to OnClick.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    bool HideFromPanel() const override;
    bool IsGroup() const override;
    std::string ToString() const override;

    virtual std::string GetOfferIconPath() const;
    virtual std::string PrefabName() const { return std::string(ICON_TEMPLATE); }
    // The server's grouping of the game type.
    std::optional<GroupOfferData> Group() const override;
    engine::Vector3 IconScale() const override { return {0.8f, 0.8f, 0.8f}; }
    engine::Promise<::OfferIcon*> GetIcon() override;
    virtual engine::Promise<void> GetStatic() { return engine::Promise<void>::Resolved(); }
    virtual engine::Promise<void> ShowMainWindow(bool wasInit);
    virtual engine::Promise<void> TryGetRoomReward();
    virtual engine::Promise<void> TryGetThresholds();
    virtual engine::Promise<void> TryGetRatingReward();
    virtual engine::Promise<void> TryEndEvent();
    virtual void ShowHideAlarm(bool value);

    // Runs `callback` (when given) once the event's static data is there.
    void PreloadData(std::function<void()> callback);
    // Resolved when the flow is over; stays pending when entering fails.
    engine::Promise<void> OnClick();
    void Free();

protected:
    // The event's controller that the steps go to, none while the event's screens
    // have not set one (each step then has nothing to do); the base has no event
    // and throws.
    virtual MiniGameEventSteps* Steps() const;
    // The controller's step; resolved at once without a controller.
    engine::Promise<void> Route(engine::Promise<void> (MiniGameEventSteps::*step)()) const;

private:
    void AddListeners();
    void OnProgressOffer();
    void OnNewChannel(const UserOfferMiniGame* miniGame);
    engine::Promise<void> RunEndSteps();
    void OnEnter(engine::Promise<void> result);
    void SendInit(const GlobalMiniGame& state, int timeId, engine::Promise<void> result);

    int _sortIndex = 99;
    std::weak_ptr<GlobalMiniGame> _globalMiniGame;
    engine::CompositeDisposable _listeners;
    bool _entered = false;
};
