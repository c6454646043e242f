#pragma once
// The airship window's first-visit tutorial: the window shrinks a little and
// each tap shows the next page over it, with a sample load's reward on the
// right; the last tap restores the window and marks the tutorial as seen.

#include "UI/Screens/Airship/TutorStep.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class AirshipWindow;

class AirshipWindowTutor : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float SCALE_TIME = 0.5f;
    static constexpr float PANEL_FADE_TIME = 0.3f;
    static constexpr engine::Vector3 SMALL_SCALE{0.9f, 0.9f, 0.0f};

    ~AirshipWindowTutor() override;

    // Resolved once the tutorial ends, or at once when it was seen before.
    engine::Promise<void> Init(AirshipWindow& window);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void ShowStep(int index);
    void EndTutor();

    std::vector<TutorStep> tutorSteps;
    engine::Handle<engine::Text> continueText;
    engine::Handle<engine::RectTransform> windowContent;
    engine::Handle<AirshipWindow> _window;
    int stepIndex = 0;

private:
    void FadeRewardPanel(bool rewardShown);

    engine::Promise<void> _tutorPromise;
    engine::Sequence _textTween;
    engine::Tween _windowTween;
    bool _ended = false;
};
