#pragma once
// The marathon calendar: a slot per day, today's prize tappable. Tapping it,
// or closing the window in any way, hands over today's reward exactly once
// through the marathon, which shows it in the reward window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class DailyRewardSlotView;
class WindowsController;

class DailyRewardScreen : public AbstractWindow {
public:
    static constexpr const char* HeadPath = "img/dialog_perses/girl_ava";
    static constexpr int MAX_DAYS = 8;

    // What the calendar reads of the player's marathon, and its hand-over
    // (the reward window with the day's items and its claim).
    struct Marathon {
        std::function<int()> CurDay;
        std::function<bool()> HaveTodayReward;
        std::function<void()> ShowRewardScreen;
    };

    // False, opening nothing, when there is no reward today.
    static bool ShowMarathonWindow(Marathon marathon);
    static bool ShowMarathonWindow(WindowsController& windows, Marathon marathon);

    void Init(Marathon marathon);
    void ClickBtn();
    void PlaySoundShowItem();
    void Close() override;
    int CurDay() const;

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Image> back;
    engine::Handle<engine::Image> head;
    std::vector<engine::Handle<DailyRewardSlotView>> views;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    bool HaveTodayReward() const;
    void ShowReward() const;

    Marathon _marathon;
    bool _wasRewardTaken = false;
};
