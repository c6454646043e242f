#pragma once
// The HUD counter of the story energy: a gliding slider with "energy / cap",
// the time until the next unit, a refill offer (two taps) when empty and the
// free and advert pack badges. It shows on the maps where story energy
// matters and can be lifted above the buy-energy windows.

#include "Events/GameEvents.h"
#include "Events/UserEvents.h"
#include "UI/HUD/EnergyState.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

class AnimatedSlider;
class BasicButton;
class ItemCountView;
class UserOfferSuperEnergy;
class UserStoryEnergy;
struct ItemCount;

class EnergyDisplay : public engine::Component {
public:
    static constexpr float REFRESH_PERIOD = 0.25f;
    static constexpr float PRICE_REFRESH_PERIOD = 1.0f;
    static constexpr float GROUP_FADE_DURATION = 0.5f;
    static constexpr const char* AD_PLACE = "energy";

    engine::Handle<AnimatedSlider> slider;
    engine::Handle<engine::Text> energyAmount;
    engine::Color lowerThanMaxText = engine::Color::White();
    engine::Color zeroValueTextMaterial{195 / 255.0f, 30 / 255.0f, 1 / 255.0f, 1};
    engine::Handle<BasicButton> buttonEnergetics;
    engine::Handle<engine::Button> panelButton;
    engine::Handle<engine::CanvasGroup> timerGroup;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> timerAmount;
    engine::Handle<engine::CanvasGroup> refillGroup;
    engine::Handle<engine::Text> refillText;
    engine::Handle<ItemCountView> refillPrice;
    engine::Handle<BasicButton> buttonRefill;
    engine::Handle<engine::GameObject> freeItem;
    engine::Handle<engine::GameObject> adItem;

    // The HUD's energy display; null without a HUD.
    static EnergyDisplay* OfHud();
    void MoveToTop();
    void MoveToBottom();

    // Null while the player has none.
    UserStoryEnergy* StoryEnergy() const;
    bool NeedShowFreeAlarm() const;
    bool NeedShowAdAlarm() const;
    static bool IsParty();
    static bool IsStory();

    EnergyState State() const { return _state; }
    bool IsOnTop() const { return _isOnTop; }

    void OnMapLoaded();
    void OnLevelUp();
    void OnDropStart(const ItemCount& itemCount);
    void OnAllDropFinish();
    void OnUserAdsUpdate(const GameEvents::UserAdsUpdated& event);
    void OnUserAdsWatchUpdate(const GameEvents::UserAdsWatchStatusUpdate& event);
    // The super energy offer's positions changed or one was bought: its badges may have gone.
    void OnSuperEnergyUpdate(const UserEvents::UserOfferUpdated<UserOfferSuperEnergy>& event);
    void OnSuperEnergyBuy(const UserEvents::UserOfferBuyEvent<UserOfferSuperEnergy>& event);
    void RefreshLocale();
    void OnRefillClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartState();
    void WireButtons();
    void AddListeners();
    void RemoveListeners();
    void CheckActivate();
    bool NeedActive() const;
    void EnergyUpdate(bool force);
    void UpdateState(bool force);
    EnergyState StateCalculate() const;
    void OnChangeState(EnergyState newState);
    void FadeGroup(engine::CanvasGroup* group, engine::Tween& tween, bool in);
    void RefillButtonUpdate();
    void RefreshPriceWhenShown();
    void CheckAd();
    void SetButtonsInteractable(bool interactable);
    void OnShownValue(float value);

    engine::Tween _timerShowTween;
    engine::Tween _refillShowTween;
    bool _isDisposed = false;
    bool _isOnTop = false;
    int _lastEnergy = -1;
    int _lastMax = -1;
    std::int32_t _lastTimeLeftForEnergy = -1;
    bool _wasAdvert = false;
    EnergyState _state = EnergyState::None;
    engine::Disposable _energyUpdate;
    engine::Disposable _priceUpdate;
    engine::Disposable _shownValueSub;
    std::vector<engine::Disposable> _listeners;
};
