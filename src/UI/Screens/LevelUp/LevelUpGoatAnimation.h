#pragma once
// The character of the level-up window: it walks in to its mark and waits
// there, alternating two waiting animations, until the player taps the
// full-panel button (allowed half a second after it appears, walking or not);
// the tap reveals the level-up panel and the character leaves.

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
} // namespace engine
class BasicButton;
class LevelUpScreen;

class LevelUpGoatAnimation : public engine::Component {
public:
    static constexpr float BUTTON_DELAY = 0.5f;
    static constexpr float ARRIVED_SQR_DISTANCE = 1e-10f;

    // The tap: the panel comes, the character goes.
    void OpenLevelUpWindow();

    engine::Handle<engine::SkeletonGraphic> skeleton;
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> newLevelWindow;
    engine::Handle<BasicButton> tapToContBtn;
    // World units a second.
    float moveSpeed = 4;
    std::string walkAnimation = "walk_1";
    std::string alarmAnimation1 = "alarm_1";
    std::string alarmAnimation2 = "alarm_2";
    bool reachTarget = false;
    engine::Handle<LevelUpScreen> levelUpScreen;
    engine::Handle<engine::Text> buttonText;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TargetReached();
    void OnAnimationComplete();

    engine::CompositeDisposable _subscriptions;
    engine::Sequence _textPulse;
};
