#pragma once
// The main page of the fifth meta event's window: one scene of three layered
// skeleton views (background, producer, frames) that advance a stage together,
// the producer's replica in a bubble that grows in and shrinks away, a go-to
// button with a hand until the current island is started, a hint on the
// rewards and an alarm mark while a reward waits.

#include "UI/Screens/Offers/Meta5/Meta5WindowPage.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
} // namespace engine
class BasicButton;
class TutorHand;

class Meta5WindowPageMain : public Meta5WindowPage {
public:
    static constexpr const char* ANIM_PREF = "st_";
    static constexpr const char* LOCK_KEY = "meta5_window";
    static constexpr const char* SCENE_SKELETON = "Windows/Meta5/Meta5Scene.skeleton.json";
    static constexpr float MOVE_PAUSE_SECONDS = 1.0f;

    void AfterInit() override;
    void SetupWindow();
    void ShowProducerReplica(int id);
    void HideProducerReplica();
    void SetAlarm(bool state);
    void SetControlsVisibility(bool visible);
    engine::Promise<void> PlayAnim(engine::SkeletonGraphic* source, const std::string& animName, bool loop);
    void ClickGoTo();
    engine::Promise<void> MoveTo(int stage);

    engine::Handle<BasicButton> goToButton;
    engine::GameObject* rewardTooltip = nullptr;
    engine::GameObject* replicaBubble = nullptr;
    engine::Handle<engine::Text> producerReplica;
    float bubbleFadeDuration = 0.2f;
    engine::Handle<engine::SkeletonGraphic> backAnim;
    engine::Handle<engine::SkeletonGraphic> producerAnim;
    engine::Handle<engine::SkeletonGraphic> framesAnim;
    engine::GameObject* rewardAlarm = nullptr;
    engine::Handle<TutorHand> tutorHand;

protected:
    void OnDestroy() override;

private:
    void FindFields();
    void CreateHand();
    void ScaleBubble(float from, float to);
    // The layer plays the stage's transit once, then its idle pose looping.
    engine::Promise<void> Advance(const engine::Handle<engine::SkeletonGraphic>& layer, int stage);

    engine::CompositeDisposable _subscriptions;
    engine::Tween _bubbleTween;
};
