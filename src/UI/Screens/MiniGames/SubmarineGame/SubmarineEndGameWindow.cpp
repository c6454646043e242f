/*
 * Shows what a finished run brought and then sends the winnings to the lobby window. Init stores
 * the results and draws the starting state; after the scale-in CountUp runs the coin and distance
 * counters, and the one that ends last brings up the badge for a new record. Closing is locked
 * from OnAwake on: Ok hands over to the caller's callback, and DropAndHide lifts the lock, closes
 * the window and returns a promise for the end of the item drops. The running tweens live in
 * members that OnDestroy kills.
 */
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineEndGameWindow.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <memory>

namespace {

constexpr float END_COUNT_TIME = 1;
constexpr float END_BADGE_APPEAR = 0.5f;
constexpr float END_BADGE_PULSE = 0.5f;

// The windows of the run window, so that the end and exit windows open over it.
WindowsController* EndRunWindows()
{
    // Without a run window, or while it has no controller, the game's own windows are used.
    SubmarineGameWindow* run = SubmarineGameWindow::Instance.Get();
    if (run != nullptr && run->Controller) {
        return run->Controller.Get();
    }
    return Game::Windows();
}

engine::Tween EndCountTo(int target, std::function<void(int)> show)
{
    // Shared by the tween's getter and setter, so the running value lives as long as either of
    // them needs it.
    auto value = std::make_shared<float>(0.0f);
    return engine::Tween::To([value] { return *value; },
        [value, show](float now) {
            *value = now;
            // The cast cuts the fraction off, so 57.9 shows as 57; the completion handler then
            // shows the exact target.
            show(static_cast<int>(now));
        },
        static_cast<float>(target), END_COUNT_TIME)
        .OnComplete([show, target] { show(target); });
}

engine::Tween EndScaleTo(engine::GameObject& object, float scale, float time)
{
    const engine::Handle<engine::GameObject> target(&object);
    // The scale starts from the object's current x, so a caller that wants another start must set
    // it first. If the object is gone the getter returns 1 and the setter does nothing.
    return engine::Tween::To([target] { return target ? target->GetTransform().LocalScale().x : 1.0f; },
        [target](float value) {
            if (engine::GameObject* live = target.Get()) {
                live->GetTransform().SetLocalScale({value, value, 1});
            }
        },
        scale, time);
}

} // namespace

SubmarineEndGameWindow* SubmarineEndGameWindow::Of(
    const SubmarineGameResult::Counts& collected, int distance, bool isNewRecord, std::function<void()> onOk)
{
    WindowsController* windows = EndRunWindows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<SubmarineEndGameWindow>(false,
        [collected, distance, isNewRecord, onOk](SubmarineEndGameWindow& window) { window.Init(collected, distance, isNewRecord, onOk); },
        false);
}

void SubmarineEndGameWindow::OnAwake()
{
    SubmarineRunResultWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    tip2Text = TrainLayout::Text(root, "tip2Text");
    newRecordText = TrainLayout::Text(root, "newRecordText");
    okBtn = BindTextButton(root, "okBtn");
    newRecord = TrainLayout::Node(root, "newRecord");
    _nativeAd = TrainLayout::Node(root, "_nativeAd");
    // Both ways out are locked so that the player leaves through the OK button, whose callback
    // carries the flow on. DropAndHide has to lift the first lock before it closes the window.
    CanClose.SetValue(false);
    CanCloseByBackButton = false;
}

void SubmarineEndGameWindow::Init(
    const SubmarineGameResult::Counts& collected, int distance, bool isNewRecord, std::function<void()> onOk)
{
    Instance = this;
    Store(collected, distance);
    _isNewRecord = isNewRecord;
    _onOk = std::move(onOk);
    DrawTexts("_end_window_title");
    DrawTip();
    // Drawn as 0 because the distance counter starts there once the window has scaled in.
    if (engine::Text* compass = compassCount.Get()) {
        compass->SetText(Utils::Localize("distance", {"0"}));
    }
    if (engine::Text* record = newRecordText.Get()) {
        record->SetText(Utils::Localize("new_record"));
    }
    DrawItems(0);
    if (ButtonText* button = okBtn.Get()) {
        button->SetText(Utils::Localize("take_it"));
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { Ok(); }));
    }
    if (engine::GameObject* badge = newRecord.Get()) {
        badge->SetActive(false);
    }
    SetupNativeAd();
}

void SubmarineEndGameWindow::DrawTip()
{
    // Tips must be numbered from 1 without gaps: with tips 1, 2 and 4 the loop stops at 3, the
    // pick is between 1 and 2, and tip 4 does not appear.
    int count = 1;
    while (Utils::HasLocalize(Key("_tip_" + std::to_string(count)))) {
        ++count;
    }
    // Tips 1 … count − 1; tip 1 when there is none.
    const int pick = engine::Random::IntRange(1, count);
    _tipKey = Key("_tip_" + std::to_string(pick));
    if (engine::Text* tip = tip2Text.Get()) {
        tip->SetText(Utils::Localize(_tipKey));
    }
}

void SubmarineEndGameWindow::SetupNativeAd()
{
    engine::GameObject* view = _nativeAd.Get();
    AdvertisingController* adverts = Game::AdvertisingController();
    const bool shown = adverts != nullptr && adverts->IsNativeBannerAvailable(UserAdType::AD_NATIVE_BANNER_SUBMARINE_FINISH);
    if (shown) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->OnNativeAdShow(UserAdType::AD_NATIVE_BANNER_SUBMARINE_FINISH);
        }
    }
    // The view is switched off when no banner is available, so the layout's placeholder does not
    // stay on screen.
    if (view != nullptr) {
        view->SetActive(shown);
        if (shown) {
            NativeAdView::Of(*view).Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
        }
    }
}

void SubmarineEndGameWindow::Ok()
{
    if (AdvertisingController* adverts = Game::AdvertisingController()) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->LoadNativeBanner();
        }
    }
    // Taken out of the member and cleared before the call, so a second press finds nothing to run.
    // The local copy also keeps the callback alive if it closes this window.
    std::function<void()> onOk = std::move(_onOk);
    _onOk = nullptr;
    if (onOk) {
        onOk();
    }
}

void SubmarineEndGameWindow::OnScaleComplete()
{
    SubmarineRunResultWindow::OnScaleComplete();
    CountUp();
}

void SubmarineEndGameWindow::CountUp()
{
    // Must equal the number of counters that call `ended`, and be set before they start. Each
    // counter calls it once: 2 becomes 1, then 0, and the second call shows the badge, whichever
    // counter that is.
    _countsRunning = 2;
    const engine::Handle<SubmarineEndGameWindow> self(this);
    const auto ended = [self] {
        SubmarineEndGameWindow* window = self.Get();
        // The decrement stands before the record check, so the count also runs down for a run
        // without a record.
        if (window != nullptr && --window->_countsRunning == 0 && window->_isNewRecord) {
            window->ShowRecordBadge();
        }
    };
    const engine::Handle<ItemCountView> coins = coinItemContainer;
    const auto coinItem = _gotCoins.GetItem();
    _coinsCount = EndCountTo(_gotCoins.Count, [coins, coinItem](int value) {
        if (ItemCountView* view = coins.Get()) {
            view->SetItemCount(ItemCount(coinItem, value));
        }
    });
    // Sets the final count itself, so the exact total is shown even if this handler takes the
    // place of the one from EndCountTo. `ended` comes last, so the badge follows the finished
    // number.
    _coinsCount.OnComplete([coins, coinItem, target = _gotCoins.Count, ended] {
        if (ItemCountView* view = coins.Get()) {
            view->SetItemCount(ItemCount(coinItem, target));
        }
        ended();
    });
    const engine::Handle<engine::Text> compass = compassCount;
    const auto showDistance = [compass](int value) {
        if (engine::Text* text = compass.Get()) {
            text->SetText(Utils::Localize("distance", {std::to_string(value)}));
        }
    };
    _distanceCount = EndCountTo(_distance, showDistance);
    _distanceCount.OnComplete([showDistance, target = _distance, ended] {
        showDistance(target);
        ended();
    });
}

void SubmarineEndGameWindow::ShowRecordBadge()
{
    engine::GameObject* badge = newRecord.Get();
    if (badge == nullptr) {
        return;
    }
    badge->SetActive(true);
    // The badge starts at one and a half times its size and fully transparent, then shrinks to 1
    // while it fades in over the same half second.
    badge->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    auto* group = badge->GetComponent<engine::CanvasGroup>();
    // The fade works on a CanvasGroup, which covers the badge with its children, so one is added
    // when the layout has none.
    if (group == nullptr) {
        group = &badge->AddComponent<engine::CanvasGroup>();
    }
    group->SetAlpha(0);
    const engine::Handle<engine::CanvasGroup> fade(group);
    const engine::Handle<engine::GameObject> target(badge);
    _blinkRecord = engine::Sequence::Create()
                       .Append(EndScaleTo(*badge, 1, END_BADGE_APPEAR))
                       .Join(engine::Tween::To([fade] { return fade ? fade->Alpha() : 1.0f; },
                           [fade](float value) {
                               if (engine::CanvasGroup* live = fade.Get()) {
                                   live->SetAlpha(value);
                               }
                           },
                           1.0f, END_BADGE_APPEAR))
                       .AppendCallback([this, target] {
                           // This step uses the window's `this` directly and so relies on
                           // OnDestroy killing the sequence; the badge itself is checked through
                           // its handle.
                           engine::GameObject* live = target.Get();
                           if (live == nullptr) {
                               return;
                           }
                           // The endless pulse, 1 to 1.2 and back in one second, is kept in the
                           // same member as the entrance, so a single Kill in OnDestroy covers
                           // either stage.
                           _blinkRecord = engine::Sequence::Create()
                                              .Append(EndScaleTo(*live, 1.2f, END_BADGE_PULSE))
                                              .Append(EndScaleTo(*live, 1, END_BADGE_PULSE))
                                              .SetLoops(-1);
                       });
}

engine::Promise<void> SubmarineEndGameWindow::DropAndHide()
{
    // The callbacks below hold copies of this promise, so it can resolve after the window has
    // closed. Without a lobby there is nowhere to drop to, and it is resolved before it is
    // returned.
    engine::Promise<void> result;
    SubmarineMainWindow* lobby = SubmarineMainWindow::Instance.Get();
    if (lobby == nullptr) {
        result.Resolve();
    } else {
        // Copied out of the window, which closes at the end of this method while the drops may
        // still be waiting for the lobby to finish scaling in.
        const ItemCount coins = _gotCoins;
        const std::vector<ItemCount> parts = _gotItems;
        const engine::Handle<SubmarineMainWindow> target(lobby);
        lobby->ScaleComplete().Done([target, coins, parts, result]() mutable {
            HUD* hud = Game::HUD.Get();
            SubmarineMainWindow* window = target.Get();
            const engine::Vector3 centre{static_cast<float>(engine::Screen::Width()) / 2.0f,
                static_cast<float>(engine::Screen::Height()) / 2.0f, 0};
            // Records whether a drop really started. With no HUD, no lobby or only zero counts the
            // finish event may not come, so the promise is resolved at once instead of leaving the
            // caller waiting.
            bool dropped = false;
            if (hud != nullptr && window != nullptr) {
                if (coins.Count > 0) {
                    // A button that gives no point is replaced by the screen centre, where the
                    // drop also starts.
                    hud->DropController().DropItems(coins, centre, window->CoinsBtnPoint().value_or(centre));
                    dropped = true;
                }
                for (const ItemCount& part : parts) {
                    if (part.Count > 0) {
                        hud->DropController().DropItems(part, centre, window->UpgradeBtnPoint().value_or(centre));
                        dropped = true;
                    }
                }
            }
            UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
            if (!dropped || items == nullptr) {
                result.Resolve();
                return;
            }
            // The handler has to dispose its own subscription, which exists only after Subscribe
            // returns; the shared slot gives it access to that value later. The pending check
            // keeps a repeated event from resolving the promise twice.
            auto waiting = std::make_shared<engine::Disposable>();
            *waiting = items->OnAllDropFinishEvent.Subscribe([result, waiting]() mutable {
                if (result.IsPending()) {
                    result.Resolve();
                }
                waiting->Dispose();
            });
        });
    }
    // Runs without waiting for the drops. The lock from OnAwake has to be lifted before Close is
    // called.
    CanClose.SetValue(true);
    Close();
    return result;
}

void SubmarineEndGameWindow::OnDestroy()
{
    // Init of a later window may already have replaced Instance, so it is cleared only when it
    // still points here.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
    _coinsCount.Kill();
    _distanceCount.Kill();
    _blinkRecord.Kill();
    SubmarineRunResultWindow::OnDestroy();
}
