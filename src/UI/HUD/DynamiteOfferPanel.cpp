/*
 * Runs a TNT offer through a small state machine with two faces, an info card and a countdown. An
 * available offer fills the card and opens it, a press outside shrinks it to the timer, and a
 * click on the timer brings it back. SetState is the single way between states: it ends the
 * previous state's timer, press watch and animations before it starts the new ones. A check once a
 * second hides the panel when the offer runs out.
 */
#include "UI/HUD/DynamiteOfferPanel.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Utils/ObservableUtils.h"
#include "UI/Utils/TweenUtils.h"
#include "User/Offers/TNT/UserOfferTNT.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <vector>

namespace {

void HideFace(engine::CanvasGroup* face)
{
    if (face != nullptr) {
        face->SetAlpha(0);
        face->GetGameObject().SetActive(false);
    }
}

void ActivateFace(engine::CanvasGroup* face)
{
    if (face != nullptr) {
        face->GetGameObject().SetActive(true);
    }
}

// The area of the current map; the farm's without a map.
int CurrentAreaId() { return Game::Map() != nullptr ? Game::Map()->Id() : Areas::FARM; }

} // namespace

void DynamiteOfferPanel::Awake()
{
    if (sliderTimer) {
        sliderTimer->SetMinValue(0);
        sliderTimer->SetMaxValue(1);
    }
    // Both faces start transparent and inactive, so the first one shown fades in from nothing.
    HideFace(infoGroup.Get());
    HideFace(timerGroup.Get());
    if (timerAllButton) {
        _timerClickSub = timerAllButton->onClick().Subscribe([this](engine::Unit) { SetState(State::INFO); });
    }
    SetState(State::HIDE);
    if (Game::User != nullptr && Game::User->Offers != nullptr) {
        _offersSub = Game::User->Offers->Updated.Subscribe([this] { OnOffersUpdated(); });
    }
    // The event reports only later changes, so an offer that already exists is picked up by hand.
    OnOffersUpdated();
}

void DynamiteOfferPanel::OnEnable()
{
    if (_offer == nullptr) {
        SetState(State::NONE);
    } else {
        SetState(_offer->IsAvailable() ? State::TIMER : State::HIDE);
    }
}

void DynamiteOfferPanel::OnOffersUpdated()
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    const auto first = offers != nullptr ? offers->GetByType(UserOfferType::TNT) : nullptr;
    // The cast gives null for a missing offer or one of another class, and SetOfferData ignores
    // null.
    SetOfferData(std::dynamic_pointer_cast<UserOfferTNT>(first));
}

void DynamiteOfferPanel::SetOfferData(std::shared_ptr<UserOfferTNT> tntOffer)
{
    // An ended or missing offer does not replace the one held; TimerUpdate notices when that one
    // runs out and hides the panel.
    if (tntOffer == nullptr || !tntOffer->IsAvailable()) {
        return;
    }
    _offer = std::move(tntOffer);
    // Filled before the state changes, because SetState returns at once if the card is already
    // open and the new contents would not get in.
    FillInfo();
    SetState(State::INFO);
}

void DynamiteOfferPanel::FillInfo()
{
    const auto position = _offer->GetGeneralPosition();
    if (position == nullptr) {
        TimerUpdate();
        return;
    }
    if (textCount) {
        textCount->SetText("x" + std::to_string(position->Rits ? position->Rits->Count : 0));
    }
    const bool hasSale = position->Sale && !position->Sale->empty();
    if (sale) {
        sale->GetGameObject().SetActive(hasSale);
    }
    if (hasSale && textSale) {
        textSale->SetText(*position->Sale);
    }
    if (ButtonTextIcon* button = btnBuy.Get()) {
        // Two ways to pay: a position with Pos gets its button from the bank, otherwise the price
        // is an item count shown with that item's icon. OnBuyClick makes the same choice.
        if (position->Pos != nullptr) {
            UserBank::MakeBuyButton(button, position->Pos.get(), [this] { OnBuyClick(); });
        } else {
            const auto item = position->Its ? position->Its->GetItem() : nullptr;
            if (item != nullptr && button->Icon() != nullptr) {
                IconPlacer::LoadItemImage(button->Icon(), *item).Done();
            }
            button->SetText(std::to_string(position->Its ? position->Its->Count : 0));
            button->SetOnDoubleClick([this] { OnBuyClick(); });
        }
    }
    TimerUpdate();
}

void DynamiteOfferPanel::SetState(State state)
{
    // Asking for the current state again must not restart its animation or timer.
    if (state == _currentState) {
        return;
    }
    // Rejected before anything is touched, so a bad value leaves the running state whole. The test
    // relies on NONE being the lowest state and INFO the highest.
    if (state < State::NONE || state > State::INFO) {
        throw std::out_of_range("state");
    }
    // Listeners of ReactiveState hear of the change before the faces start to move.
    SetCurrentState(state);
    closeInfoSub.Dispose();
    timerSub.Dispose();
    // The old sequence may still be waiting to switch a face off. If INFO follows TIMER within the
    // animation time, that callback would turn off the card just being opened.
    KillAnimations();
    switch (state) {
    case State::NONE:
        // NONE drops both faces at once, where HIDE fades them out first.
        HideFace(timerGroup.Get());
        HideFace(infoGroup.Get());
        break;
    case State::HIDE:
        ShowFaces(0, 0, nullptr);
        break;
    case State::TIMER:
        // The face must be active before it fades in; ShowFaces only switches faces off.
        ActivateFace(timerGroup.Get());
        ShowFaces(1, 0, infoGroup.Get());
        StartTimer();
        break;
    case State::INFO:
        ActivateFace(infoGroup.Get());
        ShowFaces(0, 1, timerGroup.Get());
        StartTimer();
        // The HUD's canvas is laid out in screen pixels: with the map's camera a press on the card would close it.
        closeInfoSub = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
            infoBody.Get(), nullptr, [this] { OnTouchOutside(); });
        break;
    }
}

void DynamiteOfferPanel::SetCurrentState(State state)
{
    _currentState = state;
    ReactiveState.SetValue(state);
}

// Both faces move together; the one faded out is switched off at the end
// (with no face named, both are: the panel hides).
void DynamiteOfferPanel::ShowFaces(float timerAlpha, float infoAlpha, engine::CanvasGroup* deactivateAtEnd)
{
    std::size_t index = 0;
    for (auto [face, alpha] : {std::pair{timerGroup.Get(), timerAlpha}, std::pair{infoGroup.Get(), infoAlpha}}) {
        if (face != nullptr) {
            // Slot 0 belongs to the timer face and slot 1 to the info face. The index moves on
            // even when a face is missing, so the slots do not shift.
            _faceAnimations[index] = TweenUtils::GetScaleFadeAnim(*face, alpha, ANIMATION_TIME).SetLink(LifeToken());
        }
        ++index;
    }
    std::vector<engine::Handle<engine::CanvasGroup>> toDeactivate{deactivateAtEnd};
    if (deactivateAtEnd == nullptr) {
        toDeactivate = {timerGroup, infoGroup};
    }
    // Waits as long as the fades take, so a face is switched off only after it has faded. The
    // callback holds handles because a face may be destroyed during the wait.
    currentAnimation = engine::Sequence::Create()
                           .AppendInterval(ANIMATION_TIME)
                           .AppendCallback([toDeactivate] {
                               for (const auto& face : toDeactivate) {
                                   if (face) {
                                       face->GetGameObject().SetActive(false);
                                   }
                               }
                           })
                           .SetLink(LifeToken())
                           .Play();
}

void DynamiteOfferPanel::KillAnimations()
{
    currentAnimation.Kill();
    for (engine::Sequence& face : _faceAnimations) {
        face.Kill();
    }
}

void DynamiteOfferPanel::StartTimer()
{
    timerSub = engine::FrameStreams::Interval(1.0f, [this] { TimerUpdate(); });
    // Fills the timer right away instead of leaving old text up for the first second.
    TimerUpdate();
}

void DynamiteOfferPanel::TimerUpdate()
{
    if (_offer == nullptr || !_offer->IsAvailable()) {
        // This can run inside SetState through StartTimer, or from the timer's own tick; the
        // nested SetState then disposes that timer.
        SetState(State::HIDE);
        return;
    }
    // The INFO state runs the timer too, but only to catch the end of the offer; text and slider
    // belong to the TIMER face.
    if (_currentState != State::TIMER) {
        return;
    }
    if (textTimer) {
        textTimer->SetText(TextFormatting::GetCharNumericTime(_offer->TimeLeft(), true, -1));
    }
    if (sliderTimer) {
        sliderTimer->SetValue(_offer->GetPassedTimePercent());
    }
}

void DynamiteOfferPanel::OnTouchOutside()
{
    closeInfoSub.Dispose();
    // The state is checked again so that a late press cannot bring up the timer after the panel
    // has been hidden.
    if (_offer != nullptr && _currentState == State::INFO) {
        SetState(State::TIMER);
    }
}

void DynamiteOfferPanel::OnBuyClick()
{
    if (_offer == nullptr) {
        GameLogger::error("no offer");
        return;
    }
    // The position is fetched again at the click, so the purchase goes by what the offer holds now
    // and not by what the card was filled with.
    const auto position = _offer->GetGeneralPosition();
    if (position == nullptr) {
        GameLogger::error("no general pos");
        return;
    }
    if (position->Pos != nullptr) {
        if (Game::User != nullptr && Game::User->Bank != nullptr) {
            Game::User->Bank->Buy(*position->Pos);
        }
        DisarmBuyButton();
        return;
    }
    // A price below 1 is refused, so a position with a missing or zero price is never bought
    // through this path.
    if (!position->Its || position->Its->Count < 1) {
        GameLogger::error("no its");
        return;
    }
    const ItemCount& price = *position->Its;
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // When the user cannot pay, the bank opens on the currency that is short; for any other item
    // nothing opens. The button stays armed, so the player can tap again after topping up.
    if (items == nullptr || !items->HaveItems(price, CurrentAreaId(), false)) {
        const auto item = price.GetItem();
        if (item != nullptr && item->IsMoney2()) {
            BankScreen::Of(BankScreen::BankType::Crystal);
        } else if (item != nullptr && item->IsMoney1()) {
            BankScreen::Of(BankScreen::BankType::Money);
        }
        return;
    }
    _offer->Buy(*position, price);
    DisarmBuyButton();
}

// Further taps buy nothing until the card is filled again.
void DynamiteOfferPanel::DisarmBuyButton()
{
    if (btnBuy) {
        // FillInfo sets the handler again when the next offer update brings an available offer.
        btnBuy->SetOnDoubleClick(nullptr);
    }
}

void DynamiteOfferPanel::OnDestroy()
{
    _offersSub.Dispose();
    _timerClickSub.Dispose();
    closeInfoSub.Dispose();
    timerSub.Dispose();
    // Ends the fades and the pending switch-off along with the panel.
    KillAnimations();
}
