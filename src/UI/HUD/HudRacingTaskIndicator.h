#pragma once
// A small icon with the progress of the player's running race task and marks
// for a task done, removed or failed. The HUD holds one but does not start it:
// the task indicator shows race tasks. Once started it follows the race
// updates and closes 5 s after its task stops running.

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

class ActiveRacingTask;
class BasicButton;
class RacingCommunity;

class HudRacingTaskIndicator : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float HIDE_DELAY = 5.0f;
    static constexpr float TIMER_PERIOD = 1.0f;

    engine::Handle<engine::GameObject> removed;
    engine::Handle<engine::GameObject> check;
    engine::Handle<engine::GameObject> cross;
    engine::Handle<engine::Text> count;
    engine::Handle<BasicButton> icon;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    std::shared_ptr<ActiveRacingTask> Task;
    int Progress = 0;
    // Set by a locking hide; only an unlocking show shows again.
    bool VisibleLock = false;

    void Init();
    void Refresh(const RacingCommunity* community = nullptr);
    void UpdateTask(const std::shared_ptr<ActiveRacingTask>& currentTask);
    void OnTimer();
    void Show(bool needVisibleUnlock);
    void Hide(bool needVisibleLock, bool instant);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateMarks(const ActiveRacingTask* currentTask);
    // False when the update ends without taking the current task.
    bool UpdateCount(const std::shared_ptr<ActiveRacingTask>& currentTask);
    void Track(const std::shared_ptr<ActiveRacingTask>& currentTask);
    void SetAlpha(float alpha);

    engine::Disposable timerListener;
    engine::Disposable _racingSub;
    engine::Sequence Tween;
};
