/*
 * Walks a new player through the airship window page by page and reports the end through a promise
 * the window waits on. Init() puts the window into its loading state with a sample reward, shrinks
 * the content and shows the current page. Each tap moves stepIndex on, and ShowStep() calls
 * EndTutor() once the index runs past the pages. EndTutor() starts restoring the size and panels
 * and records the tutorial as seen before it resolves the promise.
 */
#include "UI/Screens/Airship/AirshipWindowTutor.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/Airship/AirshipMainContent.h"
#include "UI/Screens/Airship/AirshipRightLoadIntoContent.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "User/Airship/UserAirshipOrder.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

UserSettings* AirshipTutorSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// Animates from whatever scale the content has when the tween reads it. The handle lets the steps
// do nothing once the content is destroyed.
engine::Tween ScaleContent(engine::RectTransform& content, engine::Vector3 scale, float time)
{
    engine::Handle<engine::RectTransform> handle(&content);
    return engine::Tween::To([handle] { return handle ? handle->GetTransform().LocalScale() : engine::Vector3{1, 1, 1}; },
        [handle](engine::Vector3 value) {
            if (handle) {
                handle->GetTransform().SetLocalScale(value);
            }
        },
        scale, time);
}

} // namespace

AirshipWindowTutor::~AirshipWindowTutor()
{
    _textTween.Kill();
    _windowTween.Kill();
}

engine::Promise<void> AirshipWindowTutor::Init(AirshipWindow& window)
{
    _tutorPromise = engine::Promise<void>();
    const UserSettings* settings = AirshipTutorSettings();
    // Missing settings and a tutorial seen earlier both give an already resolved promise, so the
    // caller's continuation still runs and removes the overlay.
    if (settings == nullptr || settings->WasAirshipTutor()) {
        _tutorPromise.Resolve();
        return _tutorPromise;
    }
    _window = &window;
    GetGameObject().SetActive(true);
    if (engine::Text* label = continueText.Get()) {
        label->SetText(Utils::Localize("tutor_tap_to_continue"));
        _textTween.Kill();
        _textTween = Utils::StartScaleAnimation(label->GetGameObject().GetTransform(), 0.9f, 1.0f, 0.5f);
    }
    for (std::size_t index = 0; index < tutorSteps.size(); ++index) {
        tutorSteps[index].Init(Utils::Localize("airship_tutor_" + std::to_string(index + 1)));
    }
    AirshipMainContent* main = window.MainContent();
    if (main != nullptr) {
        main->SetState(AirshipMainContent::LOAD_STATE, 0);
        if (AirshipRightLoadIntoContent* load = main->LoadIntoContent()) {
            const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
            // These amounts are for show and go to the reward panel only; experience or money is
            // left out when the catalogue lacks it.
            std::vector<ItemCount> sample;
            sample.emplace_back(UserAirshipOrder::StairItem()->Id, 10);
            if (catalogue != nullptr && catalogue->Exp() != nullptr) {
                sample.emplace_back(catalogue->Exp()->Id, 15);
            }
            if (catalogue != nullptr && catalogue->Money1() != nullptr) {
                sample.emplace_back(catalogue->Money1()->Id, 8);
            }
            load->SetReward(sample);
        }
    }
    engine::Handle<AirshipWindowTutor> self(this);
    engine::Waits::NextFrame().Then([self] {
        if (AirshipWindowTutor* tutor = self.Get()) {
            tutor->FadeRewardPanel(true);
        }
    });
    _windowTween.Kill();
    if (engine::RectTransform* content = windowContent.Get()) {
        // The page waits until the shrink is complete. A tap before then has already raised
        // stepIndex, so the completion shows the page reached, not the first one again.
        _windowTween = ScaleContent(*content, SMALL_SCALE, SCALE_TIME).OnComplete([self] {
            if (AirshipWindowTutor* tutor = self.Get()) {
                tutor->ShowStep(tutor->stepIndex);
            }
        });
    } else {
        ShowStep(stepIndex);
    }
    return _tutorPromise;
}

// Swaps the two panels in opposite directions: true brings the reward in and the load panel out,
// false does the reverse.
void AirshipWindowTutor::FadeRewardPanel(bool rewardShown)
{
    AirshipWindow* window = _window.Get();
    AirshipMainContent* main = window != nullptr ? window->MainContent() : nullptr;
    AirshipRightLoadIntoContent* load = main != nullptr ? main->LoadIntoContent() : nullptr;
    if (load == nullptr) {
        return;
    }
    if (engine::GameObject* reward = load->RewardPanel()) {
        Utils::FadeAndDisable(*reward, rewardShown, PANEL_FADE_TIME).Done();
    }
    if (engine::GameObject* loadPanel = load->LoadPanel()) {
        Utils::FadeAndDisable(*loadPanel, !rewardShown, PANEL_FADE_TIME).Done();
    }
}

void AirshipWindowTutor::OnPointerClick(engine::PointerEventData&)
{
    if (_ended) {
        return;
    }
    ++stepIndex;
    ShowStep(stepIndex);
}

void AirshipWindowTutor::ShowStep(int index)
{
    // An index equal to the page count matches no page, so the last one is hidden before the
    // tutorial ends. With four pages the indices are 0 to 3 and the fourth tap passes 4; with no
    // pages, index 0 ends it at once.
    for (std::size_t position = 0; position < tutorSteps.size(); ++position) {
        tutorSteps[position].SetShow(static_cast<int>(position) == index);
    }
    if (index >= static_cast<int>(tutorSteps.size())) {
        EndTutor();
    }
}

void AirshipWindowTutor::EndTutor()
{
    if (_ended) {
        return;
    }
    // Set before anything else, so later taps and a repeated call are ignored while the rest is
    // wound up.
    _ended = true;
    _windowTween.Kill();
    if (engine::RectTransform* content = windowContent.Get()) {
        // Not linked to this overlay, which the window destroys once the tutorial ends.
        ScaleContent(*content, {1, 1, 1}, SCALE_TIME);
    }
    FadeRewardPanel(false);
    GetGameObject().SetActive(false);
    _textTween.Kill();
    if (UserSettings* settings = AirshipTutorSettings()) {
        settings->SetWasAirshipTutor(true);
    }
    // Resolving comes last because the window's continuation destroys this overlay's game object;
    // code placed after it could not count on the members.
    _tutorPromise.Resolve();
}
