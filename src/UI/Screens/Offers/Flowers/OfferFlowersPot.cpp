/*
 * Draws one day of a flower week as a pot and turns taps on it into calls to the window. The state
 * is derived from the day and its week in CalculateState, and SetState is the one place that
 * stores it, starts the matching animation and sets whether the button can be touched. Where the
 * state has no animation of its own, the picture's material and the button's colour show it
 * instead. SetData comes first: without a day the pot stays inactive.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersPot.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/OfferFlowersWindow.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <string>

namespace {

// A pot drawn without its state animations still tells its state apart:
// greyed while inactive, tinted green once its day has ended.
constexpr engine::Color COMPLETED_TINT{0.55f, 0.9f, 0.55f, 1};

// State 1 gives "st_1"; the template's animations must follow this naming to be found.
std::string StateAnimation(int state) { return "st_" + std::to_string(state); }

} // namespace

void OfferFlowersPot::Awake()
{
    Anim = engine::Handle<AbstractAnimationController>(&AnimationControllerFactory::CreateAnimationController(GetGameObject()));
    BasicButton* button = GetGameObject().GetComponent<BasicButton>();
    if (button == nullptr) {
        button = &GetGameObject().AddComponent<BasicButton>();
    }
    Btn = engine::Handle<BasicButton>(button);
    // Must come after Anim and Btn are set: it asks the first for an animation and tints through
    // the second.
    ShowStateWithoutAnimation();
    engine::Handle<OfferFlowersPot> self(this);
    _click = button->onClick().Subscribe([self](const engine::Unit&) {
        if (OfferFlowersPot* pot = self.Get()) {
            pot->OnClick();
        }
    });
}

void OfferFlowersPot::ShowStateWithoutAnimation()
{
    engine::Image* picture = GetGameObject().GetComponent<engine::Image>();
    if (picture == nullptr || (Anim && Anim->HasAnimation(StateAnimation(_curState)))) {
        return;
    }
    picture->SetMaterial(_curState == STATE_INACTIVE ? engine::UiMaterial::Grey : engine::UiMaterial::Normal);
    // The button tints its graphics back to its normal colour after each press,
    // so the completed tint is that colour rather than the picture's own.
    if (Btn) {
        Btn->NormalColor = _curState == STATE_COMPLETED ? COMPLETED_TINT : engine::Color::White();
        Btn->FadeToNormal();
    }
}

void OfferFlowersPot::OnDestroy() { _click.Dispose(); }

void OfferFlowersPot::SetData(const UserOfferFlowersDay* day, OfferFlowersWindow* window)
{
    // Both pointers are kept without ownership, so the day and the window must stay valid until
    // replaced or until the pot is gone.
    Data = day;
    _win = window;
    UpdateState(false);
}

void OfferFlowersPot::UpdateState(bool force)
{
    const int state = CalculateState();
    if (force || state != _curState) {
        SetState(state);
    }
}

void OfferFlowersPot::SetSelected(bool selected)
{
    _isSelected = selected;
    // SetState is called even when the state is the same, because whether the button can be
    // touched also depends on the selection.
    SetState(CalculateState());
}

void OfferFlowersPot::SetState(int state)
{
    const bool changed = state != _curState;
    _curState = state;
    // Playing only on a change keeps selecting, deselecting or a forced update from restarting the
    // current animation.
    if (changed && Anim) {
        Anim->Play(StateAnimation(state), true).Done();
    }
    ShowStateWithoutAnimation();
    if (Btn) {
        Btn->SetTouchable(!_isSelected && state != STATE_INACTIVE);
    }
}

int OfferFlowersPot::CalculateState() const
{
    // A started week other than the current one has all its days open. In the current week a day
    // opens once the current day's id reaches it: with current day 3, days 1 to 3 are normal or
    // completed by IsEnd and day 4 is inactive. With no current day, the whole current week is
    // inactive.
    const UserOfferFlowersWeek* week = Data != nullptr ? Data->Week : nullptr;
    if (week == nullptr || !week->IsInited()) {
        return STATE_INACTIVE;
    }
    const UserOfferFlowersWeek* current = week->Offer != nullptr ? week->Offer->CurWeek : nullptr;
    if (week != current || (week->CurDay != nullptr && week->CurDay->Id >= Data->Id)) {
        return Data->IsEnd ? STATE_COMPLETED : STATE_NORMAL;
    }
    return STATE_INACTIVE;
}

engine::Promise<void> OfferFlowersPot::AnimTick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundNySockChange();
    }
    if (!Anim) {
        return engine::Promise<void>::Resolved();
    }
    engine::Handle<OfferFlowersPot> self(this);
    // The promise resolves once "st_2" has been started, not when it ends. _curState is not
    // touched here; it follows at the next UpdateState, when the day reports its end.
    return Anim->Play("st_1-2", false).Then([self] {
        if (OfferFlowersPot* pot = self.Get(); pot != nullptr && pot->Anim) {
            pot->Anim->Play("st_2", true).Done();
        }
    });
}

void OfferFlowersPot::OnClick()
{
    if (_isSelected || (_curState != STATE_NORMAL && _curState != STATE_COMPLETED)) {
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundNySockClick();
    }
    if (_win != nullptr) {
        _win->OnSockItemClick(this);
    }
}
