/*
 * Leads the player through two steps on top of the energy window. Step0 borrows that window's feed
 * button and waits for FullBarForTutor; Step1 hands the button back, shows the character and,
 * after a pause, lets the back button finish. CanClose stays false from Init until that click, so
 * Close has no effect earlier. The promise returned by Of is resolved on closing or on
 * destruction, whichever comes first.
 */
#include "UI/Screens/EnergyContract/EnergyContractWindowTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/Screens/EnergyContract/EnergyContractWindow.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <string>

// A window of another type, or a tutorial that doesn't open, yields a promise that is already
// resolved, so a caller waiting on it simply continues.
engine::Promise<void> EnergyContractWindowTutor::Of(AbstractWindow* energyContractWindow)
{
    auto* below = dynamic_cast<EnergyContractWindow*>(energyContractWindow);
    WindowsController* windows = Game::Windows();
    EnergyContractWindowTutor* tutor = below != nullptr && windows != nullptr
        ? windows->ScreenChange<EnergyContractWindowTutor>(
              false, [below](EnergyContractWindowTutor& made) { made.Init(below); }, false)
        : nullptr;
    if (tutor == nullptr) {
        GameLogger::info("[EnergyContractWindowTutor] No tutorial over this window");
        return engine::Promise<void>::Resolved();
    }
    return tutor->_closePromise;
}

void EnergyContractWindowTutor::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* node = WindowLayout::Node(root, "persPosition")) {
        persPosition = &engine::RectTransform::Ensure(*node);
    }
    backBtn = WindowLayout::BasicButtonAt(root, "backBtn");
    if (engine::GameObject* list = WindowLayout::Node(root, "steps")) {
        for (engine::GameObject* step : list->Children()) {
            steps.emplace_back(step);
            if (engine::GameObject* cloud = WindowLayout::Node(*step, "bubble")) {
                TutorWindowParts::AttachBubbleSkeleton(cloud);
            }
            // The step has just been added to the list, hence the minus one: the first step reads
            // energy_contract_tutor_step_0.
            WindowLayout::SetText(WindowLayout::TextAt(*step, "text"),
                Utils::Localize("energy_contract_tutor_step_" + std::to_string(steps.size() - 1)));
        }
    }
}

void EnergyContractWindowTutor::Init(EnergyContractWindow* energyContractWindow)
{
    _energyContractWindow = energyContractWindow;
    CanClose.SetValue(false);
    Step0();
}

// Shows the step at `index` and hides the others. An index with no step hides them all and returns
// null, but is still recorded in _step.
engine::GameObject* EnergyContractWindowTutor::SetStep(int index)
{
    engine::GameObject* shown = nullptr;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (engine::GameObject* step = steps[i].Get()) {
            step->SetActive(static_cast<int>(i) == index);
            if (static_cast<int>(i) == index) {
                shown = step;
            }
        }
    }
    _step = index;
    return shown;
}

// The feed button is lifted above the dimmer so that the player can feed until a contract starts.
void EnergyContractWindowTutor::Step0()
{
    engine::GameObject* step = SetStep(0);
    EnergyContractWindow* window = _energyContractWindow.Get();
    if (window == nullptr) {
        return;
    }
    _fullBar = window->FullBarForTutor.Subscribe([this] { FullBar(); });
    _tutorButton = window->TutorButton();
    if (ButtonTextIcon* button = _tutorButton.Get(); button != nullptr && step != nullptr) {
        // The parent is remembered before the button moves, since Step1 needs it to put the button
        // back.
        _tutorButtonPrevParent = button->GetGameObject().Parent();
        button->GetGameObject().SetParent(step, true);
    }
}

void EnergyContractWindowTutor::FullBar()
{
    // Further contracts may start while the tutorial is open; dropping the subscription first
    // keeps them from running Step1 again.
    _fullBar.Dispose();
    Step1();
}

void EnergyContractWindowTutor::Step1()
{
    // The button goes back before SetStep hides step 0. It is a child of that step for now and
    // would disappear with it.
    if (_tutorButton && _tutorButtonPrevParent) {
        _tutorButton->GetGameObject().SetParent(_tutorButtonPrevParent.Get(), true);
    }
    engine::GameObject* step = SetStep(1);
    if (step == nullptr) {
        return;
    }
    TutorWindowParts::HideBlueFromBubble(*step);
    TutorWindowParts::TextAppearAfterAnim(*step);
    if (BasicButton* back = backBtn.Get()) {
        // Earlier listeners are removed, so a tap on the back button does nothing until StartPulse
        // subscribes after the delay.
        back->onClick().Clear();
    }
    _backClick.Dispose();
    if (engine::RectTransform* pers = persPosition.Get()) {
        // A character that fails to load becomes an empty handle, and the step continues without
        // it.
        CharacterLoader::LoadCurrentGender(&pers->GetGameObject()).Catch([](const std::exception_ptr&) {
            return engine::Handle<engine::GameObject>();
        }).Done();
    }
    StartPulse(*step);
}

// The text fades in after a pause; only then does the back button end the tutorial.
void EnergyContractWindowTutor::StartPulse(engine::GameObject& step)
{
    engine::CanvasGroup* group = step.GetComponentInChildren<engine::CanvasGroup>(true);
    if (group != nullptr) {
        group->SetAlpha(0);
    }
    engine::Handle<engine::CanvasGroup> groupHandle(group);
    std::weak_ptr<const void> alive = LifeToken();
    // The interval stream can tick repeatedly; this flag, kept inside the mutable callback, lets
    // the body run once.
    bool fired = false;
    _delay = engine::FrameStreams::Interval(TEXT_DELAY, [this, groupHandle, alive, fired]() mutable {
        if (fired || alive.expired()) {
            return;
        }
        fired = true;
        if (engine::CanvasGroup* pulsing = groupHandle.Get()) {
            pulsing->SetAlpha(START_ALPHA);
            _fade = FadeAnim(*pulsing, 1.0f, PULSE_TIME);
            _scale = ScaleAnim(pulsing->GetGameObject().GetTransform(), PULSE_SCALE, PULSE_TIME);
        }
        if (BasicButton* back = backBtn.Get()) {
            _backClick = back->onClick().Subscribe([this](const engine::Unit&) {
                _fade.Kill();
                _scale.Kill();
                // Must be set before Close, which returns at once while it is false.
                CanClose.SetValue(true);
                Close();
            });
        }
        // Disposed as the last statement, so the callback reads none of its captures after its
        // stream has ended.
        _delay.Dispose();
    });
}

engine::Sequence EnergyContractWindowTutor::ScaleAnim(engine::Transform& rect, float endValue, float duration) const
{
    return TutorWindowParts::PulseScale(rect, endValue, duration, LifeToken());
}

engine::Sequence EnergyContractWindowTutor::FadeAnim(engine::CanvasGroup& cvGrp, float endValue, float duration) const
{
    return TutorWindowParts::PulseAlpha(cvGrp, endValue, duration, LifeToken());
}

void EnergyContractWindowTutor::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    // Close and OnDestroy both resolve the promise, and the pending check makes the second of them
    // skip it.
    if (_closePromise.IsPending()) {
        _closePromise.Resolve();
    }
    AbstractWindow::Close();
}

void EnergyContractWindowTutor::OnDestroy()
{
    _fullBar.Dispose();
    _backClick.Dispose();
    _delay.Dispose();
    _fade.Kill();
    _scale.Kill();
    // A tutorial destroyed without Close still resolves here; otherwise whoever waits on Of would
    // wait forever.
    if (_closePromise.IsPending()) {
        _closePromise.Resolve();
    }
    AbstractWindow::OnDestroy();
}
