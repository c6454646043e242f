/*
 * Opens a one-page tutorial over the current windows and gives the caller a promise that settles
 * when the page closes. OnAwake collects the scene nodes; Init then locks closing and lets
 * ShowStep0 start the step's animation, the character load and the delayed reveal. RevealText
 * waits out the delay before it starts the pulse, wires the back button and unlocks closing. The
 * timer, animation and tween callbacks go through handles, since their targets may be destroyed
 * before they run.
 */
#include "UI/Screens/WishTree/WishTreeWindowTutor.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* TUTOR_STEP_ANIMATION = "in";

engine::GameObject* TutorTextOf(engine::GameObject& step)
{
    auto* text = Utils::GetChildComponentByName<engine::RectTransform>(step, "text");
    return text != nullptr ? &text->GetGameObject() : nullptr;
}

} // namespace

engine::Promise<void> WishTreeWindowTutor::Of()
{
    // With no window controller the promise is already resolved, so a caller that chains on it
    // carries on as if the page had been closed.
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : engine::Promise<void>::Resolved();
}

engine::Promise<void> WishTreeWindowTutor::Of(WindowsController& windows)
{
    WishTreeWindowTutor* tutor =
        windows.ScreenChange<WishTreeWindowTutor>(false, [](WishTreeWindowTutor& opened) { opened.Init(); }, false);
    return tutor != nullptr ? tutor->closePromise : engine::Promise<void>::Resolved();
}

// The steps are the children of "steps", in order.
void WishTreeWindowTutor::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    persPosition = Utils::GetChildComponentByName<engine::RectTransform>(root, "persPosition");
    desc = Utils::GetChildComponentByName<engine::Text>(root, "desc");
    if (auto* back = Utils::GetChildComponentByName<engine::RectTransform>(root, "backBtn")) {
        backBtn = &back->GetGameObject().AddComponent<BasicButton>();
    }
    if (auto* list = Utils::GetChildComponentByName<engine::RectTransform>(root, "steps")) {
        for (engine::GameObject* step : list->GetGameObject().Children()) {
            steps.emplace_back(step);
        }
    }
}

void WishTreeWindowTutor::Init()
{
    // The lock goes on before anything is shown and is lifted by the timer callback in RevealText.
    CanClose.SetValue(false);
    ShowStep0();
}

void WishTreeWindowTutor::ShowStep0()
{
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (steps[index]) {
            steps[index]->SetActive(index == 0);
        }
    }
    if (desc) {
        desc->SetText(Game::Localize("meta1_help_3"));
    }
    if (engine::GameObject* step = !steps.empty() ? steps.front().Get() : nullptr) {
        // The text is switched off while the step animates in and switched on again when the
        // animation is done. RevealText meanwhile sets its alpha to 0, so switching it on does not
        // make it visible before Pulse raises the alpha.
        TutorWindowParts::HideBlueFromBubble(*step);
        engine::Handle<engine::GameObject> text = TutorTextOf(*step);
        if (text) {
            text->SetActive(false);
        }
        AnimationControllerFactory::CreateAnimationController(*step).Play(TUTOR_STEP_ANIMATION).Done([text] {
            if (text) {
                text->SetActive(true);
            }
        });
        RevealText(*step);
    }
    // Without its place the avatar would have no parent and outlive the page.
    if (persPosition) {
        CharacterLoader::LoadCurrentGender(&persPosition->GetGameObject()).Done();
    }
    // The page counts as seen once it is shown, not once it is closed, so leaving the game halfway
    // through does not undo the mark.
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasWishTreeWindowTutor(1);
    }
}

// The delay runs from this call, alongside the step's animation, not after it. A missing text
// skips the pulse alone: the back button and the closing lock are still handled, so the player can
// leave a page that has no text.
void WishTreeWindowTutor::RevealText(engine::GameObject& step)
{
    engine::Handle<engine::GameObject> text = TutorTextOf(step);
    if (auto* group = text ? text->GetComponent<engine::CanvasGroup>() : nullptr) {
        group->SetAlpha(0);
    }
    engine::Handle<WishTreeWindowTutor> self(this);
    engine::Waits::Seconds(TEXT_DELAY).Done([self, text] {
        WishTreeWindowTutor* tutor = self.Get();
        if (tutor == nullptr) {
            return;
        }
        if (text) {
            tutor->Pulse(*text);
        }
        if (tutor->backBtn) {
            // Earlier listeners are dropped first, so one tap leads to a single Close.
            tutor->backBtn->onClick().Clear();
            tutor->backBtn->onClick().Subscribe([tutor](engine::Unit) { tutor->Close(); });
        }
        tutor->CanClose.SetValue(true);
    });
}

// Runs two endless tweens on the text. Alpha goes from 0.6 to 1 in one second and back in the
// next, while the scale swings between its current value and 1.1. A text without a CanvasGroup
// still gets the scale pulse.
void WishTreeWindowTutor::Pulse(engine::GameObject& text)
{
    engine::Handle<engine::GameObject> target(&text);
    if (auto* group = text.GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(TEXT_START_ALPHA);
        engine::Handle<engine::CanvasGroup> fader(group);
        _alphaPulse = engine::Tween::To([fader] { return fader ? fader->Alpha() : 1.0f; },
            [fader](float alpha) {
                if (fader) {
                    fader->SetAlpha(alpha);
                }
            },
            1.0f, PULSE_TIME);
        _alphaPulse.SetLoops(-1, engine::LoopType::Yoyo).SetLink(LifeToken());
    }
    _scalePulse = engine::Tween::To([target] { return target ? target->GetTransform().LocalScale() : engine::Vector3{1, 1, 1}; },
        [target](engine::Vector3 value) {
            if (target) {
                target->GetTransform().SetLocalScale(value);
            }
        },
        engine::Vector3{PULSE_SCALE, PULSE_SCALE, 1}, PULSE_TIME);
    _scalePulse.SetLoops(-1, engine::LoopType::Yoyo).SetLink(LifeToken());
}

void WishTreeWindowTutor::Close()
{
    AbstractWindow::Close();
    // The base class may refuse to close, for instance while CanClose is false, so the promise is
    // settled on the result and not on the call.
    if (WasClose()) {
        Utils::ResolveOnce(closePromise);
    }
}

void WishTreeWindowTutor::OnDestroy()
{
    // Both tweens loop without end, so they are stopped here before the base class tears the
    // window down.
    _alphaPulse.Kill();
    _scalePulse.Kill();
    AbstractWindow::OnDestroy();
}
