#pragma once
// The camp's progress bar under the tortoise's name: one marker per finished
// task, the bar tweened one step on as each task's scene plays, and a help
// bubble that hides itself again.

#include "User/Offers/Meta4State.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine
class BasicButton;

class Meta4CampProgress : public engine::Component {
public:
    static constexpr float INFO_BUBBLE_DURATION = 4.0f;

    BasicButton* helpButton = nullptr;
    engine::Handle<engine::Text> turtleName;
    engine::Handle<engine::Text> turtleDesc;
    engine::GameObject* infoBubble = nullptr;
    engine::Handle<engine::Slider> progress;
    std::vector<engine::GameObject*> markers;
    std::vector<float> progressValue{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    float duration = 1.0f;

    // Shows `bubble` and hides it INFO_BUBBLE_DURATION later; a second show
    // stops the first hide, which does not run.
    static void ShowInfoBubble(engine::GameObject* bubble, engine::Sequence& hide, const std::weak_ptr<const void>& owner);

    void Init();
    // Throws std::out_of_range for a value outside the steps.
    void ShowState(Meta4State state);
    // The bar at step `index`, markers before it shown.
    void After(int index);
    // Task index + 1's scene: the bar tweens from step index to the next and the marker pops.
    void Take(int index);
    void Take1() { Take(0); }
    void Take2() { Take(1); }
    void Take3() { Take(2); }
    void Take4() { Take(3); }
    void Take5() { Take(4); }
    void ShowMarker(engine::GameObject* marker);
    void OnHelpClick();

protected:
    void OnDestroy() override;

private:
    engine::Sequence _sequenceInfoBubble;
    engine::Sequence _markerSequence;
    engine::Tween _progressTween;
    engine::Disposable _helpClick;
};
