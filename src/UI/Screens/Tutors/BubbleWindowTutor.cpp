/*
 * Shows a thought bubble with the player's character and tells the caller when it is closed. Both
 * Of overloads go through Open, which hands the matching Init to the windows controller and
 * returns closePromise. OnAwake finds the child objects and must run before Init, which fills them
 * and starts the delayed prompt. Close cancels that wait, stops the pulses and resolves the
 * promise.
 */
#include "UI/Screens/Tutors/BubbleWindowTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::Promise<void> BubbleWindowTutor::Of(const std::string& text)
{
    return Open([text](BubbleWindowTutor& window) { window.Init(text); });
}

engine::Promise<void> BubbleWindowTutor::Of(bool forceLoadMaleChar, const std::string& text)
{
    return Open([text, forceLoadMaleChar](BubbleWindowTutor& window) { window.Init(text, forceLoadMaleChar); });
}

// A refused window gives a resolved promise, not a rejected one, so a caller waiting for the
// bubble to close carries on as if it had been tapped away; only the warning shows the difference.
engine::Promise<void> BubbleWindowTutor::Open(const std::function<void(BubbleWindowTutor&)>& init)
{
    WindowsController* windows = Game::Windows();
    BubbleWindowTutor* window = windows != nullptr ? windows->ScreenChange<BubbleWindowTutor>(false, init, false) : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[BubbleWindowTutor] The window did not open");
        return engine::Promise<void>::Resolved();
    }
    return window->closePromise;
}

void BubbleWindowTutor::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    Pers = Utils::GetChildComponentByName<engine::RectTransform>(root, "Pers");
    Text = Utils::GetChildComponentByName<engine::Text>(root, "Text");
    tapToContinue = Utils::GetChildComponentByName<engine::RectTransform>(root, "tapToContinue");
    // The prompt's words, as the dialogue window's prompt says them.
    if (tapToContinue) {
        if (auto* label = Utils::GetChildComponentByName<engine::Text>(tapToContinue->GetGameObject(), "label")) {
            label->SetText(Game::Localize("tutor_tap_to_continue"));
        }
    }
    if (auto* cloud = Utils::GetChildComponentByName<engine::RectTransform>(root, "skeletonGraphic")) {
        skeletonGraphic = TutorWindowParts::AttachBubbleSkeleton(&cloud->GetGameObject());
    }
    // The tap zone's click is what closes the window for the player; it works from the start,
    // before the prompt appears.
    if (auto* tap = Utils::GetChildComponentByName<engine::Button>(root, "tapZone")) {
        TutorWindowParts::CloseOnClick(tap->OnClick(), *this);
    }
}

void BubbleWindowTutor::Init(const std::string& text)
{
    ShowBubble(text);
    if (Pers) {
        TutorWindowParts::LeaveTapsToWindow(CharacterLoader::LoadCurrentGender(&Pers->GetGameObject()));
    }
    _tint = TutorWindowParts::TintText(Text.Get());
    StartPrompt(PROMPT_DELAY);
}

// Differs from the other Init only in the character: the flag decides between male and female, and
// the player's gender is not consulted.
void BubbleWindowTutor::Init(const std::string& text, bool forceLoadMaleChar)
{
    ShowBubble(text);
    if (Pers) {
        TutorWindowParts::LeaveTapsToWindow(forceLoadMaleChar ? CharacterLoader::LoadMale(&Pers->GetGameObject())
                                            : CharacterLoader::LoadFemale(&Pers->GetGameObject()));
    }
    _tint = TutorWindowParts::TintText(Text.Get());
    StartPrompt(PROMPT_DELAY);
}

void BubbleWindowTutor::ShowBubble(const std::string& text)
{
    anim = BubbleThoughts::InitSpawnPanel(skeletonGraphic.Get(), Text.Get());
    if (Text) {
        Text->SetText(text);
    }
}

// Hides the prompt at once and shows it after the delay. Each call takes a new number, which voids
// earlier waits: the first takes 1, and if Close then raises the count to 2, the wait wakes, finds
// 2 instead of 1 and stops.
void BubbleWindowTutor::StartPrompt(float delay)
{
    if (tapToContinue) {
        tapToContinue->GetGameObject().SetActive(false);
    }
    const int wait = ++_promptWait;
    engine::Handle<BubbleWindowTutor> self(this);
    engine::Waits::Seconds(delay).Done([self, wait] {
        BubbleWindowTutor* window = self.Get();
        if (window != nullptr && window->_promptWait == wait) {
            window->ShowPrompt();
        }
    });
}

void BubbleWindowTutor::ShowPrompt()
{
    if (!tapToContinue) {
        return;
    }
    tapToContinue->GetGameObject().SetActive(true);
    // The old pulses are ended before new ones take their place, so two never drive the prompt
    // together. Without a CanvasGroup only the scale pulses.
    fade.Kill();
    scale.Kill();
    if (auto* group = tapToContinue->GetGameObject().GetComponent<engine::CanvasGroup>()) {
        fade = TutorWindowParts::PulseAlpha(*group, 1.0f, PULSE_TIME, LifeToken());
    }
    scale = TutorWindowParts::PulseScale(tapToContinue->GetGameObject().GetTransform(), PULSE_SCALE, PULSE_TIME, LifeToken());
}

void BubbleWindowTutor::Close()
{
    fade.Kill();
    scale.Kill();
    // Voids a wait still running, which could otherwise show the prompt and restart the pulses
    // while the closed window object still exists.
    ++_promptWait;
    // Every close resolves the promise, so callers cannot tell a tap from a close made by code.
    Utils::ResolveOnce(closePromise);
    AbstractWindow::Close();
}
