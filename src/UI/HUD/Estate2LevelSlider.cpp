#include "UI/HUD/Estate2LevelSlider.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Estate/EstateTreasuryWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate2/EstateBattlePassThreshold.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/IntTween.h"
#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.1f;
constexpr float BAND_CHANGE_SECONDS = 0.5f;
constexpr float COUNT_UP_SECONDS = 1.0f;
constexpr float SHINE_TURN_SECONDS = 5.0f;
constexpr float SHINE_TURN_DEGREES = 180.0f;

std::exception_ptr Gone() { return std::make_exception_ptr(std::runtime_error("[Estate2LevelSlider] gone")); }

std::string CountText(int collected, int need) { return std::to_string(collected) + "/" + std::to_string(need); }

} // namespace

Estate2LevelSlider* Estate2LevelSlider::OfHud()
{
    if (!Game::HUD || !Game::HUD->Content) {
        return nullptr;
    }
    engine::GameObject* node = Game::HUD->Content->Estate2LevelSlider.Get();
    return node != nullptr ? node->GetComponent<Estate2LevelSlider>() : nullptr;
}

UserEstate2Battlepass* Estate2LevelSlider::Battlepass()
{
    if (Game::User == nullptr || Game::User->UserEstate2Data == nullptr) {
        return nullptr;
    }
    return Game::User->UserEstate2Data->UserEstate2Battlepass.get();
}

void Estate2LevelSlider::Awake()
{
    _homeParent = GetGameObject().Parent();
    for (const engine::Handle<BasicButton>& button : {presentButton, cupButton}) {
        if (button) {
            button->RemoveAllClickListeners();
            button->onClick().Subscribe([this](engine::Unit) { OnPresentClick(); });
        }
    }
    StopShine();
    engine::Handle<Estate2LevelSlider> self(this);
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _subscriptions.push_back(Game::User->Items->OnDropFinishEvent.Subscribe([self](const ItemCount& item) {
            if (self) {
                self->Items_OnDropFinishEvent(item);
            }
        }));
        _subscriptions.push_back(Game::User->Items->OnDropStartEvent.Subscribe([self](const ItemCount& item) {
            if (self) {
                self->Items_OnDropStartEvent(item);
            }
        }));
    }
    if (UserEstate2Battlepass* pass = Battlepass()) {
        _subscriptions.push_back(pass->OnRewardTake.Subscribe([self](EstateBattlePassThreshold& threshold) {
            if (self) {
                self->OnRewardTake(threshold);
            }
        }));
    }
    UpdateTopParent();
    UpdateSlider(false).Done();
}

void Estate2LevelSlider::OnEnable()
{
    if (UserEstate2Battlepass* pass = Battlepass()) {
        pass->InitLastViewedCount();
    }
    UpdateSlider(false).Done();
}

void Estate2LevelSlider::OnDestroy()
{
    for (engine::Disposable& subscription : _subscriptions) {
        subscription.Dispose();
    }
    _subscriptions.clear();
    StopShine();
}

engine::Vector3 Estate2LevelSlider::ExpIconPosition() const
{
    return coinIcon ? coinIcon->GetGameObject().GetTransform().Position() : GetGameObject().GetTransform().Position();
}

// --- Above the windows

void Estate2LevelSlider::AddTopKey(std::string_view key)
{
    Utils::AddOnce(_keys, std::string(key));
    UpdateTopParent();
}

void Estate2LevelSlider::RemoveTopKey(std::string_view key)
{
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    if (found != _keys.end()) {
        _keys.erase(found);
    }
    UpdateTopParent();
}

void Estate2LevelSlider::UpdateTopParent()
{
    engine::GameObject& node = GetGameObject();
    if (_keys.empty()) {
        if (_homeParent != nullptr && node.Parent() != _homeParent) {
            node.SetParent(_homeParent);
        }
        return;
    }
    if (Game::HUD && Game::HUD->hudTopLayer) {
        node.SetParent(Game::HUD->hudTopLayer.Get());
        node.SetAsLastSibling();
    }
}

// --- The bar

engine::Promise<void> Estate2LevelSlider::UpdateSlider(bool isAnim)
{
    UserEstate2Battlepass* pass = Battlepass();
    if (pass == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    EstateBattlePassThreshold* threshold = pass->LastRewardThreshold();
    if (threshold == nullptr) {
        threshold = pass->CurrentThreshold();
    }
    if (threshold == nullptr) {
        threshold = pass->MaxThreshold();
    }
    if (threshold == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> moved = MoveToThreshold(*threshold, isAnim);
    UpdateShine();
    return moved;
}

engine::Promise<void> Estate2LevelSlider::MoveToThreshold(EstateBattlePassThreshold& th, bool isAnim)
{
    const int need = th.NeedProgressCount();
    const float progress = need > 0 ? static_cast<float>(th.ProgressCount()) / static_cast<float>(need) : 1.0f;
    const int owned = th.BattlePass.CommonCount();
    const bool bandChanged = _lastThreshold != nullptr && _lastThreshold != &th;
    _lastThreshold = &th;
    if (!isAnim) {
        SetSlidersText(owned, th.Count, 0.0f).Done();
        return SetSlider(progress, 0.0f);
    }
    SetSlidersText(owned, th.Count, COUNT_UP_SECONDS).Done([] {}, [](const std::exception_ptr&) {});
    if (!bandChanged) {
        return SetSlider(progress, COUNT_UP_SECONDS);
    }
    // Into the next band: the old one fills, the bar empties and rises again.
    engine::Handle<Estate2LevelSlider> self(this);
    return SetSlider(1.0f, BAND_CHANGE_SECONDS)
        .Then([self]() -> engine::Promise<void> {
            return self ? self->SetSlider(0.0f, 0.0f) : engine::Promise<void>::Rejected(Gone());
        })
        .Then([self, progress]() -> engine::Promise<void> {
            return self ? self->SetSlider(progress, BAND_CHANGE_SECONDS) : engine::Promise<void>::Rejected(Gone());
        });
}

engine::Promise<void> Estate2LevelSlider::SetSlider(float progress, float duration)
{
    _fillTween.Kill();
    if (duration <= 0.0f) {
        if (expSlider) {
            expSlider->SetValue(progress);
        }
        return engine::Promise<void>::Resolved();
    }
    if (expSlider) {
        const engine::Handle<engine::Slider> slider = expSlider;
        _fillTween = engine::Tween::To([slider] { return slider ? slider->Value() : 0.0f; },
            [slider](float value) {
                if (slider) {
                    slider->SetValue(value);
                }
            },
            progress, duration)
                         .SetLink(LifeToken());
    }
    return Wait(duration);
}

engine::Promise<void> Estate2LevelSlider::SetSlidersText(int collected, int need, float duration)
{
    const int from = _lastCollectedState;
    _lastCollectedState = collected;
    _textTween.Kill();
    if (duration <= 0.0f) {
        if (expSliderText) {
            expSliderText->SetText(CountText(collected, need));
        }
        return engine::Promise<void>::Resolved();
    }
    if (expSliderText) {
        const engine::Handle<engine::Text> text = expSliderText;
        auto shown = std::make_shared<int>(from);
        _textTween = engine::IntTween::To([shown] { return *shown; },
            [text, shown, need](int number) {
                *shown = number;
                if (text) {
                    text->SetText(CountText(number, need));
                }
            },
            collected, duration)
                         .SetLink(LifeToken());
    }
    return Wait(duration);
}

engine::Promise<void> Estate2LevelSlider::Wait(float seconds)
{
    engine::Handle<Estate2LevelSlider> self(this);
    return engine::Waits::Seconds(seconds).Then([self]() -> engine::Promise<void> {
        return self ? engine::Promise<void>::Resolved() : engine::Promise<void>::Rejected(Gone());
    });
}

// --- The shine

void Estate2LevelSlider::UpdateShine()
{
    const UserEstate2Battlepass* pass = Battlepass();
    if (pass != nullptr && pass->RewardThreshold() != nullptr) {
        StartShine();
    } else {
        StopShine();
    }
}

void Estate2LevelSlider::StartShine()
{
    if (_shineTween.IsActive()) {
        return;
    }
    if (shineContainer) {
        shineContainer->GetGameObject().SetActive(true);
    }
    if (!shine) {
        return;
    }
    engine::Transform& turned = *shine.Get();
    const float from = turned.LocalRotation();
    _shineTween = engine::Tween::To([&turned] { return turned.LocalRotation(); },
        [&turned](float degrees) { turned.SetLocalRotation(degrees); }, from + SHINE_TURN_DEGREES, SHINE_TURN_SECONDS)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Restart)
                      .SetLink(shine->LifeToken());
}

void Estate2LevelSlider::StopShine()
{
    if (shineContainer) {
        shineContainer->GetGameObject().SetActive(false);
    }
    _shineTween.Kill();
    _shineTween = {};
}

// --- Taps and drops

void Estate2LevelSlider::OnPresentClick()
{
    WindowsController* windows = Windows();
    if (windows == nullptr || dynamic_cast<EstateTreasuryWindow*>(windows->CurrentScreen.Value().Get()) != nullptr) {
        return;
    }
    EstateTreasuryWindow::Of(*windows);
}

void Estate2LevelSlider::OnRewardTake(EstateBattlePassThreshold&) { UpdateSlider(false).Done(); }

bool Estate2LevelSlider::IsThresholdItem(const ItemCount& item) const
{
    const UserEstate2Battlepass* pass = Battlepass();
    return pass != nullptr && pass->ThresholdItem != nullptr && item.ItemId == pass->ThresholdItem->Id;
}

void Estate2LevelSlider::Items_OnDropStartEvent(const ItemCount& item)
{
    if (IsThresholdItem(item)) {
        AddTopKey(DROPS_TO_TOP_KEY);
    }
}

void Estate2LevelSlider::Items_OnDropFinishEvent(const ItemCount& item)
{
    if (!IsThresholdItem(item)) {
        return;
    }
    AddTopKey(DROPS_TO_TOP_KEY);
    if (Game::Sound) {
        Game::Sound->PlaySoundEstateMoneyClick();
    }
    engine::Handle<Estate2LevelSlider> self(this);
    ValueChanged()
        .Then([self] { return self ? self->Wait(HOLD_AFTER_DROP_SECONDS) : engine::Promise<void>::Rejected(Gone()); })
        .Done(
            [self] {
                if (self) {
                    self->RemoveTopKey(DROPS_TO_TOP_KEY);
                }
            },
            [](const std::exception_ptr&) {});
}

engine::Promise<void> Estate2LevelSlider::ValueChanged()
{
    if (coinIcon) {
        engine::Transform& icon = coinIcon->GetGameObject().GetTransform();
        _coinPulse.Kill(true);
        _coinPulse = engine::Tween::To([&icon] { return icon.LocalScale(); },
            [&icon](engine::Vector3 value) { icon.SetLocalScale(value); },
            engine::Vector3(PULSE_SCALE, PULSE_SCALE, PULSE_SCALE), PULSE_SECONDS)
                         .SetLoops(2, engine::LoopType::Yoyo)
                         .SetLink(coinIcon->LifeToken());
    }
    return UpdateSlider(true);
}

WindowsController* Estate2LevelSlider::Windows() const
{
    return windowsController ? windowsController.Get() : Game::Windows();
}
