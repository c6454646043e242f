/*
 * Drives one treasury panel from a threshold that holds both the last viewed and the current
 * progress and state. On binds the layout nodes, then Init stores the threshold and the two
 * actions and places the panel as it was last viewed. SetStateWithAnim replays the difference as a
 * promise chain: left bar, state change, right bar, then a plain placement of the current values.
 * Because the steps run later, they hold a handle to the panel and check it before use. Init must
 * come before the methods that read Threshold, which is a plain pointer the panel does not own.
 */
#include "UI/Screens/Estate/EstateTreasuryElement.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/EstateTreasuryElementHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayBasicButtonClickMovingClose.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Estate/EstateTreasuryHelpWindow.h"
#include "UI/Screens/Estate/EstateTreasuryRewardIcon.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// SetState tints the stand with these: a locked one is multiplied down to 80% brightness, an open
// one keeps its own colours.
const engine::Color TREASURY_STAND_LOCKED{0.8f, 0.8f, 0.8f, 1.0f};
const engine::Color TREASURY_STAND_OPEN{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float TREASURY_NAME_LOCKED_ALPHA = 0.7f;

// Makes the rejection value without throwing; every chain step that finds the panel destroyed uses
// it.
std::exception_ptr TreasuryPanelGone() { return std::make_exception_ptr(std::runtime_error("The treasury panel is gone")); }

// Turns a bound field into its node, or null when the layout had no such node, so callers need no
// check of their own.
template <typename T>
engine::GameObject* TreasuryNode(const engine::Handle<T>& field)
{
    return field ? &field->GetGameObject() : nullptr;
}

// A tween of the transform's value that stops with the transform.
void TreasuryTween(engine::Transform& transform, std::function<engine::Vector3(const engine::Transform&)> get,
    std::function<void(engine::Transform&, engine::Vector3)> set, engine::Vector3 end, float duration, engine::Ease ease,
    std::function<void(engine::Transform&)> onComplete = nullptr)
{
    // The getter and setter may run after the node is destroyed, so they go through a handle and
    // not through the reference passed in.
    engine::Handle<engine::Transform> moved(&transform);
    auto tween = engine::Tween::To([moved, get] { return moved ? get(*moved) : engine::Vector3{}; },
        [moved, set](engine::Vector3 value) {
            if (moved) {
                set(*moved, value);
            }
        },
        end, duration);
    // Linked to the moved node's own life, not to the panel's, because this helper knows only the
    // transform.
    tween.SetEase(ease).SetLink(transform.GetGameObject().LifeToken());
    if (onComplete) {
        tween.OnComplete([moved, onComplete] {
            if (moved) {
                onComplete(*moved);
            }
        });
    }
}

// A bar inside its own track hides with it: a hidden bar's track would cover the neighbour's bar.
void TreasuryShowBar(const engine::Handle<engine::RectTransform>& bar, const engine::GameObject& panel, bool shown)
{
    engine::GameObject* node = TreasuryNode(bar);
    if (node == nullptr) {
        return;
    }
    node->SetActive(shown);
    // The parent counts as a track only when it is not the panel itself; a bar placed directly
    // under the root would otherwise switch the whole panel off.
    if (engine::GameObject* track = node->Parent(); track != nullptr && track != &panel) {
        track->SetActive(shown);
    }
}

// The getter and setter that the take button's shrinking and PopIn's growing both hand to
// TreasuryTween.
engine::Vector3 TreasuryScaleOf(const engine::Transform& transform) { return transform.LocalScale(); }
void TreasurySetScale(engine::Transform& transform, engine::Vector3 scale) { transform.SetLocalScale(scale); }

} // namespace

// Finds the panel already on the root or adds one and binds it. A node absent from the layout
// leaves its field empty, which the methods below test before use.
EstateTreasuryElement& EstateTreasuryElement::On(engine::GameObject& root)
{
    if (auto* bound = root.GetComponent<EstateTreasuryElement>()) {
        return *bound;
    }
    auto& element = root.AddComponent<EstateTreasuryElement>();
    element._pointOpenIconImage = WindowLayout::ImageAt(root, "_pointOpenIconImage");
    element._pointCloseIconImage = WindowLayout::ImageAt(root, "_pointCloseIconImage");
    element._pointOpenSelectIconImage = WindowLayout::ImageAt(root, "_pointOpenSelectIconImage");
    element._galkaIconImage = WindowLayout::ImageAt(root, "_galkaIconImage");
    element._lockIconImage = WindowLayout::ImageAt(root, "_lockIconImage");
    element._takeRewardButton = WindowLayout::ButtonAt(root, "_takeRewardButton");
    element._tutorHandContainer = RectAt(root, "_tutorHandContainer");
    element._leftProgress = RectAt(root, "_leftProgress");
    element._rightProgress = RectAt(root, "_rightProgress");
    element._unlockParticles = ParticlesAt(root, "_unlockParticles");
    element._cupsButton = WindowLayout::BasicButtonAt(root, "_cupsButton");
    element._cupsPanel = RectAt(root, "_cupsPanel");
    element._needCupsCountTextField = WindowLayout::TextAt(root, "_needCupsCountTextField");
    element._cupItemIconImage = WindowLayout::ImageAt(root, "_cupItemIconImage");
    element._treasuryNameTextField = WindowLayout::TextAt(root, "_treasuryNameTextField");
    element._standImage = WindowLayout::ImageAt(root, "_standImage");
    if (engine::GameObject* plate = WindowLayout::Node(root, "_nameLotCanvasGroup")) {
        // The name plate is dimmed through a canvas group, so one is added when the layout lacks
        // it.
        auto* group = plate->GetComponent<engine::CanvasGroup>();
        element._nameLotCanvasGroup = group != nullptr ? group : &plate->AddComponent<engine::CanvasGroup>();
    }
    element._hintButton = WindowLayout::BasicButtonAt(root, "_hintButton");
    element._hintIconButton = WindowLayout::BasicButtonAt(root, "_hintIconButton");
    if (engine::GameObject* reward = WindowLayout::Node(root, "_rewardElement")) {
        element._rewardElement = &EstateTreasuryRewardIcon::On(*reward);
    }
    return element;
}

engine::Handle<engine::RectTransform> EstateTreasuryElement::RectAt(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return engine::Handle<engine::RectTransform>(node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr);
}

// Unlike RectAt, this leaves early without a node, since there is nothing to add the effect to.
engine::Handle<engine::ParticleSystem> EstateTreasuryElement::ParticlesAt(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return {};
    }
    auto* particles = node->GetComponent<engine::ParticleSystem>();
    return particles != nullptr ? particles : &node->AddComponent<engine::ParticleSystem>();
}

// The wait belongs to no panel: the delayed part holds only the effect's handle and does nothing
// if the effect has gone by then.
void EstateTreasuryElement::DropParticles(const engine::Handle<engine::ParticleSystem>& particles)
{
    engine::ParticleSystem* effect = particles.Get();
    if (effect == nullptr) {
        return;
    }
    // The node is switched on before playing, because SetStartState and the end of an earlier run
    // leave it inactive; Clear drops particles left from that run.
    effect->GetGameObject().SetActive(true);
    effect->Clear();
    effect->Play();
    Utils::Wait(EstateTreasuryRewardIcon::PARTICLES_LIFETIME)
        .Done(
            [particles] {
                if (engine::ParticleSystem* left = particles.Get()) {
                    left->GetGameObject().SetActive(false);
                    left->Stop();
                }
            },
            [](const std::exception_ptr&) {});
}

// The threshold and actions are stored first because every later call reads them, and the reward
// icon gets its Init before LoadImages asks it for its picture. The threshold must outlive the
// panel's use of it. Calling Init again rebinds the panel to another threshold.
void EstateTreasuryElement::Init(EstateBattlePassThreshold& threshold, ElementAction onGetReward, ElementAction moveCamera)
{
    Threshold = &threshold;
    _onGetReward = std::move(onGetReward);
    _moveCameraToThreshold = std::move(moveCamera);
    if (EstateTreasuryRewardIcon* reward = _rewardElement.Get()) {
        reward->Init(*this);
    }
    SetStartState();
    LoadImages();
    DrawText();
    AddHint();
    PlaceToStartPosition();
    AddListeners();
}

void EstateTreasuryElement::SetStartState()
{
    // Neighbouring panels share one bar, drawn as the right bar of the earlier panel. Only the
    // threshold with Id 0 needs a left bar, and the last one has nothing to its right to join.
    TreasuryShowBar(_leftProgress, GetGameObject(), Threshold->Id == 0);
    TreasuryShowBar(_rightProgress, GetGameObject(), !Threshold->isLastThreshold());
    // The effect stays hidden until DropParticles shows it during a state change.
    if (engine::ParticleSystem* particles = _unlockParticles.Get()) {
        particles->GetGameObject().SetActive(false);
        particles->Stop();
    }
}

void EstateTreasuryElement::LoadImages()
{
    // The cup belongs to the whole battle pass, so every panel of one pass shows the same icon.
    const std::shared_ptr<Item>& cup = Threshold->BattlePass.ThresholdItem;
    if (cup != nullptr && _cupItemIconImage) {
        // The cup's icon, or its stand-in while the cup has no art.
        IconPlacer::LoadItemImage(_cupItemIconImage.Get(), *cup).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
    if (EstateTreasuryRewardIcon* reward = _rewardElement.Get()) {
        // A threshold without a reward leaves both containers empty.
        reward->LoadIcon().Done([] {}, [](const std::exception_ptr&) {});
    }
}

void EstateTreasuryElement::DrawText()
{
    if (_takeRewardButton != nullptr) {
        _takeRewardButton->SetText(Utils::Localize("take_it"));
    }
    WindowLayout::SetText(_needCupsCountTextField, std::to_string(Threshold->Count));
    // A threshold without a name clears the text, so a panel that is initialised again does not
    // keep the old one.
    WindowLayout::SetText(_treasuryNameTextField, Threshold->Name().value_or(std::string()));
}

void EstateTreasuryElement::AddHint()
{
    if (_hintButton == nullptr) {
        return;
    }
    // A second Init gives the one display of this button the new texts.
    const EstateTreasuryElementHintData data(
        Threshold->Name().value_or(std::string()), Threshold->Hint().value_or(std::string()), HINT_MAX_WIDTH);
    // The texts are captured by value, so the hint can be filled at any later time without reading
    // the threshold.
    auto& display = HintBuilder::SetupHintShower<HintDisplayBasicButtonClickMovingClose, EstateTreasuryElementHint>(
        HINT_NAME, _hintButton->GetGameObject(), [data](EstateTreasuryElementHint& hint) { hint.SetData(data); });
    display.SetPosition(DisplayPosition::Transform);
    // Kept so that the separate hint icon can open this same display; see AddListeners.
    _hint = engine::Handle<HintDisplayBase>(&display);
}

void EstateTreasuryElement::AddListeners()
{
    if (_listening) {
        return;
    }
    // The buttons call whatever the panel holds now, so a second Init adds no second listener.
    _listening = true;
    const engine::Handle<EstateTreasuryElement> self(this);
    if (_takeRewardButton != nullptr) {
        // Clears whatever was subscribed to the take button earlier, leaving this action as its
        // only listener.
        _takeRewardButton->onClick().Clear();
        _takeRewardButton->onClick().Subscribe([self](engine::Unit) {
            EstateTreasuryElement* element = self.Get();
            // The action is looked up at the click, so the one stored by the latest Init runs, and
            // an empty one is skipped.
            if (element != nullptr && element->_onGetReward) {
                element->_onGetReward(*element);
            }
        });
    }
    if (_cupsButton != nullptr) {
        _cupsButton->onClick().Subscribe([](engine::Unit) { EstateTreasuryHelpWindow::Of(EstateTreasuryHelpWindow::PAGE_TREASURY); });
    }
    if (_hintIconButton != nullptr) {
        _hintIconButton->onClick().Subscribe([self](engine::Unit) {
            EstateTreasuryElement* element = self.Get();
            // The icon shows no hint of its own: it passes a made-up click to the display set on
            // _hintButton. The cast gives null when there was no such button or the display is
            // gone, and the click then does nothing.
            auto* display = element != nullptr ? dynamic_cast<HintDisplayBasicButtonClickMovingClose*>(element->_hint.Get()) : nullptr;
            if (display != nullptr) {
                engine::PointerEventData click;
                display->OnPointerClick(click);
            }
        });
    }
}

// Shows the panel as the player last saw it, without animation, which is the starting picture for
// the replay.
void EstateTreasuryElement::PlaceToStartPosition()
{
    if (Threshold->isFirstThreshold()) {
        SetLeftProgress(Threshold->LastViewedProgress(), false);
    }
    // The right bar shows the next threshold's progress, not this one's: with 0.25 last viewed
    // there, this panel's right bar is 90 wide.
    if (const EstateBattlePassThreshold* next = Threshold->NextThreshold(); next != nullptr && !Threshold->isLastThreshold()) {
        SetRightProgress(next->LastViewedProgress(), false);
    }
    SetState(Threshold->LastViewedState());
}

// The counterpart of PlaceToStartPosition with current values. SetStateWithAnim ends with it, so
// the panel matches its threshold whichever steps ran.
void EstateTreasuryElement::PlaceToEndPosition()
{
    if (Threshold->isFirstThreshold()) {
        SetLeftProgress(Threshold->Progress(), false);
    }
    if (const EstateBattlePassThreshold* next = Threshold->NextThreshold(); next != nullptr && !Threshold->isLastThreshold()) {
        SetRightProgress(next->Progress(), false);
    }
    SetState(Threshold->State());
}

void EstateTreasuryElement::MoveCameraToThreshold()
{
    if (_moveCameraToThreshold) {
        _moveCameraToThreshold(*this);
    }
}

// Progress is a share of the full bar and is not clamped here: 0.5 gives a width of 180, 1 gives
// 360. Only the width changes; the height is read back from the bar each time.
engine::Promise<void> EstateTreasuryElement::SetProgress(engine::RectTransform* progressBar, float progress, bool anim)
{
    if (progressBar == nullptr) {
        // A panel without this bar resolves at once, so the chain does not spend a second on
        // nothing.
        return engine::Promise<void>::Resolved();
    }
    const float width = progress * PROGRESS_BAR_WIDTH;
    if (!anim) {
        progressBar->SetSizeDelta({width, progressBar->SizeDelta().y});
        return engine::Promise<void>::Resolved();
    }
    engine::Handle<engine::RectTransform> bar(progressBar);
    // The tween starts from the bar's present width, so the bar must already stand at its old
    // value, as PlaceToStartPosition leaves it.
    engine::Tween::To([bar] { return bar ? bar->SizeDelta().x : 0.0f; },
        [bar](float x) {
            if (bar) {
                bar->SetSizeDelta({x, bar->SizeDelta().y});
            }
        },
        width, PROGRESS_BAR_DURATION)
        .SetEase(engine::Ease::Linear)
        .SetLink(LifeToken());
    // The promise comes from a timer of the same length as the tween, not from the tween's own
    // end.
    return Utils::Wait(PROGRESS_BAR_DURATION);
}

engine::Promise<void> EstateTreasuryElement::SetLeftProgress(float progress, bool anim)
{
    return SetProgress(_leftProgress.Get(), progress, anim);
}

engine::Promise<void> EstateTreasuryElement::SetRightProgress(float progress, bool anim)
{
    return SetProgress(_rightProgress.Get(), progress, anim);
}

// Sets every mark from the one state, so no mark of an earlier state remains. Locked shows the
// lock, the cups and the closed point; TakeReward the selected point and the button; Completed the
// check mark and the open point.
void EstateTreasuryElement::SetState(State state)
{
    const bool locked = state == State::Locked;
    const bool take = state == State::TakeReward;
    const bool completed = state == State::Completed;
    WindowLayout::SetActive(TreasuryNode(_galkaIconImage), completed);
    WindowLayout::SetActive(TreasuryNode(_lockIconImage), locked);
    WindowLayout::SetActive(TreasuryNode(_cupsPanel), locked);
    WindowLayout::SetActive(TreasuryNode(_pointCloseIconImage), locked);
    WindowLayout::SetActive(TreasuryNode(_pointOpenIconImage), completed);
    WindowLayout::SetActive(TreasuryNode(_pointOpenSelectIconImage), take);
    WindowLayout::SetActive(_takeRewardButton != nullptr ? &_takeRewardButton->GetGameObject() : nullptr, take);
    if (engine::Image* stand = _standImage.Get()) {
        stand->SetColor(locked ? TREASURY_STAND_LOCKED : TREASURY_STAND_OPEN);
    }
    if (engine::CanvasGroup* plate = _nameLotCanvasGroup.Get()) {
        // The alpha is written in both cases, so a plate dimmed while locked returns to full
        // strength once unlocked.
        plate->SetAlpha(locked ? TREASURY_NAME_LOCKED_ALPHA : 1.0f);
    }
}

// Which steps are needed is decided now, but the values they show are read when each step runs.
// For a middle threshold that went from Locked to TakeReward with a gain beyond it, the order is
// lock away, button in, right bar filling.
engine::Promise<void> EstateTreasuryElement::SetStateWithAnim()
{
    PlaceToStartPosition();
    // An already resolved start means that, with nothing changed, only the final placement runs.
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    const engine::Handle<EstateTreasuryElement> self(this);
    // Each step runs only once the one before it has ended.
    auto append = [&chain, self](std::function<engine::Promise<void>(EstateTreasuryElement&)> step) {
        chain = chain.Then([self, step = std::move(step)] {
            EstateTreasuryElement* element = self.Get();
            if (element == nullptr) {
                return engine::Promise<void>::Rejected(TreasuryPanelGone());
            }
            // The camera is asked to move before each step, so the strip can follow the panel that
            // is being replayed.
            element->MoveCameraToThreshold();
            return step(*element);
        });
    };
    if (Threshold->isFirstThreshold() && Threshold->WasProgressChanged()) {
        append([](EstateTreasuryElement& e) { return e.SetLeftProgress(e.Threshold->Progress(), true); });
    }
    if (Threshold->WasStateChanged()) {
        append([](EstateTreasuryElement& e) { return e.AnimStateProgress(); });
    }
    const EstateBattlePassThreshold* next = Threshold->NextThreshold();
    // The right bar comes last and depends on the next threshold's change, since it is that
    // threshold's progress it shows.
    if (!Threshold->isLastThreshold() && next != nullptr && next->WasProgressChanged()) {
        append([](EstateTreasuryElement& e) {
            // The neighbour is fetched again when the step runs instead of keeping the earlier
            // pointer.
            const EstateBattlePassThreshold* after = e.Threshold->NextThreshold();
            return e.SetRightProgress(after != nullptr ? after->Progress() : 0.0f, true);
        });
    }
    return chain.Then([self] {
        if (EstateTreasuryElement* element = self.Get()) {
            element->PlaceToEndPosition();
        }
    });
}

// Plays the old state out, then the new one in. From Locked to TakeReward this takes two waits of
// 0.5 s: the lock falls, then the button pops in.
engine::Promise<void> EstateTreasuryElement::AnimStateProgress()
{
    // Each state is read when its half runs: a threshold rewarded meanwhile shows Completed.
    return HideStateAnim(Threshold->LastViewedState()).Then([self = engine::Handle<EstateTreasuryElement>(this)] {
        EstateTreasuryElement* element = self.Get();
        return element != nullptr ? element->ShowStateAnim(element->Threshold->State())
                                  : engine::Promise<void>::Rejected(TreasuryPanelGone());
    });
}

engine::Promise<void> EstateTreasuryElement::HideStateAnim(State state)
{
    // The old state is set first so that the mark about to leave is visible while it animates.
    SetState(state);
    switch (state) {
    case State::TakeReward:
        return RewardHide();
    case State::Completed:
        // A completed state has no leaving animation, so the chain goes straight on to the new
        // state.
        return engine::Promise<void>::Resolved();
    case State::Locked:
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundTreasureNewThreshold();
        }
        return LockHide();
    }
    // Reached only for a value outside the three enumerators.
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> EstateTreasuryElement::ShowStateAnim(State state)
{
    // Also hides what the leaving animation moved, because the old state's marks are switched off
    // here before the new one enters.
    SetState(state);
    switch (state) {
    case State::Completed:
        return CompleteShow();
    case State::TakeReward:
        return RewardShow();
    case State::Locked:
        // Nothing animates when a panel becomes locked; SetState has already drawn it.
        return engine::Promise<void>::Resolved();
    }
    return engine::Promise<void>::Resolved();
}

// The lock fades, drops and turns at the same time, all within the state time. The move and the
// turn each put their own value back at the end, so the lock's node keeps its layout place for
// later use.
engine::Promise<void> EstateTreasuryElement::LockHide()
{
    DropParticles();
    if (engine::Image* lock = _lockIconImage.Get()) {
        engine::Transform& transform = lock->GetGameObject().GetTransform();
        if (auto* rect = lock->GetGameObject().GetComponent<engine::RectTransform>()) {
            Utils::DOFade(*rect, 0.0f, STATE_ANIM_DURATION).SetLink(LifeToken());
        }
        const engine::Vector3 position = transform.LocalPosition();
        // InBack first pulls the lock slightly up and then drops it by 500: from y = 40 it ends at
        // -460 and is then put back at 40.
        TreasuryTween(
            transform, [](const engine::Transform& t) { return t.LocalPosition(); },
            [](engine::Transform& t, engine::Vector3 p) { t.SetLocalPosition(p); },
            position - engine::Vector3{0, LOCK_FALL, 0}, STATE_ANIM_DURATION, engine::Ease::InBack,
            [position](engine::Transform& t) { t.SetLocalPosition(position); });
        const float rotation = transform.LocalRotation();
        // TreasuryTween works on vectors, so the single angle travels in x. A lock at 30 degrees
        // turns to 210 and is reset to 30 on completion.
        TreasuryTween(
            transform, [](const engine::Transform& t) { return engine::Vector3{t.LocalRotation(), 0, 0}; },
            [](engine::Transform& t, engine::Vector3 r) { t.SetLocalRotation(r.x); },
            engine::Vector3{rotation + 180.0f, 0, 0}, STATE_ANIM_DURATION, engine::Ease::Linear,
            [rotation](engine::Transform& t) { t.SetLocalRotation(rotation); });
    }
    // Waits the full time even without a lock image, since the particles have been started either
    // way.
    return Utils::Wait(STATE_ANIM_DURATION);
}

engine::Promise<void> EstateTreasuryElement::RewardHide()
{
    if (_takeRewardButton != nullptr) {
        engine::Transform& transform = _takeRewardButton->GetGameObject().GetTransform();
        // The scale is put back after shrinking to zero because PopIn takes the button's present
        // scale as its target; left at zero, the next pop would grow to nothing.
        const engine::Vector3 scale = transform.LocalScale();
        TreasuryTween(transform, TreasuryScaleOf, TreasurySetScale, engine::Vector3{}, STATE_ANIM_DURATION,
            engine::Ease::InBack, [scale](engine::Transform& t) { t.SetLocalScale(scale); });
    }
    return Utils::Wait(STATE_ANIM_DURATION);
}

engine::Promise<void> EstateTreasuryElement::PopIn(engine::GameObject* node)
{
    if (node != nullptr) {
        engine::Transform& transform = node->GetTransform();
        // The target scale must be read before the node is set to zero. OutBack makes the node
        // grow a little past that scale and settle back on it.
        const engine::Vector3 scale = transform.LocalScale();
        transform.SetLocalScale(engine::Vector3{});
        TreasuryTween(transform, TreasuryScaleOf, TreasurySetScale, scale, STATE_ANIM_DURATION, engine::Ease::OutBack);
    }
    // A missing node still costs the state time, so the steps keep the same rhythm.
    return Utils::Wait(STATE_ANIM_DURATION);
}

engine::Promise<void> EstateTreasuryElement::RewardShow()
{
    DropParticles();
    return PopIn(_takeRewardButton != nullptr ? &_takeRewardButton->GetGameObject() : nullptr);
}

engine::Promise<void> EstateTreasuryElement::ShowGalka() { return PopIn(TreasuryNode(_galkaIconImage)); }

// The check mark and the reward's pulse run together, and the selected light fades only when both
// have ended.
engine::Promise<void> EstateTreasuryElement::CompleteShow()
{
    // SetState(Completed) has just switched the selected point off; it is shown again so that
    // FadingPedestal has something to fade.
    WindowLayout::SetActive(TreasuryNode(_pointOpenSelectIconImage), true);
    return engine::Promise<void>::All({ShowGalka(), ShowRewardPulse()}).Then([self = engine::Handle<EstateTreasuryElement>(this)] {
        EstateTreasuryElement* element = self.Get();
        return element != nullptr ? element->FadingPedestal() : engine::Promise<void>::Rejected(TreasuryPanelGone());
    });
}

engine::Promise<void> EstateTreasuryElement::FadingPedestal()
{
    engine::Image* light = _pointOpenSelectIconImage.Get();
    auto* rect = light != nullptr ? light->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect != nullptr) {
        const engine::Handle<engine::RectTransform> faded(rect);
        // After the fade the light is made opaque again and its node is switched off. SetState
        // only toggles the node, so without the reset a later TakeReward would show a fully
        // transparent light.
        Utils::DOFade(*rect, 0.0f, STATE_ANIM_DURATION).SetEase(engine::Ease::InOutCirc).SetLink(LifeToken()).OnComplete([faded] {
            if (engine::RectTransform* left = faded.Get()) {
                Utils::SetAlpha(*left, 1.0f);
                left->GetGameObject().SetActive(false);
            }
        });
    }
    return Utils::Wait(STATE_ANIM_DURATION);
}

// Without a reward node this resolves at once, and CompleteShow then waits for the check mark
// alone.
engine::Promise<void> EstateTreasuryElement::ShowRewardPulse()
{
    EstateTreasuryRewardIcon* reward = _rewardElement.Get();
    return reward != nullptr ? reward->PulseIcon() : engine::Promise<void>::Resolved();
}

// Plays this panel's own unlock effect through the static overload, for both the falling lock and
// the appearing button.
void EstateTreasuryElement::DropParticles() { DropParticles(_unlockParticles); }

// The hand is created under the panel's hand container, or with a null parent when the layout has
// none. Neither its arrival nor a failure is reported to the caller.
void EstateTreasuryElement::AddTutorHandToRewardBtn()
{
    engine::RectTransform* container = _tutorHandContainer.Get();
    TutorHand::CreateHandUI(container != nullptr ? &container->GetGameObject().GetTransform() : nullptr, 0.0f)
        .Done([](const engine::Handle<TutorHand>&) {}, [](const std::exception_ptr&) {});
}
