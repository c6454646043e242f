/*
 * Moves the character towards its target a step a frame, then plays waiting animations until a tap
 * hands over to the level-up panel. LevelUpScreen fills in the handles and the speed, and Start
 * wires the button from them. Update does the walking and calls TargetReached on arrival; from
 * then on OnAnimationComplete picks the waiting animations. The tap runs OpenLevelUpWindow, which
 * may come during the walk or after it and sets the screen's CanClose to true.
 */
#include "UI/Screens/LevelUp/LevelUpGoatAnimation.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/LevelUp/LevelUpScreen.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Unit.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

void LevelUpGoatAnimation::Start()
{
    BasicButton* button = tapToContBtn.Get();
    if (button != nullptr) {
        _subscriptions.Add(button->onClick().Subscribe([this](engine::Unit) { OpenLevelUpWindow(); }));
        buttonText = LevelUpScreen::FirstText(button->GetGameObject());
        if (engine::Text* text = buttonText.Get()) {
            text->SetText(Utils::Localize("tutor_tap_to_continue"));
            // The label stays hidden until arrival, while the button itself comes back after the
            // delay, so an early tap works without the prompt.
            text->GetGameObject().SetActive(false);
        }
        button->GetGameObject().SetActive(false);
    }
    if (newLevelWindow) {
        newLevelWindow->SetActive(false);
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayLevelUpGoatIn();
    }
    // The wait may outlast this component, so the callback holds a handle and looks it up again
    // instead of capturing this.
    engine::Handle<LevelUpGoatAnimation> self(this);
    Utils::Wait(BUTTON_DELAY).Done([self] {
        LevelUpGoatAnimation* goat = self.Get();
        if (goat != nullptr && goat->tapToContBtn) {
            goat->tapToContBtn->GetGameObject().SetActive(true);
        }
    });
}

void LevelUpGoatAnimation::Update()
{
    if (reachTarget || !target) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.Position();
    const engine::Vector3 goal = target->GetTransform().Position();
    const engine::Vector3 toGoal{goal.x - position.x, goal.y - position.y, 0};
    const float step = moveSpeed * engine::Time::DeltaTime();
    const float distance = toGoal.Magnitude();
    // A step that would overshoot lands exactly on the goal, and a zero distance never reaches the
    // division. At speed 420 and a frame of 0.02 s the step is 8.4: from 84 units away the
    // character covers a tenth of the way, from 5 units away it snaps.
    const engine::Vector3 moved
        = distance <= step || distance == 0 ? engine::Vector3{goal.x, goal.y, 0} : position + toGoal * (step / distance);
    transform.SetPosition({moved.x, moved.y, 0});
    const engine::Vector3 left{goal.x - moved.x, goal.y - moved.y, 0};
    if (left.SqrMagnitude() < ARRIVED_SQR_DISTANCE) {
        TargetReached();
    }
}

void LevelUpGoatAnimation::TargetReached()
{
    // Ends the walk in Update, so the Complete subscription below is added once.
    reachTarget = true;
    engine::SkeletonGraphic* graphic = skeleton.Get();
    engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr;
    if (state != nullptr) {
        state->SetAnimation(0, alarmAnimation1, true);
        _subscriptions.Add(state->Complete.Subscribe([this](engine::TrackEntry&) { OnAnimationComplete(); }));
    }
    if (engine::Text* text = buttonText.Get()) {
        text->GetGameObject().SetActive(true);
        _textPulse.Kill();
        _textPulse = Utils::StartScaleAnimation(text->GetGameObject().GetTransform(), 0.9f, 1.0f, 0.5f);
    }
    if (tapToContBtn) {
        tapToContBtn->GetGameObject().SetActive(true);
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayLevelUpGoatIdle();
    }
}

void LevelUpGoatAnimation::OnAnimationComplete()
{
    engine::SkeletonGraphic* graphic = skeleton.Get();
    engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr;
    if (state != nullptr) {
        // The pick is random, so the same animation can play twice running. The subscription is on
        // the state, not on one track entry, so it goes on after the swap.
        state->SetAnimation(0, engine::Random::Index(2) == 1 ? alarmAnimation2 : alarmAnimation1, true);
    }
}

void LevelUpGoatAnimation::OpenLevelUpWindow()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->StopLevelUpGoatIdle();
        sound->PlayLevelUp();
    }
    LevelUpScreen* screen = levelUpScreen.Get();
    if (screen != nullptr) {
        screen->CanClose.SetValue(true);
    }
    if (newLevelWindow) {
        newLevelWindow->SetActive(true);
    }
    if (screen != nullptr) {
        screen->RewardWindowIn();
    }
    if (tapToContBtn) {
        tapToContBtn->GetGameObject().SetActive(false);
    }
    _textPulse.Kill();
    GetGameObject().SetActive(false);
}

void LevelUpGoatAnimation::OnDestroy()
{
    _textPulse.Kill();
    // The button and animation callbacks capture this, so they must not outlive the component.
    _subscriptions.Dispose();
}
