#pragma once
// The online bonus: a chain of reward boxes that open one after another as
// the player's online time, counted here from the server's start time, passes
// their marks. When the offer's time runs out the boxes are dropped and the
// server is asked for a new chain; a long pause restarts the online clock
// from the last box reached.

#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferOnlineBonusTask.h"

#include "engine/core/Disposable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class UserOfferOnlineBonus : public UserOffer, public IOnlineBonusOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconOnlineBonus";

    explicit UserOfferOnlineBonus(int id = 0) : UserOffer(id) {}
    ~UserOfferOnlineBonus() override;

    // Game-clock second from which online time counts.
    std::int64_t StartTime = 0;
    // A request for a new chain is under way.
    bool OnRequest = false;

    std::string ClassName() const override { return "UserOfferOnlineBonus"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    std::vector<OffersPanelType> PanelTypes() const override { return {OffersPanelType::Left}; }
    bool NeedShowIcon() const override { return !IsAllComplete() && UserOffer::NeedShowIcon(); }
    engine::Promise<OfferIcon*> GetIcon() override;
    void Update(const nlohmann::ordered_json& data) override;
    void OnCreate() override;
    void OnRemove() override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    const std::vector<std::shared_ptr<Task>>& Tasks() const override { return _taskViews; }
    bool IsAllComplete() const override;
    std::int64_t OnlineTime() const override;
    std::int64_t TotalTime() const override;
    int MaxProgress() const override { return static_cast<int>(_tasks.size()); }
    int OpenIntegerProgress() const override;
    float OpenProgress() const override;
    std::int64_t TimeLeft() const override { return UserOffer::TimeLeft(); }
    std::string GetFilePath(const std::string& name) const override { return UserOffer::GetFilePath(name); }

    // The first box not taken, else the last; none without boxes.
    std::shared_ptr<UserOfferOnlineBonusTask> CurrentTask() const;
    // The last opened box waiting to be taken, else CurrentTask.
    std::shared_ptr<UserOfferOnlineBonusTask> LastActiveTask() const;
    std::shared_ptr<UserOfferOnlineBonusTask> GetTaskById(int id) const;
    // 0 to 1: the online time's way from the previous box's mark to this one's.
    float GetTaskProgress(int id) const;
    float CurrentProgress() const;
    // Some box is open and waits to be taken.
    bool AnyTaskActive() const;

    // The once-a-second work: opens reached boxes and, after the end time, asks for a new chain.
    void OnTimer();
    // The application came back after `pauseSeconds` away.
    void OnApplicationFocusWithTime(std::int64_t pauseSeconds);
    // Raises the offer's change on the event bus and to the window.
    void NotifyUpdated();

private:
    void SortTasks();
    void RequestNewChain();
    std::shared_ptr<UserOfferOnlineBonusTask> FirstClosedTask() const;

    // The boxes in order of their marks, and the same as the window reads them.
    std::vector<std::shared_ptr<UserOfferOnlineBonusTask>> _tasks;
    std::vector<std::shared_ptr<Task>> _taskViews;
    engine::Disposable _timer;
    engine::Disposable _focus;
    engine::Disposable _loaded;
};
