#include "UI/HUD/EnergyDisplay.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/AnimatedSlider.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HUD.h"
#include "User/Map/UserMap.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

bool GroupShownFully(const engine::CanvasGroup& group)
{
    return group.GetGameObject().ActiveSelf() && group.Alpha() >= 1.0f;
}

bool GroupHiddenFully(const engine::CanvasGroup& group)
{
    return !group.GetGameObject().ActiveSelf() && group.Alpha() <= 0.0f;
}

void HideGroupAtOnce(engine::CanvasGroup* group)
{
    if (group != nullptr) {
        group->GetGameObject().SetActive(false);
        group->SetAlpha(0);
    }
}

} // namespace

UserStoryEnergy* EnergyDisplay::StoryEnergy() const
{
    return Game::User != nullptr ? Game::User->StoryEnergy.get() : nullptr;
}

bool EnergyDisplay::NeedShowFreeAlarm() const
{
    const UserStoryEnergy* energy = StoryEnergy();
    return energy != nullptr && energy->NeedFreeAlarm();
}

bool EnergyDisplay::NeedShowAdAlarm() const
{
    const UserStoryEnergy* energy = StoryEnergy();
    return energy != nullptr && energy->NeedAdAlarm();
}

bool EnergyDisplay::IsParty()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->Kind() == MapKind::MapParty;
}

bool EnergyDisplay::IsStory()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->Kind() == MapKind::MapIsland;
}

void EnergyDisplay::Awake()
{
    StartState();
    WireButtons();
    if (slider) {
        _shownValueSub = slider->FollowDisplayValue([this](float value) { OnShownValue(value); });
    }
    _priceUpdate = engine::FrameStreams::Interval(PRICE_REFRESH_PERIOD, [this] { RefreshPriceWhenShown(); });
    AddListeners();
    CheckActivate();
    CheckAd();
}

void EnergyDisplay::StartState()
{
    const UserStoryEnergy* energy = StoryEnergy();
    _lastEnergy = energy != nullptr ? energy->Energy() : 0;
    _lastMax = energy != nullptr ? energy->MaxEnergy : 0;
    if (slider) {
        slider->Reset(static_cast<float>(_lastEnergy), 0, static_cast<float>(_lastMax));
    }
    HideGroupAtOnce(timerGroup.Get());
    HideGroupAtOnce(refillGroup.Get());
    if (timerAmount) {
        timerAmount->SetText("+1");
    }
    if (refillGroup) {
        refillGroup->GetGameObject().SetActive(_lastEnergy == 0);
    }
    RefreshLocale();
}

void EnergyDisplay::WireButtons()
{
    if (buttonEnergetics) {
        buttonEnergetics->onClick().Subscribe([this](engine::Unit) {
            if (UserStoryEnergy* energy = StoryEnergy()) {
                energy->OpenEnergyWindow(true);
            }
        });
    }
    if (panelButton) {
        panelButton->OnClick().Subscribe([this](engine::Unit) {
            if (buttonEnergetics) {
                buttonEnergetics->onClick().OnNext(engine::Unit());
            }
        });
    }
    if (buttonRefill) {
        buttonRefill->SetOnDoubleClick([this] { OnRefillClick(); });
    }
}

void EnergyDisplay::AddListeners()
{
    if (Game::MapLoader != nullptr) {
        _listeners.push_back(Game::MapLoader->MapLoadedEvent.Subscribe([this](const UserMap&) { OnMapLoaded(); }));
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        UserItems& items = *Game::User->Items;
        _listeners.push_back(items.OnDropStartEvent.Subscribe([this](const ItemCount& item) { OnDropStart(item); }));
        _listeners.push_back(items.OnAllDropFinishEvent.Subscribe([this] { OnAllDropFinish(); }));
    }
    if (Game::User != nullptr) {
        _listeners.push_back(Game::User->LevelUpEvent.Subscribe(
            [this](const std::shared_ptr<GameLevel>&, const std::shared_ptr<GameLevel>&) { OnLevelUp(); }));
    }
    _listeners.push_back(GameLocalization::OnChangeLocaleEvent.Subscribe([this] { RefreshLocale(); }));
    EventController::AddListener(EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(
        this, &EnergyDisplay::OnUserAdsWatchUpdate));
    EventController::AddListener(
        EventController::EventDelegate<GameEvents::UserAdsUpdated>(this, &EnergyDisplay::OnUserAdsUpdate));
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferBuyEvent<UserOfferSuperEnergy>>(
        this, &EnergyDisplay::OnSuperEnergyBuy));
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferSuperEnergy>>(
        this, &EnergyDisplay::OnSuperEnergyUpdate));
}

void EnergyDisplay::RemoveListeners()
{
    for (engine::Disposable& listener : _listeners) {
        listener.Dispose();
    }
    _listeners.clear();
    EventController::RemoveListener(EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(
        this, &EnergyDisplay::OnUserAdsWatchUpdate));
    EventController::RemoveListener(
        EventController::EventDelegate<GameEvents::UserAdsUpdated>(this, &EnergyDisplay::OnUserAdsUpdate));
    EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferBuyEvent<UserOfferSuperEnergy>>(
        this, &EnergyDisplay::OnSuperEnergyBuy));
    EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferSuperEnergy>>(
        this, &EnergyDisplay::OnSuperEnergyUpdate));
}

void EnergyDisplay::RefreshLocale()
{
    if (refillText) {
        refillText->SetText(Game::Localize("restore"));
    }
}

void EnergyDisplay::OnRefillClick()
{
    UserStoryEnergy* energy = StoryEnergy();
    if (energy != nullptr && energy->Energy() < energy->MaxEnergy) {
        energy->BuyRefill();
    }
}

void EnergyDisplay::OnShownValue(float value)
{
    if (energyAmount) {
        energyAmount->SetColor(value <= 0 ? zeroValueTextMaterial : lowerThanMaxText);
    }
}

void EnergyDisplay::RefreshPriceWhenShown()
{
    if (refillPrice && refillPrice->GetGameObject().ActiveSelf() && refillPrice->GetGameObject().ActiveInHierarchy()) {
        RefillButtonUpdate();
    }
}

void EnergyDisplay::RefillButtonUpdate()
{
    const UserStoryEnergy* energy = StoryEnergy();
    if (!refillPrice || energy == nullptr) {
        return;
    }
    if (refillPrice->GetItem() != nullptr) {
        refillPrice->SetCount(energy->GetNeedEnergyBuyCount());
        return;
    }
    refillPrice->SetItemCount(energy->GetNeedEnergyBuyItemCount()).Done();
}

void EnergyDisplay::OnMapLoaded() { CheckActivate(); }

void EnergyDisplay::OnLevelUp() { CheckActivate(); }

bool EnergyDisplay::NeedActive() const
{
    const MapBase* map = Game::Map();
    if (map == nullptr || !map->IsHome()) {
        return false;
    }
    if (IsStory() && !IsParty()) {
        return true;
    }
    if (map->IsFarm() || map->IsZoo()) {
        const Settings* settings = Game::Settings();
        const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
        return settings != nullptr && level >= settings->ENERGY_PANEL_LEVEL;
    }
    return map->UserMap().HasEnergyFlag();
}

void EnergyDisplay::CheckActivate()
{
    if (NeedActive()) {
        GetGameObject().SetActive(true);
        CheckAd();
        return;
    }
    if (_isDisposed) {
        return;
    }
    GetGameObject().SetActive(false);
    _energyUpdate.Dispose();
}

void EnergyDisplay::OnEnable()
{
    _energyUpdate.Dispose();
    _energyUpdate = engine::FrameStreams::Interval(REFRESH_PERIOD, [this] { EnergyUpdate(false); });
    EnergyUpdate(true);
    CheckAd();
}

void EnergyDisplay::OnDisable()
{
    _energyUpdate.Dispose();
    EnergyUpdate(true);
}

void EnergyDisplay::EnergyUpdate(bool force)
{
    UpdateState(false);
    const UserStoryEnergy* energy = StoryEnergy();
    if (energy == nullptr) {
        return;
    }
    const int max = energy->MaxEnergy;
    if (max != _lastMax) {
        _lastMax = max;
        if (slider) {
            slider->ChangeMax(static_cast<float>(max), 0);
        }
    }
    const int value = energy->Energy();
    if (value != _lastEnergy) {
        _lastEnergy = value;
        if (slider && force) {
            slider->InstantSet(static_cast<float>(value));
        } else if (slider) {
            slider->CurrentValue().SetValue(static_cast<float>(value));
        }
    }
    const auto timeLeft = static_cast<std::int32_t>(energy->TimeLeftForEnergy());
    if (timeLeft != _lastTimeLeftForEnergy) {
        _lastTimeLeftForEnergy = timeLeft;
        if (timerText) {
            timerText->SetText(TextFormatting::GetNumericTime(timeLeft, false, true));
        }
    }
}

void EnergyDisplay::UpdateState(bool force)
{
    const EnergyState state = StateCalculate();
    if (force || state != _state) {
        OnChangeState(state);
    }
}

EnergyState EnergyDisplay::StateCalculate() const
{
    if (!GetGameObject().ActiveInHierarchy() || !Game::HUD) {
        return EnergyState::None;
    }
    const UserStoryEnergy* energy = StoryEnergy();
    const int max = energy != nullptr ? energy->MaxEnergy : 0;
    int total = energy != nullptr ? energy->Energy() : 0;
    const std::shared_ptr<Item> flying =
        Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Energy() : nullptr;
    if (flying != nullptr) {
        total += Game::HUD->DropController().GetDroppedItemsCount(*flying);
    }
    // Under the purchase windows the refill offer would cover what is bought.
    if (total == 0 && !_isOnTop) {
        return EnergyState::Empty;
    }
    return total >= max ? EnergyState::Full : EnergyState::Partial;
}

void EnergyDisplay::OnChangeState(EnergyState newState)
{
    if (_isDisposed) {
        return;
    }
    _state = newState;
    FadeGroup(refillGroup.Get(), _refillShowTween, newState == EnergyState::Empty);
    FadeGroup(timerGroup.Get(), _timerShowTween, newState != EnergyState::Full);
}

void EnergyDisplay::FadeGroup(engine::CanvasGroup* group, engine::Tween& tween, bool in)
{
    if (group == nullptr || (in ? GroupShownFully(*group) : GroupHiddenFully(*group))) {
        return;
    }
    tween.Kill();
    if (group == refillGroup.Get()) {
        RefillButtonUpdate();
    }
    group->GetGameObject().SetActive(true);
    const engine::Handle<engine::CanvasGroup> target(group);
    tween = engine::Tween::To([target] { return target ? target->Alpha() : 0.0f; },
        [target](float alpha) {
            if (target) {
                target->SetAlpha(alpha);
            }
        },
        in ? 1.0f : 0.0f, GROUP_FADE_DURATION)
                .SetLink(LifeToken());
    if (!in) {
        tween.OnComplete([target] {
            if (target) {
                target->GetGameObject().SetActive(false);
            }
        });
    }
    CheckAd();
}

void EnergyDisplay::CheckAd()
{
    const bool freeShown = NeedShowFreeAlarm();
    if (freeItem) {
        freeItem->SetActive(freeShown);
    }
    if (!adItem) {
        return;
    }
    adItem->SetActive(false);
    if (freeItem && freeShown) {
        return;
    }
    const bool advert = NeedShowAdAlarm();
    adItem->SetActive(advert);
    if (advert != _wasAdvert) {
        _wasAdvert = advert;
        if (advert) {
            ServerLogs::OnAdvertBubbleSeen(AD_PLACE, std::nullopt);
        }
    }
}

void EnergyDisplay::OnDropStart(const ItemCount& itemCount)
{
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (item != nullptr && item->IsStoryEnergy()) {
        EnergyUpdate(true);
    }
}

void EnergyDisplay::OnAllDropFinish() { CheckAd(); }

void EnergyDisplay::OnUserAdsUpdate(const GameEvents::UserAdsUpdated&) { CheckAd(); }

void EnergyDisplay::OnUserAdsWatchUpdate(const GameEvents::UserAdsWatchStatusUpdate&) { CheckAd(); }

void EnergyDisplay::OnSuperEnergyUpdate(const UserEvents::UserOfferUpdated<UserOfferSuperEnergy>&) { CheckAd(); }

void EnergyDisplay::OnSuperEnergyBuy(const UserEvents::UserOfferBuyEvent<UserOfferSuperEnergy>&) { CheckAd(); }

void EnergyDisplay::SetButtonsInteractable(bool interactable)
{
    if (buttonRefill && buttonRefill->Button() != nullptr) {
        buttonRefill->Button()->SetInteractable(interactable);
    }
    if (buttonEnergetics && buttonEnergetics->Button() != nullptr) {
        buttonEnergetics->Button()->SetInteractable(interactable);
    }
    if (panelButton) {
        panelButton->SetInteractable(interactable);
    }
}

EnergyDisplay* EnergyDisplay::OfHud()
{
    return Game::HUD && Game::HUD->Content ? Game::HUD->Content->energyDisplay.Get() : nullptr;
}

void EnergyDisplay::MoveToTop()
{
    _isOnTop = true;
    if (Game::HUD && Game::HUD->hudTopLayer) {
        GetGameObject().SetParent(Game::HUD->hudTopLayer.Get(), true);
    }
    SetButtonsInteractable(false);
    EnergyUpdate(false);
    CheckAd();
}

void EnergyDisplay::MoveToBottom()
{
    _isOnTop = false;
    if (Game::HUD && Game::HUD->Content) {
        GetGameObject().SetParent(&Game::HUD->Content->GetGameObject(), true);
    }
    SetButtonsInteractable(true);
    EnergyUpdate(false);
    CheckAd();
}

void EnergyDisplay::OnDestroy()
{
    _isDisposed = true;
    _energyUpdate.Dispose();
    _priceUpdate.Dispose();
    _shownValueSub.Dispose();
    RemoveListeners();
}
