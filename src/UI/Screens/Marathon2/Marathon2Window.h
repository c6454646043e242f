#pragma once
// The weekly marathon: the days of the current week, the chests of the current
// group on a progress slider, the countdown to the next reward and the current
// marathon day. Taking today's reward moves the marathon on a day and animates
// the slider, the chests that open up and the change to a new week; closing
// the window in any way hands over everything still takeable in one reward window.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class Slider;
class Text;
} // namespace engine
class Marathon2ChestView;
class Marathon2DayView;
class UserMarathon2;
class UserMarathon2Day;
class UserMarathon2Week;
class WindowsController;

class Marathon2Window : public AbstractWindow {
public:
    static constexpr float SLIDER_DURATION = 0.3f;
    static constexpr const char* LOCK = "Marathon2Window";

    // Over the top window, which is minimised; null, opening nothing, without a marathon.
    static Marathon2Window* Of(std::shared_ptr<UserMarathon2> marathon);
    static Marathon2Window* Of(WindowsController& windows, std::shared_ptr<UserMarathon2> marathon);

    void Init(std::shared_ptr<UserMarathon2> marathon);
    void UpdateCurrentDay();
    void UpdateTimerText();
    void SetSlider();
    void SetDays();
    void GetRewardChest(Marathon2ChestView& chestView, const std::shared_ptr<UserMarathon2Day>& chest);
    void GetRewardDay(Marathon2DayView& dayView, const std::shared_ptr<UserMarathon2Day>& day);
    engine::Promise<void> AnimSlider();
    void AnimChests();
    engine::Promise<void> CheckDaysWeekEnd();
    engine::Promise<void> CheckPresentsEnd();
    void PlaySoundShowItem();

    std::shared_ptr<UserMarathon2> Marathon;
    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _tapToContinueText;
    engine::Handle<engine::Text> _timerText;
    engine::Handle<engine::Text> _daysCount;
    engine::Handle<engine::Text> _daysText;
    engine::Handle<engine::Slider> _chestSlider;
    std::vector<engine::Handle<Marathon2ChestView>> _chests;
    std::vector<engine::Handle<Marathon2DayView>> _daysView;

protected:
    void OnAwake() override;
    void BeforeClose() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    // The new reward window over this one, its items dropped to their counters on close.
    engine::Promise<bool> ShowReward(std::vector<ItemCount> items);
    void MoveSlider(float value, float duration);
    // Fades every day place's or chest place's group to `alpha`, stopping that kind's fades still running.
    void FadeDays(float alpha);
    void FadeChests(float alpha);

    std::shared_ptr<UserMarathon2Week> _currentPresentWeek;
    std::shared_ptr<UserMarathon2Week> _currentWeek;
    engine::Tween _sliderAnim;
    std::vector<engine::Tween> _dayFades;
    std::vector<engine::Tween> _chestFades;
    engine::CompositeDisposable _timer;
};
