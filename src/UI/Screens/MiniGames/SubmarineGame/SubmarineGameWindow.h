#pragma once
// The full-screen window a submarine run plays in: the run's view and
// controller, the coins, distance and battery counters, the tap button, a close
// button and a tutorial line. While it is open the farm's objects are off and
// the submarine music plays.

#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameLayout.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

class BasicButton;
class CurrentSubmarine;
class IUserSubmarineData;
class SubmarineGameConfig;
class SubmarineGameController;
class SubmarineGameMap;
class UserMiniGameData;
class UserSubmarineData;

namespace engine {
class CanvasGroup;
class RectTransform;
class Slider;
class Text;
} // namespace engine

class SubmarineGameWindow : public AbstractWindow {
public:
    // The open run window, or none.
    static inline engine::Handle<SubmarineGameWindow> Instance;

    // Opens over the top window, which is minimised; resolves when the run window closes.
    static engine::Promise<void> Of(std::shared_ptr<SubmarineGameMap> map, std::shared_ptr<SubmarineGameConfig> config);

    std::string ClassName() const override { return "SubmarineGameWindow"; }
    bool CanBeMinimized() const override { return false; }
    void Back() override;
    // The party's window answers its own submarine.
    virtual const IUserSubmarineData* UserSubmarineData() const;
    virtual void Init(std::shared_ptr<SubmarineGameMap> map, std::shared_ptr<SubmarineGameConfig> config);

    SubmarineGameController* GameController() const { return _gameController; }

    // The tap button's press and release, as the controller binds them.
    void BindTapButton(std::function<void()> onPress, std::function<void()> onRelease);
    void PressTapButton() const;
    void ReleaseTapButton() const;
    void ShowTapButton();
    void HideTapButton();
    bool IsTapButtonShown() const { return _tapButtonShown; }

    void SetCoins(int count);
    void SetDistance(int distance);
    void SetBattery(int count);
    void SetTutorText(const std::string& text);
    int Coins() const { return _coins; }
    int Battery() const { return _battery; }
    int Distance() const { return _distance; }
    void AddListeners() {}
    void RemoveListeners() {}

    void SetCanClose(bool canClose) { CanClose.SetValue(canClose); }
    bool IsClosed() const { return WasClose(); }

    // Set with the layout.
    SubmarineGameController* _gameController = nullptr;
    engine::Handle<engine::Text> _tutorText;
    engine::Handle<engine::Text> _coinsText;
    engine::Handle<engine::Text> _distanceText;
    engine::Handle<engine::Text> _batteryText;
    engine::Handle<engine::Slider> _batterySlider;
    engine::Handle<BasicButton> _tapButton;
    engine::Handle<engine::CanvasGroup> _tapButtonGroup;
    engine::Handle<BasicButton> _btnClose;
    // The play area built under the window.
    SubmarineGameLayout Layout;
    // Where collected coins and batteries fly to.
    engine::RectTransform* CollectCoin = nullptr;
    engine::RectTransform* CollectBattery = nullptr;

    // The room's best three, best last; empty for a tutorial map.
    std::vector<std::shared_ptr<UserMiniGameData>> UserPlaces;
    std::shared_ptr<::CurrentSubmarine> CurrentSubmarine;
    // A test's own submarine data, when no room gives one.
    void SetUserSubmarineData(std::shared_ptr<const IUserSubmarineData> data) { _testSubmarineData = std::move(data); }

protected:
    void OnAwake() override;
    void OnDestroy() override;
    // The back key, which the window controller ignores for a window it may not close.
    void Update() override;
    // The play area under the window; a variant of the run builds its own kinds.
    virtual SubmarineGameLayout BuildLayout();
    // Registers the window as the open run, binds its close button and keeps the run's map and config.
    void PrepareRun(std::shared_ptr<SubmarineGameMap> map, std::shared_ptr<SubmarineGameConfig> config);
    const std::shared_ptr<SubmarineGameMap>& CurMap() const { return _curSubmarineMap; }
    const std::shared_ptr<SubmarineGameConfig>& CurConfig() const { return _curConfig; }

private:
    void BindLayout();
    // The coin counter shows the event's own coin, which the run collects.
    void ShowEventCoin();
    void FadeTapButton(float alpha, bool hideAtEnd);

    std::shared_ptr<::UserSubmarineData> _curUserSubmarineData;
    std::shared_ptr<const IUserSubmarineData> _testSubmarineData;
    std::shared_ptr<SubmarineGameMap> _curSubmarineMap;
    std::shared_ptr<SubmarineGameConfig> _curConfig;
    std::function<void()> _onPress;
    std::function<void()> _onRelease;
    engine::Tween _tapFade;
    engine::CompositeDisposable _clicks;
    bool _tapButtonShown = false;
    // On top at the last frame: a key that closed the exit window above must not reopen it.
    bool _wasCurrent = false;
    int _coins = 0;
    int _battery = 0;
    int _distance = 0;
};
