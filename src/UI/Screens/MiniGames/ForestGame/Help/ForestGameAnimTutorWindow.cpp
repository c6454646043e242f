/*
 * Runs the tutorial as a timed sequence. OnAwake finds the layout parts and Init hides the picture
 * and the prompt, holding the animation at its start. Once the window has finished scaling in,
 * OnScaleComplete fades in the picture and starts the wait that leads to ShowContinue. The delayed
 * steps hold the window by handle, because it can be closed at any moment by a tap.
 */
#include "UI/Screens/MiniGames/ForestGame/Help/ForestGameAnimTutorWindow.h"

#include "Core/Controllers/ForestEventController.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ForestGameAnimTutorWindow* ForestGameAnimTutorWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<ForestGameAnimTutorWindow>(false, [](ForestGameAnimTutorWindow& window) { window.Init(); }, false);
}

void ForestGameAnimTutorWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    text = TrainLayout::Text(root, "text");
    continueText = TrainLayout::Text(root, "continueText");
    imageContainer = TrainLayout::Node(root, "imageContainer");
    if (engine::GameObject* holder = imageContainer.Get()) {
        animation = holder->GetComponentInChildren<AbstractAnimationController>(true);
    }
    TrainLayout::WireClose(*this, _clicks);
    // The tap its "tap to continue" asks for, anywhere on the window.
    if (BasicButton* tap = TrainLayout::PlainButton(root, "continueButton")) {
        _clicks.Add(tap->onClick().Subscribe([this](engine::Unit) { Close(); }));
    }
}

// Sets the starting state for the fades: picture and prompt at alpha 0, animation stopped at time
// 0. It must come before OnScaleComplete, which fades up from there.
void ForestGameAnimTutorWindow::Init()
{
    const std::string eventName = ForestEventController::EVENT_NAME();
    if (engine::Text* desc = text.Get()) {
        desc->SetText(Utils::Localize(eventName + "_anim_tutor_desc"));
    }
    if (engine::Text* tap = continueText.Get()) {
        tap->SetText(Utils::Localize("tutor_tap_to_continue"));
        Utils::SetAlpha(tap->GetGameObject(), 0);
    }
    if (engine::GameObject* holder = imageContainer.Get()) {
        Utils::SetAlpha(*holder, 0);
    }
    if (AbstractAnimationController* anim = animation.Get()) {
        anim->StopOnTime(0);
    }
}

void ForestGameAnimTutorWindow::OnScaleComplete()
{
    MiniGameDefaultWindow::OnScaleComplete();
    const engine::Handle<ForestGameAnimTutorWindow> self(this);
    if (engine::GameObject* holder = imageContainer.Get()) {
        // The animation starts only after the fade, so its opening is not played on a half-visible
        // picture.
        _fade = Utils::DOFade(engine::RectTransform::Ensure(*holder), 1, PICTURE_FADE).OnComplete([self] {
            ForestGameAnimTutorWindow* window = self.Get();
            if (window != nullptr && window->animation) {
                window->animation->Play("open", true).Done();
            }
        });
    }
    // The delay runs alongside the fade, not after it: the prompt starts at 3.5 seconds, about 3.2
    // after the 0.3 second fade ends. OnDestroy does not cancel this wait, so the handle has to be
    // tested.
    Utils::Wait(CONTINUE_DELAY).Done([self] {
        if (ForestGameAnimTutorWindow* window = self.Get()) {
            window->ShowContinue();
        }
    });
}

void ForestGameAnimTutorWindow::ShowContinue()
{
    engine::Text* tap = continueText.Get();
    if (tap == nullptr) {
        return;
    }
    const engine::Handle<ForestGameAnimTutorWindow> self(this);
    // Reuses the field of the picture's fade, which is over by then. The pulse begins after this
    // one-second fade, about 4.5 seconds after the window has scaled in.
    _fade = Utils::DOFade(engine::RectTransform::Ensure(tap->GetGameObject()), 1, CONTINUE_FADE).OnComplete([self] {
        ForestGameAnimTutorWindow* window = self.Get();
        if (window != nullptr && window->continueText) {
            window->_textTween = Utils::StartScaleAnimation(window->continueText->GetTransform(), 1, 1.1f, 0.5f);
        }
    });
}

void ForestGameAnimTutorWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void ForestGameAnimTutorWindow::OnDestroy()
{
    // The tweens and the click subscription, which holds a plain pointer to the window, are ended
    // before the base class cleans up.
    _textTween.Kill();
    _fade.Kill();
    _clicks.Clear();
    MiniGameDefaultWindow::OnDestroy();
}
