/*
 * Shows the estate experience bar as experience arrives and plays the level-up. A landed drop goes
 * to ValueChanged, which settles a waiting RewardPromise, fills the bar and hides it after a
 * pause. A changed reward goes to PrepareLevelUp, which starts LevelUp after any cut scene, either
 * directly or on the next drop. LevelUp locks, takes the experience away, runs the coin and
 * present animation and then opens the reward window. lastValue is the floor for what SetSlider
 * shows, and _levelUpRunning keeps a drop's hide out of a running level-up.
 */
#include "UI/HUD/EstateLevelSlider.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate/UserEstate.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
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
// The length of one leg: the coin's pulse out and back takes 0.2 seconds.
constexpr float PULSE_SECONDS = 0.1f;
constexpr float COIN_FLIGHT_SECONDS = 0.6f;
// Half of the flight time, so the dip's two legs end together with the coin's flight.
constexpr float COIN_DIP_SECONDS = 0.3f;
constexpr float PRESENT_BUBBLE_SECONDS = 0.05f;
// Longer than the present's whole pulse of two 0.05 second legs, so the wait ends with the icon
// back at its size.
constexpr float PRESENT_BUBBLE_WAIT = 0.15f;
constexpr float BAR_FOLD_SECONDS = 0.5f;
constexpr float BAR_FADE_SECONDS = 0.2f;
constexpr float PRESENT_RISE_SECONDS = 1.0f;
constexpr float PRESENT_SLIDE_SECONDS = 0.5f;
constexpr float PRESENT_SCALE = 3.0f;
// Follows the 0.5 second slide, so slide and hold together cover the 1.0 second rise. A shorter
// hold would send the present home before it has finished rising and growing.
constexpr float PRESENT_HOLD_SECONDS = 0.5f;

UserEstate* Estate() { return Game::User != nullptr ? Game::User->UserEstate.get() : nullptr; }

std::shared_ptr<Item> EstateExpItem()
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->EstateExp() : nullptr;
}

// Experience is added and removed under the current map's area; without a map the farm stands in.
int CurrentAreaId() { return Game::Map() != nullptr ? Game::Map()->Id() : Areas::FARM; }

void PlayMoneyClick()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundEstateMoneyClick();
    }
}

// The uniform pulse of a widget: out to `scale` and back, two loops.
engine::Tween Pulse(engine::Transform& transform, float scale, float seconds, std::weak_ptr<const void> link)
{
    // The pulse returns to the scale it started from, and it holds the transform by reference, so
    // the transform must live as long as the link does.
    return engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 value) { transform.SetLocalScale(value); }, engine::Vector3(scale, scale, scale),
        seconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(std::move(link));
}

void SetImageAlpha(engine::Image& image, float alpha)
{
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

// The rejection that ends a chain whose bar was destroyed; the handlers here do not look at which
// error they get.
std::exception_ptr Gone() { return std::make_exception_ptr(std::runtime_error("[EstateLevelSlider] gone")); }

} // namespace

void EstateLevelSlider::Awake()
{
    // Taken before anything is subscribed, because Show moves the bar to the HUD's top layer and
    // Hide needs this parent to bring it back.
    _homeParent = GetGameObject().Parent();
    // The callbacks take a handle instead of a raw this, so one that arrives after the bar is gone
    // does nothing.
    engine::Handle<EstateLevelSlider> self(this);
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _subscriptions.push_back(Game::User->Items->OnDropFinishEvent.Subscribe([self](const ItemCount& item) {
            if (self) {
                self->Items_OnDropFinishEvent(item);
            }
        }));
    }
    if (UserEstate* estate = Estate()) {
        _subscriptions.push_back(estate->EstateRewardChanged.Subscribe(
            [self](const std::vector<ItemCount>& reward, std::optional<int> advertId) {
                if (self) {
                    self->UserEstate_EstateRewardChanged(reward, advertId);
                }
            }));
        _subscriptions.push_back(estate->EstateRewardChangedBeforeLoad.Subscribe(
            [self](const std::vector<ItemCount>& reward, std::optional<int> advertId) {
                if (self) {
                    self->UserEstate_EstateRewardChangedNoWaitDrop(reward, advertId);
                }
            }));
    }
    const std::shared_ptr<Item> exp = EstateExpItem();
    if (exp != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        _subscriptions.push_back(Game::User->Items->GetReactiveProperty(*exp)->Subscribe([self](int value) {
            if (self) {
                self->Show(nullptr, false);
                // Follows the reported amount down as well as up. Without the way down, SetSlider
                // would keep showing the old, larger amount after a level-up takes the experience
                // away.
                self->lastValue = value;
            }
        }));
    }
    // Comes after the subscriptions, so a Show made while they are being set up is undone and the
    // bar starts hidden.
    Hide(true);
    const UserEstate* estate = Estate();
    SetSlider(CurrentExp(), estate != nullptr ? estate->NeedExp : 0, false).Done();
}

void EstateLevelSlider::OnDestroy()
{
    for (engine::Disposable& subscription : _subscriptions) {
        subscription.Dispose();
    }
    _subscriptions.clear();
    _hideTimer.Dispose();
    // A bar destroyed in the middle of a level-up would otherwise leave its lock behind. The key
    // is checked first because the bar is usually destroyed with no lock held.
    if (Game::Locker != nullptr && Game::Locker->IsLockedByKey(LOCK_KEY)) {
        Game::Locker->Unlock(LOCK_KEY);
    }
}

engine::Vector3 EstateLevelSlider::ExpIconPosition() const
{
    // Without a coin icon, drops are sent to the bar itself.
    return CoinIcon ? CoinIcon->GetGameObject().GetTransform().Position() : GetGameObject().GetTransform().Position();
}

// --- Show and hide

void EstateLevelSlider::Show(engine::GameObject* /*parent*/, bool force)
{
    // Rejecting the pending hide skips its move back to the home parent. Otherwise a bar shown
    // again during its fade would drop out of the top layer while visible.
    Utils::RejectOnce(_hidePromise);
    _hideTimer.Dispose();
    FadeTo(1.0f, force);
    if (Game::HUD && Game::HUD->hudTopLayer) {
        GetGameObject().SetParent(Game::HUD->hudTopLayer.Get());
        // Last among its siblings, the bar is drawn over the rest of that layer.
        GetGameObject().SetAsLastSibling();
    }
}

void EstateLevelSlider::Hide(bool force)
{
    Utils::RejectOnce(_hidePromise);
    _hideTimer.Dispose();
    engine::Promise<void> hidden;
    // The member and the local promise share one state: Show or a later Hide can reject it through
    // the member, while the timer below resolves it.
    _hidePromise = hidden;
    engine::Handle<EstateLevelSlider> self(this);
    hidden.Done(
        [self] {
            // The bar goes home only after the fade, so it does not slip under other widgets while
            // still partly visible.
            if (self && self->_homeParent != nullptr) {
                self->GetGameObject().SetParent(self->_homeParent);
            }
        },
        [](const std::exception_ptr&) {});
    // The timer runs for fadeDuration even when force sets the alpha at once, so a forced hide
    // also changes its parent later.
    _hideTimer = Utils::TimerOnce(fadeDuration, [hidden] { Utils::ResolveOnce(hidden); });
    FadeTo(0.0f, force);
}

void EstateLevelSlider::FadeTo(float alpha, bool force)
{
    // A fade still running would keep writing its own alpha over the new one, including one set
    // directly below.
    _showHideAnim.Kill();
    if (!canvasGroup) {
        return;
    }
    if (force || fadeDuration <= 0.0f) {
        canvasGroup->SetAlpha(alpha);
        return;
    }
    _showHideAnim =
        TweenUtils::FadeTo(*canvasGroup, alpha, fadeDuration, engine::Ease::Linear).SetLink(LifeToken());
}

engine::Promise<void> EstateLevelSlider::SetSlider(int collected, int need, bool animated)
{
    // The larger number wins, so a late call with a smaller count cannot set the bar back. With
    // lastValue 30, collected 20 and need 50 the text reads 30/50 and the fill is 0.6. A countdown
    // is visible only down to lastValue for the same reason.
    const int shown = std::max(lastValue, collected);
    if (ExpSliderText) {
        ExpSliderText->SetText(std::to_string(shown) + "/" + std::to_string(need));
    }
    // A bar with no need stays empty rather than dividing by nothing.
    const float fill = need > 0 ? static_cast<float>(shown) / static_cast<float>(need) : 0.0f;
    // Stopped before either branch, or the old tween would overwrite a value set directly.
    _fillTween.Kill();
    if (!ExpSlider) {
        // An animated call takes the same time without a slider, so steps chained after it keep
        // their timing.
        return animated ? Wait(BAR_SECONDS) : engine::Promise<void>::Resolved();
    }
    if (!animated) {
        ExpSlider->SetValue(fill);
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<engine::Slider> slider = ExpSlider;
    _fillTween = engine::Tween::To([slider] { return slider ? slider->Value() : 0.0f; },
        [slider](float value) {
            if (slider) {
                slider->SetValue(value);
            }
        },
        fill, BAR_SECONDS)
                     .SetLink(LifeToken());
    // The text has changed at once; only the fill moves, and the promise settles after the time
    // given to it.
    return Wait(BAR_SECONDS);
}

engine::Promise<void> EstateLevelSlider::Wait(float seconds)
{
    engine::Handle<EstateLevelSlider> self(this);
    // The check runs when the time is up, so a bar destroyed during the wait rejects and the steps
    // chained after it are skipped.
    return engine::Waits::Seconds(seconds).Then([self]() -> engine::Promise<void> {
        return self ? engine::Promise<void>::Resolved() : engine::Promise<void>::Rejected(Gone());
    });
}

// --- Experience drops

void EstateLevelSlider::Items_OnDropFinishEvent(const ItemCount& item)
{
    const std::shared_ptr<Item> exp = EstateExpItem();
    if (exp == nullptr || item.ItemId != exp->Id) {
        return;
    }
    PlayMoneyClick();
    // Passes the amount now owned, not the count of the drop, since the bar shows a total.
    ValueChanged(CurrentExp());
}

void EstateLevelSlider::ValueChanged(int value)
{
    // A level-up that waited for this drop is released first. Its _levelUpRunning flag is what the
    // end of this method looks at before hiding the bar.
    if (RewardPromise.IsPending()) {
        RewardPromise.Resolve();
    }
    Show(nullptr, true);
    if (CoinIcon) {
        // The running pulse is ended first: a new one starting from a half-grown icon would take
        // that size as the one to return to.
        _coinPulse.Kill(true);
        _coinPulse = Pulse(CoinIcon->GetGameObject().GetTransform(), PULSE_SCALE, PULSE_SECONDS, LifeToken());
    }
    const UserEstate* estate = Estate();
    int need = 0;
    if (estate != nullptr) {
        // While a reward is held the bar measures against LastNeedExp, the number the level-up
        // counts down from, so both draw on the same scale.
        need = estate->RewardItems && !estate->RewardItems->empty() ? estate->LastNeedExp : estate->NeedExp;
    }
    engine::Handle<EstateLevelSlider> self(this);
    // Fill, pause, then hide; if the bar is destroyed on the way, the rejection ends the chain
    // quietly.
    SetSlider(value, need, true)
        .Then([self] { return self ? self->Wait(HIDE_AFTER_DROP_SECONDS) : engine::Promise<void>::Rejected(Gone()); })
        .Done(
            [self] {
                // A level-up the drop started is still playing: it hides the bar itself when done.
                if (self && !self->_levelUpRunning) {
                    self->Hide(false);
                }
            },
            [](const std::exception_ptr&) {});
}

// --- Level-up

void EstateLevelSlider::UserEstate_EstateRewardChanged(const std::vector<ItemCount>& reward, std::optional<int>)
{
    // Here the animation is held back until the next experience drop lands, so the present does
    // not open before the coins have arrived. The advert id is not used.
    PrepareLevelUp(true, reward);
}

void EstateLevelSlider::UserEstate_EstateRewardChangedNoWaitDrop(
    const std::vector<ItemCount>& reward, std::optional<int>)
{
    // Here no drop is waited for; the level-up starts as soon as no cut scene is in the way.
    PrepareLevelUp(false, reward);
}

void EstateLevelSlider::PrepareLevelUp(bool waitForDrop, const std::vector<ItemCount>& reward)
{
    engine::Handle<EstateLevelSlider> self(this);
    // Worked out now because reward is a reference, which may no longer be valid when the cut
    // scene ends. Only this flag goes into the callback.
    const bool hasItems = !reward.empty();
    WaitCutScene().Done(
        [self, waitForDrop, hasItems] {
            if (!self) {
                return;
            }
            const UserEstate* estate = Estate();
            // Read after the cut scene and kept for the last step of CreateLevelUp, which takes it
            // off the experience held at the level-up.
            self->lastNeedValue = estate != nullptr ? estate->LastNeedExp : 0;
            if (!waitForDrop) {
                if (hasItems) {
                    self->LevelUp();
                }
                return;
            }
            // A reward without items still takes the place of one that waits; the next drop settles it harmlessly.
            engine::Promise<void> reward;
            // ValueChanged resolves this member. A promise it replaces is never settled from here,
            // so of several waiting level-ups only the newest starts.
            self->RewardPromise = reward;
            if (hasItems) {
                reward.Done(
                    [self] {
                        if (self) {
                            self->LevelUp();
                        }
                    },
                    [](const std::exception_ptr&) {});
            }
        },
        [](const std::exception_ptr&) {});
}

engine::Promise<void> EstateLevelSlider::WaitCutScene()
{
    MapBase* map = Game::Map();
    const MapDeferredsComponent* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    // With no map, or a map without this component, there is nothing to wait for and the caller
    // goes on at once.
    return deferreds != nullptr ? deferreds->WaitCutSceneEndPromise() : engine::Promise<void>::Resolved();
}

int EstateLevelSlider::CurrentExp()
{
    const std::shared_ptr<Item> exp = EstateExpItem();
    if (exp == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return 0;
    }
    return Game::User->Items->GetReactiveProperty(*exp)->Value();
}

void EstateLevelSlider::LevelUp()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    // Must be copied before the removal: the subscription made in Awake writes each newly reported
    // amount into lastValue, and the remainder is worked out from the amount before it.
    lastRemain = lastValue;
    const std::shared_ptr<Item> exp = EstateExpItem();
    if (exp != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        // Takes the whole amount, not just the level's cost; the last step of CreateLevelUp gives
        // the remainder back.
        Game::User->Items->RemoveItems(*exp, CurrentExp(), CurrentAreaId(), true);
    }
    if (WindowsController* windows = Windows()) {
        if (AbstractWindow* current = windows->CurrentScreen.Value().Get()) {
            current->Minimize();
        }
    }
    engine::Handle<EstateLevelSlider> self(this);
    // Set before the animation starts, so the delayed hide of the drop that caused it leaves the
    // bar visible.
    _levelUpRunning = true;
    CreateLevelUp().Done(
        [self] {
            // Released before the bar is checked, so the lock goes even when the bar is already
            // gone.
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(LOCK_KEY);
            }
            if (!self) {
                return;
            }
            self->_levelUpRunning = false;
            self->OpenRewardWindow();
            self->Wait(HIDE_AFTER_DROP_SECONDS).Done(
                [self] {
                    // Another level-up may have begun during the pause; the bar is then left for
                    // that one to hide.
                    if (self && !self->_levelUpRunning) {
                        self->Hide(false);
                    }
                },
                [](const std::exception_ptr&) {});
        },
        [](const std::exception_ptr&) {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(LOCK_KEY);
            }
        });
}

void EstateLevelSlider::OpenRewardWindow()
{
    UserEstate* estate = Estate();
    if (estate == nullptr) {
        return;
    }
    WindowsController* windows = Windows();
    if (windows == nullptr) {
        return;
    }
    // The window's callbacks may run after the user data has been replaced, so they hold the
    // estate weakly: with it gone, taking the reward resolves at once and no advert is offered.
    std::weak_ptr<UserEstate> weak = estate->weak_from_this();
    YouGotItemsWindow::Of(*windows, estate->RewardItems.value_or(std::vector<ItemCount>{}),
        YouGotItemsWindow::TYPE_REWARD,
        [weak] {
            std::shared_ptr<UserEstate> owner = weak.lock();
            return owner != nullptr ? owner->GetLevelUpReward() : engine::Promise<void>::Resolved();
        },
        [weak](YouGotItemsWindow::AdAction success, YouGotItemsWindow::AdAction failure) {
            if (std::shared_ptr<UserEstate> owner = weak.lock()) {
                owner->ShowAdForReward(std::move(success), std::move(failure));
            }
        },
        [weak] {
            std::shared_ptr<UserEstate> owner = weak.lock();
            return owner != nullptr && owner->HasAdvertForReward();
        },
        UserEstateScreens::AD_REWARD_ESTATE_LEVEL_UP, true, true)
        .Done();
}

engine::Promise<void> EstateLevelSlider::CreateLevelUp()
{
    if (!CoinIcon || !RewardIcon) {
        return DropAllCurrencyToPresent();
    }
    engine::Transform& coin = CoinIcon->GetGameObject().GetTransform();
    engine::Transform& present = RewardIcon->GetGameObject().GetTransform();
    // Both places are remembered before anything moves, because the steps below shift the icons
    // and the last one must put them back exactly.
    const engine::Vector3 coinHome = coin.LocalPosition();
    const engine::Vector3 presentHome = present.LocalPosition();
    engine::Handle<EstateLevelSlider> self(this);
    // The returned promise is already settled, so the steps use it as a plain check. Returning the
    // rejected one skips all the steps after it.
    auto alive = [self]() -> engine::Promise<void> {
        return self && self->CoinIcon && self->RewardIcon ? engine::Promise<void>::Resolved()
                                                           : engine::Promise<void>::Rejected(Gone());
    };
    return DropAllCurrencyToPresent()
        .Then([self, alive]() -> engine::Promise<void> {
            if (alive().IsRejected()) {
                return alive();
            }
            // The bar folds into its middle and fades.
            for (engine::Image* icon : {self->CoinIcon.Get(), self->RewardIcon.Get()}) {
                // The tweens keep a reference to this transform, so they are linked to the icon's
                // own life rather than to the bar's.
                engine::Transform& t = icon->GetGameObject().GetTransform();
                engine::Tween::To([&t] { return t.LocalPosition().x; },
                    [&t](float x) {
                        engine::Vector3 at = t.LocalPosition();
                        at.x = x;
                        t.SetLocalPosition(at);
                    },
                    0.0f, BAR_FOLD_SECONDS)
                    .SetLink(icon->LifeToken());
            }
            if (self->ExpSliderCanvasGroup) {
                TweenUtils::FadeTo(*self->ExpSliderCanvasGroup, 0.0f, BAR_FADE_SECONDS, engine::Easing::Default)
                    .SetLink(self->LifeToken());
            }
            // Waits for the longer of the two movements; the 0.2 second fade is over before the
            // 0.5 second fold.
            return self->Wait(BAR_FOLD_SECONDS);
        })
        .Then([self, alive]() -> engine::Promise<void> {
            if (alive().IsRejected()) {
                return alive();
            }
            // The present rises to the middle of the screen, growing, while the coin hides.
            SetImageAlpha(*self->CoinIcon, 0.0f);
            engine::Transform& t = self->RewardIcon->GetGameObject().GetTransform();
            // World positions are used from here on, since the icon and the HUD need not share a
            // parent. Without a HUD the present stays in place and only grows.
            const engine::Vector3 centre =
                Game::HUD ? Game::HUD->GetGameObject().GetTransform().Position() : t.Position();
            const auto link = self->RewardIcon->LifeToken();
            engine::Tween::To([&t] { return t.Position().y; },
                [&t](float y) {
                    engine::Vector3 at = t.Position();
                    at.y = y;
                    t.SetPosition(at);
                },
                centre.y, PRESENT_RISE_SECONDS)
                .SetLink(link);
            engine::Tween::To([&t] { return t.LocalScale(); }, [&t](engine::Vector3 s) { t.SetLocalScale(s); },
                engine::Vector3(PRESENT_SCALE, PRESENT_SCALE, PRESENT_SCALE), PRESENT_RISE_SECONDS)
                .SetLink(link);
            engine::Tween::To([&t] { return t.Position().x; },
                [&t](float x) {
                    engine::Vector3 at = t.Position();
                    at.x = x;
                    t.SetPosition(at);
                },
                centre.x, PRESENT_SLIDE_SECONDS)
                .SetLink(link);
            // Only the slide is waited for here; the rise and the growth go on through the hold
            // that follows.
            return self->Wait(PRESENT_SLIDE_SECONDS);
        })
        .Then([self] { return self ? self->Wait(PRESENT_HOLD_SECONDS) : engine::Promise<void>::Rejected(Gone()); })
        .Then([self, alive, coinHome, presentHome]() -> engine::Promise<void> {
            if (alive().IsRejected()) {
                return alive();
            }
            engine::Transform& coin = self->CoinIcon->GetGameObject().GetTransform();
            engine::Transform& present = self->RewardIcon->GetGameObject().GetTransform();
            // From here the bar is put back as it was before the animation, ready for the next
            // level, while it is still shown.
            coin.SetLocalPosition(coinHome);
            if (self->ExpSliderCanvasGroup) {
                self->ExpSliderCanvasGroup->SetAlpha(1.0f);
            }
            SetImageAlpha(*self->CoinIcon, 1.0f);
            SetImageAlpha(*self->RewardIcon, 1.0f);
            present.SetLocalPosition(presentHome);
            present.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            // The server may have carried the remainder over already: then the count
            // at the level-up is what is left, and nothing is taken off it again.
            const int carried =
                self->lastRemain >= self->lastNeedValue ? self->lastRemain - self->lastNeedValue : self->lastRemain;
            // With 130 held and 100 needed, 30 carry over; with 30 held and 100 needed, the 30
            // stay 30. It is set directly because with nothing carried no AddItems call follows,
            // and SetSlider would still use the old floor.
            self->lastValue = carried;
            const std::shared_ptr<Item> exp = EstateExpItem();
            if (exp != nullptr && carried > 0 && Game::User != nullptr && Game::User->Items != nullptr) {
                Game::User->Items->AddItems(*exp, carried, CurrentAreaId(), false);
            }
            const UserEstate* estate = Estate();
            // The restored bar counts toward the new level's NeedExp, without an animation.
            return self->SetSlider(self->lastValue, estate != nullptr ? estate->NeedExp : 0, false);
        });
}

engine::Promise<void> EstateLevelSlider::DropAllCurrencyToPresent()
{
    const UserEstate* estate = Estate();
    const int need = estate != nullptr ? estate->LastNeedExp : 0;
    // Starts from a full bar, whatever was shown before.
    SetSlider(need, need, false).Done();
    // One step per point for a small need, capped for a large one. A need of zero gives no steps,
    // so the division in the loop is never by zero; the closing coin still flies.
    const int count = std::min(need, MAX_COIN_STEPS);
    engine::Handle<EstateLevelSlider> self(this);
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (int i = 1; i <= count; ++i) {
        // Each step is chained to the one before, so the coins leave one after another instead of
        // together.
        chain = chain.Then([self]() -> engine::Promise<void> {
            return self ? self->Wait(COIN_STEP_SECONDS) : engine::Promise<void>::Rejected(Gone());
        }).Then([self, i, need, count]() -> engine::Promise<void> {
            if (!self) {
                return engine::Promise<void>::Rejected(Gone());
            }
            // Multiplying before dividing makes the last step land on exactly zero. With a need of
            // 25 and 10 steps, the first shows 25 - 2 = 23 and the tenth 25 - 25 = 0.
            self->SetSlider(need - i * need / count, need, false).Done();
            // Each coin flies on its own; the steps do not wait for it.
            self->DropCurrency().Done([] {}, [](const std::exception_ptr&) {});
            return engine::Promise<void>::Resolved();
        });
    }
    return chain.Then([self, need]() -> engine::Promise<void> {
        if (!self) {
            return engine::Promise<void>::Rejected(Gone());
        }
        self->SetSlider(0, need, false).Done();
        // This extra coin is waited for. It leaves last, so when it has landed and the present has
        // pulsed, the earlier ones are down too and the bar can fold.
        return self->DropCurrency();
    });
}

engine::Promise<void> EstateLevelSlider::DropCurrency()
{
    if (!CoinIcon || !RewardIcon) {
        // Without both icons there is no flight, but the countdown still runs its steps.
        return engine::Promise<void>::Resolved();
    }
    engine::GameObject& original = CoinIcon->GetGameObject();
    engine::Image& clone = IconPlacer::SpawnIcon(CoinIcon.Get(), original.Parent());
    // The flying copy must not catch clicks meant for the widgets under it.
    clone.SetRaycastTarget(false);
    clone.SetColor(CoinIcon->GetColor());
    engine::GameObject& coin = clone.GetGameObject();
    coin.SetName(original.Name() + "(Clone)");
    if (const auto* size = original.GetComponent<engine::RectTransform>()) {
        // The copy takes over the original's size, so it leaves the bar looking like the coin it
        // came from.
        engine::RectTransform::Ensure(coin).SetSizeDelta(size->SizeDelta());
    }
    coin.GetTransform().SetPosition(original.GetTransform().Position());
    engine::Transform& t = coin.GetTransform();
    const float targetX = RewardIcon->GetGameObject().GetTransform().Position().x;
    const auto link = coin.LifeToken();
    // The x movement is in world space and the dip in local space. Each setter reads the position
    // again and changes one axis, so the two tweens do not undo each other.
    engine::Tween::To([&t] { return t.Position().x; },
        [&t](float x) {
            engine::Vector3 at = t.Position();
            at.x = x;
            t.SetPosition(at);
        },
        targetX, COIN_FLIGHT_SECONDS)
        .SetEase(engine::Ease::Flash)
        .SetLink(link);
    // A dip of 50 to 100 units under the bar and back up.
    const float dip = engine::Random::Unit() * -50.0f - 50.0f;
    engine::Tween::To([&t] { return t.LocalPosition().y; },
        [&t](float y) {
            engine::Vector3 at = t.LocalPosition();
            at.y = y;
            t.SetLocalPosition(at);
        },
        dip, COIN_DIP_SECONDS)
        .SetEase(engine::Ease::Flash)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(link);
    engine::Handle<EstateLevelSlider> self(this);
    // The copy has its own handle because it can be destroyed apart from the bar, for example
    // together with its parent.
    engine::Handle<engine::GameObject> flying(&coin);
    return Wait(COIN_FLIGHT_SECONDS).Then([self, flying]() -> engine::Promise<void> {
        if (flying) {
            engine::Object::Destroy(flying.Get());
        }
        if (!self) {
            return engine::Promise<void>::Rejected(Gone());
        }
        // Sound and pulse come on landing, so they follow each coin rather than the countdown step
        // that sent it.
        PlayMoneyClick();
        return self->BubblePresent();
    });
}

engine::Promise<void> EstateLevelSlider::BubblePresent()
{
    if (RewardIcon) {
        // Coins can land while the last pulse is still running; ending it first keeps the present
        // from growing with each one.
        _presentBubble.Kill(true);
        _presentBubble = Pulse(RewardIcon->GetGameObject().GetTransform(), PULSE_SCALE, PRESENT_BUBBLE_SECONDS,
            LifeToken());
    }
    // The wait is the same without a present icon, so the level-up keeps its rhythm.
    return Wait(PRESENT_BUBBLE_WAIT);
}

WindowsController* EstateLevelSlider::Windows() const
{
    // A controller set on the bar takes precedence over the game's own; the result can be null,
    // and callers check it.
    return windowsController ? windowsController.Get() : Game::Windows();
}
