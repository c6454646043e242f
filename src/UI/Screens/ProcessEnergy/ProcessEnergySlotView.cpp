/*
 * Turns the user's owned slot count and the map's contract times into one shown state, and turns
 * clicks back into model changes. Init sets the slot id, lets UpdateSlotState pick the state from
 * the model, then starts a periodic timer and wires buttons and advert events. State changes go
 * through ChangeState, which shows the right parts, replaces the running tweens, redraws texts and
 * prices and refills the contract values. The click handlers change the model first and step the
 * view only afterwards, because entering a state reads the contract and its time again.
 * Subscriptions capture the view by raw pointer and end in OnDestroy, while the reward window's
 * callbacks hold a handle.
 */
#include "UI/Screens/ProcessEnergy/ProcessEnergySlotView.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoCell.h"
#include "Map/MapBase.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Expedition/Expedition.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Story/Quests/StoryTaskHelp.h"
#include "Static/StaticData.h"
#include "Static/Story/Energy/EnergyContract.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HeaderTextHintData.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Utils/Util.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Expedition/UserExpedition.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using SlotState = ProcessEnergySlotView::State;

// Zero without a user or an expedition, which puts slot 1 up for sale and leaves the later ones
// hidden.
int OwnedEnergySlots()
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->Expedition != nullptr ? user->Expedition->SlotsCount : 0;
}

void ShowEnergySlotPart(engine::Component* part, bool shown) { Util::SetActive(part, shown); }

void ShowEnergySlotPart(engine::GameObject* part, bool shown)
{
    // Template parts are optional: a name missing from the layout gives a null part, which these
    // helpers pass over.
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

void SetEnergySlotAlpha(engine::CanvasGroup* group, float alpha)
{
    if (group != nullptr) {
        group->SetAlpha(alpha);
    }
}

void SetEnergySlotText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

// The fade of the object's canvas group (made when missing) from 0 to 1.
engine::Tween EnergySlotFadeIn(engine::GameObject& part, float duration)
{
    return Utils::DOFade(engine::RectTransform::Ensure(part), 1.0f, duration, 0.0f);
}

// A uniform scale from `from` to `to`, whatever the scale was before.
engine::Tween EnergySlotScale(engine::GameObject& part, float from, float to, float duration, engine::Ease ease)
{
    // Held as a handle and tested on each step, so a step that comes after the object is gone
    // writes nothing.
    engine::Handle<engine::GameObject> target(&part);
    return engine::Tween::To([from] { return engine::Vector3{from, from, from}; },
        [target](engine::Vector3 scale) {
            if (target) {
                target->GetTransform().SetLocalScale(scale);
            }
        },
        engine::Vector3{to, to, to}, duration)
        .SetEase(ease)
        .SetLink(part.LifeToken());
}

// A random number that only labels debug log lines, so that the checks of one watch can be told
// from those of another. The generator is seeded once and kept between calls.
int EnergySlotWatchId()
{
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, INT32_MAX)(random);
}

} // namespace

// The timer, the item watches and the button subscriptions hold a raw pointer to this view, so
// they have to end before it does. Both sequences are killed for the same reason: they write to
// the slot's parts.
void ProcessEnergySlotView::OnDestroy()
{
    StopListeningAdverts();
    timerUpdate.Dispose();
    needItemsUpdate.Dispose();
    _buttons.Dispose();
    _needButtons.Dispose();
    currentSequence.Kill();
    itemCountGainSeq.Kill();
}

UserMapEnergyContractsComponent* ProcessEnergySlotView::Contracts() const
{
    MapBase* map = Game::Map();
    return map != nullptr ? map->UserMap().GetUserMapComponent<UserMapEnergyContractsComponent>() : nullptr;
}

// The result points into the component's own map, so it is good only while that entry stays.
// Callers that change contracts copy what they need first.
const EnergyContract* ProcessEnergySlotView::Contract() const
{
    const UserMapEnergyContractsComponent* contracts = HasSlot() ? Contracts() : nullptr;
    if (contracts == nullptr) {
        return nullptr;
    }
    const auto found = contracts->EnergyContracts.find(SlotId);
    return found != contracts->EnergyContracts.end() ? &found->second : nullptr;
}

int ProcessEnergySlotView::SpeedUpPrice() const
{
    const EnergyContract* contract = Contract();
    return contract != nullptr ? contract->Speedup : 0;
}

// 0 stands both for no contract and for a contract without an advert; ShowParts offers the advert
// button only from 1 up.
int ProcessEnergySlotView::SpeedUpAdvertId() const
{
    const EnergyContract* contract = Contract();
    return contract != nullptr ? contract->SpeedupAdvertId.value_or(0) : 0;
}

// Slot ids count from 1 and slots are owned in order. With 2 owned, slots 1 and 2 are bought, slot
// 3 can be bought, and slot 4 is neither and stays hidden.
bool ProcessEnergySlotView::IsBought() const { return HasSlot() && OwnedEnergySlots() >= SlotId; }

bool ProcessEnergySlotView::CanBuy() const { return HasSlot() && OwnedEnergySlots() + 1 == SlotId; }

// The moment the contract ends, on the same clock as GameTime::Now, or FREE_SLOT when the map has
// no contracts component or the view has no slot yet.
std::int64_t ProcessEnergySlotView::Time() const
{
    const UserMapEnergyContractsComponent* contracts = HasSlot() ? Contracts() : nullptr;
    return contracts != nullptr ? contracts->GetSlotTime(SlotId) : UserMapEnergyContractsComponent::FREE_SLOT;
}

// Clamped at 0, so a free slot and a finished one both give 0. That is why IsRunning and
// IsFinished also ask for Time() >= 1. With an end at 1000, a slot at 940 has 60 left and is
// running; at 1000 it has 0 left and is finished.
std::int64_t ProcessEnergySlotView::TimeLeft() const { return std::max<std::int64_t>(0, Time() - GameTime::Now()); }

bool ProcessEnergySlotView::IsRunning() const { return Time() >= 1 && TimeLeft() > 0; }

bool ProcessEnergySlotView::IsFinished() const { return Time() >= 1 && TimeLeft() == 0; }

// May be called again on the same view: the old timer is disposed, the buttons are wired anew and
// the advert listener is added only once.
void ProcessEnergySlotView::Init(int slotId, engine::Transform* energyFinish)
{
    // Has to come first, since every model query below goes by this id and treats 0 as no slot.
    SlotId = slotId;
    // Forced, so the view is hidden and its old tweens are gone before the model is asked. If the
    // model also gives none, UpdateSlotState finds nothing to change and the slot stays hidden.
    ChangeState(State::none, false);
    UpdateSlotState();
    timerUpdate.Dispose();
    // Runs for the whole life of the view, not just during a contract; UpdateTimerValues returns
    // at once unless the slot is shown working.
    timerUpdate = engine::FrameStreams::Interval(TIMER_PERIOD, [this] { UpdateTimerValues(); });
    WireButtons();
    if (!_listeningAdverts && EventController::Instance() != nullptr) {
        _listeningAdverts = true;
        EventController::AddListener(EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(
            this, &ProcessEnergySlotView::OnAdUpdate));
    }
    // Called by hand so that the advert button's lock is set before the first advert event
    // arrives.
    OnAdUpdate(GameEvents::UserAdsWatchStatusUpdate());
    energyEnd = energyFinish;
}

void ProcessEnergySlotView::Init() { ChangeState(State::none, false); }

void ProcessEnergySlotView::WireButtons()
{
    // Drops the subscriptions of an earlier Init, without which one click would run its handler
    // twice.
    _buttons.Clear();
    if (ButtonText* button = startCollectButton.Get()) {
        _buttons.Add(button->onClick().Subscribe([this](const engine::Unit&) { TryCollectStart(); }));
    }
    if (ButtonTextIcon* button = buySlotButton.Get()) {
        // Buying the slot and the paid speed-up are set through SetOnDoubleClick, while start,
        // collect and the advert act on a plain click.
        button->SetOnDoubleClick([this] { TryBuySlot(); });
    }
    if (ButtonTextIcon* button = speedupAdButton.Get()) {
        button->SetText(Game::Localize("cinema_watch"));
        _buttons.Add(button->onClick().Subscribe([this](const engine::Unit&) { TrySpeedUpByAd(); }));
    }
    SetEnergySlotText(speedUpText.Get(), Game::Localize("speed_up_raw"));
    if (ButtonTextIcon* button = speedupByMoneyButton.Get()) {
        button->SetOnDoubleClick([this] { TrySpeedUpByMoney(); });
    }
    SetEnergySlotText(textFinished.Get(), Game::Localize("completed"));
}

void ProcessEnergySlotView::StopListeningAdverts()
{
    if (_listeningAdverts && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(this, nullptr));
    }
    // Cleared even when the controller is already gone, so a later Init can register again.
    _listeningAdverts = false;
}

void ProcessEnergySlotView::OnAdUpdate(const GameEvents::UserAdsWatchStatusUpdate& event)
{
    if (ButtonTextIcon* button = speedupAdButton.Get()) {
        const AdvertisingController* adverts = Game::AdvertisingController();
        // Locks the button as well when there is no contract, as the advert id is then 0 or when
        // no advertising controller exists. Whether the button is shown at all is decided apart
        // from this, in ShowParts.
        button->SetLock(adverts == nullptr || !adverts->IsRewardAvailable(SpeedUpAdvertId(), true));
    }
    // The advert speed-up shows the slot finished as the advert starts; an
    // advert that fails or is closed early leaves the contract running.
    using Status = GameEvents::UserAdsWatchStatusUpdate::AdUpdateStatus;
    // IsFinished separates a contract that is really over from one merely shown as finished. Only
    // the second kind is put back to what the model says.
    if ((event.Status == Status::Failed || event.Status == Status::Closed) && currentState == State::finished
        && !IsFinished()) {
        UpdateSlotState();
    }
}

// Ownership is tested first, so a slot that is not bought never shows a contract. Passing true for
// checkState leaves an unchanged state alone, and its tweens are not restarted.
void ProcessEnergySlotView::UpdateSlotState()
{
    if (!IsBought()) {
        ChangeState(CanBuy() ? State::needToBuy : State::none, true);
    } else if (IsFinished()) {
        ChangeState(State::finished, true);
    } else if (IsRunning()) {
        ChangeState(State::working, true);
    } else {
        ChangeState(State::start, true);
    }
}

// Steps none, needToBuy, start, working, finished and then back to start, so a bought slot circles
// through the last three. Callers that act for the player must have updated the model before,
// because ChangeState reads the contract and its time.
void ProcessEnergySlotView::AdvanceState()
{
    switch (currentState) {
    case State::none: ChangeState(State::needToBuy, false); break;
    case State::needToBuy:
        ChangeState(State::start, false);
        // Raised when this slot already shows start, and before stateAdvance, which follows every
        // step.
        slotBought.Invoke();
        break;
    case State::start: ChangeState(State::working, false); break;
    case State::working: ChangeState(State::finished, false); break;
    case State::finished: ChangeState(State::start, false); break;
    }
    stateAdvance.Invoke();
}

// With checkState set, a change to the current state does nothing; without it the state is drawn
// again from scratch. The order inside matters: parts are shown first, then the state is stored,
// then watches, texts and tweens are built on it.
void ProcessEnergySlotView::ChangeState(State state, bool checkState)
{
    if (checkState && state == currentState) {
        return;
    }
    // Checked before anything is touched, so a bad value leaves the view as it was. The upper
    // bound is the last enumerator; a state added after finished has to move it.
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > static_cast<int>(State::finished)) {
        throw std::invalid_argument("state");
    }
    ShowParts(state);
    // Stored before the calls below, since SetNeedItemsUpdate and UpdateTimerValues go by
    // currentState and not by the argument.
    currentState = state;
    // The old fades would otherwise go on writing to parts that the new state has just set.
    // PlayStateTweens needs the fresh sequence to insert into.
    currentSequence.Kill();
    currentSequence = engine::Sequence::Create().SetLink(LifeToken());
    SetNeedItemsUpdate();
    DrawState(state);
    PlayStateTweens(state);
    // The values come before the timer: UpdateContractValues sets the slider back to 0 and gives
    // it its maximum, from which UpdateTimerValues works out the position. For needToBuy and
    // finished, DrawState fills the values itself.
    if (state == State::start || state == State::working) {
        UpdateContractValues();
        UpdateTimerValues();
    }
}

void ProcessEnergySlotView::PlayStateTweens(State state)
{
    switch (state) {
    case State::start:
        // ShowParts has just set the energy group and the progress holder to alpha 0 for this
        // state. These fades bring them up to 1, so a slot ready to start also shows the energy it
        // gives and how long it takes.
        for (engine::GameObject* part : {itemsNeedToStartCanvasGroup.Get(),
                 energyGainGroup ? &energyGainGroup->GetGameObject() : nullptr,
                 progressTimeHolder ? &progressTimeHolder->GetGameObject() : nullptr}) {
            if (part != nullptr) {
                currentSequence.Insert(0, EnergySlotFadeIn(*part, TWEEN_TIME));
            }
        }
        AddGlossFade();
        break;
    case State::working:
        if (engine::GameObject* face = animationWorking.Get()) {
            currentSequence.Insert(0, EnergySlotFadeIn(*face, TWEEN_TIME))
                .Insert(0, EnergySlotScale(*face, 0.0f, 1.0f, TWEEN_TIME, engine::Ease::InOutCubic));
        }
        break;
    case State::finished:
        if (engine::GameObject* panel = energyGainPanel.Get()) {
            currentSequence.Insert(0, EnergySlotFadeIn(*panel, TWEEN_TIME));
        }
        AddGlossFade();
        // DrawState may have found a pulse still running and left it alone, so it is restarted
        // here to begin together with the panel's fade.
        RestartEnergyPulse();
        break;
    // Filling the contract values in DrawState has started the pulse. It is stopped again here, so
    // a slot for sale shows a still, smaller icon.
    case State::needToBuy: RewindEnergyPulse(); break;
    case State::none: break;
    }
}

// With the default times the gloss stays at the alpha 0 set by ShowParts until 0.5, then rises to
// full at 0.8.
void ProcessEnergySlotView::AddGlossFade()
{
    if (engine::GameObject* shine = gloss.Get()) {
        currentSequence.Insert(TWEEN_TIME, Utils::DOFade(engine::RectTransform::Ensure(*shine), 1.0f, TWEEN_TIME_2));
    }
}

void ProcessEnergySlotView::BuildEnergyPulse()
{
    engine::GameObject* icon = energyGainBigAnimated ? &energyGainBigAnimated->GetGameObject() : nullptr;
    // A running pulse is kept, so UpdateContractValues can call this on every refresh without
    // making the icon jump.
    if (itemCountGainSeq.IsActive() || icon == nullptr) {
        return;
    }
    constexpr float shrink = 0.75f;
    constexpr float grow = 1.0f;
    // The icon shrinks to 0.9 over 0.75 and grows back over 1.0, which makes 1.75; the interval
    // adds the 0.25 left of the 2.0 cycle. PULSE_CYCLE must not fall below 1.75, or that pause
    // would turn negative.
    itemCountGainSeq = engine::Sequence::Create()
                           .Insert(0, EnergySlotScale(*icon, 1.0f, 0.9f, shrink, engine::Ease::InSine))
                           .Insert(shrink, EnergySlotScale(*icon, 0.9f, 1.0f, grow, engine::Ease::OutCubic))
                           .AppendInterval(PULSE_CYCLE - shrink - grow)
                           .SetLoops(-1)
                           .SetLink(LifeToken());
}

void ProcessEnergySlotView::RewindEnergyPulse()
{
    itemCountGainSeq.Kill();
    if (ItemCountView* icon = energyGainBigAnimated.Get()) {
        icon->GetGameObject().GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    }
}

void ProcessEnergySlotView::RestartEnergyPulse()
{
    // BuildEnergyPulse does nothing while a pulse is active, so the old one has to be killed
    // first.
    itemCountGainSeq.Kill();
    BuildEnergyPulse();
}

void ProcessEnergySlotView::ShowParts(State state)
{
    ShowEnergySlotPart(topBackBuy.Get(), state == State::needToBuy);
    ShowEnergySlotPart(botBackBuy.Get(), state == State::needToBuy);
    GetGameObject().SetActive(state != State::none);
    ShowEnergySlotPart(itemsNeedToStartCanvasGroup.Get(), state == State::start);
    // These two are hidden by alpha alone and their objects stay active, which lets
    // PlayStateTweens fade them in for the start state.
    SetEnergySlotAlpha(energyGainGroup.Get(), state == State::working ? 1.0f : 0.0f);
    SetEnergySlotAlpha(progressTimeHolder.Get(), state == State::working ? 1.0f : 0.0f);
    ShowEnergySlotPart(startCollectButton.Get(), state == State::start || state == State::finished);
    ShowEnergySlotPart(buySlotButton.Get(), state == State::needToBuy);
    ShowEnergySlotPart(speedupContent.Get(), state == State::working);
    ShowEnergySlotPart(animationWorking.Get(), state == State::working);
    const AdvertisingController* adverts = Game::AdvertisingController();
    // Worked out only when the state changes, whereas the lock in OnAdUpdate follows each advert
    // event.
    const bool adShown
        = SpeedUpAdvertId() >= 1 && adverts != nullptr && adverts->IsRewardAvailable(SpeedUpAdvertId(), false);
    ShowEnergySlotPart(speedupAdButton.Get(), adShown);
    // A lone money button keeps its own width; beside the advert button the row shares it out.
    if (auto* row = speedupContent ? speedupContent->GetComponent<engine::HorizontalLayoutGroup>() : nullptr) {
        row->SetChildControlWidth(!adShown);
    }
    ShowEnergySlotPart(textFinished.Get(), state == State::finished);
    ShowEnergySlotPart(energyGainPanel.Get(), state == State::finished);
    ShowEnergySlotPart(energyGainBigAnimated.Get(), state == State::finished || state == State::needToBuy);
    if (engine::GameObject* shine = gloss.Get()) {
        // Every state begins without gloss. Only start and finished fade it in again through
        // AddGlossFade.
        Utils::SetAlpha(*shine, 0.0f);
    }
}

void ProcessEnergySlotView::DrawState(State state)
{
    // The colours come from the layout: the image on the named child serves as a sample for the
    // slot's background. If the child or its image is missing, the background keeps its colour.
    const auto backOf = [this](std::string_view name) {
        engine::GameObject* node = Util::FindInChildrenRecursively(&GetGameObject(), name);
        const engine::Image* colour = node != nullptr ? node->GetComponent<engine::Image>() : nullptr;
        if (colour != nullptr && back) {
            back->SetColor(colour->GetColor());
        }
    };
    switch (state) {
    case State::none: GetGameObject().SetActive(false); break;
    case State::needToBuy: {
        backOf("back_color_4_darkest");
        const Expedition* expedition = Game::Static != nullptr ? Game::Static->Expedition.get() : nullptr;
        // Without a price for this slot the button shows an amount of 0 in the Money2 item.
        const auto price = expedition != nullptr ? expedition->GetSlotPrice(SlotId) : std::nullopt;
        const auto crystals = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
        if (ButtonTextIcon* button = buySlotButton.Get()) {
            TextFormatting::CheckAsianStringPrice(
                *button, price.value_or(ItemCount(crystals != nullptr ? crystals->Id : 0, 0)), "open_for");
        }
        // A slot for sale already shows the energy of its contract. ChangeState does this only for
        // start and working.
        UpdateContractValues();
        break;
    }
    case State::start:
        backOf("back_color_2_lightest");
        if (ButtonText* button = startCollectButton.Get()) {
            button->SetText(Game::Localize("launch"));
        }
        break;
    case State::working: {
        backOf("back_color_1_dark");
        const auto crystals = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
        if (ButtonTextIcon* button = speedupByMoneyButton.Get(); button != nullptr && crystals != nullptr) {
            TextFormatting::CheckAsianStringPrice(*button, ItemCount(crystals->Id, SpeedUpPrice()));
        }
        break;
    }
    case State::finished:
        backOf("back_color_3_light");
        if (ButtonText* button = startCollectButton.Get()) {
            button->SetText(Game::Localize("take_it"));
        }
        UpdateContractValues();
        break;
    }
}

void ProcessEnergySlotView::SetNeedItemsUpdate()
{
    needItemsUpdate.Clear();
    if (ButtonText* button = startCollectButton.Get()) {
        // The same button starts and collects. It is enabled again on every change, so that a lock
        // for missing items does not carry over to collecting.
        button->SetButtonEnabled(true);
    }
    if (currentState != State::start) {
        return;
    }
    const EnergyContract* contract = Contract();
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (contract == nullptr || items == nullptr) {
        // Nothing to start: a start would read a contract that is not there.
        if (ButtonText* button = startCollectButton.Get()) {
            button->SetButtonEnabled(false);
        }
        return;
    }
    const int watchId = EnergySlotWatchId();
    // Ignores the amount it is handed and tests the whole list again, since one item reaching its
    // count says nothing about the others.
    const auto check = [this, watchId](int) {
        GameLogger::debug("NeedItems check slot:" + std::to_string(SlotId) + " id:" + std::to_string(watchId));
        if (ButtonText* button = startCollectButton.Get()) {
            button->SetButtonEnabled(CheckEnoughToStart());
        }
    };
    for (const ItemCount& need : contract->items.value_or(std::vector<ItemCount>{})) {
        if (const auto item = need.GetItem()) {
            // The value present at subscription is skipped; the single call after the loop sets
            // the button once for all items, and also when the contract needs none.
            needItemsUpdate.Add(items->GetReactiveProperty(*item)->SubscribeSkipFirst(check));
        }
    }
    check(0);
}

// False without a contract or the game checks, so neither the button nor TryCollectStart can begin
// a contract then. Without a map, 0 is passed as the map id.
bool ProcessEnergySlotView::CheckEnoughToStart() const
{
    const EnergyContract* contract = Contract();
    if (contract == nullptr || Game::Checks == nullptr) {
        return false;
    }
    const MapBase* map = Game::Map();
    return Game::Checks->EnoughItems(contract->items.value_or(std::vector<ItemCount>{}), 1, map != nullptr ? map->Id() : 0,
        false, false);
}

// One button with two jobs, picked by the shown state. Each branch also asks the model, so a click
// does nothing where the two disagree, for example while an advert speed-up shows finished ahead
// of the contract.
void ProcessEnergySlotView::TryCollectStart()
{
    UserMapEnergyContractsComponent* contracts = Contracts();
    const EnergyContract* contract = Contract();
    if (contracts == nullptr || contract == nullptr) {
        return;
    }
    if (currentState == State::finished && IsFinished()) {
        if (contracts->CheckAd(SlotId)) {
            CollectThroughRewardWindow();
        } else {
            TakeEnergy(contract->Energy(), true);
        }
    } else if (currentState == State::start && IsBought() && !IsRunning() && CheckEnoughToStart()) {
        // Copied before StartContract, so the items taken from the user do not depend on what
        // happens to the contract's entry.
        const auto needed = contract->items.value_or(std::vector<ItemCount>{});
        // The contract is stored by its end: started at 1000 with a time of 600, it ends at 1600.
        contracts->StartContract(SlotId, GameTime::Now() + contract->Time);
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            const MapBase* map = Game::Map();
            Game::User->Items->RemoveItems(needed, map != nullptr ? map->Id() : 0);
        }
        // Comes after StartContract, because entering the working state checks the time left at
        // once, and a slot with none would be sent on by UpdateSlotState.
        AdvanceState();
    }
}

void ProcessEnergySlotView::TakeEnergy(const std::optional<ItemCount>& energy, bool fly)
{
    if (UserMapEnergyContractsComponent* contracts = Contracts()) {
        // Ended before the view steps on, so that the start state is drawn for a free slot.
        // Without an energy amount the contract still ends and the view still moves.
        contracts->EndContract(SlotId);
    }
    if (energy && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(std::vector<ItemCount>{*energy});
        DropController* drops = DropController::Instance();
        // The energy has been added by now whether or not it flies; the flight starts from the big
        // icon's position.
        if (fly && drops != nullptr && energyGainBigAnimated) {
            drops->DropItems(*energy, energyGainBigAnimated->GetGameObject().GetTransform().Position());
        }
    }
    AdvanceState();
}

// Expects the component and the contract to exist, which TryCollectStart has checked. Offers two
// ways to collect: plain at once, or through an advert, where the contract ends with the options
// the advert returned.
void ProcessEnergySlotView::CollectThroughRewardWindow()
{
    UserMapEnergyContractsComponent* contracts = Contracts();
    const EnergyContract* contract = Contract();
    const auto advert = contracts->Adverts.find(SlotId);
    const ItemCount energy = contract->Energy();
    // The window and the advert can outlast this view, so the callbacks hold a handle and look the
    // view up again each time they run. The energy is captured by value for the same reason.
    engine::Handle<ProcessEnergySlotView> self(this);
    const auto plain = [self, energy]() {
        if (ProcessEnergySlotView* slot = self.Get()) {
            slot->TakeEnergy(energy, false);
        }
        return engine::Promise<void>::Resolved();
    };
    const auto showAd = [self, energy](YouGotItemsWindow::AdAction success, YouGotItemsWindow::AdAction failure) {
        ProcessEnergySlotView* slot = self.Get();
        UserMapEnergyContractsComponent* slotContracts = slot != nullptr ? slot->Contracts() : nullptr;
        if (slotContracts == nullptr) {
            failure();
            return;
        }
        const int slotId = slot->SlotId;
        slotContracts->ShowAd(slotId)
            .Then([self, slotId, energy, success](const AdOptions& options) {
                ProcessEnergySlotView* view = self.Get();
                UserMapEnergyContractsComponent* current = view != nullptr ? view->Contracts() : nullptr;
                if (current == nullptr) {
                    // Lands in the Catch below, which tells the window that the advert path
                    // failed.
                    throw std::runtime_error("[ProcessEnergy] The slot is gone");
                }
                success();
                // The energy is added only after EndContract has completed. It goes to the user
                // even if the view is gone by then; only the step of the shown state is skipped.
                return current->EndContract(slotId, options).Then([self, energy] {
                    if (Game::User != nullptr && Game::User->Items != nullptr) {
                        Game::User->Items->AddItems(std::vector<ItemCount>{energy});
                    }
                    if (ProcessEnergySlotView* view = self.Get()) {
                        view->AdvanceState();
                    }
                });
            })
            .Catch([failure](const std::exception_ptr&) { failure(); });
    };
    // Asks the model whenever the window calls it and keeps no earlier answer.
    const auto haveAd = [self]() {
        const ProcessEnergySlotView* slot = self.Get();
        const UserMapEnergyContractsComponent* slotContracts = slot != nullptr ? slot->Contracts() : nullptr;
        return slotContracts != nullptr && slotContracts->CheckAd(slot->SlotId);
    };
    YouGotItemsWindow::Of({energy}, YouGotItemsWindow::TYPE_GOT, plain, showAd, haveAd,
        advert != contracts->Adverts.end() ? std::optional<int>(advert->second) : std::nullopt, true, true)
        .Done();
}

void ProcessEnergySlotView::TryBuySlot()
{
    UserExpedition* expedition = Game::User != nullptr ? Game::User->Expedition.get() : nullptr;
    // BuySlot is not told which slot to buy. The needToBuy state, which UpdateSlotState gives only
    // to the slot right after the owned ones, and the ownership test tie the purchase to this
    // view.
    if (currentState != State::needToBuy || IsBought() || expedition == nullptr) {
        return;
    }
    if (expedition->BuySlot()) {
        AdvanceState();
    }
}

void ProcessEnergySlotView::TrySpeedUpByMoney()
{
    UserMapEnergyContractsComponent* contracts = Contracts();
    // TrySpeedUpContract is reached only with a running contract on show; if it returns false, the
    // slot simply keeps working.
    if (currentState == State::working && IsRunning() && contracts != nullptr && contracts->TrySpeedUpContract(SlotId)) {
        ChangeState(State::finished, true);
    }
}

void ProcessEnergySlotView::TrySpeedUpByAd()
{
    UserMapEnergyContractsComponent* contracts = Contracts();
    // The finished state set here can be ahead of the contract. OnAdUpdate takes it back if the
    // advert fails or is closed.
    if (currentState == State::working && IsRunning() && contracts != nullptr && contracts->TrySpeedUpContractByAd(SlotId)) {
        ChangeState(State::finished, true);
    }
}

void ProcessEnergySlotView::UpdateContractValues()
{
    const EnergyContract* contract = Contract();
    if (contract == nullptr) {
        return;
    }
    const auto needed = contract->items.value_or(std::vector<ItemCount>{});
    // The views are reused for each refresh, so their old click handlers go before new ones are
    // added.
    _needButtons.Clear();
    for (std::size_t k = 0; k < itemsNeedToStart.size(); ++k) {
        ItemCountNeedView* view = itemsNeedToStart[k].Get();
        if (view == nullptr) {
            continue;
        }
        // The number of views is fixed by the layout. With four views and two needed items, the
        // first two are filled and the other two hidden; items beyond the number of views are not
        // shown.
        view->GetGameObject().SetActive(k < needed.size());
        if (k < needed.size()) {
            view->Set(needed[k]);
            SetNeedItemActions(*view);
        }
    }
    for (ItemCountView* view : {energyGainInProgress.Get(), energyGainBigAnimated.Get()}) {
        if (view != nullptr) {
            view->SetItemCount(contract->Energy()).Done();
        }
    }
    if (engine::Slider* slider = progressTimeSlider.Get()) {
        slider->SetValueWithoutNotify(0);
        slider->SetMaxValue(static_cast<float>(contract->Time));
    }
    // The full duration, as seen before a start. While the contract runs, UpdateTimerValues
    // replaces it with the time left.
    SetEnergySlotText(progressText.Get(), TextFormatting::GetCharNumericTime(contract->Time, false));
    BuildEnergyPulse();
}

void ProcessEnergySlotView::SetNeedItemActions(ItemCountNeedView& view)
{
    engine::Button* button = view.GetGameObject().GetComponent<engine::Button>();
    // Held as a shared pointer and captured by the hint and the click handler, which run long
    // after this call.
    std::shared_ptr<Item> item = view.GetItem();
    if (button == nullptr || item == nullptr) {
        return;
    }
    HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHint>(view.GetGameObject(),
        [item](HeaderTextHint& hint) {
            hint.SetData(HeaderTextHintData(item->Name(), item->GetDescWhereCanGet(), NEED_HINT_WIDTH));
        })
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetStaticOffset(-20, -15);
    button->SwapOnClick();
    _needButtons.Add(button->OnClick().Subscribe([item](const engine::Unit&) {
        // The search starts from the player's cell, or from a default cell when there is none.
        ItemsStoryFastSearchController(item, StoryTaskHelp::PlayerCell().value_or(IsoCell{}))
            .SetNeedHomeHand(true)
            .OnClickItemAsync();
    }));
}

void ProcessEnergySlotView::UpdateTimerValues()
{
    if (currentState != State::working) {
        return;
    }
    const std::int64_t left = TimeLeft();
    if (engine::Slider* slider = progressTimeSlider.Get()) {
        // The slider shows time passed: with a maximum of 600 and 150 left it stands at 450.
        slider->SetValueWithoutNotify(slider->MaxValue() - static_cast<float>(left));
    }
    SetEnergySlotText(progressText.Get(), TextFormatting::GetNumericTime(left, left >= 3600, true));
    // The model decides what follows: finished for a contract that has run out, start if it is no
    // longer there. The state then leaves working, so later ticks return at the top.
    if (left == 0) {
        UpdateSlotState();
    }
}
