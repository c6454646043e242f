#pragma once
// A slot of the community's task board (also the player's own running task in
// the row of members at work): cooling down with its countdown, ready to take,
// or disabled (too low a level, or a flower task another member runs).

#include "UI/Screens/Racing/RacingTaskItemViewChoosable.h"

#include "engine/core/Disposable.h"

#include <optional>
#include <string>

class RacingTaskNewItemView : public RacingTaskItemViewChoosable {
public:
    static constexpr int STATE_UNAVAILABLE_BY_TIME = 0;
    static constexpr int STATE_CAN_INIT = 1;
    static constexpr int STATE_DISABLED = 2;

    engine::Handle<engine::Image> colorBack;
    engine::Handle<engine::GameObject> removed;
    engine::Handle<engine::GameObject> timeContent;
    engine::Handle<engine::Text> time;
    engine::Handle<engine::GameObject> star;
    engine::Handle<engine::GameObject> unavailable_level;
    engine::Handle<engine::GameObject> unavailable_time;
    engine::Handle<engine::GameObject> Icon;
    engine::Handle<engine::Image> backChoosed;
    engine::Handle<engine::Image> removedChoosed;
    engine::Handle<engine::Image> flowerChoosed;
    engine::Handle<engine::Image> pinChoosed;

    static RacingTaskNewItemView* On(engine::GameObject* node);

    void Init(std::shared_ptr<RacingTask> task, RacingWindow* window) override;
    void UpdateChoosable() override { UpdateState(); }
    void UpdateState();
    void SetState(int state);
    // The state the task is in now.
    int State() const;
    int CurrentState() const { return _curState; }
    bool IsUnavailableByTime() const { return _curState == STATE_UNAVAILABLE_BY_TIME; }
    bool IsCanInit() const { return _curState == STATE_CAN_INIT; }
    bool IsDisabled() const { return _curState == STATE_DISABLED; }

protected:
    void OnDestroy() override;

private:
    void StartTimeListener();
    void OnTimer();

    int _curState = STATE_CAN_INIT;
    bool wasAvailable = false;
    std::optional<std::string> _lastIconPath;
    bool _hintSet = false;
    const RacingTask* _failReported = nullptr;
    engine::Disposable TimeListener;
};
