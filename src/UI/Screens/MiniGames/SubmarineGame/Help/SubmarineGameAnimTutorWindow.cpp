/*
 * Plays the launch tutorial as a chain of timed steps. Init fills the texts, hides the picture and
 * the continue text and holds the animation at its start. Once the window has scaled in,
 * OnScaleComplete fades in the picture and then plays the animation, while a separate wait leads
 * to ShowContinue, which fades in the text and starts its pulse. The delayed steps look the window
 * up through a handle and do nothing when it is gone, and the tweens are kept in members so that
 * OnDestroy can kill them.
 */
#include "UI/Screens/MiniGames/SubmarineGame/Help/SubmarineGameAnimTutorWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

SubmarineGameAnimTutorWindow* SubmarineGameAnimTutorWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

SubmarineGameAnimTutorWindow* SubmarineGameAnimTutorWindow::Of(WindowsController& windows)
{
    SubmarineGameAnimTutorWindow* window =
        windows.ScreenChange<SubmarineGameAnimTutorWindow>(false, [](SubmarineGameAnimTutorWindow& opened) { opened.Init(); }, false);
    if (window == nullptr) {
        GameLogger::warning("[SubmarineGameAnimTutorWindow] The window was refused");
    }
    return window;
}

void SubmarineGameAnimTutorWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    text = TrainLayout::Text(root, "text");
    continueText = TrainLayout::Text(root, "continueText");
    // The parts are optional: a node missing from the layout leaves its handle empty, and the
    // later steps check for that and skip it.
    if (engine::GameObject* node = TrainLayout::Node(root, "animation")) {
        animation = node->GetComponent<AbstractAnimationController>();
    }
    if (engine::GameObject* holder = TrainLayout::Node(root, "imageContainer")) {
        imageContainer = &engine::RectTransform::Ensure(*holder);
    }
    TrainLayout::WireClose(*this, _subscriptions);
}

void SubmarineGameAnimTutorWindow::Init()
{
    MiniGameDefaultWindow::Init();
    if (engine::Text* label = text.Get()) {
        label->SetText(Utils::Localize("submarine_launch_tutor_desc"));
    }
    if (engine::Text* label = continueText.Get()) {
        label->SetText(Utils::Localize("tutor_tap_to_continue"));
        // Hidden here so that the text does not show during the scale-in; the fade in ShowContinue
        // brings it back to 1.
        Utils::SetAlpha(label->GetGameObject(), 0);
    }
    if (engine::RectTransform* holder = imageContainer.Get()) {
        Utils::SetAlpha(*holder, 0);
    }
    if (AbstractAnimationController* anim = animation.Get()) {
        anim->StopOnTime(0);
    }
}

void SubmarineGameAnimTutorWindow::OnScaleComplete()
{
    MiniGameDefaultWindow::OnScaleComplete();
    const engine::Handle<SubmarineGameAnimTutorWindow> self(this);
    if (engine::RectTransform* holder = imageContainer.Get()) {
        _imageTween = Utils::DOFade(*holder, 1, IMAGE_FADE_TIME).OnComplete([self] {
            SubmarineGameAnimTutorWindow* window = self.Get();
            if (AbstractAnimationController* anim = window != nullptr ? window->animation.Get() : nullptr) {
                // The empty handlers drop a failed play, which leaves the picture without its
                // animation but the tutorial otherwise working.
                anim->Play("open", true).Done([] {}, [](const std::exception_ptr&) {});
            }
        });
    }
    // The wait runs beside the picture's fade, not after it: with 3.5 and 0.3 seconds the text
    // starts to appear about 3.2 seconds after the picture is fully visible.
    Utils::Wait(CONTINUE_DELAY).Done([self] {
        if (SubmarineGameAnimTutorWindow* window = self.Get()) {
            window->ShowContinue();
        }
    });
}

void SubmarineGameAnimTutorWindow::ShowContinue()
{
    engine::Text* label = continueText.Get();
    if (label == nullptr) {
        return;
    }
    const engine::Handle<SubmarineGameAnimTutorWindow> self(this);
    // The pulse waits for the fade to end, so it begins about 4.5 seconds after the scale-in: 3.5
    // of waiting and 1 of fading.
    _textFade = Utils::DOFade(engine::RectTransform::Ensure(label->GetGameObject()), 1, CONTINUE_FADE_TIME).OnComplete([self] {
        SubmarineGameAnimTutorWindow* window = self.Get();
        if (engine::Text* pulsed = window != nullptr ? window->continueText.Get() : nullptr) {
            window->_textTween = Utils::StartScaleAnimation(pulsed->GetTransform(), 1, PULSE_SCALE, PULSE_TIME);
        }
    });
}

void SubmarineGameAnimTutorWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void SubmarineGameAnimTutorWindow::OnDestroy()
{
    // The wait started in OnScaleComplete is not cancelled here; its handle check covers a window
    // that is already gone.
    _imageTween.Kill();
    _textFade.Kill();
    _textTween.Kill();
    _subscriptions.Dispose();
    MiniGameDefaultWindow::OnDestroy();
}
