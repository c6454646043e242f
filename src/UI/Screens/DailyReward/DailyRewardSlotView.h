#pragma once
// One day of the marathon calendar: past days ticked, today's prize pulsing
// and tappable, future days labelled, the last day a final chest.

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class DailyRewardScreen;

class DailyRewardSlotView : public engine::Component {
public:
    engine::Handle<engine::GameObject> doneMark;
    engine::Handle<engine::GameObject> prizeBack;
    engine::Handle<engine::Text> notDoneText;
    engine::Handle<engine::GameObject> prize;
    engine::Handle<engine::GameObject> finalBack;
    engine::Handle<engine::GameObject> finalBackZh;
    engine::Handle<engine::GameObject> chestFinal;
    engine::Handle<BasicButton> btn;

    // Finds its fields among the slot's nodes, named after them.
    void Bind();
    void Init(DailyRewardScreen& screen, int day);

protected:
    void OnDestroy() override;

private:
    // Today's prize scales to s1, then back towards s2, and so on.
    void Scale(float s1, float s2, float time);

    engine::Tween tween;
    engine::Sequence delayed;
    engine::Tween _prizeBackTween;
};
