#pragma once
// The two-step tutorial laid over the pet's energy window: first the second
// feed button, lifted above the dimmer, until a contract starts; then the
// player's character with a pulsing text, whose back button ends the tutorial
// once the text has appeared.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class EnergyContractWindow;

class EnergyContractWindowTutor : public AbstractWindow {
public:
    static constexpr float TEXT_DELAY = 2.0f;
    static constexpr float START_ALPHA = 0.2f;
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_TIME = 2.0f;

    // Resolved when the tutorial closes; at once when there is no energy window under it or the tutorial is refused.
    static engine::Promise<void> Of(AbstractWindow* energyContractWindow);

    std::string ClassName() const override { return "EnergyContractWindowTutor"; }
    void Init(EnergyContractWindow* energyContractWindow);
    void Close() override;
    // Shows the step of `index` alone; null when there is none.
    engine::GameObject* SetStep(int index);
    int CurrentStep() const { return _step; }

    engine::Handle<engine::RectTransform> persPosition;
    std::vector<engine::Handle<engine::GameObject>> steps;
    engine::Handle<BasicButton> backBtn;
    engine::Promise<void> _closePromise;
    engine::Handle<EnergyContractWindow> _energyContractWindow;
    engine::Handle<ButtonTextIcon> _tutorButton;
    engine::Handle<engine::GameObject> _tutorButtonPrevParent;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Step0();
    void FullBar();
    void Step1();
    void StartPulse(engine::GameObject& step);
    // Endless to-and-back loops that stop with the window.
    engine::Sequence ScaleAnim(engine::Transform& rect, float endValue, float duration) const;
    engine::Sequence FadeAnim(engine::CanvasGroup& cvGrp, float endValue, float duration) const;

    int _step = -1;
    engine::Disposable _fullBar;
    engine::Disposable _backClick;
    engine::Disposable _delay;
    engine::Sequence _fade;
    engine::Sequence _scale;
};
