#pragma once
// The result of a run once the server has taken it: coins and parts counted
// up, the distance, a random tip and a blinking badge for a new record. Its
// button hands the rewards to the lobby with a drop animation.

#include "UI/Screens/MiniGames/SubmarineGame/SubmarineRunResultWindow.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"

#include <functional>

class SubmarineEndGameWindow : public SubmarineRunResultWindow {
public:
    // The open end window, or none.
    static inline engine::Handle<SubmarineEndGameWindow> Instance;

    // Opens over the run window, which stays; null when refused.
    static SubmarineEndGameWindow* Of(
        const SubmarineGameResult::Counts& collected, int distance, bool isNewRecord, std::function<void()> onOk);
    static SubmarineEndGameWindow* Current() { return Instance.Get(); }

    std::string ClassName() const override { return "SubmarineEndGameWindow"; }
    void Init(const SubmarineGameResult::Counts& collected, int distance, bool isNewRecord, std::function<void()> onOk);
    // The button: a new native banner is asked for, then the action runs (once).
    void Ok();
    // Flies the rewards to an open lobby once its opening has ended, and closes at once.
    engine::Promise<void> DropAndHide();
    // The tip shown: "<event>_tip_<r>".
    const std::string& TipKey() const { return _tipKey; }
    bool IsNewRecord() const { return _isNewRecord; }

    engine::Handle<engine::Text> tip2Text;
    engine::Handle<engine::Text> newRecordText;
    engine::Handle<ButtonText> okBtn;
    engine::Handle<engine::GameObject> newRecord;
    engine::Handle<engine::GameObject> _nativeAd;

protected:
    void OnAwake() override;
    void OnScaleComplete() override;
    void OnDestroy() override;

private:
    void DrawTip();
    void SetupNativeAd();
    void CountUp();
    void ShowRecordBadge();

    std::function<void()> _onOk;
    bool _isNewRecord = false;
    std::string _tipKey;
    engine::Tween _coinsCount;
    engine::Tween _distanceCount;
    engine::Sequence _blinkRecord;
    int _countsRunning = 0;
};
