#pragma once
// The notification settings: a switch per kind of push notification, grouped
// into sections, and the hours of the day in which notifications may arrive.
// Changes go to the server in one "setnotif" a few seconds after the player
// stops changing things, and when the window closes however it closes.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class ScrollRect;
} // namespace engine
class SettingsNotifyElement;
class SettingsRangeSlider;
class UserNotifications;

class SettingsNotifyWindow : public AbstractWindow {
public:
    // Null when the controller refuses it.
    static SettingsNotifyWindow* Of();

    void Init();
    void CreateContent();
    // Sends the rows changed since the last save and the hours, when anything changed.
    void Save();
    void CloseWindow();
    void ResetSaveTimer();
    void RangeSlider_onValueChanged(std::pair<float, float> minMax);

    SettingsRangeSlider* RangeSlider() const { return rangeSlider.Get(); }
    engine::ScrollRect* ScrollView() const { return scrollRect.Get(); }
    const std::vector<engine::Handle<SettingsNotifyElement>>& SettingsNotifyElements() const
    {
        return settingsNotifyElements;
    }
    const std::string& NotifyTimeValue() const { return _notifyTimeValue; }

    float saveInterval = 5;
    bool timeWasChanged = false;

protected:
    void OnAwake() override;
    void OnStart() override;
    void BeforeClose() override;
    void OnDestroy() override;

private:
    static UserNotifications* Notifications();
    void ShowTime();
    engine::GameObject* AddRow(engine::GameObject& content, const std::string& name, float& top, float height);
    void InitScrollView();
    // The list opens still, whatever the layout's first frame moved.
    void PreventScrollingOnStart();

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<SettingsRangeSlider> rangeSlider;
    std::vector<engine::Handle<SettingsNotifyElement>> settingsNotifyElements;
    std::string minTime;
    std::string maxTime;
    std::string _notifyTimeValue;
    engine::Disposable timer;
    engine::Disposable _sliderChange;
    engine::CompositeDisposable _rowChanges;
    AliveGuard _alive;
};
