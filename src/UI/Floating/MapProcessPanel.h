#pragma once
// The small timer panel over a map object whose work runs: what is made, a
// progress bar, the time left and a speed-up button with its premium price.
// It knows nothing of the object: a set-up fills its getters. It refreshes
// on a timer and closes itself once its close condition holds.

#include "UI/Floating/SmartStringGetter.h"
#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ButtonText;

namespace engine {
class CanvasGroup;
class Slider;
class Text;
} // namespace engine

class MapProcessPanel : public UiPanelBase {
public:
    // Set on the template.
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<ButtonText> button;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    // Progress from 0 to 1.
    std::function<float()> ProgressGetter;
    // Seconds left, with their text.
    std::shared_ptr<SmartStringGetter<std::int64_t>> GetterTime;
    std::function<std::string()> NameGetter;
    // The speed-up price, with its text.
    std::shared_ptr<SmartStringGetter<std::int32_t>> ButtonTextGetter;
    // Read when the button fires, so it may be set after the wiring.
    std::function<void()> ButtonAction;
    std::function<bool()> CloseCondition;
    std::function<void(MapProcessPanel&)> BeforeRefresh;

    ButtonText* Button() const { return button.Get(); }

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    // Writes the name, wires the button once and refreshes.
    virtual void Init();
    // Init, then a refresh at once and every interval while the panel lives.
    virtual void InitIntervalUpdateUpdate(float interval);
    virtual void Refresh();
    void UpdatePanel() override {}

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void WireButton();
    void RunButtonAction() const;

    bool buttonInit = false;
    engine::Disposable sub;
    engine::Disposable _plainClick;
};
